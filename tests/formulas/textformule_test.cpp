/*
 * Drives the formula field, its bracket colouring, its completion popup and the check button
 * through Qt events, then reads back text, size, colours, messages and stored settings. The
 * fixture loads a fresh field on the base fixture's datas before each test, and tests change its
 * behaviour by setting flags there. Focus moves between the field and a plain widget, since
 * zooming and the end of an edit both depend on it. The highlighter test works on bare documents,
 * without the fixture.
 */
#include "formulastest.h"

#include "formulas/boutonverif.h"
#include "formulas/core/formulafontsize.h"
#include "formulas/parentheseshighlighter.h"
#include "formulas/textformule.h"
#include "formulas/widgetautocompletion.h"

#include "foundation/icons.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>

namespace {

class FieldTest : public FormulasTest
{
protected:
    void SetUp() override
    {
        FormulasTest::SetUp();
        field = std::make_unique<TextFormule>();
        field->chargement(datas.get());
        // The reader reports no key held, whatever the real keyboard does; the wheel tests still
        // zoom with Ctrl because their events carry their own modifiers.
        field->set_modifiers_reader([] { return Qt::KeyboardModifiers(Qt::NoModifier); });
    }
    void TearDown() override
    {
        // Both widgets go before the base teardown, because the field was loaded with a raw
        // pointer to datas.
        other.reset();
        field.reset();
        FormulasTest::TearDown();
    }

