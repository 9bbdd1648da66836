#pragma once

#include "../attributes/panelfixture.h"

#include "foundation/apptext.h"
#include "foundation/itemroles.h"
#include "graphic/graphiceditors.h"
#include "tree/history/actionmodifyattribute.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStandardItemModel>

#include <initializer_list>
#include <utility>

// The attribute panel with the graphic editors registered: what the filling and layer editors'
// tests share to open an editor on an element and read back the cells it wrote.
class GraphicEditorFixture : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        app_text.translate();
        define_usual();
    }

    // Shows the catalog with the graphic editors in a panel of the given height.
    void show_with_editors(CatalogModel *model, int height)
    {
        register_graphic_editors(loader->factory());
        show(model);
        panel->resize(900, height);
        panel->show();
    }

    // Appends (value, text) rows to one of the host's lists.
    static void fill(QStandardItemModel *model,
                     std::initializer_list<std::pair<const char *, const char *>> rows)
    {
        for (const auto &row : rows)
            model->appendRow({new QStandardItem(QString::fromUtf8(row.first)),
                              new QStandardItem(QString::fromUtf8(row.second))});
    }

    // Selects the element and returns the panel's editor of type Editor, if it shows one.
    template <class Editor> Editor *open_editor(const QString &name)
    {
        select({name});
        for (int row = 0; row < panel->count(); ++row) {
            if (auto *editor = qobject_cast<Editor *>(panel->itemWidget(panel->item(row))))
                return editor;
        }
        return nullptr;
    }

    // The cell of one attribute row of the element, "absent" without that row.
    QString cell(const QString &element, const QString &number, int column = col_cat_value)
    {
        QStandardItem *owner = cell_named(view->cat_model(), element);
        for (int row = 0; row < owner->rowCount(); ++row) {
            if (owner->child(row, col_cat_number) != nullptr &&
                owner->child(row, col_cat_number)->text() == number)
                return owner->child(row, column)->text();
        }
        return "absent";
    }

    // Types into an editable list and leaves it, as a click elsewhere does.
    static void leave(QComboBox *combo, const QString &typed)
    {
        combo->lineEdit()->setText(typed);
        QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(combo, &event);
    }

    const ActionModifyAttribute *newest() const
    {
        return dynamic_cast<const ActionModifyAttribute *>(document->history().undo_newest());
    }
};
