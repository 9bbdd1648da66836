/*
 * Compares the text case functions with fixed tables, then opens the real formatting menu on a
 * button and drives it with mouse and keyboard events. A test first hands when_popup a callback,
 * then calls formatting_show; the callback reads the menu's entries or picks one while the menu is
 * open. The outcome is judged from save_modif_formatage, watched by a signal spy, and from what
 * the callback copied into local variables. The fixture supplies a visible button, since the
 * menu's position is computed from it.
 */
#include "foundation/textcase.h"
#include "foundation/ui/formatting.h"
#include "foundation/ui/popupplacement.h"
#include "support/whenshown.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <functional>

TEST(TextCase, CaseChanges)
{
    // Swapping works letter by letter, so "MUR 3d" becomes "mur 3D". A title restarts after a
    // digit, an apostrophe or a hyphen, hence "3D L'Angle". Upper case may lengthen a text:
    // "straße" has six letters, "STRASSE" seven, and a leading ß turns into "Ss" when capitalized.
    const struct
    {
        const char *text;
        const char *upper;
        const char *lower;
        const char *swapped;
        const char *capitalized;
        const char *titled;
    } cases[] = {
        {"élan vital", "ÉLAN VITAL", "élan vital", "ÉLAN VITAL", "Élan vital", "Élan Vital"},
        {"MUR 3d l'angle", "MUR 3D L'ANGLE", "mur 3d l'angle", "mur 3D L'ANGLE", "Mur 3d l'angle",
         "Mur 3D L'Angle"},
        {"porte-fenêtre", "PORTE-FENÊTRE", "porte-fenêtre", "PORTE-FENÊTRE", "Porte-fenêtre",
         "Porte-Fenêtre"},
        {"straße", "STRASSE", "straße", "STRASSE", "Straße", "Straße"},
        {"ßa", "SSA", "ßa", "SSA", "Ssa", "Ssa"},
        {"", "", "", "", "", ""},
        {"12 x", "12 X", "12 x", "12 X", "12 x", "12 X"},
    };
    for (const auto &entry : cases) {
        const QString text = QString::fromUtf8(entry.text);
        EXPECT_EQ(text_upper(text), QString::fromUtf8(entry.upper)) << entry.text;
        EXPECT_EQ(text_lower(text), QString::fromUtf8(entry.lower)) << entry.text;
        EXPECT_EQ(text_swap_case(text), QString::fromUtf8(entry.swapped)) << entry.text;
        EXPECT_EQ(text_capitalize(text), QString::fromUtf8(entry.capitalized)) << entry.text;
        EXPECT_EQ(text_title(text), QString::fromUtf8(entry.titled)) << entry.text;
    }
    // A combining accent stays inside its word.
    EXPECT_EQ(text_title(QString::fromUtf8("e\u0301te\u0301 chaud")),
              QString::fromUtf8("E\u0301te\u0301 Chaud"));
}

namespace {

QStringList entry_texts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        // Section headings are widget actions whose visible text belongs to their default widget,
        // so it is read from there. The "# " prefix lets the expected lists tell headings from
        // entries.
        if (auto *title = qobject_cast<QWidgetAction *>(action))
            texts.append("# " + title->defaultWidget()->property("text").toString());
        else
            texts.append(action->text());
    }
    return texts;
}

// Returns the first action with exactly this text, or null when there is none.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Clicks the entry as the user does, which also closes the menu.
void choose(QMenu *menu, const QString &text)
{
    QAction *action = entry(menu, text);
    // A failed ASSERT leaves choose but not its caller, so the test goes on after it.
    ASSERT_NE(action, nullptr) << text.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

} // namespace

class FormattingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setGeometry(100, 100, 500, 400);
        // The parent is set before the window is shown, because a child added to a visible window
        // stays hidden until it is shown itself.
        button.setParent(&window);
        button.setGeometry(400, 20, 30, 24);
        window.show();
    }

    // The window must stay declared before the button. Members are destroyed in reverse order, so
    // the button detaches itself first; otherwise the window would delete a child that is not on
    // the heap.
    QWidget window;
    QPushButton button;
    Formatting formatting;
};

TEST_F(FormattingTest, EntriesCarryTheirResultsAndTheChoiceIsSent)
{
    QSignalSpy sent(&formatting, &Formatting::save_modif_formatage);
    QStringList texts;
    QString tooltip;
    when_popup([&](QMenu *menu) {
        // The texts are copied out here because the checks run after formatting_show has returned,
        // when the menu is closed.
        texts = entry_texts(menu);
        tooltip = entry(menu, "Mettre les 1ères lettres en Majuscule")->toolTip();
        choose(menu, "Mettre les 1ères lettres en Majuscule");
    });
    // With both flags false the menu holds just the Format section: its heading and five entries.
    formatting.formatting_show(&button, "code-12", "MUR 3d l'angle", false, false);
    EXPECT_EQ(texts, QStringList({"# <b> ---  Format  --- </b>", "Mettre en Majuscule",
                                  "Mettre en Minuscule", "Inverser Majuscule et Minuscule",
                                  "Mettre la 1ère lettre en Majuscule",
                                  "Mettre les 1ères lettres en Majuscule"}));
    EXPECT_EQ(tooltip, "Mur 3D L'Angle");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).at(0).toString(), "Mur 3D L'Angle");

    // The code section offers the code, not the text; an empty result is still sent.
    when_popup(
        [](QMenu *menu) { choose(menu, "Reprendre le texte de l'attribut 'Code' en Majuscule"); });
    formatting.formatting_show(&button, "code-12", "mur");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(1).at(0).toString(), "CODE-12");

    when_popup([](QMenu *menu) { choose(menu, "Mettre en Majuscule"); });
    formatting.formatting_show(&button, "code-12", "", false);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent.at(2).at(0).toString(), "");
}

TEST_F(FormattingTest, SectionsAndPlacement)
{
    // The second flag takes precedence: once set, the offset is 333 whatever the first one is.
    // Without it, the first flag raises 300 to 368.
    EXPECT_EQ(Formatting::menu_offset(false, false), 300);
    EXPECT_EQ(Formatting::menu_offset(true, false), 368);
    EXPECT_EQ(Formatting::menu_offset(false, true), 333);
    EXPECT_EQ(Formatting::menu_offset(true, true), 333);

    QStringList texts;
    QPoint position;
    when_popup([&](QMenu *menu) {
        texts = entry_texts(menu);
        position = menu->pos();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    QSignalSpy sent(&formatting, &Formatting::save_modif_formatage);
    formatting.formatting_show(&button, "Béton", "x", true, true);
    EXPECT_TRUE(sent.isEmpty()); // dismissed: nothing sent
    // Format fills indexes 0 to 5, Code 6 to 9 and Recherche 10 to 13, which makes 14.
    EXPECT_EQ(texts.size(), 14);
    EXPECT_EQ(texts.at(6), "# <b> ---  Code  --- </b>");
    EXPECT_EQ(texts.at(10), "# <b> ---  Recherche  --- </b>");
    EXPECT_EQ(texts.at(11), "Reprendre la valeur recherchée");
    // The menu's left edge lies 333 px left of the button's right edge, just below it.
    const QPoint corner = find_global_point(&button);
    // The button is 30 px wide, so the menu starts 303 px left of the corner's x.
    EXPECT_EQ(position, QPoint(corner.x() + button.width() - 333, corner.y()));
}
