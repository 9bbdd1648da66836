/*
 * Checks the helpers that style widgets, place popups, mark matching brackets and attach help.
 * Each test builds small widgets, passes them to a helper and reads the outcome back from the
 * widget's own properties: style sheet, palette, position, character format or tooltip. Several
 * tests call a helper repeatedly on the same widget, so a helper has to replace what its previous
 * call left behind. Positions are computed from the primary screen, not from fixed coordinates.
 */
#include "foundation/formats.h"
#include "foundation/interfacetables.h"
#include "foundation/ui/formulaselection.h"
#include "foundation/ui/helpmarks.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/popupplacement.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTreeView>

#include <gtest/gtest.h>

// The rows sit on both sides of the limits 1999/2000, 11999/12000 and 98999/99000. Empty or
// non-numeric text gets the same look as 1999 instead of the orange one for unknown numbers.
TEST(Looks, AttributeNumberBadgeByRange)
{
    // The table below keeps pointers to these two strings, so they must outlive it.
    const QString green = "background-color:#c4ffc4;";
    const QString orange = "background-color:#f0be82;";
    const struct
    {
        const char *number;
        const char *tooltip;
        const QString *colour; // null: the host style, without background
    } cases[] = {
        {"1999", "Attribut Tarvelo", nullptr},     {"2000", "Attribut utilisateur", &green},
        {"11999", "Attribut utilisateur", &green}, {"12000", "Attribut Tarvelo", nullptr},
        {"55000", "Attribut Import", &green},      {"98999", "Attribut Import", &green},
        {"99000", "Attribut inconnu", &orange},    {"", "Attribut Tarvelo", nullptr},
        {"abc", "Attribut Tarvelo", nullptr},
    };
    for (const auto &entry : cases) {
        QLabel label(entry.number);
        set_appearance_number(&label);
        EXPECT_EQ(label.toolTip(), QString(entry.tooltip)) << entry.number;
        if (entry.colour)
            EXPECT_TRUE(label.styleSheet().contains(*entry.colour)) << entry.number;
        else
            EXPECT_EQ(label.styleSheet(),
                      "QLabel{border: 2px solid #416596; border-radius: 5px; color: #416596}")
                << entry.number;
    }
}

TEST(Looks, ValueTypeButtonAndSelectionColours)
{
    QPushButton button;
    // The type name is found inside a longer text, here after a prefix and in the next call before
    // a suffix, so an exact comparison would not be enough.
    set_appearence_type(&button, "ComboBox éditable - Nombre entier");
    EXPECT_EQ(button.text(), "123");
    EXPECT_EQ(button.toolTip(), "Nombre entier");
    set_appearence_type(&button, QString::fromUtf8("Nombre décimal - Formule"));
    EXPECT_EQ(button.text(), "0,0");
    // A type that is not one of the number types falls back to the text look, and must also
    // overwrite the "0,0" left by the previous call.
    set_appearence_type(&button, "Date");
    EXPECT_EQ(button.text(), "ABC");
    EXPECT_EQ(button.toolTip(), "Texte");

    QTreeView tree;
    get_look_treeview(&tree);
    // The inactive colour group applies when the window loses focus, so this keeps the selected
    // row recognisable then.
    EXPECT_EQ(tree.palette().color(QPalette::Inactive, QPalette::Highlight), QColor("#BAD0E7"));
    EXPECT_EQ(tree.palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));
    EXPECT_EQ(tree.font().family(), interface_font(taille_police).family());
    EXPECT_EQ(tree.font().pointSize(), 10);

    QComboBox combo;
    // Must come before the styling call: a combo box has no line edit until it is editable, and
    // the font check below dereferences it.
    combo.setEditable(true);
    get_look_combobox(&combo);
    EXPECT_EQ(combo.view()->palette().color(QPalette::Inactive, QPalette::Highlight),
              QColor("#BAD0E7"));
    EXPECT_EQ(combo.palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(combo.lineEdit()->font().family(), interface_font(taille_police).family());

    QTreeView kept;
    const QPalette palette = changer_selection_apparence(&kept);
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight),
              palette.color(QPalette::Active, QPalette::Highlight));
}

