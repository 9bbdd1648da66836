/*
 * Tests the room attribute block on a sample element: what it shows after loading, and what its
 * fields, pickers, favourites list and dialog store. The fixture builds the block in a list panel
 * and connects its change signal to the document's history, so an edit can be checked in three
 * places: the text on screen, the stored value and index, and the undo entries. Edits are driven
 * by setting a field's text and then calling field_check, by clicking through a picker or the
 * dialog, or by choosing a favourite. The last test leaves the fixture's panel aside and obtains
 * the block through the loader's factory.
 */
#include "roomstest.h"

#include "attributes/attributesdetailloader.h"
#include "foundation/itemroles.h"
#include "rooms/attributeroom.h"
#include "rooms/roomeditor.h"
#include "rooms/roomfavorites.h"
#include "rooms/roomforms.h"
#include "rooms/widgetattribute231.h"
#include "rooms/widgetattribute233.h"
#include "rooms/widgetroom.h"

#include "foundation/apptext.h"
#include "foundation/roomtables.h"
#include "tree/history/actionmodifyattribute.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

// Maps the text in column 2 of each child to its row, which is how the block finds the cells of an
// attribute number. Each child row needs an item in that column, since its text is read without a
// null check. If a number occurs twice, the later row replaces the earlier one.
QMap<QString, int> member_rows(const QStandardItem *element)
{
    QMap<QString, int> rows;
    for (int row = 0; row < element->rowCount(); ++row)
        rows.insert(element->child(row, 2)->text(), row);
    return rows;
}

} // namespace

class RoomBlockTest : public RoomsTest
{
protected:
    // The panel goes first because its block holds a raw pointer to tarvelo and is connected to
    // the document's history, so it must not outlive what the base class tears down.
    void TearDown() override
    {
        panel.reset();
        RoomsTest::TearDown();
    }

    // The block of the element in a panel, loaded and shown as the panel does it.
    AttributeRoom *block_for(const QList<QPair<QString, QString>> &rows)
    {
        room_material(rows);
        // Replacing the panel deletes the previous one with its block, so a pointer from an
        // earlier call dangles once this has run again.
        panel = std::make_unique<QListWidget>();
        auto *block = new AttributeRoom(tarvelo.get(), [this] { ++formula_closes; });
        // The cells have to be set before loading, which fills the fields from them.
        block->set_cells(element, member_rows(element));
        block->loading();
        // Connected after loading, so the history receives the changes signalled from here on.
        QObject::connect(block, &AttributeEditor::attribute_changed_signal, &document->history(),
                         &CatalogHistory::history_modify_attribute);
        auto *item = new QListWidgetItem(panel.get());
        item->setSizeHint(block->sizeHint());
        // The list takes ownership of the block here; resetting the panel is what deletes it.
        panel->setItemWidget(item, block);
        panel->resize(900, 400);
        panel->show();
        return block;
    }

    // Gives null when the newest entry is of another type. The tests dereference the result
    // directly, so check the undo count first.
    ActionModifyAttribute *newest() const
    {
        return dynamic_cast<ActionModifyAttribute *>(document->history().undo_newest());
    }

    std::unique_ptr<QListWidget> panel;
    // Incremented by the callback handed to the block; the tests expect one call for each picker
    // opened.
    int formula_closes = 0;
};

