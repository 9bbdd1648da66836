/*
 * Checks that the panel uses its attribute editors again instead of making new ones at each
 * selection. The tests select one material, remember its editors through guarded pointers, select
 * another, and see which editors were taken over, kept hidden or deleted. Deletions are deferred,
 * so the tests send those pending events before they trust a pointer. The last test fills the
 * stock of editors ahead of a selection and checks that the selection finds them there.
 */
#include "panelfixture.h"

#include "attributes/attributedate.h"
#include "attributes/attributeeditor.h"
#include "attributes/attributelineedit.h"
#include "attributes/valueeditors.h"
#include "attributes/widgetcalendar.h"
#include "ui_attributelineedit.h"

#include "foundation/itemroles.h"
#include "foundation/ui/splash.h"

#include <QApplication>
#include <QDialog>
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

// The editor factory has to be registered before the catalog is shown, so that the rows get their
// real value editors.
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

    // Guarded pointers turn null when their editor is deleted, which lets a test tell a kept
    // editor from a dropped one. A row whose widget is no AttributeEditor gives a null entry.
    QList<QPointer<AttributeEditor>> shown_editors() const
    {
        QList<QPointer<AttributeEditor>> editors;
        for (int row = 0; row < panel->count(); ++row)
            editors.append(qobject_cast<AttributeEditor *>(panel->itemWidget(panel->item(row))));
        return editors;
    }

    // Null when no row shows that number, or when its widget is of another kind.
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
    // Without this, an editor marked for deletion would still look alive in the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QPointer<AttributeEditor>> second = shown_editors();
    ASSERT_EQ(second.size(), 5);
    // Any former editor may serve any new row that suits it, so only membership is checked, not
    // the position.
    for (int row = 0; row < second.size(); ++row)
        EXPECT_TRUE(first.contains(second.at(row))) << "row " << row;
    for (const QPointer<AttributeEditor> &editor : first)
        EXPECT_FALSE(editor.isNull());

    auto *quantity = qobject_cast<AttributeLineedit *>(row_editor("120"));
    ASSERT_TRUE(quantity);
    EXPECT_EQ(quantity->ui->value_attrib->text(), "7");
    // Child 1 is the second attribute given to Mur 2, number 120. A reused editor must now be
    // bound to this cell and no longer to the one of Mur.
    EXPECT_EQ(quantity->qs_value, cell_named(view->cat_model(), "Mur 2")->child(1));
    EXPECT_FALSE(quantity->retired());

    // The rows the former element showed are hidden and silent until a row takes them.
    select({"Valeurs"});
    // Editors that the new element took over are in use again and are skipped.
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
    // The open calendar is what sets this row apart: its editor must be deleted at the next
    // selection, not kept for a later row.
    date->calendar_widget->show();
    select({"Mur"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

// The busy window stands over a command the program runs, never over a row: the rows it drops
// are kept. A dialog stays a row's business, with or without the busy window over it.
TEST_F(EditorPoolTest, RowsDroppedUnderTheBusyWindowAreKeptButNotUnderADialog)
{
    // The outcome follows the dialog alone: kept is true just where dialog is false, whatever the
    // busy window does.
    const struct
    {
        const char *name;
        bool dialog;
        bool busy;
        bool kept;
    } cases[] = {
        {"busy window", false, true, true},
        {"dialog", true, false, false},
        {"busy window over a dialog", true, true, false},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        select({"Mur"});
        const QList<QPointer<AttributeEditor>> dropped = shown_editors();
        ASSERT_EQ(dropped.size(), 5);
        QDialog dialog;
        if (entry.dialog)
            dialog.open();
        Splash busy;
        if (entry.busy)
            busy.splash_show(QStringLiteral("Suppression en cours ..."));
        // The rows are dropped here, while the windows are still open; closing them earlier would
        // test nothing.
        select({"Valeurs"});
        busy.close();
        dialog.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<AttributeEditor> &editor : dropped) {
            if (shown_editors().contains(editor))
                continue;
            EXPECT_EQ(!editor.isNull(), entry.kept);
        }
        // The next element's rows take the kept editors back, or new ones.
        select({"Mur 2"});
        int taken = 0;
        // The pointer of a deleted editor is null, so a new editor made at the same address does
        // not count as taken back.
        for (const QPointer<AttributeEditor> &editor : shown_editors())
            taken += dropped.contains(editor) ? 1 : 0;
        // When the editors are not kept, any count below five passes.
        EXPECT_EQ(taken == 5, entry.kept) << taken << " taken back";
    }
}

TEST_F(EditorPoolTest, AStockedElementsRowsFindTheirEditorsReady)
{
    QStandardItem *wall = cell_named(view->cat_model(), "Mur");
    filler->stock(wall);
    // stock only queues the editors to make; stock_now then makes them all at once.
    EXPECT_GT(loader->stock_pending(), 0);
    EXPECT_EQ(panel->count(), 0) << "a stock pass adds no row";
    loader->stock_now();
    EXPECT_EQ(loader->stock_pending(), 0);
    // A second pass finds what it needs kept already.
    filler->stock(wall);
    EXPECT_EQ(loader->stock_pending(), 0);
    // The viewport's children as they stand before the selection: a shown editor that is not among
    // them was made by the selection.
    QSet<QObject *> ready;
    for (QObject *child : panel->viewport()->children())
        ready.insert(child);

    select({"Mur"});
    ASSERT_EQ(panel->count(), 5);
    for (const QPointer<AttributeEditor> &editor : shown_editors())
        EXPECT_TRUE(ready.contains(editor.data()))
            << editor->metaObject()->className() << " made at the selection";
    // Neither the stocking nor the selection may leave a step to undo.
    EXPECT_EQ(document->history().undo_count(), 0);
}