TEST(PopupPlacement, UnderTheButtonRightAlignedOrAboveWhenShort)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QPushButton button;
    // Without a frame, the position of the window and the origin of its contents coincide, so the
    // arithmetic below needs no frame offset.
    button.setWindowFlags(Qt::FramelessWindowHint);
    // The button starts about 100 pixels from the right edge. A popup 300 wide and aligned left
    // would run off the screen, so the right edges are lined up: x = corner + 60 - 300.
    button.setGeometry(screen.right() - 99, screen.top() + 100, 60, 24);
    button.show();
    QWidget popup;
    popup.resize(300, 200);

    move_widget_under_button(&button, &popup);
    const QPoint corner = button.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(popup.pos(), QPoint(corner.x() + 60 - 300, corner.y() + 24));

    // Fewer than 30 pixels remain below the 24 pixel button, too few for a popup 200 high, so it
    // goes above with its bottom edge on the button's top edge.
    button.move(screen.left() + 10, screen.bottom() - 50);
    const QPoint low = button.mapToGlobal(QPoint(0, 0));
    move_widget_under_button(&button, &popup);
    EXPECT_EQ(popup.pos(), QPoint(low.x(), low.y() - 200));

    button.move(screen.left() + 10, screen.top() + 10);
    const QPoint high = button.mapToGlobal(QPoint(0, 0));
    move_widget_under_button(&button, &popup);
    EXPECT_EQ(popup.pos(), QPoint(high.x(), high.y() + 24));
    // The third argument forces right alignment even where left alignment fits. With the button 10
    // pixels from the left edge, x becomes 10 + 60 - 300 = -230 relative to that edge, so this
    // mode is not clamped to the screen.
    move_widget_under_button(&button, &popup, true);
    EXPECT_EQ(popup.pos(), QPoint(high.x() + 60 - 300, high.y() + 24));
    EXPECT_EQ(find_global_point(&button), QPoint(high.x(), high.y() + 24));
}

TEST(FormulaSelection, SelectedBracketMarksItsPartner)
{
    QPlainTextEdit edit("a(b(c)d)");
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    // The selected bracket is at position 1. Its partner is at 7, not 5, because the pair at 3 and
    // 5 is nested inside.
    formula_parenthesis_select(&edit);

    // charFormat() describes the character before the cursor, hence the + 1. It reads formats
    // stored in the document, so the mark has to be a character format and not an extra selection
    // of the editor.
    const auto background_at = [&edit](int position) {
        QTextCursor probe(edit.document());
        probe.setPosition(position + 1);
        return probe.charFormat().background().color();
    };
    EXPECT_EQ(background_at(7), QColor(0, 120, 215));
    // Marking the partner must leave the user's own selection as it was.
    EXPECT_EQ(edit.textCursor().selectionStart(), 1);
    EXPECT_EQ(edit.textCursor().selectionEnd(), 2);

    // Another selection clears the mark.
    cursor.setPosition(2);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    formula_parenthesis_select(&edit);
    EXPECT_NE(background_at(7), QColor(0, 120, 215));
    // A null editor is accepted; returning normally is the whole check.
    formula_parenthesis_select(nullptr);
}

TEST(HelpMarks, TooltipLineIsAddedOnceAndOnlyInHelpMode)
{
    QPushButton button;
    button.setToolTip("Ouvrir");
    help_modify_tooltips(&button, "qly8747", "Ouvrir un catalogue", false);
    EXPECT_EQ(button.toolTip(), "Ouvrir");
    EXPECT_TRUE(button.whatsThis().isEmpty());

    help_modify_tooltips(&button, "qly8747", "Ouvrir un catalogue", true);
    const QString once = button.toolTip();
    // The tooltip already holds the help line now, so the helper has to notice it and add nothing.
    help_modify_tooltips(&button, "qly8747", "Ouvrir un catalogue", true);
    EXPECT_EQ(button.toolTip(), once);
    EXPECT_EQ(once,
              "<p style='white-space:pre'>Ouvrir<br><br><img src=':/Images/help.png' width='14' "
              "height='14'><b> Ouvrir un catalogue");
    // The identifier is stored in upper case although it was passed in lower case.
    EXPECT_EQ(button.whatsThis(), "QLY8747");

    QPushButton plain;
    plain.setToolTip("x");
    help_modify_tooltips(&plain, "SPE0001", "extra", true);
    // An identifier such as SPE0001 is not stored, so the widget stays without a help reference.
    EXPECT_TRUE(plain.whatsThis().isEmpty());
    help_modify_tooltips(&plain, "ABC0001", "extra", true);
    EXPECT_FALSE(plain.toolTip().contains("extra</b>"));
}

TEST(HelpMarks, HelpUnderTheCursorIsThePushButtonsIdentifier)
{
    QWidget parent;
    parent.resize(200, 100);
    auto *button = new QPushButton("aide", &parent);
    button->setGeometry(10, 10, 50, 24);
    button->setWhatsThis("QLY8756");
    auto *label = new QLabel("texte", &parent);
    label->setGeometry(100, 10, 50, 24);
    parent.show();
    // The three points hit the button, the label and bare parent area. Only a push button yields
    // an identifier; the other two give an empty string.
    EXPECT_EQ(help_pressed_at(&parent, parent.mapToGlobal(QPoint(20, 20))), "QLY8756");
    EXPECT_EQ(help_pressed_at(&parent, parent.mapToGlobal(QPoint(110, 20))), QString());
    EXPECT_EQ(help_pressed_at(&parent, parent.mapToGlobal(QPoint(190, 90))), QString());
}
