/*
 * Exercises the formula editor window, the favourites manager and the attribute rows together, on
 * the sample host data. Text goes from a client field or a row into the editor, is edited there,
 * and returns through the modif_formule signal; the row it belongs to then writes its model cell
 * and reports the change to the catalog history. The tests check that path at each end: the
 * question asked about an unsaved edit, the signals and their order, the cell, and the undo
 * records. One editor serves every row and the favourites, so much of the checking is about which
 * field it is working for. Questions are answered by a scripted responder, which also lets them be
 * counted.
 */
#include "formulastest.h"

#include "../tree/treerows.h"

#include "document/ui/catalogdatas.h"
#include "formulas/attributeformula.h"
#include "formulas/formula.h"
#include "formulas/formulacontext.h"
#include "formulas/formulafavorite.h"
#include "formulas/formulafavoritetab.h"
#include "formulas/formulalook.h"
#include "formulas/textformule.h"
#include "foundation/apptext.h"
#include "foundation/itemroles.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "tree/catalogrows.h"
#include "tree/history/actioninfo.h"
#include "tree/history/actionsdata.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

namespace {

// Fixture owning one editor, one favourites manager and the rows a test asks for. The context
// holds plain pointers to the main window, the host data and the look, so these must live as long
// as the windows built from it.
class FormulaEditorTest : public FormulasTest
{
protected:
    // The base class comes first because the document and the context both need datas. The
    // favourites and the editor refer to each other: the manager is built first, given to the
    // editor, and told about the editor afterwards.
    void SetUp() override
    {
        FormulasTest::SetUp();
        document = std::make_unique<CatalogDatas>(datas.get());
        main_window = std::make_unique<QWidget>();
        context.main_window = main_window.get();
        context.tarvelo = datas.get();
        context.look = &look;
        favorites = std::make_unique<FormulaFavorite>(context);
        editor = std::make_unique<Formula>(context, favorites.get());
        favorites->set_formula_editor(editor.get());
    }
    // Runs against the order of construction. The rows go first, as they were given the editor and
    // the favourites, and the document goes before the base class releases the host data it was
    // built on.
    void TearDown() override
    {
        rows.clear();
        editor.reset();
        favorites.reset();
        main_window.reset();
        document.reset();
        FormulasTest::TearDown();
    }

    TextFormule *editor_field() const
    {
        // Looked up by object name; the field inside a row is named value_attrib instead, so the
        // two searches cannot be confused.
        return editor->findChild<TextFormule *>(QStringLiteral("valeur_attr"));
    }

    // Answers every question with `answer` and counts them.
    void answer_with(QMessageBox::StandardButton answer)
    {
        // Takes the place of the responder set by the base class, so from here on icons are not
        // recorded. It captures the fixture, and the base TearDown removes it.
        MessageDialog::set_responder([this, answer](MessageDialog &dialog) {
            messages.append(dialog.message_text());
            return answer;
        });
    }

    // A material "Mur" holding the formula attribute `number` with `value`, and its panel row.
    AttributeFormula *make_row(const QString &number, const QString &value)
    {
        // Replacing the model destroys the previous one together with the cell an earlier row
        // edits. A test that still needs that row must move `model` elsewhere before calling
        // make_row again.
        model = std::make_unique<QStandardItemModel>();
        model->appendRow(with_attributes(material_row(QStringLiteral("Mur")), {{number, value}}));
        QStandardItem *element = model->item(0);
        // The attribute is the first child of the material; its value column is the cell that the
        // row reads and writes.
        QStandardItem *cell = element->child(0, col_cat_value);
        auto definition = std::make_shared<AttributeDatas>(
            number, QStringLiteral("Quantité formule"), QString(), QString(), QStringLiteral("R"),
            QStringLiteral("Formule Nombre décimal"), QString(), QStringLiteral("uid"), false,
            false, nullptr, QVariant(), QVariant(), std::nullopt, std::nullopt, QString());
        auto list = std::make_unique<QListWidget>();
        auto *item = new QListWidgetItem(list.get());
        auto *row =
            new AttributeFormula(context, editor.get(), favorites.get(), cell, definition, item);
        // Without this connection a commit would change the cell but leave no undo record in the
        // document's history.
        QObject::connect(row, &AttributeEditor::attribute_changed_signal, &document->history(),
                         &CatalogHistory::history_modify_attribute);
        row->chargement(false);
        // The list takes ownership of the row here, so destroying the list destroys the row too.
        list->setItemWidget(item, row);
        list->show();
        // Only the owning pointer moves, not the list itself, so the returned row stays valid
        // until `rows` is cleared.
        rows.push_back(std::move(list));
        return row;
    }