TEST_F(RoomBlockTest, LoadingShowsTheMatchingFavouriteAndRecordsNothing)
{
    AttributeRoom *block = block_for(bain_rows());
    EXPECT_EQ(block->ui->valeur_fav->currentText(), "Bain");
    EXPECT_EQ(block->ui->valeur_231->currentText(), "R");
    EXPECT_EQ(block->ui->numero_231->text(), "0");
    EXPECT_EQ(block->ui->valeur_264->text(), "1.0");
    EXPECT_EQ(document->history().undo_count(), 0);
    EXPECT_EQ(value("264"), "1.0");

    // These codes match no favourite, so the favourites list has to show an empty name instead of
    // the nearest one. The first block is gone after this call.
    AttributeRoom *other = block_for(
        {{"231", "R"}, {"235", "SD"}, {"232", "M"}, {"266", "1"}, {"233", "SH"}, {"264", "1"}});
    EXPECT_EQ(other->ui->valeur_fav->currentText(), "");
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(RoomBlockTest, BlockAndDialogNameEachRoomAttributeAlike)
{
    // The block takes the host's names, the dialog has its own: on the sample host both speak
    // of the same attribute on each row.
    AttributeRoom *block = block_for(bain_rows());
    // Opens the dialog, which must happen before its labels are read through widget_room.
    block->favoris_ouvrir_aide();
    const Ui::Room &dialog = *block->widget_room->ui;
    const struct
    {
        const char *number;
        QLabel *block_title;
        QLabel *dialog_title;
    } rows[] = {{"231", block->ui->titre_231, dialog.titre_231},
                {"235", block->ui->titre_235, dialog.titre_235},
                {"232", block->ui->titre_232, dialog.titre_232},
                {"266", block->ui->titre_266, dialog.titre_266},
                {"233", block->ui->titre_233, dialog.titre_233},
                {"264", block->ui->titre_264, dialog.titre_264}};
    for (const auto &row : rows) {
        EXPECT_FALSE(row.block_title->text().isEmpty()) << row.number;
        // A name too long for the block is cut there, and whole in its tooltip.
        QString name = row.block_title->text();
        if (name.endsWith(QChar(0x2026)))
            name = row.block_title->toolTip().section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(name, row.dialog_title->text()) << row.number;
    }
    block->widget_room->close();
}

// Follows a picker from opening to storing: it opens on the stored R, the click selects S, and the
// validate button writes it. The index moves with the text, from 0 for R to 1 for S, and both
// changes share one undo entry.
TEST_F(RoomBlockTest, PickerChoiceIsWrittenWithOneUndoEntry)
{
    AttributeRoom *block = block_for(bain_rows());
    block->picker_show(room_pos_231);
    EXPECT_EQ(formula_closes, 1);
    auto *picker = static_cast<WidgetAttribute231 *>(block->ui_231);
    ASSERT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->ui->bt_r_rdc->isChecked());
    picker->ui->bt_s_ext->click();
    picker->ui->bt_valider->click();
    EXPECT_EQ(value("231"), "S");
    EXPECT_EQ(index("231"), "1");
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_TRUE(newest()->action_name.contains("231"));
    EXPECT_TRUE(newest()->action_tooltips.contains("R --> S"));
}

TEST_F(RoomBlockTest, PickerChoiceReachesAFieldWithoutCurrentEntry)
{
    // An English code shows as stored and is kept until the user changes it.
    AttributeRoom *block = block_for(
        {{"231", "R"}, {"235", "SU"}, {"232", "N"}, {"266", "1.0"}, {"233", "LI"}, {"264", "1.0"}});
    EXPECT_EQ(block->ui->valeur_233->currentIndex(), -1);
    EXPECT_EQ(block->ui->valeur_233->currentText(), "LI");
    // Checking a field whose unknown text was not edited must leave it alone, unlike an unknown
    // text typed by the user, which is refused.
    block->field_check(room_pos_233);
    EXPECT_EQ(value("233"), "LI");
    EXPECT_EQ(document->history().undo_count(), 0);

    block->picker_show(room_pos_233);
    auto *picker = static_cast<WidgetAttribute233 *>(block->ui_233);
    picker->ui->bt_sa->click();
    picker->ui->bt_valider->click();
    EXPECT_EQ(value("233"), "SA");
    EXPECT_EQ(index("233"), "1");
    EXPECT_EQ(block->ui->valeur_233->currentIndex(), 1);
    EXPECT_EQ(document->history().undo_count(), 1);
}

TEST_F(RoomBlockTest, ClearingAndRefusedTexts)
{
    AttributeRoom *block = block_for(bain_rows());
    // ZZ names no entry, so the check puts the stored SU back and records nothing.
    block->ui->valeur_235->setEditText(QStringLiteral("ZZ"));
    block->field_check(room_pos_235);
    EXPECT_EQ(block->ui->valeur_235->currentText(), "SU");
    EXPECT_EQ(document->history().undo_count(), 0);

    // An empty text is accepted, unlike an unknown one: it stores an empty value with index -1,
    // and the history tooltip shows it as "Vide". The element then matches no favourite, so the
    // favourite's name empties too.
    block->ui->valeur_233->setEditText(QString());
    block->field_check(room_pos_233);
    EXPECT_EQ(value("233"), "");
    EXPECT_EQ(index("233"), "-1");
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_TRUE(newest()->action_tooltips.contains("SH --> Vide"));
    EXPECT_EQ(block->ui->valeur_fav->currentText(), "");

    // A typed code regardless of case names its entry.
    block->ui->valeur_233->setEditText(QStringLiteral("sa"));
    block->field_check(room_pos_233);
    EXPECT_EQ(value("233"), "SA");
    EXPECT_EQ(index("233"), "1");
}

