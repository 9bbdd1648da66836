/*
 * Runs the room dialog against favourites held in its model, whose row 0 is an unnamed entry for
 * values that match no favourite. A test loads six values, acts through quick buttons, edited
 * fields or favourite actions, then reads the combos, the change flags and the signals. Closing
 * with changes pending puts a question that the fixture answers, so `answer` has to be set before
 * that step.
 */
#include "roomstest.h"

#include "rooms/roomfavorites.h"
#include "rooms/roomforms.h"
#include "rooms/widgetroom.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

namespace {

// The dialog as the block opens it: its favourites read from the file, then loaded.
struct OpenDialog
{
    explicit OpenDialog(TarveloDatas *tarvelo) : dialog(tarvelo)
    {
        // Reading happens in the constructor, so a test with its own favourites must write the
        // file before creating an OpenDialog.
        RoomFavorites::read_file(dialog.model_room_favoris,
                                 RoomFavorites::settings_name(QStringLiteral("FR")),
                                 QStringLiteral("FR"), QString());
        // Inserted after the reading so that it stands ahead of the favourites: the dialog falls
        // back to index 0 when nothing matches.
        dialog.model_room_favoris->insertRow(
            0, RoomFavorites::favorite_row(QString(), QStringList({"", "", "", "", "", ""}),
                                           QString()));
    }
    void load(const QStringList &values, const QString &name = QString())
    {
        // The six values are expected in room order: 231, 235, 232, 266, 233, 264. A shorter list
        // would break at().
        dialog.chargement(name, values.at(0), values.at(1), values.at(2), values.at(3),
                          values.at(4), values.at(5));
        dialog.show();
    }
    WidgetRoom dialog;
};

} // namespace

TEST_F(RoomsTest, DialogQuickButtonsShowTheRoomTypeAndItsCodes)
{
    // Built without reading favourites: the captions come from the constructor alone.
    WidgetRoom dialog(tarvelo.get());
    // The second line gives the 235 code before the 231 code, the reverse of the room order.
    EXPECT_EQ(dialog.ui->bt_bain->text(), "Bain\nSU R");
    EXPECT_EQ(dialog.ui->bt_balcon_1->text(), "Balcon\nSU S");
    EXPECT_EQ(dialog.ui->bt_balcon_2->text(), "Balcon\nSU S");
    EXPECT_EQ(dialog.ui->bt_aeration->text(), QString::fromUtf8("Aération\nSIT S"));
    EXPECT_EQ(dialog.ui->titre_264->toolTip(), "Attribut 264");
    EXPECT_EQ(dialog.size(), QSize(600, 850));
    {
        LanguageGuard guard(QStringLiteral("DE"));
        WidgetRoom german(tarvelo.get());
        EXPECT_EQ(german.ui->bt_couloir->text(), "Flur\nVF R");
    }
}

TEST_F(RoomsTest, DialogOpensOnTheMatchingFavouriteComparingFactorsAsNumbers)
{
    OpenDialog open(tarvelo.get());
    // The stored factors are "1.0"; "1,000" and "1.000" are the same number, so "Bain" is found.
    open.load({"R", "SU", "N", "1,000", "SH", "1.000"});
    EXPECT_EQ(open.dialog.ui->valeur_fav->currentText(), "Bain");
    // Deleting and renaming stay disabled on "Bain", which comes from the default list, unlike a
    // favourite added by the user.
    EXPECT_FALSE(open.dialog.ui->bt_supprimer->isEnabled());
    EXPECT_FALSE(open.dialog.ui->bt_renommer->isEnabled());
    // Loading fills the fields but must not count as a change, or closing an untouched dialog
    // would ask to save.
    EXPECT_FALSE(open.dialog.modification_en_cours);

    open.load({"R", "SD", "M", "1", "SH", "1"});
    EXPECT_EQ(open.dialog.ui->valeur_fav->currentText(), "");
    EXPECT_EQ(open.dialog.ui->valeur_fav->currentIndex(), 0);
    // Unmatched values are stored in the unnamed row, so that selecting it again can bring them
    // back.
    EXPECT_EQ(RoomFavorites::row_values(open.dialog.model_room_favoris, 0),
              QStringList({"R", "SD", "M", "1", "SH", "1"}));
}