    static TextFormule *row_field(AttributeFormula *row)
    {
        return row->findChild<TextFormule *>(QStringLiteral("value_attrib"));
    }

    std::unique_ptr<CatalogDatas> document;
    FormulaLook look;
    std::unique_ptr<QWidget> main_window;
    FormulaContext context;
    std::unique_ptr<FormulaFavorite> favorites;
    std::unique_ptr<Formula> editor;
    // Holds the model of the latest row only.
    std::unique_ptr<QStandardItemModel> model;
    // In order of creation: rows.back() is the list of the row made last.
    std::vector<std::unique_ptr<QListWidget>> rows;
};

} // namespace

// Unchanged text is never asked about, changed text is asked about once, and only Ok emits the
// result. The answer has no say in the closing: with {true, Cancel, true} nothing is emitted and
// the window still closes, because close_action alone decides that.
TEST_F(FormulaEditorTest, TheSaveQuestionTable)
{
    struct
    {
        bool changed;
        QMessageBox::StandardButton answer;
        bool close_action;
        bool asked;
        bool emitted;
    } cases[] = {
        {false, QMessageBox::Ok, true, false, false},
        {false, QMessageBox::Ok, false, false, false},
        {true, QMessageBox::Ok, true, true, true},
        {true, QMessageBox::Ok, false, true, true},
        {true, QMessageBox::No, true, true, false},
        {true, QMessageBox::No, false, true, false},
        {true, QMessageBox::Cancel, true, true, false},
        {true, QMessageBox::Cancel, false, true, false},
    };
    QPlainTextEdit client;
    client.setPlainText(QStringLiteral("@220@"));
    for (const auto &example : cases) {
        SCOPED_TRACE(testing::Message()
                     << example.changed << " " << example.answer << " " << example.close_action);
        // Each case opens the editor anew from the client's "@220@", so an edit of the previous
        // case does not count as a change in this one.
        editor->show_formula(&client, main_window.get(), QStringLiteral("267"), true);
        ASSERT_TRUE(editor->isVisible());
        if (example.changed)
            editor_field()->setPlainText(QStringLiteral("@220@+1"));
        messages.clear();
        answer_with(example.answer);
        // The spies start after the opening and the edit, so they count only what formula_save_ask
        // itself emits.
        QSignalSpy results(editor.get(), &Formula::modif_formule);
        QSignalSpy closes(editor.get(), &Formula::close_event);
        editor->formula_save_ask(example.close_action);
        EXPECT_EQ(messages.size(), example.asked ? 1 : 0);
        EXPECT_EQ(results.size(), example.emitted ? 1 : 0);
        if (example.emitted) {
            // Argument 0 of the signal is the field the text is meant for, argument 1 the text.
            EXPECT_EQ(results.at(0).at(1).toString(), "@220@+1");
            // A save makes the saved text the new reference for "changed"; this is what keeps a
            // later call from asking again.
            EXPECT_EQ(editor->formule_originale, "@220@+1");
        }
        EXPECT_EQ(editor->isVisible(), !example.close_action);
        EXPECT_EQ(closes.size(), example.close_action ? 1 : 0);
        // Hiding sends no close event, so a window left open by close_action false goes away
        // without a further question.
        editor->hide();
    }
}

