/*
 * Drives the picker widgets the way their owners do: put a value in valeur_actuelle, call
 * personnaliser(), show, then click and confirm. Results are read from the checked button or
 * current row, and from the codes carried by modif_termine. Where a test varies the language, its
 * LanguageGuard is built before the picker, because captions, preselection and emitted codes
 * follow the interface language. Spies are attached before opening, so an emission caused by the
 * opening itself would also be counted.
 */
#include "roomstest.h"

#include "rooms/roomforms.h"
#include "rooms/widgetattribute231.h"
#include "rooms/widgetattribute232.h"
#include "rooms/widgetattribute233.h"
#include "rooms/widgetattribute235.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace {

// Shows the picker on a value as its owners do; gives the checked button's name.
QString open_on(RoomPicker &picker, const QString &value, QButtonGroup *group)
{
    // personnaliser() takes no argument, so the value has to be in the field before the call; the
    // reverse order would prepare the picker for the previous value.
    picker.valeur_actuelle = value;
    picker.personnaliser();
    picker.show();
    // The list picker has no button group and passes null; the result is then empty, just as when
    // no button is checked.
    const QAbstractButton *checked = group != nullptr ? group->checkedButton() : nullptr;
    return checked != nullptr ? checked->objectName() : QString();
}

QStringList emitted(const QSignalSpy &spy)
{
    // One entry per emission, in order: comparing the whole list also catches a signal sent twice,
    // and an empty list means that nothing was sent.
    QStringList codes;
    for (const QList<QVariant> &arguments : spy)
        codes.append(arguments.at(0).toString());
    return codes;
}

} // namespace

TEST_F(RoomsTest, PicturePickersPreselectTheValueAndGiveBackTheChosenCode)
{
    // With no button checked, the outcome depends on the picker: 231 opened on "bc" still confirms
    // "R" and 233 opened on "XX" confirms "SH", while 235 opened on "NF 2" closes without
    // emitting. Confirming an unchanged value emits it again, as the first row shows. In 235,
    // bt_st and bt_sit both stand for "SIT": opening on that code checks bt_sit, and clicking
    // bt_st gives the same code back.
    const struct
    {
        const char *language;
        int number;
        const char *value;
        const char *checked; // after opening on the value
        const char *choose;  // then clicked ("" for none)
        const char *code;    // emitted on Valider ("" for nothing)
    } cases[] = {
        {"FR", 231, "R", "bt_r_rdc", "", "R"},
        {"FR", 231, "S", "bt_s_loggia", "", "S"},
        {"FR", 231, "bc", "", "", "R"},
        {"DE", 231, "R", "bt_r_rdc", "bt_s_ext", "S"},
        {"FR", 231, "S", "bt_s_loggia", "bt_r_garage", "R"},
        {"EN", 233, "ES", "bt_se", "", "ES"},
        {"DE", 233, "WO", "bt_sh", "bt_nh", "KW"},
        {"FR", 233, "XX", "", "", "SH"},
        {"FR", 235, "SU 3", "bt_su3", "", "SU 3"},
        {"FR", 235, "SIT", "bt_sit", "bt_st", "SIT"},
        {"DE", 235, "NF 2", "", "", ""},
        {"DE", 235, "VF", "bt_sd", "bt_su7", "NUF 7"},
        {"RU", 235, "ПД", "bt_sd", "", "ПД"},
    };
    QWidget owner;
    for (const auto &entry : cases) {
        LanguageGuard guard(QString::fromLatin1(entry.language));
        // Declared after the guard and before the spy, so each pass destroys the spy first, then
        // the picker, and restores the language last. The picker also has a parent, but it is
        // deleted here while owner is alive, which takes it off the parent's child list.
        std::unique_ptr<RoomPicker> picker;
        QButtonGroup *group = nullptr;
        if (entry.number == 231) {
            auto *p = new WidgetAttribute231(&owner);
            group = p->ui->buttonGroup;
            picker.reset(p);
        } else if (entry.number == 233) {
            auto *p = new WidgetAttribute233(&owner);
            group = p->ui->buttonGroup;
            picker.reset(p);
        } else {
            // Takes whatever number is neither 231 nor 233, so a row for a further picker needs
            // its own branch above.
            auto *p = new WidgetAttribute235(&owner);
            group = p->ui->buttonGroup;
            picker.reset(p);
        }
        const std::string label =
            std::string(entry.language) + " " + std::to_string(entry.number) + " " + entry.value;
        QSignalSpy spy(picker.get(), &RoomPicker::modif_termine);
        // Values and codes go through fromUtf8 because the Russian row holds Cyrillic letters;
        // button names are plain Latin-1.
        EXPECT_EQ(open_on(*picker, QString::fromUtf8(entry.value), group),
                  QString::fromLatin1(entry.checked))
            << label;
        // findChild matches the exact objectName and gives null otherwise, so the names in the
        // table must follow the form.
        if (*entry.choose != '\0')
            picker->findChild<QAbstractButton *>(QString::fromLatin1(entry.choose))->click();
        picker->findChild<QAbstractButton *>(QStringLiteral("bt_valider"))->click();
        EXPECT_FALSE(picker->isVisible()) << label;
        const QStringList expected =
            *entry.code == '\0' ? QStringList() : QStringList{QString::fromUtf8(entry.code)};
        EXPECT_EQ(emitted(spy), expected) << label;
    }
}