TEST_F(RoomBlockTest, FactorsAreNormalisedAndComparedAsNumbers)
{
    AttributeRoom *block = block_for(bain_rows());
    // A decimal comma is accepted and the number rewritten with a point and three decimals: "0,5"
    // becomes "0.500" in both the field and the element.
    block->ui->valeur_264->setText(QStringLiteral("0,5"));
    block->field_check(room_pos_264);
    EXPECT_EQ(value("264"), "0.500");
    EXPECT_EQ(block->ui->valeur_264->text(), "0.500");
    EXPECT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(block->ui->valeur_fav->currentText(), "");
    // With no favourite matching any more, row 0 of the favourites model carries the element's
    // edited values.
    EXPECT_EQ(RoomFavorites::row_values(block->model_room_favoris, 0).at(room_pos_264), "0.500");
    // Selecting the unnamed entry again changes nothing.
    block->favoris_change();
    EXPECT_EQ(document->history().undo_count(), 1);

    // "1" equals the stored "1.0" as a number, so the field gets its stored spelling back and the
    // undo count stays at 1.
    block->ui->valeur_266->setText(QStringLiteral("1"));
    block->field_check(room_pos_266);
    EXPECT_EQ(block->ui->valeur_266->text(), "1.0");
    EXPECT_EQ(value("266"), "1.0");
    EXPECT_EQ(document->history().undo_count(), 1);
}

// Balcon differs from the loaded Bain in two attributes, 231 (R to S) and 264 (1.0 to 0.250), so
// the single entry holds two changes and one undo restores both, the index included.
TEST_F(RoomBlockTest, FavouriteAppliedIsOneGroupedEntryThatUndoesInOneStep)
{
    AttributeRoom *block = block_for(bain_rows());
    QTest::qWait(0);
    block->ui->valeur_fav->setCurrentIndex(block->ui->valeur_fav->findText("Balcon"));
    EXPECT_EQ(value("231"), "S");
    EXPECT_EQ(index("231"), "1");
    EXPECT_EQ(value("264"), "0.250");
    ASSERT_EQ(document->history().undo_count(), 1);
    ActionModifyAttribute *record = newest();
    EXPECT_TRUE(record->action_name.contains(app_text.room_group_text()));
    EXPECT_EQ(record->attribute_data.size(), 2);
    EXPECT_TRUE(record->action_tooltips.contains("R --> S"));
    EXPECT_TRUE(record->action_tooltips.contains("1.0 --> 0.250"));

    undo_newest();
    EXPECT_EQ(value("231"), "R");
    EXPECT_EQ(index("231"), "0");
    EXPECT_EQ(value("264"), "1.0");

    // A favourite equal to the element records nothing.
    block->ui->valeur_fav->setCurrentIndex(block->ui->valeur_fav->findText("Bain"));
    // The expected 1 is the count already reached before the undo.
    EXPECT_EQ(document->history().undo_count(), 1);
}

TEST_F(RoomBlockTest, FavouriteValueNamingNoEntryLeavesTheFieldAlone)
{
    // Written before the block is built, so that the favourites it loads include Autre. Its "NUF
    // 2" names no entry of field 235, while 231 and 233 do change, which gives the two recorded
    // changes expected below.
    write_favorites(R"({"Autre": {"231": "S", "235": "NUF 2", "232": "N", "266": "1.0",
                               "233": "SA", "264": "1.0"}})");
    AttributeRoom *block = block_for(bain_rows());
    block->ui->valeur_fav->setCurrentIndex(block->ui->valeur_fav->findText("Autre"));
    EXPECT_EQ(value("235"), "SU");
    EXPECT_EQ(block->ui->valeur_235->currentText(), "SU");
    EXPECT_EQ(value("231"), "S");
    EXPECT_EQ(value("233"), "SA");
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(newest()->attribute_data.size(), 2);
    EXPECT_FALSE(newest()->action_tooltips.contains("NUF"));
}

// The rows omit 264, so its field is disabled while the others stay usable. Balcon carries a value
// for 264, yet applying it must neither record that number nor create the attribute.
TEST_F(RoomBlockTest, MissingRoomNumberHasADisabledFieldAndIsNeverRecorded)
{
    AttributeRoom *block =
        block_for({{"231", "R"}, {"235", "SU"}, {"232", "N"}, {"266", "1.0"}, {"233", "SH"}});
    EXPECT_FALSE(block->ui->valeur_264->isEnabled());
    EXPECT_TRUE(block->ui->valeur_266->isEnabled());
    block->ui->valeur_fav->setCurrentIndex(block->ui->valeur_fav->findText("Balcon"));
    ASSERT_EQ(document->history().undo_count(), 1);
    for (const AttributeModifyData &data : newest()->attribute_data)
        EXPECT_NE(data.number_current, "264");
    EXPECT_EQ(value("264"), "<none>");
}