TEST_F(RoomsTest, DialogShowsALongFavouriteNameFromItsStart)
{
    // The favourites field is narrow: a name longer than it shows its beginning, not its end.
    write_favorites(R"({"Bureau open space": {"231": "R", "235": "SU 2", "232": "N",
                        "266": "1.0", "233": "NH", "264": "1.0"}})");
    OpenDialog open(tarvelo.get());
    QLineEdit *line = open.dialog.ui->valeur_fav->lineEdit();
    const QStringList values = {"R", "SU 2", "N", "1.0", "NH", "1.0"};
    open.load(values);
    ASSERT_EQ(line->text(), "Bureau open space");
    // Precondition of the test: if the name fitted in the field, the cursor position would say
    // nothing about which end is visible.
    ASSERT_LT(line->width(), line->fontMetrics().horizontalAdvance(line->text()));
    EXPECT_EQ(line->cursorPosition(), 0);

    // Chosen again from the list.
    open.dialog.ui->valeur_fav->setCurrentIndex(0);
    ASSERT_EQ(line->text(), "");
    // The detour through row 0 is needed because QComboBox reports no change when its current
    // index is set again.
    open.dialog.ui->valeur_fav->setCurrentIndex(
        open.dialog.ui->valeur_fav->findText("Bureau open space"));
    EXPECT_EQ(line->cursorPosition(), 0);
    // Cleared so that the close below does not put the save question.
    open.dialog.modification_en_cours = false;
    open.dialog.close();
}

TEST_F(RoomsTest, DialogQuickButtonAppliesTheRoomTypeFavourite)
{
    OpenDialog open(tarvelo.get());
    open.load({"R", "SU", "N", "1.0", "SH", "1.0"});
    open.dialog.ui->bt_balcon_2->click();
    EXPECT_EQ(open.dialog.ui->valeur_fav->currentText(), "Balcon");
    // Factors come out with three decimals and, for version 2025, a point.
    EXPECT_EQ(open.dialog.recherche_valeurs(),
              QStringList({"S", "SU", "N", "1.000", "SH", "0.250"}));
    EXPECT_TRUE(open.dialog.modification_en_cours);
}

TEST_F(RoomsTest, DialogEveryAcceptedChangeAsksTheSaveQuestion)
{
    OpenDialog open(tarvelo.get());
    open.load({"S", "SD", "M", "1", "SH", "1"});
    // From one unmatched combination to another: the unnamed entry stays shown.
    open.dialog.ui->valeur_232->setEditText(QStringLiteral("l"));
    // setEditText() just changes the text; this check accepts it and replaces the typed "l" with
    // the list's "L".
    open.dialog.field_check(room_pos_232);
    EXPECT_EQ(open.dialog.ui->valeur_232->currentText(), "L");
    EXPECT_EQ(open.dialog.ui->valeur_fav->currentText(), "");
    // The favourite shown is the same before and after, so the flag has to come from the field's
    // change and not from a change of favourite.
    EXPECT_TRUE(open.dialog.modification_en_cours);
    answer = QMessageBox::No;
    QSignalSpy saved(&open.dialog, &WidgetRoom::modif_termine);
    open.dialog.close();
    EXPECT_EQ(messages, QStringList({"Voulez-vous enregistrer les modifications ?"}));
    // Answering No closes without emitting the values.
    EXPECT_TRUE(saved.isEmpty());
}

TEST_F(RoomsTest, DialogRefusedTextGoesBackToTheLastValidValue)
{
    OpenDialog open(tarvelo.get());
    open.load({"R", "SD", "M", "1", "SH", "1"});
    // An unknown code and an empty field are both refused.
    for (const QString &typed : {QStringLiteral("XX"), QString()}) {
        open.dialog.ui->valeur_233->setEditText(typed);
        open.dialog.field_check(room_pos_233);
        EXPECT_EQ(open.dialog.ui->valeur_233->currentText(), "SH");
    }
    // A refused text leaves the values as they were, so there is nothing to save.
    EXPECT_FALSE(open.dialog.modification_en_cours);
}