TEST_F(RoomsTest, PicturePickerButtonsShowTheLanguageCodes)
{
    LanguageGuard guard(QStringLiteral("EN"));
    QWidget owner;
    WidgetAttribute233 picker(&owner);
    EXPECT_EQ(picker.ui->bt_sh->text(), "LI");
    EXPECT_EQ(picker.ui->bt_sa->text(), "SS");
    EXPECT_EQ(picker.ui->bt_se->text(), "ES");
    EXPECT_EQ(picker.ui->bt_nh->text(), "NL");
    WidgetAttribute235 usage(&owner);
    // Two buttons may carry one code, so their captions agree; the exclusive group still lets just
    // one of them be checked.
    EXPECT_EQ(usage.ui->bt_st->text(), usage.ui->bt_sit->text());
    EXPECT_EQ(usage.ui->bt_sd2->text(), usage.ui->bt_sd->text());
    EXPECT_TRUE(usage.ui->buttonGroup->exclusive());
    EXPECT_EQ(usage.ui->bt_su1->text(), "USA 1");
}

TEST_F(RoomsTest, CancelEmitsNothingButKeepsTheChoiceForTheNextShowing)
{
    QWidget owner;
    WidgetAttribute231 picker(&owner);
    QSignalSpy spy(&picker, &RoomPicker::modif_termine);
    open_on(picker, QStringLiteral("R"), picker.ui->buttonGroup);
    picker.ui->bt_s_balcon->click();
    // Cancelling closes without emitting, but it does not restore the button that was checked on
    // opening.
    picker.ui->bt_quitter->click();
    EXPECT_TRUE(spy.isEmpty());
    // Still true after the cancel: the emission was skipped for that one closing, and the next
    // close() sends the choice again.
    EXPECT_TRUE(picker.lancer_enregistrement());
    // "a" preselects nothing: the cancelled choice is still checked, and a close confirms it.
    EXPECT_EQ(open_on(picker, QStringLiteral("a"), picker.ui->buttonGroup), "bt_s_balcon");
    picker.close();
    // A single entry for two showings: the cancelled one added nothing, and the second gave the
    // code of the checked button, not the "a" it was opened on.
    EXPECT_EQ(emitted(spy), QStringList({"S"}));
}

TEST_F(RoomsTest, DoubleClickOnAChoiceConfirmsIt)
{
    QWidget owner;
    WidgetAttribute233 picker(&owner);
    QSignalSpy spy(&picker, &RoomPicker::modif_termine);
    open_on(picker, QStringLiteral("SH"), picker.ui->buttonGroup);
    // The single click checks bt_se, then the double click confirms. Since the picker opened on
    // "SH", receiving "SE" proves that the choice was taken before the closing.
    QTest::mouseClick(picker.ui->bt_se, Qt::LeftButton);
    QTest::mouseDClick(picker.ui->bt_se, Qt::LeftButton);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(emitted(spy), QStringList({"SE"}));
}

TEST_F(RoomsTest, ListPickerGivesTheCodeOfTheRowInTheInterfaceLanguage)
{
    // A value absent from the language's list falls back to row 0, as "Q" does in French. The same
    // row gives different codes by language: row 2 is "L" in French but "D" in Croatian.
    const struct
    {
        const char *language;
        const char *value;
        int row;          // preselected
        int choose;       // row chosen, -1 to keep
        const char *code; // emitted ("" for nothing)
    } cases[] = {
        {"FR", "M", 1, -1, "M"}, {"FR", "Q", 0, 2, "L"}, {"HR", "N", 0, 2, "D"},
        {"RU", "Н", 0, -1, "Н"}, {"DE", "L", 2, 0, "N"},
    };
    QWidget owner;
    for (const auto &entry : cases) {
        LanguageGuard guard(QString::fromLatin1(entry.language));
        WidgetAttribute232 picker(&owner);
        QSignalSpy spy(&picker, &RoomPicker::modif_termine);
        open_on(picker, QString::fromUtf8(entry.value), nullptr);
        EXPECT_EQ(picker.ui->list->currentRow(), entry.row) << entry.language << entry.value;
        // Row 0 is a real choice, as in the German case that goes from "L" to "N", hence -1 as the
        // mark for keeping the row.
        if (entry.choose >= 0)
            picker.ui->list->setCurrentRow(entry.choose);
        picker.ui->bt_valider->click();
        EXPECT_EQ(emitted(spy), QStringList({QString::fromUtf8(entry.code)}))
            << entry.language << entry.value;
    }
}

TEST_F(RoomsTest, ListPickerDoubleClickConfirmsTheRow)
{
    QWidget owner;
    WidgetAttribute232 picker(&owner);
    QSignalSpy spy(&picker, &RoomPicker::modif_termine);
    open_on(picker, QStringLiteral("N"), nullptr);
    picker.ui->list->setCurrentRow(2);
    // Emitting the signal directly avoids working out the item's position for a mouse event. It
    // does not move the current row, which is why that is set first.
    emit picker.ui->list->itemDoubleClicked(picker.ui->list->item(2));
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(emitted(spy), QStringList({"L"}));
}