TEST_F(RoomBlockTest, WheelAndArrowsNeverChangeAField)
{
    AttributeRoom *block = block_for(bain_rows());
    // One wheel notch downwards, sent straight to the combo box. A plain QComboBox would move to
    // the next entry on this and on the Down key, changing the attribute while the user merely
    // scrolls the panel.
    QWheelEvent wheel(QPointF(5, 5), block->ui->valeur_233->mapToGlobal(QPoint(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(block->ui->valeur_233, &wheel);
    EXPECT_EQ(block->ui->valeur_233->currentText(), "SH");
    block->ui->valeur_233->setFocus();
    QTest::keyClick(block->ui->valeur_233, Qt::Key_Down);
    EXPECT_EQ(block->ui->valeur_233->currentText(), "SH");
    EXPECT_EQ(value("233"), "SH");
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(RoomBlockTest, DialogSaveAppliesItsFavouriteWithOneGroupedEntry)
{
    AttributeRoom *block = block_for(bain_rows());
    block->favoris_ouvrir_aide();
    WidgetRoom *dialog = block->widget_room;
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->ui->valeur_fav->currentText(), "Bain");
    // A choice in the dialog reaches the element on saving: the block then selects the same
    // favourite and applies it as one grouped entry, just as if it had been picked in the block's
    // own list.
    dialog->ui->bt_comble->click();
    dialog->ui->bt_enregistrer->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(block->ui->valeur_fav->currentText(), "Comble");
    EXPECT_EQ(value("231"), "S");
    EXPECT_EQ(value("264"), "0.250");
    EXPECT_EQ(document->history().undo_count(), 1);
    EXPECT_TRUE(newest()->action_name.contains(app_text.room_group_text()));
}

TEST_F(RoomBlockTest, DialogSavedFavouritesReachTheFile)
{
    AttributeRoom *block = block_for(bain_rows());
    block->favoris_ouvrir_aide();
    WidgetRoom *dialog = block->widget_room;
    dialog->ajouter_favoris_action(QStringLiteral("Atelier"), -1);
    dialog->ui->bt_enregistrer->click();
    // A fresh model, so the checks see what was written to the file and not what the dialog still
    // holds in memory.
    QStandardItemModel reread;
    RoomFavorites::read_file(&reread, block->fichier_config, QStringLiteral("FR"), QString());
    EXPECT_EQ(reread.rowCount(), 15);
    EXPECT_EQ(RoomFavorites::row_name(&reread, 1), "Atelier");
    EXPECT_EQ(block->ui->valeur_fav->currentText(), "Atelier");
    // Atelier becomes the block's favourite without an undo entry, as no attribute value changes
    // with the name.
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(RoomBlockTest, PanelMakesTheBlockThroughItsFactory)
{
    room_material(bain_rows());
    QListWidget list;
    AttributesDetailLoader loader(nullptr);
    PanelContext context;
    context.catalog = document.get();
    context.tarvelo = tarvelo.get();
    context.panel = &list;
    int clicks = 0;
    context.attribut_clic = [&clicks] { ++clicks; };
    // The context and the factory registration both have to be in place before add_room, which
    // uses them to make the block.
    loader.set_context(context);
    register_room_editor(loader.factory(), [this] { ++formula_closes; });
    ASSERT_TRUE(loader.add_room(element, member_rows(element)));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->data(type_role).toString(), "Piece");
    auto *block = qobject_cast<AttributeRoom *>(list.itemWidget(list.item(0)));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->ui->valeur_fav->currentText(), "Bain");
    EXPECT_FALSE(block->ui->titre_231->text().isEmpty());
    list.resize(900, 400);
    list.show();
    // The click on the field has to reach the attribut_clic callback given in the context.
    QTest::mouseClick(block->ui->valeur_264, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    block->ui->valeur_264->setText(QStringLiteral("0,5"));
    block->field_check(room_pos_264);
    // The test makes no connection to the history itself, so this entry shows that the block
    // arrives already wired to it.
    EXPECT_EQ(document->history().undo_count(), 1);
    block->picker_show(room_pos_235);
    EXPECT_EQ(formula_closes, 1);
    // The picker is closed before the list is cleared, which deletes the block while the loader
    // and the click counter it refers to still exist.
    block->ui_235->fermer();
    list.clear();
}