// The call returns the number given at opening and leaves the window open. No keeps the text
// different from its reference, so both calls ask; Ok saves it, so only the first of the next two
// asks: 2 + 1 = 3 messages.
TEST_F(FormulaEditorTest, SelectionChangeAsksAgainAfterNonButNotAfterOk)
{
    QPlainTextEdit client;
    // With no formula open there is no number to return.
    EXPECT_EQ(editor->formula_selection_changed(), QString());
    editor->show_formula(&client, main_window.get(), QStringLiteral("267"), true);
    editor_field()->setPlainText(QStringLiteral("@220@"));
    answer_with(QMessageBox::No);
    messages.clear();
    EXPECT_EQ(editor->formula_selection_changed(), "267");
    EXPECT_EQ(editor->formula_selection_changed(), "267");
    EXPECT_EQ(messages.size(), 2);
    answer_with(QMessageBox::Ok);
    EXPECT_EQ(editor->formula_selection_changed(), "267");
    EXPECT_EQ(editor->formula_selection_changed(), "267");
    EXPECT_EQ(messages.size(), 3);
    EXPECT_TRUE(editor->isVisible());
}

// The order matters to receivers: the window has announced its closing before the text arrives.
TEST_F(FormulaEditorTest, ValiderClosesFirstThenHandsTheTextBackAndSavesTheSize)
{
    QPlainTextEdit client;
    client.setPlainText(QStringLiteral("1+"));
    QStringList order;
    QObject::connect(editor.get(), &Formula::close_event, [&] { order << "close"; });
    // Records the text only if the signal names the client as its target; a wrong target would
    // show up as "other" in the list.
    QObject::connect(editor.get(), &Formula::modif_formule,
                     [&](QPlainTextEdit *target, const QString &text, int) {
                         order << (target == &client ? text : QStringLiteral("other"));
                     });
    editor->show_formula(&client, main_window.get());
    EXPECT_EQ(editor->windowModality(), Qt::ApplicationModal);
    // A size set by hand, so that the stored width can be told from a default one.
    editor->resize(640, 480);
    editor->formula_save();
    // Unchanged and invalid: handed back all the same.
    EXPECT_EQ(order, QStringList({"close", "1+"}));
    const auto setting = settings_read(formula_setting_file);
    EXPECT_EQ(setting["width"].get<int>(), 640);
    EXPECT_FALSE(setting["ismaximized_on"].get<bool>());
}

// With the number "-1" and false as last argument the window is modal to its parent window only
// and the favourites button is off, whereas the two-argument call used elsewhere makes it modal to
// the whole application.
TEST_F(FormulaEditorTest, OpeningCopiesTextCursorAndSetsModalityAndFavourites)
{
    QPlainTextEdit client;
    client.setPlainText(QStringLiteral("@220@*2"));
    QTextCursor cursor = client.textCursor();
    // Position 3 lies inside "@220@", so a cursor simply put at the start or the end of the text
    // would be noticed.
    cursor.setPosition(3);
    client.setTextCursor(cursor);
    editor->show_formula(&client, main_window.get(), QStringLiteral("-1"), false);
    EXPECT_EQ(editor_field()->toPlainText(), "@220@*2");
    EXPECT_EQ(editor_field()->textCursor().position(), 3);
    EXPECT_FALSE(editor_field()->textCursor().hasSelection());
    EXPECT_EQ(editor->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(editor->findChild<QPushButton *>(QStringLiteral("bt_favoris"))->isEnabled());
    EXPECT_EQ(editor->findChild<QLabel *>(QStringLiteral("nb_char"))->text(), "7 caractères");
    editor->close();

    // A label is not a field the editor can work for: the call is ignored, the window stays hidden
    // and value_widget still points to the previous client.
    QLabel label;
    editor->show_formula(&label, main_window.get());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->value_widget, &client);
}

// Fixed texts the interface relies on: the operator list, the counter's wording and the form of a
// help address.
TEST_F(FormulaEditorTest, OperatorsAndCharacterCounts)
{
    const auto operators = Formula::operator_entries();
    ASSERT_EQ(operators.size(), 12);
    // In Qt button texts a single ampersand marks a shortcut letter, so the first text of the pair
    // doubles it to show one, while the second is the plain character.
    EXPECT_EQ(operators.at(4), qMakePair(QStringLiteral("&&"), QStringLiteral("&")));
    // French keeps the singular for 0 as well as for 1; the plural starts at 2.
    EXPECT_EQ(formula_char_count(QString()), "0 caractère");
    EXPECT_EQ(formula_char_count("1"), "1 caractère");
    EXPECT_EQ(formula_char_count("12"), "2 caractères");
    datas->version_tarvelo_current = "2025";
    // The version "2025" becomes the folder "2025-0", and the path passed in is kept whole at the
    // end. Only the ending is compared, so the test does not depend on where the address begins.
    EXPECT_TRUE(editor->help_address("/Tarvelo/index.htm#9899.htm")
                    .endsWith("/Tarvelo/2025-0/1036/Tarvelo/index.htm#9899.htm"));
}

