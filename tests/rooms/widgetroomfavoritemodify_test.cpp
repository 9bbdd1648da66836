/*
 * Checks the popup that names a favourite, in creation and renaming modes. The caller fills the
 * lists of existing names, sets valeur_actuelle and calls personnaliser(); the text is then judged
 * on each change, which sets the button, the tooltip and the field's colour. Accepting emits
 * creation_termine or modif_termine, depending on the mode.
 */
#include "roomstest.h"

#include "rooms/roomforms.h"
#include "rooms/widgetroomfavoritemodify.h"

#include <QSignalSpy>

namespace {

// The second list must match the first index for index: names are compared without regard to case,
// and the position found is reported to the owner.
void fill(WidgetRoomFavoriteModify &popup, const QStringList &names)
{
    popup.liste_favoris = names;
    popup.liste_favoris_upper.clear();
    for (const QString &name : names)
        popup.liste_favoris_upper.append(name.toUpper());
}

} // namespace

TEST_F(RoomsTest, NamePopupChecksEveryName)
{
    // The mode decides what a known name means: creating " bain " is accepted as an update of
    // "Bain", spaces and case being ignored, while renaming to "BAIN" is refused.
    const struct
    {
        WidgetRoomFavoriteModify::Mode mode;
        const char *text;
        bool ok;
        const char *caption; // "" when the refusal leaves it as it was
        const char *tooltip;
    } cases[] = {
        {WidgetRoomFavoriteModify::creation, "", false, "",
         "Impossible de laisser ce titre sans texte."},
        {WidgetRoomFavoriteModify::creation, "   ", false, "",
         "Impossible de laisser ce titre sans texte."},
        {WidgetRoomFavoriteModify::creation, "Cave|1", false, "",
         "Le caractère ' | ' est interdit, désolé !"},
        {WidgetRoomFavoriteModify::creation, " bain ", true, "Mettre à jour",
         "Ce titre existe déjà, ses paramètres seront mis à jour !"},
        {WidgetRoomFavoriteModify::creation, "Cave", true, "Création", "C'est tout bon !"},
        {WidgetRoomFavoriteModify::renommer, "BAIN", false, "", "Ce titre est déjà utilisé."},
        {WidgetRoomFavoriteModify::renommer, "Cave", true, "Renommer", "C'est tout bon !"},
    };
    WidgetRoomFavoriteModify popup;
    fill(popup, {"", "Bain", "Mon bureau"});
    for (const auto &entry : cases) {
        popup.valeur_actuelle = QString();
        popup.personnaliser(entry.mode);
        // Set after personnaliser() to give a known caption, so that the refused cases can show
        // that changement() left it alone.
        popup.ui->ok->setText(QStringLiteral("Valider"));
        popup.ui->favorite_name->setText(QString::fromUtf8(entry.text));
        // Called directly because QLineEdit sends no textChanged when the new text equals the
        // present one, which can happen with the empty case.
        popup.changement();
        EXPECT_EQ(popup.ui->ok->isEnabled(), entry.ok) << entry.text;
        EXPECT_EQ(popup.ui->verification->toolTip(), QString::fromUtf8(entry.tooltip))
            << entry.text;
        if (*entry.caption != '\0')
            EXPECT_EQ(popup.ui->ok->text(), QString::fromUtf8(entry.caption)) << entry.text;
        else
            EXPECT_EQ(popup.ui->ok->text(), QStringLiteral("Valider")) << entry.text;
        EXPECT_EQ(popup.ui->favorite_name->styleSheet().contains("orange"), !entry.ok)
            << entry.text;
        popup.close();
    }
}

TEST_F(RoomsTest, NamePopupReportsCreationUpdateAndRename)
{
    WidgetRoomFavoriteModify popup;
    QSignalSpy created(&popup, &WidgetRoomFavoriteModify::creation_termine);
    QSignalSpy renamed(&popup, &WidgetRoomFavoriteModify::modif_termine);
    fill(popup, {"", "Bain", "Mon bureau"});

    popup.valeur_actuelle = QStringLiteral("mon BUREAU ");
    popup.personnaliser();
    popup.ui->ok->click();
    ASSERT_EQ(created.size(), 1);
    // The name is reported exactly as typed, trailing space included; the match with "Mon bureau"
    // shows in the index, 2.
    EXPECT_EQ(created.at(0).at(0).toString(), "mon BUREAU ");
    EXPECT_EQ(created.at(0).at(1).toInt(), 2);
    EXPECT_FALSE(popup.isVisible());

    popup.valeur_actuelle = QString();
    popup.personnaliser();
    EXPECT_FALSE(popup.ui->ok->isEnabled());
    popup.ui->favorite_name->setText(QStringLiteral("Cave"));
    popup.ui->ok->click();
    // A new name has no position in the list and gives -1.
    EXPECT_EQ(created.at(1).at(1).toInt(), -1);

    popup.valeur_actuelle = QStringLiteral("Mon bureau");
    popup.personnaliser(WidgetRoomFavoriteModify::renommer);
    // The favourite's current name is in the list too, so it is refused until the text changes.
    EXPECT_FALSE(popup.ui->ok->isEnabled());
    popup.ui->favorite_name->setText(QStringLiteral("Atelier"));
    popup.ui->ok->click();
    ASSERT_EQ(renamed.size(), 1);
    // The old name comes first, then the new one.
    EXPECT_EQ(renamed.at(0).at(0).toString(), "Mon bureau");
    EXPECT_EQ(renamed.at(0).at(1).toString(), "Atelier");
}

TEST_F(RoomsTest, NamePopupTakesAtMostTwentySevenCharacters)
{
    WidgetRoomFavoriteModify popup;
    popup.ui->favorite_name->setText(QString(40, QLatin1Char('x')));
    EXPECT_EQ(popup.ui->favorite_name->text().size(), 27);
    // The second way into the field obeys the same limit: 30 characters are cut to 27.
    popup.options_retour_datas(QString(30, QLatin1Char('Y')));
    EXPECT_EQ(popup.ui->favorite_name->text(), QString(27, QLatin1Char('Y')));
    EXPECT_LE(popup.maximumWidth(), 300);
    EXPECT_LE(popup.maximumHeight(), 82);
}