    int stored_size() const
    {
        // Reads the settings store rather than the field, so a size that is shown but not saved is
        // noticed; the entry must already exist.
        return settings_get(formula_setting_file, "font_height")->get<int>();
    }
    void wheel(int angle, Qt::KeyboardModifiers modifiers)
    {
        // An angle of 120 is one notch of a common wheel. The event goes to the viewport, where a
        // scroll area receives its wheel events, and sendEvent returns only once it is handled.
        QWheelEvent event(QPointF(5, 5), field->mapToGlobal(QPoint(5, 5)), QPoint(),
                          QPoint(0, angle), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(field->viewport(), &event);
    }

    std::unique_ptr<TextFormule> field;
    std::unique_ptr<QWidget> other;
};

TEST_F(FieldTest, FunctionNamesTakeTheirCaseOutsideQuotedTexts)
{
    field->insertPlainText("2*abs(");
    EXPECT_EQ(field->toPlainText(), "2*ABS(");
    EXPECT_EQ(field->textCursor().position(), 6);

    field->clear();
    field->insertPlainText("\"abs");
    EXPECT_EQ(field->toPlainText(), "\"abs");
    // The new quote closes the text, so sqrt stands outside it and is raised while abs keeps its
    // case.
    field->insertPlainText("\"+sqrt(");
    EXPECT_EQ(field->toPlainText(), "\"abs\"+SQRT(");

    // A shorter text puts the cursor at its end.
    field->formula_change_text("PI");
    // The cursor stood at 11, after "abs"+SQRT(, and PI has only two characters.
    EXPECT_EQ(field->textCursor().position(), 2);
}

TEST_F(FieldTest, TheStoredSizeIsBounded)
{
    const struct
    {
        nlohmann::ordered_json stored;
        int size;
    } cases[] = {{40, 25}, {3, 10}, {17, 17}, {"grand", 13}, {12.5, 13}};
    for (const auto &test : cases) {
        ASSERT_TRUE(settings_save_value(formula_setting_file, "font_height", test.stored));
        // The size is read in chargement, so each case needs a new field. 40 and 3 are brought to
        // the bounds 25 and 10, while a text gives 13.
        TextFormule loaded;
        loaded.chargement(datas.get());
        EXPECT_EQ(loaded.currentsize, test.size) << test.stored.dump();
        EXPECT_EQ(loaded.font().pointSize(), test.size) << test.stored.dump();
    }
    EXPECT_EQ(formula_font_size(nlohmann::ordered_json()), 10);
}

TEST_F(FieldTest, CtrlAndTheWheelZoomWithinTheBoundsAndSaveTheSize)
{
    focus(field.get());
    QSignalSpy sizes(field.get(), &TextFormule::size_change);
    field->setsize(24);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(field->currentsize, 25);
    EXPECT_EQ(stored_size(), 25);
    // Already at 25, a further notch changes nothing and sends no signal. The count of 1 also
    // shows that setsize(24) sent none.
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(sizes.count(), 1);

    // Without Ctrl alone the wheel only scrolls.
    wheel(-120, Qt::ControlModifier | Qt::ShiftModifier);
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(field->currentsize, 25);

    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(field->currentsize, 24);
    EXPECT_EQ(stored_size(), 24);
    EXPECT_EQ(sizes.count(), 2);

    field->setsize(10);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(sizes.count(), 2);
    // The store keeps the 24 of the last wheel step: setsize(10) does not save, and a notch down
    // from the lower bound saves nothing either.
    EXPECT_EQ(stored_size(), 24);

    // A middle click always resets, and saves.
    field->setsize(18);
    QTest::mouseClick(field->viewport(), Qt::MiddleButton);
    EXPECT_EQ(field->currentsize, 10);
    EXPECT_EQ(stored_size(), 10);
    ASSERT_EQ(sizes.count(), 3);
    EXPECT_EQ(sizes.last().at(0).toInt(), 10);
}

TEST_F(FieldTest, TheWheelWithoutFocusOnlyScrolls)
{
    other = std::make_unique<QWidget>();
    focus(other.get());
    field->show();
    // The same notch with Ctrl zooms a focused field; here the focus is elsewhere, so the loaded
    // size 13 stays.
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(field->currentsize, 13);
}

TEST_F(FieldTest, AFocusLossConvertsNamesAndReportsTheEnd)
{
    other = std::make_unique<QWidget>();
    QSignalSpy finished(field.get(), &TextFormule::editingFinished);
    datas->formula_convert_name = true;
    focus(field.get());
    // LONGUEUR and hauteur become 220 and 222 whatever their case; the unknown name, OBJ, the name
    // in quotes and the number already there stay as typed.
    field->setPlainText("@LONGUEUR@*@hauteur@+@inconnu@+@OBJ@=1+\"@Largeur@\"+@229@");
    focus(other.get());
    EXPECT_EQ(field->toPlainText(), "@220@*@222@+@inconnu@+@OBJ@=1+\"@Largeur@\"+@229@");
    EXPECT_EQ(finished.count(), 1);

    // Unchanged text: still reported. With the flag off nothing is converted.
    datas->formula_convert_name = false;
    focus(field.get());
    field->setPlainText("@Longueur@");
    focus(other.get());
    EXPECT_EQ(field->toPlainText(), "@Longueur@");
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(FieldTest, AFocusLossToTheOpenPopupIsNoEnd)
{
    QSignalSpy finished(field.get(), &TextFormule::editingFinished);
    focus(field.get());
    QTest::keyClicks(field.get(), "sq");
    ASSERT_TRUE(field->autocompletion->isVisible());
    // The event is sent by hand to give it the popup reason, which tells a focus gone to the
    // completion list from one that leaves the edit.
    QFocusEvent event(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(field.get(), &event);
    EXPECT_EQ(finished.count(), 0);
    field->autocompletion->hide();
}

// The colour of each character of the first block, invalid where it has none.
QList<QColor> bracket_colors(QTextDocument &document)
{
    QList<QColor> colors;
    const QTextBlock block = document.firstBlock();
    // A block's length counts its end separator, hence the minus one: the line "(a" gives two
    // colours.
    for (int position = 0; position < block.length() - 1; ++position) {
        QColor color;
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (range.start <= position && position < range.start + range.length)
                color = range.format.foreground().color();
        }
        colors.append(color);
    }
    return colors;
}

TEST(ParenthesesHighlighter, EachPairTakesTheColourOfItsClosingOrder)
{
    EXPECT_EQ(ParenthesesHighlighter::pair_color(1), QColor(91, 205, 28));
    EXPECT_EQ(ParenthesesHighlighter::pair_color(2), QColor(19, 103, 85));
    EXPECT_EQ(ParenthesesHighlighter::pair_color(3), QColor(203, 1, 141));

    // Pairs are numbered as they close: (a) is 1, (b) is 2 and the outer pair, closed last, is 3.
    // rehighlight colours at once instead of waiting for the event loop.
    QTextDocument document(QStringLiteral("((a)(b))"));
    (new ParenthesesHighlighter(&document, 12))->rehighlight();
    const QList<QColor> colors = bracket_colors(document);
    const QColor first = ParenthesesHighlighter::pair_color(1);
    const QColor second = ParenthesesHighlighter::pair_color(2);
    const QColor third = ParenthesesHighlighter::pair_color(3);
    EXPECT_EQ(colors,
              (QList<QColor>{third, first, QColor(), first, second, QColor(), second, third}));

    QTextDocument unclosed(QStringLiteral("(()"));
    (new ParenthesesHighlighter(&unclosed, 12))->rehighlight();
    EXPECT_EQ(bracket_colors(unclosed), (QList<QColor>{QColor(), first, first}));

    // The closing bracket is in the next block, so the opening one finds no partner.
    QTextDocument lines(QStringLiteral("(a\n)"));
    (new ParenthesesHighlighter(&lines, 12))->rehighlight();
    EXPECT_EQ(bracket_colors(lines), (QList<QColor>{QColor(), QColor()}));
}

TEST_F(FieldTest, TheColouringFollowsItsSwitch)
{
    EXPECT_FALSE(field->highlighter.isNull());
    datas->formula_color = false;
    field->change_highlighter_action();
    EXPECT_TRUE(field->highlighter.isNull());
    // A zoom must not bring the colouring back while the flag is off.
    field->zoom_in();
    EXPECT_TRUE(field->highlighter.isNull());

    // A field loaded while colouring was off gets it at the next switch.
    TextFormule late;
    late.chargement(datas.get());
    EXPECT_TRUE(late.highlighter.isNull());
    datas->formula_color = true;
    field->change_highlighter_action();
    late.change_highlighter_action();
    EXPECT_FALSE(field->highlighter.isNull());
    EXPECT_FALSE(late.highlighter.isNull());

    // An unloaded field is left alone.
    TextFormule unloaded;
    unloaded.change_highlighter_action();
    EXPECT_TRUE(unloaded.highlighter.isNull());
}

TEST_F(FieldTest, TheCheckButtonShowsAndTellsTheResult)
{
    BoutonVerif button;
    button.verification(" \n\t ", datas.get());
    EXPECT_TRUE(button.isvalid);
    EXPECT_EQ(button.toolTip(), "C'est tout bon !");
    button.click();

    button.verification("2*(@220@", datas.get());
    EXPECT_FALSE(button.isvalid);
    const QString errors = button.toolTip();
    EXPECT_TRUE(errors.startsWith("- ")) << errors.toStdString();
    button.click();

    // The click goes by the tooltip: with the user formula text there, the lock icon is shown
    // although isvalid is still false from the failed check.
    button.setToolTip(BoutonVerif::user_formula_text());
    button.click();

    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages.at(0), "Cette formule paraît correcte !");
    EXPECT_EQ(message_icons.at(0), valid_icon);
    EXPECT_EQ(messages.at(1), errors);
    EXPECT_EQ(message_icons.at(1), error_icon);
    EXPECT_TRUE(messages.at(2).startsWith("Cette formule est une formule 'Utilisateur'."));
    EXPECT_TRUE(messages.at(2).endsWith("Pour la modifier, il faudra le faire depuis Tarvelo."));
    EXPECT_EQ(message_icons.at(2), lock_icon);
}

} // namespace