TEST_F(FormulaEditorTest, ThePreviewShowsEachFunctionBracketOnce)
{
    // The expected names are French, so the texts are translated before the editor is opened.
    app_text.translate();
    QPlainTextEdit client;
    client.setPlainText(QStringLiteral("SQRT(@220@)*ROUND((@229@);2)"));
    editor->show_formula(&client, main_window.get(), QStringLiteral("-1"), false);
    const auto *preview = editor->findChild<QTextEdit *>(QStringLiteral("formule_convertie"));
    ASSERT_TRUE(preview);
    // SQRT has one bracket and shows one. ROUND is followed by its own bracket and by one typed
    // around @229@, so two must appear. simplified() folds runs of white space, which leaves
    // spacing and line breaks out of the comparison.
    EXPECT_EQ(preview->toPlainText().simplified(),
              "Racine carrée ( Longueur ) * Arrondi décimal ( ( Surface ) ; 2 )");
    editor->close();
}

// text_finished compares the field with the cell and commits only a difference. A repeated call is
// therefore harmless, and the undo list grows by one for each real change.
TEST_F(FormulaEditorTest, ARowCommitsAChangedTextOnceWithOneUndoEntry)
{
    AttributeFormula *row = make_row(QStringLiteral("267"), QStringLiteral("@220@"));
    TextFormule *field = row_field(row);
    EXPECT_EQ(row->findChild<QLabel *>(QStringLiteral("nb_char"))->text(), "5 caractères");
    // 100 for the field at its smallest plus 14 around it.
    EXPECT_EQ(row->list_item()->sizeHint().height(), 114);

    // Unchanged text: nothing recorded.
    row->text_finished();
    EXPECT_TRUE(document->history().undo_records().action_get_list().isEmpty());

    field->setPlainText(QStringLiteral("@220@+1"));
    row->text_finished();
    // The cell already holds "@220@+1", so this second call must not add an entry.
    row->text_finished();
    EXPECT_EQ(row->qs_value->text(), "@220@+1");
    ASSERT_EQ(document->history().undo_records().action_get_list().size(), 1);
    // The entry names the material and the number of the attribute, which is how the user
    // recognises it in the history.
    EXPECT_EQ(document->history().undo_newest()->action_name, "[Mur] modification : 267");

    // Invalid: committed, message stored, orange border.
    field->setPlainText(QStringLiteral("(@220@"));
    // The border follows the text at once, while the message in the cell waits for the commit:
    // before text_finished the role is still empty.
    EXPECT_TRUE(field->styleSheet().contains("orange"));
    EXPECT_TRUE(row->qs_value->data(formule_ok_role).toString().isEmpty());
    row->text_finished();
    EXPECT_EQ(row->qs_value->text(), "(@220@");
    EXPECT_FALSE(row->qs_value->data(formule_ok_role).toString().isEmpty());
    // An invalid formula counts as a change like a valid one, so it can be undone too.
    EXPECT_EQ(document->history().undo_records().action_get_list().size(), 2);
}

// The number 2500 makes this a user attribute, unlike the 267 of the other tests. Its formula can
// be read but neither typed nor opened in the editor.
TEST_F(FormulaEditorTest, AUserAttributeRowIsReadOnly)
{
    AttributeFormula *row = make_row(QStringLiteral("2500"), QStringLiteral("@220@"));
    EXPECT_TRUE(row->user_attribute);
    EXPECT_TRUE(row_field(row)->isReadOnly());
    auto *editor_button = row->findChild<QPushButton *>(QStringLiteral("formula_editor_bt"));
    EXPECT_FALSE(editor_button->isEnabled());
    // Enabling the buttons in general must not bring back the editor button of a read-only row.
    row->set_buttons_enable(true);
    EXPECT_FALSE(editor_button->isEnabled());
}

