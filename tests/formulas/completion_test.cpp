/*
 * Checks formula completion at two levels. The scan tests call plain functions: completion_scan()
 * finds the word before the cursor, completion_insert() puts an entry in its place and
 * completion_entry() picks which text of a row to insert. The popup tests then type into a real
 * TextFormule and watch its list open, filter, move, insert and close. They share a fixture that
 * rebuilds the field for each test, and the field must have its data and the focus before keys are
 * sent.
 */
#include "formulastest.h"

#include "formulas/core/completionscan.h"
#include "formulas/textformule.h"
#include "formulas/widgetautocompletion.h"
#include "host/formulaservices.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Completion texts of a small list, for the scans.
const QStringList rows = {"_IF_(",    "_ELSE_", "_ELSE__IF_(",        "SQRT(", "SQR(", "ABS(",
                          "Longueur", "@220@",  "Attribut et largeur"};

// Stands in for the real list when the scan asks whether a candidate is worth extending. The
// candidate may lie anywhere in a row, in either case: "sq" is known through "SQRT(", "zsq"
// through none.
bool known(const QString &candidate)
{
    for (const QString &row : rows) {
        if (row.contains(candidate, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

struct ScanCase
{
    const char *before;
    // Not the same as a non-empty word: "2*" is found with an empty word, "xyz" is not found.
    bool found;
    const char *accepted;
};

TEST(CompletionScan, FindsTheWordBeforeTheCursor)
{
    // The scan grows the word leftwards while some row holds it, and gives it back in capitals.
    // For "zzsq" it tries "q", "sq", then "zsq", which no row holds, and keeps "SQ". A blank may
    // belong to the word: "t et l" is taken whole because "Attribut et largeur" holds it.
    const ScanCase cases[] = {
        {"2*sq", true, "SQ"},       // stops at the operator
        {"2*", true, ""},           // an operator right before the cursor: an empty word
        {"(ab", true, "AB"},        // a bracket stops as well
        {"_ELSE_sq", true, "SQ"},   // the word after the keyword alone
        {"_IF_", true, "_"},        // a lone "_" ends the scan
        {"zzsq", true, "SQ"},       // the first unknown candidate ends it
        {"xyz", false, ""},         // nothing known at all
        {"", false, ""},            // nothing to scan
        {"1+@lon", true, "LON"},    // no text holds "@LON"
        {"t et l", true, "T ET L"}, // so does the blank
    };
    for (const ScanCase &test : cases) {
        const CompletionScan scan = completion_scan(QString::fromUtf8(test.before), known);
        EXPECT_EQ(scan.found, test.found) << test.before;
        EXPECT_EQ(scan.accepted, QString::fromUtf8(test.accepted)) << test.before;
    }
}

struct InsertCase
{
    const char *text;
    int position;
    // Length of the typed word that ends at the position: 4 and 2 in "2*sq" mean characters 2 and
    // 3.
    int length;
    const char *entry;
    const char *result;
    int cursor;
};

TEST(CompletionScan, InsertsTheEntryInPlaceOfTheWord)
{
    // The cursor ends right after the entry: in "2*sq+1" the word starts at 2 and "SQRT(" has 5
    // characters, hence 7. More than the word is replaced when the text around it already holds
    // part of the entry, such as an opening "@" or the start of a keyword.
    const InsertCase cases[] = {
        {"2*sq", 4, 2, "SQRT(", "2*SQRT(", 7},
        {"2*sq+1", 4, 2, "SQRT(", "2*SQRT(+1", 7},
        {"_IF_", 4, 1, "_IF_(", "_IF_(", 5},
        {"1+@lon", 6, 3, "@220@", "1+@220@", 7},    // no "@" doubled before
        {"1+@lon@", 6, 3, "@220@", "1+@220@", 7},   // nor after
        {"@1@+@lo", 7, 2, "@220@", "@1@+@220@", 9}, // the "@" of an open reference only
        {"@1@+lo", 6, 2, "@220@", "@1@+@220@", 9},
        {"_ELSE__", 7, 1, "_ELSE__IF_(", "_ELSE__IF_(", 11},
        {"_ELSE__IF_", 10, 1, "_ELSE__IF_(", "_ELSE__IF_(", 11},
    };
    for (const InsertCase &test : cases) {
        const auto result = completion_insert(QString::fromUtf8(test.text), test.position,
                                              test.length, QString::fromUtf8(test.entry));
        // Stops here on an empty result, which the next two lines would otherwise dereference.
        ASSERT_TRUE(result.has_value()) << test.text;
        EXPECT_EQ(result->text, QString::fromUtf8(test.result)) << test.text;
        EXPECT_EQ(result->cursor, test.cursor) << test.text;
    }
    // A position that no longer fits the text changes nothing.
    EXPECT_FALSE(completion_insert("ab", 5, 1, "X").has_value());
    // A word of 2 characters ending at position 1 would start before the text.
    EXPECT_FALSE(completion_insert("ab", 1, 2, "X").has_value());
}

TEST(CompletionScan, AReferenceRowInsertsItselfOtherRowsTheirSecondText)
{
    // The arguments are the row's two texts, in column order. Only a first text that is a whole
    // reference wins; "@OBJ@=Mur" begins like one but still gives way to its second text.
    EXPECT_EQ(completion_entry("@220@", "Longueur"), "@220@");
    EXPECT_EQ(completion_entry("Longueur", "@220@"), "@220@");
    EXPECT_EQ(completion_entry("@OBJ@=Mur", "@OBJ@=1"), "@OBJ@=1");
    EXPECT_EQ(completion_entry("IMPRRE(", "PARENTPRECAST("), "PARENTPRECAST(");
    EXPECT_TRUE(completion_passed_key("a"));
    EXPECT_TRUE(completion_passed_key("7"));
    EXPECT_TRUE(completion_passed_key("@"));
    EXPECT_TRUE(completion_passed_key(" "));
    EXPECT_FALSE(completion_passed_key(QString()));
    EXPECT_FALSE(completion_passed_key(","));
}

class PopupTest : public FormulasTest
{
protected:
    void SetUp() override
    {
        FormulasTest::SetUp();
        field = std::make_unique<TextFormule>();
        field->chargement(datas.get());
        // A fixed answer keeps the tests independent of the keys really held on the machine.
        field->set_modifiers_reader([] { return Qt::KeyboardModifiers(Qt::NoModifier); });
        field->resize(400, 80);
        focus(field.get());
        // Borrowed from the field, so it is no longer valid once the field is reset.
        popup = field->autocompletion;
    }
    void TearDown() override
    {
        // The field was loaded with the base fixture's data, so it goes before that data is torn
        // down.
        field.reset();
        FormulasTest::TearDown();
    }

    // Sends one key at a time, so the list reacts to each character as it does for a user.
    void type(const QString &text) { QTest::keyClicks(field.get(), text); }
    QString cursor_text() const
    {
        return field->toPlainText().left(field->textCursor().position());
    }

    std::unique_ptr<TextFormule> field;
    WidgetAutocompletion *popup = nullptr;
};

TEST_F(PopupTest, TypingFiltersAndEnterInsertsTheFirstRow)
{
    type("2*sq");
    ASSERT_TRUE(popup->isVisible());
    const QSortFilterProxyModel *filter = popup->filter();
    ASSERT_GT(filter->rowCount(), 0);
    QStringList shown;
    for (int row = 0; row < filter->rowCount(); ++row)
        shown.append(filter->index(row, 0).data().toString());
    EXPECT_TRUE(shown.contains("SQRT(")) << shown.join(" | ").toStdString();
    // Column 0 is the text shown and filtered on; column 1 is the text inserted.
    for (const QString &text : shown)
        EXPECT_TRUE(text.contains("sq", Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(popup->current_index().row(), 0);

    // Read before Return, as the insertion changes the field and may change the filtered rows.
    const QString inserted = filter->index(0, 1).data().toString();
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(field->toPlainText(), "2*" + inserted);
    EXPECT_EQ(cursor_text(), "2*" + inserted);
}

TEST_F(PopupTest, OperatorsAndBracketsCloseTheListALetterAfterABracketOpensIt)
{
    type("s");
    EXPECT_TRUE(popup->isVisible());
    type("+");
    EXPECT_FALSE(popup->isVisible());
    type("(");
    EXPECT_FALSE(popup->isVisible());
    type("a");
    EXPECT_TRUE(popup->isVisible());
    // Only the "a" counts: the word starts again after the bracket, though the field holds "s+(a".
    EXPECT_EQ(popup->length(), 1);
}

TEST_F(PopupTest, AnAttributeNameBetweenAtSignsBecomesItsNumberOnce)
{
    type("1+@longu");
    ASSERT_TRUE(popup->isVisible());
    const QSortFilterProxyModel *filter = popup->filter();
    int row = 0;
    // If the row is missing, the loop ends at rowCount() and the assertion below fails before an
    // invalid index is used.
    while (row < filter->rowCount() && filter->index(row, 0).data().toString() != "Longueur")
        ++row;
    ASSERT_LT(row, filter->rowCount());
    popup->ajouter_element(filter->index(row, 0));
    // The entry "@220@" brings its own signs, so the "@" already typed is replaced along with
    // "longu".
    EXPECT_EQ(field->toPlainText(), "1+@220@");
    EXPECT_EQ(cursor_text(), "1+@220@");
}

TEST_F(PopupTest, TheIfKeywordIsNotDoubled)
{
    // The scan keeps just the last "_" of this text, so the insertion itself must notice that the
    // three characters before it belong to the keyword too.
    type("_IF_");
    ASSERT_TRUE(popup->isVisible());
    const QSortFilterProxyModel *filter = popup->filter();
    int row = 0;
    while (row < filter->rowCount() && filter->index(row, 0).data().toString() != "_IF_(")
        ++row;
    ASSERT_LT(row, filter->rowCount());
    popup->ajouter_element(filter->index(row, 0));
    EXPECT_EQ(field->toPlainText(), "_IF_(");
    EXPECT_EQ(field->textCursor().position(), 5);
}

TEST_F(PopupTest, UpAndDownStopAtTheEndsEscapeKeepsTheText)
{
    type("sq");
    ASSERT_TRUE(popup->isVisible());
    const int last = popup->filter()->rowCount() - 1;
    QTest::keyClick(popup, Qt::Key_Up);
    EXPECT_EQ(popup->current_index().row(), 0);
    // From row 0, "last" presses reach the end; the three extra ones must neither wrap round nor
    // lose the current row.
    for (int step = 0; step < last + 3; ++step)
        QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(popup->current_index().row(), last);

    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(field->toPlainText(), "sq");
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(PopupTest, KeysTypedInTheListGoToTheField)
{
    type("s");
    ASSERT_TRUE(popup->isVisible());
    // The key is sent to the list, not to the field, and must still reach the text and narrow the
    // word to 2 characters.
    QTest::keyClick(popup, Qt::Key_Q);
    EXPECT_EQ(field->toPlainText(), "sq");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->length(), 2);
    QTest::keyClick(popup, Qt::Key_Backspace);
    EXPECT_EQ(field->toPlainText(), "s");
    EXPECT_EQ(popup->length(), 1);
}

TEST_F(PopupTest, TheListOpensAboveTheFieldNearTheScreensBottom)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The area without panels and docks, which is where the list has to fit.
    const QRect area = screen->availableGeometry();

    field->window()->move(area.x() + 10, area.y() + 10);
    focus(field.get());
    type("s");
    ASSERT_TRUE(popup->isVisible());
    const QPoint top = field->mapToGlobal(QPoint(0, 0));
    EXPECT_GT(popup->y(), top.y());

    // Closed and emptied first, so the next "s" opens the list anew and its place is worked out
    // again.
    popup->hide();
    field->clear();
    // Leaves 5 pixels under the field, too few for a list.
    field->window()->move(area.x() + 10, area.y() + area.height() - field->height() - 5);
    focus(field.get());
    type("s");
    ASSERT_TRUE(popup->isVisible());
    // The list's lower edge touches the field's top edge.
    EXPECT_EQ(popup->y(), field->mapToGlobal(QPoint(0, 0)).y() - popup->height());
}

TEST_F(PopupTest, ABlankFirstShowsTheWholeListCtrlAloneShowsNothing)
{
    type(" ");
    ASSERT_TRUE(popup->isVisible());
    // No row is filtered out: the proxy shows as many as its source model.
    EXPECT_EQ(popup->filter()->rowCount(), datas->formulas->model_autocompletion->rowCount());
    popup->hide();

    // A paste or an undo (Ctrl held alone) opens no list.
    field->clear();
    field->set_modifiers_reader([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    // Inserted without a key press, as a paste would be; the modifiers reader alone tells the
    // field that Ctrl is held.
    field->insertPlainText("sq");
    EXPECT_FALSE(popup->isVisible());
    // Ctrl together with another modifier counts as typing, since some characters need such a
    // combination.
    field->set_modifiers_reader(
        [] { return Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier); });
    field->insertPlainText("r");
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(PopupTest, TheRefilledModelIsListedAfterALanguageChange)
{
    QStandardItemModel *model = datas->formulas->model_autocompletion;
    // The two items are the shown and the inserted text; the model takes ownership of both.
    model->appendRow({new QStandardItem("QQQZZ("), new QStandardItem("QQQZZ(")});
    // Announces the refill as the program would; the new row must then be found by typing.
    emit datas->autocompletion_refresh_signal();
    type("qqqz");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->filter()->index(0, 0).data().toString(), "QQQZZ(");
}

} // namespace