TEST_F(RoomsTest, DialogAddsSortedFavouritesAndSavesThemFirst)
{
    OpenDialog open(tarvelo.get());
    open.load({"R", "SD", "M", "1", "SH", "1"});
    // -1 says that no existing favourite is to be updated, the same convention as the name popup's
    // creation signal.
    open.dialog.ajouter_favoris_action(QStringLiteral("Atelier"), -1);
    // Sorting leaves the unnamed entry out: it must stay at row 0, where unmatched values are
    // shown.
    EXPECT_EQ(RoomFavorites::row_name(open.dialog.model_room_favoris, 0), "");
    EXPECT_EQ(RoomFavorites::row_name(open.dialog.model_room_favoris, 2), "Atelier");
    EXPECT_EQ(open.dialog.ui->valeur_fav->currentText(), "Atelier");
    EXPECT_TRUE(open.dialog.ui->bt_supprimer->isEnabled());
    EXPECT_TRUE(open.dialog.modification_favoris);

    // Both handlers append to one list, because two separate spies could not tell which signal
    // came first.
    QStringList order;
    QObject::connect(&open.dialog, &WidgetRoom::save_favoris,
                     [&order] { order.append("save_favoris"); });
    QObject::connect(
        &open.dialog, &WidgetRoom::modif_termine,
        [&order](const QString &name, const QString &v231, const QString &v235, const QString &v232,
                 const QString &v266, const QString &v233, const QString &v264) {
            order.append(
                QStringList({"modif_termine", name, v231, v235, v232, v266, v233, v264}).join(' '));
        });
    open.dialog.ui->bt_enregistrer->click();
    // The favourites are saved before the values are handed over. The factor loaded as "1" leaves
    // as "1.000".
    EXPECT_EQ(order, QStringList({"save_favoris", "modif_termine Atelier R SD M 1.000 SH 1.000"}));
    EXPECT_FALSE(open.dialog.isVisible());
    // The save button is itself the confirmation, so closing through it asks nothing even though
    // changes are pending.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(RoomsTest, DialogDeleteAsksAndShowsTheNextFavourite)
{
    OpenDialog open(tarvelo.get());
    open.load({"R", "SD", "M", "1", "SH", "1"});
    open.dialog.ajouter_favoris_action(QStringLiteral("Atelier"), -1);
    // Refusing the deletion must leave the favourite selected and in the model.
    answer = QMessageBox::Cancel;
    open.dialog.supprimer_favoris();
    EXPECT_EQ(open.dialog.ui->valeur_fav->currentText(), "Atelier");
    answer = QMessageBox::Ok;
    open.dialog.supprimer_favoris();
    EXPECT_EQ(messages.size(), 2);
    // Sorted in plain code order, "Atelier" stood before "Aération".
    EXPECT_EQ(open.dialog.ui->valeur_fav->currentText(), QString::fromUtf8("Aération"));
    // The next favourite is applied and not just displayed: its own 235 code replaces the earlier
    // "SD".
    EXPECT_EQ(open.dialog.ui->valeur_235->currentText(), "SIT");
    // The 14 defaults and the unnamed entry; "Atelier" had made it 16.
    EXPECT_EQ(open.dialog.model_room_favoris->rowCount(), 15);
}

TEST_F(RoomsTest, DialogCombosIgnoreArrowsAndTheWheelWithoutFocus)
{
    OpenDialog open(tarvelo.get());
    open.load({"R", "SU", "N", "1.0", "SH", "1.0"});
    // Keeps the focus away from valeur_235, which is about to receive the wheel event.
    open.dialog.ui->valeur_fav->setFocus();
    // An angle of -120 is one notch downwards, which moves an ordinary combo box to its next
    // entry.
    QWheelEvent wheel(QPointF(5, 5), open.dialog.ui->valeur_235->mapToGlobal(QPoint(5, 5)),
                      QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(open.dialog.ui->valeur_235, &wheel);
    EXPECT_EQ(open.dialog.ui->valeur_235->currentText(), "SU");
    // The arrow key goes to the favourites field itself: there, a change of entry would overwrite
    // the six values.
    QTest::keyClick(open.dialog.ui->valeur_fav, Qt::Key_Down);
    EXPECT_EQ(open.dialog.ui->valeur_fav->currentText(), "Bain");
    EXPECT_FALSE(open.dialog.modification_en_cours);
}