// Every row listens to the same editor, so a row has to check that a result is addressed to its
// own field before storing it. Both rows carry the number 267 on purpose: the number cannot tell
// them apart.
TEST_F(FormulaEditorTest, EditorResultsReachOnlyTheirOwnRow)
{
    AttributeFormula *first = make_row(QStringLiteral("267"), QStringLiteral("@220@"));
    // Keeps the first row's cell alive while make_row builds the second model.
    std::unique_ptr<QStandardItemModel> first_model = std::move(model);
    AttributeFormula *second = make_row(QStringLiteral("267"), QStringLiteral("@222@"));
    // A field that belongs to neither row.
    QPlainTextEdit vob_field;

    first->ouvrir_createur_formule();
    EXPECT_TRUE(editor->isVisible());
    // The row's own field is locked while the editor works on its text, so the two cannot drift
    // apart.
    EXPECT_FALSE(row_field(first)->isEnabled());
    // Emitted by hand with a foreign target: both cells must keep their text.
    emit editor->modif_formule(&vob_field, QStringLiteral("1"), 0);
    EXPECT_EQ(first->qs_value->text(), "@220@");
    EXPECT_EQ(second->qs_value->text(), "@222@");

    editor_field()->setPlainText(QStringLiteral("@220@*3"));
    editor->formula_save();
    EXPECT_EQ(first->qs_value->text(), "@220@*3");
    EXPECT_EQ(second->qs_value->text(), "@222@");
    EXPECT_TRUE(row_field(first)->isEnabled());
    EXPECT_FALSE(first->widget_formule_visible);
    // One entry for the one real save; the foreign signal left no trace in the history.
    EXPECT_EQ(document->history().undo_records().action_get_list().size(), 1);
}

// formula_selection_changed saves through the same signal as the save button, so an open row
// stores the text and records one undo entry although the editor was never closed.
TEST_F(FormulaEditorTest, OkToTheQuestionOnASelectionChangeStoresIntoTheOpenRow)
{
    AttributeFormula *row = make_row(QStringLiteral("267"), QStringLiteral("@220@"));
    row->ouvrir_createur_formule();
    editor_field()->setPlainText(QStringLiteral("@220@/2"));
    answer_with(QMessageBox::Ok);
    EXPECT_EQ(editor->formula_selection_changed(), "267");
    EXPECT_EQ(row->qs_value->text(), "@220@/2");
    EXPECT_EQ(document->history().undo_records().action_get_list().size(), 1);
}

