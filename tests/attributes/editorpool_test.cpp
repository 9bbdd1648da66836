#include "panelfixture.h"

#include "attributes/attributedate.h"
#include "attributes/attributeeditor.h"
#include "attributes/attributelineedit.h"
#include "attributes/valueeditors.h"
#include "attributes/widgetcalendar.h"
#include "ui_attributelineedit.h"

#include "foundation/itemroles.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace {

// Mur and Mur 2 share their rows' kinds; Valeurs holds a date.
CatalogModel *pool_catalog()
{
    auto *model = new CatalogModel();
    model->appendRow(with_children(
        folder_row("Murs"),
        {with_attributes(material_row("Mur", "Mur banché"),
                         {{"207", "Mur banché"}, {"120", "2"}, {"110", "35,5"}}),
         with_attributes(material_row("Mur 2", "Mur de refend"),
                         {{"207", "Mur de refend"}, {"120", "7"}, {"110", "12"}}),
         with_attributes(material_row("Valeurs"), {{"207", ""}, {"500", "01/02/2026"}})}));
    return model;
}

class EditorPoolTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        define_usual();
        register_value_editors(loader->factory());
        show(pool_catalog());
    }

    QList<QPointer<AttributeEditor>> shown_editors() const
    {
        QList<QPointer<AttributeEditor>> editors;
        for (int row = 0; row < panel->count(); ++row)
            editors.append(qobject_cast<AttributeEditor *>(panel->itemWidget(panel->item(row))));
        return editors;
    }

    AttributeEditor *row_editor(const QString &number) const
    {
        for (int row = 0; row < panel->count(); ++row) {
            if (panel->item(row)->data(user_data_number).toString() == number)
                return qobject_cast<AttributeEditor *>(panel->itemWidget(panel->item(row)));
        }
        return nullptr;
    }
};

} // namespace

TEST_F(EditorPoolTest, TheNextElementsRowsTakeTheDroppedEditorsBoundToTheirCells)
{
    select({"Mur"});
    const QList<QPointer<AttributeEditor>> first = shown_editors();
    ASSERT_EQ(first.size(), 5);
    select({"Mur 2"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QPointer<AttributeEditor>> second = shown_editors();
    ASSERT_EQ(second.size(), 5);
    for (int row = 0; row < second.size(); ++row)
        EXPECT_TRUE(first.contains(second.at(row))) << "row " << row;
    for (const QPointer<AttributeEditor> &editor : first)
        EXPECT_FALSE(editor.isNull());

    auto *quantity = qobject_cast<AttributeLineedit *>(row_editor("120"));
    ASSERT_TRUE(quantity);
    EXPECT_EQ(quantity->ui->value_attrib->text(), "7");
    EXPECT_EQ(quantity->qs_value, cell_named(view->cat_model(), "Mur 2")->child(1));
    EXPECT_FALSE(quantity->retired());

    // The rows the former element showed are hidden and silent until a row takes them.
    select({"Valeurs"});
    for (const QPointer<AttributeEditor> &editor : second) {
        if (shown_editors().contains(editor))
            continue;
        EXPECT_TRUE(editor->isHidden());
        EXPECT_TRUE(editor->retired());
    }
}

TEST_F(EditorPoolTest, ARowWithItsPopupOpenIsNotKept)
{
    select({"Valeurs"});
    auto *date = qobject_cast<AttributeDate *>(row_editor("500"));
    ASSERT_TRUE(date);
    QPointer<AttributeDate> watched = date;
    date->calendar_widget->show();
    select({"Mur"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST_F(EditorPoolTest, AStockedElementsRowsFindTheirEditorsReady)
{
    QStandardItem *wall = cell_named(view->cat_model(), "Mur");
    filler->stock(wall);
    EXPECT_GT(loader->stock_pending(), 0);
    EXPECT_EQ(panel->count(), 0) << "a stock pass adds no row";
    loader->stock_now();
    EXPECT_EQ(loader->stock_pending(), 0);
    // A second pass finds what it needs kept already.
    filler->stock(wall);
    EXPECT_EQ(loader->stock_pending(), 0);
    QSet<QObject *> ready;
    for (QObject *child : panel->viewport()->children())
        ready.insert(child);

    select({"Mur"});
    ASSERT_EQ(panel->count(), 5);
    for (const QPointer<AttributeEditor> &editor : shown_editors())
        EXPECT_TRUE(ready.contains(editor.data()))
            << editor->metaObject()->className() << " made at the selection";
    EXPECT_EQ(document->history().undo_list.size(), 0);
}
