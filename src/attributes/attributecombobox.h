#pragma once

#include "attributeeditor.h"

#include "host/attributedatas.h"

#include <memory>

namespace Ui {
class AttributeCombobox;
}
class QStandardItemModel;

// The row of an attribute chosen from a host list: the entry's text goes to the value cell,
// its index to the index cell. Typing filters a completion popup on the entries containing the
// text, whatever its case. A text that is no entry brings the stored value back, except for the
// unit 202, where it becomes a new entry of the shared unit list. A field only entered and left
// writes nothing, Escape brings the stored value back, and a typed text never enters the list
// by itself.
class AttributeCombobox : public AttributeEditor
{
    Q_OBJECT

public:
    // The request's value and index cells and definition, whose list the form shows for good.
    AttributeCombobox(const EditorRequest &request, const PanelContext &context,
                      QWidget *parent = nullptr);
    ~AttributeCombobox() override;

    // False, and nothing changed, for a row of another list.
    bool bind(const EditorRequest &request, const PanelContext &context) override;
    // Not without a host list: the form's own list may hold the entries typed in it.
    bool may_reuse() const override;
    void loading() override { combo_loading(); }
    QList<QWidget *> watched_controls() const override;
    void combo_loading();

    // The first entry whose text equals the text exactly, case included; -1 for none.
    static int combo_match(const QStandardItemModel *model, const QString &text);

    QStandardItem *qs_value = nullptr;
    QStandardItem *qs_index = nullptr;
    QString attrib_option;
    std::shared_ptr<QStandardItemModel> combo_model;
    std::unique_ptr<Ui::AttributeCombobox> ui;

public slots:
    // An entry chosen in the list, the completion popup or by the wheel.
    bool combo_changed();
    // The end of a typed edit: the field left, Return or Enter.
    bool combo_edit_finished();
    bool combo_update_datas();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool combo_apply(const QString &text, int chosen_row);
    void combo_select(int row);
    void combo_restore();

    // No host list: the form shows a list of its own.
    bool m_own_list = false;
};