// Quitter, Esc and the title-bar button after an edit ask "Voulez-vous enregistrer les
// modifications?": Ok hands the text to the row, Non drops it, closing the question keeps the
// editor open with the edit (an Esc meant for the completion popup loses nothing).
TEST_F(FormulaEditorTest, TheUsersClosingAsksAboutAnUnsavedEdit)
{
    enum Way
    {
        quit_button,
        escape_key,
        title_bar
    };
    // `value` is what the row's cell holds afterwards. With Cancel it is still "@220@", because
    // the edit lives only in the open editor.
    const struct
    {
        Way way;
        QMessageBox::StandardButton answer;
        bool open;
        const char *value;
    } cases[] = {
        {quit_button, QMessageBox::Ok, false, "@220@*2"},
        {quit_button, QMessageBox::No, false, "@220@"},
        {quit_button, QMessageBox::Cancel, true, "@220@"},
        {escape_key, QMessageBox::Ok, false, "@220@*2"},
        {escape_key, QMessageBox::Cancel, true, "@220@"},
        {title_bar, QMessageBox::Ok, false, "@220@*2"},
        {title_bar, QMessageBox::No, false, "@220@"},
        {title_bar, QMessageBox::Cancel, true, "@220@"},
    };
    // Holds the models of finished cases, since make_row would otherwise destroy them.
    std::vector<std::unique_ptr<QStandardItemModel>> earlier;
    for (const auto &example : cases) {
        SCOPED_TRACE(testing::Message() << example.way << " " << example.answer);
        AttributeFormula *row = make_row(QStringLiteral("267"), QStringLiteral("@220@"));
        row->ouvrir_createur_formule();
        ASSERT_TRUE(editor->isVisible());
        editor_field()->setPlainText(QStringLiteral("@220@*2"));
        messages.clear();
        answer_with(example.answer);
        switch (example.way) {
        case quit_button:
            editor->findChild<QPushButton *>(QStringLiteral("quit"))->click();
            break;
        case escape_key:
            // The key goes to the text field, where the focus is while typing, and must still
            // reach the window's closing.
            QTest::keyClick(editor_field(), Qt::Key_Escape);
            break;
        case title_bar:
            // The native window exists only once the widget has been shown. Closing through it
            // sends the close request the way the window system does, not as a call to the
            // widget's own close().
            ASSERT_NE(editor->windowHandle(), nullptr);
            editor->windowHandle()->close();
            break;
        }
        // Stops here if no question came, as the next line reads the first message.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first(), "Voulez-vous enregistrer les modifications ?");
        EXPECT_EQ(editor->isVisible(), example.open);
        EXPECT_EQ(row->qs_value->text(), example.value);
        if (example.open) {
            EXPECT_EQ(editor_field()->toPlainText(), "@220@*2");
        }
        // A cancelled case leaves the editor open with its edit; hiding it asks nothing, so the
        // next case starts from a closed window.
        editor->hide();
        earlier.push_back(std::move(model)); // the rows of earlier cases stay whole
    }

    // Nothing changed: no question.
    AttributeFormula *row = make_row(QStringLiteral("267"), QStringLiteral("@220@"));
    row->ouvrir_createur_formule();
    messages.clear();
    QTest::keyClick(editor_field(), Qt::Key_Escape);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(editor->isVisible());
}

// The editor open for a row with an edit, the favourites manager's tab opens it on its own
// field: the row's edit is asked about first instead of being dropped.
TEST_F(FormulaEditorTest, SwitchingToTheFavouritesFieldAsksAboutTheRowsEdit)
{
    // `switched` tells whether the editor ends up on the favourites field. No loses the edit but
    // still switches; only Cancel holds the editor on the row.
    const struct
    {
        QMessageBox::StandardButton answer;
        bool switched;
        const char *value;
    } cases[] = {
        {QMessageBox::Ok, true, "@220@+5"},
        {QMessageBox::No, true, "@220@"},
        {QMessageBox::Cancel, false, "@220@"},
    };
    std::vector<std::unique_ptr<QStandardItemModel>> earlier;
    for (const auto &example : cases) {
        SCOPED_TRACE(example.answer);
        AttributeFormula *row = make_row(QStringLiteral("267"), QStringLiteral("@220@"));
        row->ouvrir_createur_formule();
        editor_field()->setPlainText(QStringLiteral("@220@+5"));
        favorites->formula_fav_personnaliser(main_window.get());
        FormulaFavoriteTab *tab = favorites->family_tab(0);
        ASSERT_NE(tab, nullptr);
        messages.clear();
        answer_with(example.answer);
        // The editor is already open for the row, so this opening has to settle the row's edit
        // first.
        tab->ouvrir_createur_formule();
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(row->qs_value->text(), example.value);
        // Checks both directions at once: the editor is on the row's field exactly when it did not
        // switch.
        EXPECT_EQ(editor->value_widget == row_field(row), !example.switched);
        if (!example.switched) {
            EXPECT_EQ(editor_field()->toPlainText(), "@220@+5");
        }
        // Whatever may still be asked from here on is refused, so no leftover edit is stored.
        answer_with(QMessageBox::No);
        editor->hide();
        favorites->hide();
        earlier.push_back(std::move(model));
    }
}

// The height is seven lines plus 9 at most, and never under 100. With a line spacing of 20 that
// gives 7 * 20 + 9 = 149; with 12 it gives 93, so 100 is used.
TEST_F(FormulaEditorTest, TheFieldGrowsUpToSevenLines)
{
    AttributeFormula *row = make_row(QStringLiteral("267"), QString());
    TextFormule *field = row_field(row);
    EXPECT_EQ(field->height(), 100);
    EXPECT_EQ(row->list_item()->sizeHint().height(), 114);
    // Measured from the field's own font, which keeps the expected height right on any platform.
    const int line = QFontMetrics(field->document()->defaultFont()).lineSpacing();
    QStringList lines;
    for (int n = 0; n < 12; ++n)
        lines << QStringLiteral("@220@");
    field->setPlainText(lines.join('\n'));
    EXPECT_EQ(field->height(), qMax(100, 7 * line + 9));
    // Twelve lines exceed the limit of seven, so the rest must be reachable by scrolling; a short
    // text turns the scroll bar off again.
    EXPECT_EQ(field->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    field->setPlainText(QStringLiteral("@220@"));
    EXPECT_EQ(field->height(), 100);
    EXPECT_EQ(field->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A long formula without line breaks wraps at the row's width: the field and the list row grow
// to fit once the row is laid out, follow the list's width, and shrink back for a short formula.
TEST_F(FormulaEditorTest, TheRowFollowsAWrappedFormula)
{
    // 40 terms of 9 characters and 39 separators of 3 make 477 characters in a single paragraph,
    // so any extra line comes from wrapping.
    QStringList terms;
    for (int n = 0; n < 40; ++n)
        terms << QStringLiteral("@220@*1,5");
    AttributeFormula *row = make_row(QStringLiteral("267"), terms.join(QStringLiteral(" + ")));
    QListWidget *list = rows.back().get();
    // Handling one layout event can post another, so several passes are made before heights are
    // read.
    const auto settle = [] {
        for (int pass = 0; pass < 4; ++pass)
            QApplication::processEvents();
    };
    // The row is told of the new list width explicitly; the heights are right only after the
    // events that follow.
    const auto resize_list = [&](int width) {
        list->resize(width, 600);
        row->adjust_width();
        settle();
    };
    TextFormule *field = row_field(row);
    const int line = QFontMetrics(field->document()->defaultFont()).lineSpacing();
    // Reverses the height formula: a height of 149 with a spacing of 20 gives (149 - 9) / 20 = 7
    // lines.
    const auto lines_shown = [&] { return (field->height() - 9) / line; };
    const auto row_height = [&] { return row->list_item()->sizeHint().height(); };

    resize_list(1000);
    const int lines_at_1000 = lines_shown();
    EXPECT_GT(field->height(), 100);
    EXPECT_EQ(row_height(), field->height() + 14);
    // The size hint is only a request; this checks that the list really gave the row that height.
    EXPECT_EQ(list->visualItemRect(row->list_item()).height(), row_height());
    resize_list(2400);
    EXPECT_LT(lines_shown(), lines_at_1000);
    EXPECT_EQ(row_height(), field->height() + 14);
    // Returning to the first width must give the first height again, so nothing may pile up from
    // one resize to the next.
    resize_list(1000);
    EXPECT_EQ(lines_shown(), lines_at_1000);
    field->setPlainText(QStringLiteral("@220@"));
    settle();
    EXPECT_EQ(field->height(), 100);
    EXPECT_EQ(row_height(), 114);
}

// A correction is announced when it is committed, not while typing, and formula_corrected comes
// before formula_changed.
TEST_F(FormulaEditorTest, TheErrorSearchHearsOfEachCorrectedFormula)
{
    AttributeFormula *row = make_row(QStringLiteral("267"), QStringLiteral("(@220@"));
    // make_row loaded the row with false; it is loaded again with true before the listeners are
    // connected, so nothing from the loading is heard.
    row->chargement(true);
    QStringList heard;
    // Joins number, old text and new text, so that one string such as "267:(@220@>@220@" checks
    // all three.
    QObject::connect(row, &AttributeFormula::formula_corrected,
                     [&](const QString &number, const QString &before, const QString &after,
                         const QString &) { heard << number + ":" + before + ">" + after; });
    QObject::connect(row, &AttributeFormula::formula_changed, [&] { heard << "changed"; });
    row_field(row)->setPlainText(QStringLiteral("@220@"));
    EXPECT_TRUE(heard.isEmpty());
    row->text_finished();
    EXPECT_EQ(heard, QStringList({"267:(@220@>@220@", "changed"}));
}
