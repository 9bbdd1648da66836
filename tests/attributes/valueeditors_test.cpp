/*
 * Drives the value editors of the attribute panel as a user would, by typing, pasting, picking and
 * leaving fields, then compares what the field shows, what the catalog model holds and how many
 * undo steps exist. The fixture opens one small catalog in French; a selection fills the panel, a
 * lookup by attribute number gives the editor of a row, and the result is read back from the
 * model. Version, definitions and stored values are set before that selection, since it gives the
 * rows their editors. Separators, line validation and list matching are also checked by table,
 * without a panel.
 */
#include "panelfixture.h"

#include "attributes/attributecheckbox.h"
#include "attributes/attributecombobox.h"
#include "attributes/attributedate.h"
#include "attributes/attributelineedit.h"
#include "attributes/attributelineeditstr.h"
#include "attributes/valueeditors.h"
#include "attributes/widgetcalendar.h"
#include "support/recordedmessages.h"
#include "ui_attributecheckbox.h"
#include "ui_attributecombobox.h"
#include "ui_attributedate.h"
#include "ui_attributelineedit.h"
#include "ui_attributelineeditstr.h"
#include "ui_widgetcalendar.h"

#include "foundation/apptext.h"
#include "foundation/attributetables.h"
#include "foundation/formats.h"
#include "foundation/itemroles.h"
#include "tree/history/actionmodifyattribute.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <QTextLayout>

namespace {

// Murs (folder, 207) > Mur (material: 110, 120, 207, 202, 141, 10000, 500, 9100) with a
// component Coffrage (207); Dalle (material: 207) with a link to Mur.
CatalogModel *editors_catalog()
{
    // Several values serve one test each: the spaces around 35,5 show whether an untouched field
    // gets trimmed, 10000 holds a 2 where the check box writes 1 or 0, and the empty 500 is a date
    // still to be entered.
    auto *model = new CatalogModel();
    model->appendRow(
        with_attributes(folder_row("Murs", "Tous les murs"), {{"207", "Tous les murs"}}));
    QStandardItem *walls = model->item(0);
    walls->appendRow(with_children(
        with_attributes(material_row("Mur", "Mur banché", 1), {{"110", " 35,5 "},
                                                               {"120", "2"},
                                                               {"207", "Mur banché"},
                                                               {"202", "m²"},
                                                               {"10000", "2"},
                                                               {"500", ""},
                                                               {"9100", "Texte libre"}}),
        {with_attributes(component_row("Coffrage", "Bois"), {{"207", "Bois"}})}));
    // Dalle has a single attribute row ahead of its link, so the link is child 1.
    // AMaterialDescriptionReachesItsLinks reads it at that position.
    walls->appendRow(
        with_children(with_attributes(material_row("Dalle", "Dalle"), {{"207", "Dalle"}}),
                      {link_row("Mur", "Mur banché")}));
    // Row 0 of the folder is its own attribute 207, so Mur is child 1. The extra attribute is
    // inserted at the top of Mur to stay ahead of the component Coffrage.
    QStandardItem *wall = walls->child(1);
    // The fixed list keeps an index the list lacks.
    wall->insertRow(0, attribute_row("1500", "Index non valide !", "77"));
    return model;
}

// Builds the list of a combo box: column 0 holds the index stored beside a value, column 1 the
// text shown. The index is not the row number: in the lists of this fixture row 0 has index -1 and
// row 3 has index 2.
std::shared_ptr<QStandardItemModel>
list_of(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    auto model = std::make_shared<QStandardItemModel>(0, 2);
    for (const auto &entry : entries)
        model->appendRow({new QStandardItem(QString::fromUtf8(entry.first)),
                          new QStandardItem(QString::fromUtf8(entry.second))});
    return model;
}

// Gives each test a visible panel with two list attributes, 202 open to new entries and 1500
// fixed. The helpers either look things up in the panel, the model and the history, or imitate
// focus moving in and out of a field.
class ValueEditorsTest : public PanelFixture
{
protected:
    // Definitions come first, because add_list needs the number to be in the dictionary already.
    // The language is set before the catalog is shown, as tooltips and the order of day and month
    // depend on it. The panel is really shown: keyboard focus and row layout need visible widgets.
    void SetUp() override
    {
        PanelFixture::SetUp();
        define_usual();
        define("9100", "Remarque", code_attr_str);
        add_list("202", code_attr_combo_str_edit,
                 list_of({{"-1", ""}, {"0", "m"}, {"1", "m²"}, {"2", "Bois (massif)"}}));
        define("1500", "Matériau", code_attr_combo_int);
        add_list("1500", code_attr_combo_int,
                 list_of({{"-1", ""}, {"0", "Murs"}, {"1", "Dalles"}, {"2", "Bois (massif)"}}));
        register_value_editors(loader->factory());
        app_text.set_language(QStringLiteral("FR"));
        show(editors_catalog());
        panel->resize(800, 600);
        panel->show();
    }

    // The language and the calendar's notion of today are shared by the whole test program, so
    // they are put back here; otherwise a fixed day such as 1 June 2026 would leak into later
    // tests.
    void TearDown() override
    {
        app_text.set_language(QStringLiteral("EN"));
        WidgetCalendar::today = [] { return QDate::currentDate(); };
        PanelFixture::TearDown();
    }

    // Turns an already defined attribute into a list attribute. The dictionary hands out a pointer
    // to the definition, so the changes are seen by whatever reads that number afterwards; an
    // unknown number stops the helper before the pointer is used.
    void add_list(const QString &number, const QString &option,
                  std::shared_ptr<QStandardItemModel> list)
    {
        AttributeDatasPtr definition = tarvelo->attributes_dict.value(number);
        ASSERT_TRUE(definition);
        definition->option = option;
        definition->enumeration = std::move(list);
    }

    // The editor of the row showing the number.
    template <typename Editor> Editor *row(const QString &number)
    {
        // The first row with the number wins. The result is null when no row shows the number and
        // also when its widget is of another type than asked for, so an ASSERT on it checks the
        // kind of editor as well. Tests look the editor up again after a new selection.
        for (int index = 0; index < panel->count(); ++index) {
            if (panel->item(index)->data(user_data_number).toString() == number)
                return qobject_cast<Editor *>(panel->itemWidget(panel->item(index)));
        }
        return nullptr;
    }

    // Finds the cell in the model, not in the panel, so it shows what was really stored. Rows are
    // matched by their number column, which may have no item, hence the null check. The element
    // has to exist in the catalog; an attribute it lacks gives null.
    QStandardItem *attribute_cell(const QString &element, const QString &number, int column = 0)
    {
        QStandardItem *owner = cell_named(view->cat_model(), element);
        for (int index = 0; index < owner->rowCount(); ++index) {
            if (owner->child(index, col_cat_number) != nullptr &&
                owner->child(index, col_cat_number)->text() == number)
                return owner->child(index, column);
        }
        return nullptr;
    }

    // An empty history gives an empty name, so the newest step is asked for only when there is
    // one.
    QString newest_step() const
    {
        return document->history().undo_count() > 0 ? document->history().undo_newest()->action_name
                                                    : QString();
    }

    // The focus given to the widget as a click or Tab gives it, its window active.
    void give_focus(QWidget *widget)
    {
        // Qt gives keyboard focus only inside the active window, so the window is activated first
        // and the pending events are handled before the check. Without this the keys sent later
        // could reach a widget that does not consider itself focused.
        QApplication::setActiveWindow(widget->window());
        // Focus by Tab selects the whole text of a line. For combo boxes the selection is dropped
        // below, so a typed G turns "m²" into "m²G" instead of replacing it.
        widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), widget);
        // The whole text is not selected: what is typed goes after it.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->lineEdit()->end(false);
    }

    // Sends the event straight to the widget, which need not have had the focus, and sendEvent
    // returns after it was handled. The caller can therefore check the stored value on the very
    // next line.
    static void focus_out(QWidget *widget)
    {
        QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(widget, &event);
    }
};

} // namespace

// Versions 2022 and 2023 take a comma, 2024 a point. Version 99 also takes a point although it is
// below 2022 as a number, so comparing versions by numeric value would break that row.
TEST(DecimalSeparator, FollowsTheHostVersion)
{
    const struct
    {
        const char *version;
        const char *typed;
        const char *shown;
    } cases[] = {{"2022", "12.5", "12,5"}, {"2023", "12.5", "12,5"},   {"2024", "12,5", "12.5"},
                 {"99", "12,5", "12.5"},   {"2023", "-3,25", "-3,25"}, {"2024", "7", "7"}};
    for (const auto &example : cases) {
        SCOPED_TRACE(example.version);
        EXPECT_EQ(AttributeLineedit::separator_swap(example.typed, example.version), example.shown);
        // Spaces are added around the number to check that this function trims as well: " 12.5 "
        // for 2023 becomes "12,5".
        EXPECT_EQ(format_float_value(QStringLiteral(" ") + example.typed + " ", example.version),
                  example.shown);
    }
}

// An empty text is valid for whole numbers, but a lone minus is not. Decimals accept either
// separator once and may start with it, so ",5" passes while "1,2.3" and the inner space of "1 2"
// fail. Plain text accepts the example with its apostrophe and space.
TEST(LineValidation, WholeTextsOfEachKind)
{
    const struct
    {
        const QString &option;
        const char *text;
        bool valid;
    } cases[] = {{code_attr_int, "12", true},
                 {code_attr_int, "-12", true},
                 {code_attr_int, "", true},
                 {code_attr_int, "1,5", false},
                 {code_attr_int, "12a", false},
                 {code_attr_int, "-", false},
                 {code_attr_float, "12,5", true},
                 {code_attr_float, "-0.25", true},
                 {code_attr_float, ",5", true},
                 {code_attr_float, "1,2.3", false},
                 {code_attr_float, "abc1", false},
                 {code_attr_float, "1 2", false},
                 {code_attr_str, "n'importe quoi", true}};
    for (const auto &example : cases) {
        SCOPED_TRACE(example.text);
        EXPECT_EQ(AttributeLineedit::text_valid(example.text, example.option), example.valid);
    }
}

TEST_F(ValueEditorsTest, TypedDecimalTakesTheVersionSeparatorAndCommitsOnce)
{
    for (const char *version : {"2023", "2024"}) {
        SCOPED_TRACE(version);
        // Set before the selection, so that the editor looked up below works with this version.
        tarvelo->version_tarvelo_current = version;
        select({"Mur"});
        auto *line = row<AttributeLineedit>("120");
        ASSERT_TRUE(line);
        QLineEdit *field = line->ui->value_attrib;
        field->clear();
        // The keys are sent one by one, so the separator is replaced while typing: for 2023 the
        // field already reads "12,5" before the edit ends.
        QTest::keyClicks(field, "12.5");
        const QString expected = QString(version) == "2023" ? "12,5" : "12.5";
        EXPECT_EQ(field->text(), expected);
        field->setCursorPosition(2);
        QTest::keyClicks(field, "");
        // A line edit can report the end of one edit twice, on Return and again when it loses the
        // focus. The second report finds nothing new to write and must not add a step.
        emit field->editingFinished();
        emit field->editingFinished();
        EXPECT_EQ(attribute_cell("Mur", "120")->text(), expected);
        EXPECT_EQ(newest_step(), "[Mur] modification : 120");
        // Restores the start value directly in the model for the next version. This bypasses the
        // editor and so records no undo step.
        attribute_cell("Mur", "120")->setText("2");
    }
    // One step per version, although each edit was reported as finished twice.
    EXPECT_EQ(document->history().undo_count(), 2);
}

TEST_F(ValueEditorsTest, SeparatorSwapKeepsTheCursor)
{
    tarvelo->version_tarvelo_current = "2023";
    select({"Mur"});
    QLineEdit *field = row<AttributeLineedit>("120")->ui->value_attrib;
    // The point typed at position 2 of "125" gives "12.5" with the cursor at 3, then the swap
    // gives "12,5". Setting the text of a line edit moves its cursor to the end, here 4, so the
    // position has to be restored after the swap.
    field->setText("125");
    field->setCursorPosition(2);
    QTest::keyClicks(field, ".");
    EXPECT_EQ(field->text(), "12,5");
    EXPECT_EQ(field->cursorPosition(), 3);
}

TEST_F(ValueEditorsTest, LeavingAnUntouchedLineWritesNothing)
{
    tarvelo->version_tarvelo_current = "2023";
    select({"Mur"});
    QLineEdit *field = row<AttributeLineedit>("110")->ui->value_attrib;
    // The stored text has spaces at both ends, so a comparison with the trimmed text would see a
    // difference. Since the user changed nothing, it stays as it is.
    emit field->editingFinished();
    EXPECT_EQ(attribute_cell("Mur", "110")->text(), " 35,5 ");
    EXPECT_EQ(document->history().undo_count(), 0);

    // An edit trims the ends too.
    field->setCursorPosition(5);
    QTest::keyClicks(field, "0");
    EXPECT_EQ(field->text(), " 35,50 ");
    emit field->editingFinished();
    EXPECT_EQ(attribute_cell("Mur", "110")->text(), "35,50");
    // The tooltip quotes the old value with its own spaces: five of indent, then " 35,5 ", then
    // the arrow. That is why six spaces come before 35,5 and two after it.
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(document->history().undo_newest()->action_tooltips,
              "[Mur] modification : 110\n      35,5  --> 35,50");
}

TEST_F(ValueEditorsTest, APastedTextThatIsNoNumberBringsTheStoredValueBack)
{
    select({"Mur"});
    QLineEdit *field = row<AttributeLineedit>("120")->ui->value_attrib;
    field->setText("12a");
    // Setting the text from code clears the modified flag of a line edit, and an unmodified field
    // is treated as untouched. The flag is raised by hand, here and in the later tests, to make
    // the text count as the user's own; it has to follow the last setText.
    field->setModified(true);
    emit field->editingFinished();
    EXPECT_EQ(field->text(), "2");
    EXPECT_EQ(attribute_cell("Mur", "120")->text(), "2");
    EXPECT_EQ(document->history().undo_count(), 0);
}

// Numbers the host cannot hold are refused as a text that is no number is: the field shows
// its invalid look while they are typed, and the stored value comes back when the edit ends.
// Whole numbers hold to 32 bits; both kinds hold to the bounds their definition gives (the
// bounds of a definition that gives none are no bounds).
TEST_F(ValueEditorsTest, NumbersOutsideTheirBoundsAreRefusedLikeAnyInvalidText)
{
    tarvelo->version_tarvelo_current = "2024";
    // The type of a bound matters: the whole numbers 1 and 9999 stand for no bounds, so 2147483647
    // passes, while the decimals 1.0 and 10.0 do limit, so 11 fails. Bounds are inclusive, as
    // 100000.5 shows. An empty text is not compared with them. "1e9" lies above its only bound and
    // is still refused, so its notation is what counts.
    const struct
    {
        const QString &option;
        QVariant min_val;
        QVariant max_val;
        const char *typed;
        bool accepted;
    } cases[] = {
        {code_attr_int, 1, 9999, "2147483647", true},
        {code_attr_int, 1, 9999, "2147483648", false},
        {code_attr_int, 1, 9999, "-2147483648", true},
        {code_attr_int, 1, 9999, "-2147483649", false},
        {code_attr_int, 1, 9999, "99999999999999999999999", false},
        {code_attr_int, 1.0, 10.0, "10", true},
        {code_attr_int, 1.0, 10.0, "11", false},
        {code_attr_int, 1.0, 10.0, "0", false},
        {code_attr_int, 1.0, 10.0, "", true},
        {code_attr_float, 1, 9999, "-3.5", true},
        {code_attr_float, 1, 9999, "123456789.5", true},
        {code_attr_float, 0.0, 100000.5, "-3.5", false},
        {code_attr_float, 0.0, 100000.5, "0", true},
        {code_attr_float, 0.0, 100000.5, "100000.5", true},
        {code_attr_float, 0.0, 100000.5, "100000.6", false},
        {code_attr_float, 0.0, 100000.5, "-0,5", false},
        {code_attr_float, 0.0, QVariant(), "1e9", false},
        {code_attr_int, 1, 9999, "12a", false},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(std::string(example.typed) + " " + example.option.toStdString() + " " +
                     example.min_val.toString().toStdString() + ".." +
                     example.max_val.toString().toStdString());
        // The definition is shared with the dictionary, so each case replaces its option and
        // bounds completely and leaves nothing of the case before.
        AttributeDatasPtr definition = tarvelo->attributes_dict.value("120");
        definition->option = example.option;
        definition->min_val = example.min_val;
        definition->max_val = example.max_val;
        attribute_cell("Mur", "120")->setText("2");
        // The history grows over the whole table, so each case compares with the count at its own
        // start.
        const int steps = document->history().undo_count();
        select({"Mur"});
        auto *line = row<AttributeLineedit>("120");
        ASSERT_TRUE(line);
        QLineEdit *field = line->ui->value_attrib;
        // The start value 2 lies within the bounds of each case, so a look of invalidity seen
        // later comes from the typed text.
        EXPECT_FALSE(line->value_invalid());
        field->setText(example.typed);
        field->setModified(true);
        // Checked before the edit ends: the validity has to follow the text as it changes, not the
        // commit.
        EXPECT_EQ(line->value_invalid(), !example.accepted);
        emit field->editingFinished();
        // An accepted number is stored with the separator of version 2024, and a refused one
        // leaves the 2. The field ends up with the same text as the model and is valid again in
        // both cases.
        const QString written = example.accepted
                                    ? AttributeLineedit::separator_swap(example.typed, "2024")
                                    : QString("2");
        EXPECT_EQ(attribute_cell("Mur", "120")->text(), written);
        EXPECT_EQ(field->text(), written);
        EXPECT_FALSE(line->value_invalid());
        // A refused text puts back what was stored, which is no change and therefore no undo step.
        EXPECT_EQ(document->history().undo_count(), steps + (written == "2" ? 0 : 1));
    }
}

// A stored value the host cannot hold (read from the file, pasted, added from a library) shows
// the invalid look and its tooltip as soon as its row is shown, and stays as it is when the
// field is only entered and left.
TEST_F(ValueEditorsTest, StoredValuesTheHostCannotHoldShowAsInvalidFromTheStart)
{
    tarvelo->version_tarvelo_current = "2024";
    // The value 100 sits exactly on its upper bound and is valid. 12345678901234 is invalid
    // although 1 and 9999 count as no bounds, because it exceeds 32 bits; 200000 fits and passes.
    const struct
    {
        const QString &option;
        QVariant min_val;
        QVariant max_val;
        const char *stored;
        bool invalid;
    } cases[] = {
        {code_attr_int, 0.0, 100.0, "500", true},
        {code_attr_int, 0.0, 100.0, "100", false},
        {code_attr_float, 0.0, 50.0, "1000", true},
        {code_attr_float, 0.0, 50.0, "12.5", false},
        {code_attr_int, 1, 9999, "12345678901234", true},
        {code_attr_int, 1, 9999, "200000", false},
        {code_attr_int, 1, 9999, "douze", true},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(std::string(example.stored) + " " + example.option.toStdString());
        AttributeDatasPtr definition = tarvelo->attributes_dict.value("120");
        definition->option = example.option;
        definition->min_val = example.min_val;
        definition->max_val = example.max_val;
        // Written straight to the model before the selection, as a value that did not come through
        // the editor.
        attribute_cell("Mur", "120")->setText(example.stored);
        const int steps = document->history().undo_count();
        select({"Mur"});
        auto *line = row<AttributeLineedit>("120");
        ASSERT_TRUE(line);
        QLineEdit *field = line->ui->value_attrib;
        EXPECT_EQ(field->text(), example.stored);
        EXPECT_EQ(line->value_invalid(), example.invalid);
        // The tooltip has to agree with the invalid state both ways: present for a wrong value and
        // absent for a good one. The wording is the French one set by the fixture.
        EXPECT_EQ(field->toolTip().startsWith("Valeur non valide"), example.invalid)
            << field->toolTip().toStdString();
        // Both ways of leaving are tried. The field was not modified, so even an invalid value is
        // neither replaced nor recorded in the history.
        focus_out(field);
        emit field->editingFinished();
        EXPECT_EQ(attribute_cell("Mur", "120")->text(), example.stored);
        EXPECT_EQ(document->history().undo_count(), steps);
    }
}

// A zero typed with a minus sign is a zero: it is written without the sign, which the host
// would read as a value below a lower bound of 0.
TEST_F(ValueEditorsTest, ANegativeZeroIsWrittenAsZero)
{
    tarvelo->version_tarvelo_current = "2024";
    AttributeDatasPtr definition = tarvelo->attributes_dict.value("120");
    definition->option = code_attr_float;
    definition->min_val = 0.0;
    definition->max_val = 100000.5;
    // Only the sign goes, the digits stay as typed: "-0,00" becomes "0.00" with the separator of
    // 2024, and "-.0" becomes ".0". "-0,5" is a real negative below the bound of 0.0, so it is
    // refused and the 2 comes back.
    const struct
    {
        const char *typed;
        const char *written;
    } cases[] = {{"-0", "0"}, {"-0,00", "0.00"}, {"-.0", ".0"}, {"-0,5", "2"}, {"0", "0"}};
    for (const auto &example : cases) {
        SCOPED_TRACE(example.typed);
        attribute_cell("Mur", "120")->setText("2");
        select({"Mur"});
        auto *line = row<AttributeLineedit>("120");
        ASSERT_TRUE(line);
        QLineEdit *field = line->ui->value_attrib;
        field->setText(example.typed);
        field->setModified(true);
        emit field->editingFinished();
        EXPECT_EQ(attribute_cell("Mur", "120")->text().toStdString(), example.written);
        EXPECT_EQ(field->text().toStdString(), example.written);
    }
}

TEST_F(ValueEditorsTest, AnEditWithoutOwnerWritesNothing)
{
    // A value cell under no element: no undo step could name its owner.
    const CatalogRow orphan = attribute_row("120", "2");
    {
        // The editor is built by hand because a cell outside the catalog cannot be reached by a
        // selection. The inner scope destroys it before the cells it was given are deleted.
        AttributeLineedit line("2024", value_of(orphan), tarvelo->attributes_dict.value("120"));
        line.show();
        int reports = 0;
        QObject::connect(&line, &AttributeEditor::attribute_changed_signal,
                         [&reports] { ++reports; });
        // 5 would be an acceptable number, so the missing owner is what keeps it from being
        // written or reported.
        line.ui->value_attrib->setText("5");
        line.ui->value_attrib->setModified(true);
        emit line.ui->value_attrib->editingFinished();
        EXPECT_EQ(value_of(orphan)->text(), "2");
        EXPECT_EQ(reports, 0);
    }
    // The cells belong to no model that would delete them, so the test does.
    qDeleteAll(orphan);
}

// The result is the row in the list, not the stored index: "Béton" is found at row 1 although its
// index is 0. The empty text matches the empty entry at row 0. A different case, a part of an
// entry or a trailing space gives -1.
TEST(ComboMatch, ExactTextCaseIncluded)
{
    const auto list = list_of({{"-1", ""}, {"0", "Béton"}, {"1", "béton"}, {"2", "Bois (massif)"}});
    const struct
    {
        const char *text;
        int row;
    } cases[] = {{"Béton", 1},         {"béton", 2}, {"BÉTON", -1}, {"", 0},
                 {"Bois (massif)", 3}, {"Bois", -1}, {"Béton ", -1}};
    for (const auto &example : cases) {
        SCOPED_TRACE(example.text);
        EXPECT_EQ(AttributeCombobox::combo_match(list.get(), QString::fromUtf8(example.text)),
                  example.row);
    }
}

TEST_F(ValueEditorsTest, ChoosingAnEntryWritesValueAndIndexInOneStep)
{
    select({"Mur"});
    auto *combo = row<AttributeCombobox>("202");
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->ui->value_attrib->currentText(), "m²");
    // The argument is a row: row 3 is "Bois (massif)", whose index column holds 2, and that 2 is
    // what must reach the model.
    combo->ui->value_attrib->setCurrentIndex(3);
    EXPECT_EQ(attribute_cell("Mur", "202")->text(), "Bois (massif)");
    EXPECT_EQ(attribute_cell("Mur", "202", col_cat_index)->text(), "2");
    ASSERT_EQ(document->history().undo_count(), 1);
    const auto *step =
        dynamic_cast<const ActionModifyAttribute *>(document->history().undo_newest());
    ASSERT_TRUE(step);
    ASSERT_EQ(step->attribute_data.size(), 1);
    // Despite its name, value_new holds the value from before the choice once the step is in the
    // history. Its index is -1 and not the 1 the list gives to "m²", because the catalog row
    // carried only the text.
    EXPECT_EQ(step->attribute_data.first().value_new, "m²");
    EXPECT_EQ(step->attribute_data.first().value_index_new, "-1");
    EXPECT_EQ(step->action_name, "[Mur] modification : 202");
}

TEST_F(ValueEditorsTest, ATypedTextIsMatchedWhenTheEditEnds)
{
    select({"Mur"});
    auto *combo = row<AttributeCombobox>("202");
    QLineEdit *field = combo->ui->value_attrib->lineEdit();
    // Four entries at the start, indexed -1, 0, 1 and 2.
    const int entries = combo->combo_model->rowCount();

    // Entering and leaving writes nothing, nor does a text the user did not type.
    focus_out(combo->ui->value_attrib);
    field->setText("ml");
    focus_out(combo->ui->value_attrib);
    EXPECT_EQ(document->history().undo_count(), 0);
    EXPECT_EQ(attribute_cell("Mur", "202")->text(), "m²");

    // Return commits an entry and never adds the typed text by itself.
    field->setText("m");
    // From here on the text counts as typed. "m" is row 1 of the list, so its index 0 is stored
    // along with it.
    field->setModified(true);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(attribute_cell("Mur", "202")->text(), "m");
    EXPECT_EQ(attribute_cell("Mur", "202", col_cat_index)->text(), "0");
    EXPECT_EQ(combo->combo_model->rowCount(), entries);

    // A unit the list lacks becomes its last entry, numbered by the entries found.
    field->setText("ml");
    field->setModified(true);
    focus_out(combo->ui->value_attrib);
    // The new entry takes row 4 and also index 4, since it is numbered by the count of entries and
    // not by the highest index plus one, which would be 3.
    EXPECT_EQ(combo->combo_model->rowCount(), entries + 1);
    EXPECT_EQ(combo->combo_model->item(entries, 0)->text(), QString::number(entries));
    EXPECT_EQ(attribute_cell("Mur", "202")->text(), "ml");
    EXPECT_EQ(attribute_cell("Mur", "202", col_cat_index)->text(), QString::number(entries));
    // One step for "m" and one for "ml"; adding the entry to the list makes no step of its own.
    EXPECT_EQ(document->history().undo_count(), 2);
}

TEST_F(ValueEditorsTest, AFixedListKeepsAStoredIndexItLacks)
{
    select({"Mur"});
    auto *combo = row<AttributeCombobox>("1500");
    // The lookup needs an editor of this type in the row; on failure the message lists the rows
    // the panel did show.
    ASSERT_TRUE(combo) << rows().join(", ").toStdString();
    EXPECT_EQ(combo->ui->lock_attrib->toolTip(), "Cette liste déroulante n'est pas éditable");
    EXPECT_EQ(combo->ui->value_attrib->lineEdit()->text(), "Index non valide !");
    EXPECT_EQ(combo->ui->index_attrib->text(), "77");
    // Neither leaving nor Return may look the text up when it was not typed: it is no entry of the
    // list, and a lookup would lose the stored 77.
    focus_out(combo->ui->value_attrib);
    QTest::keyClick(combo->ui->value_attrib->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(attribute_cell("Mur", "1500", col_cat_index)->text(), "77");
    EXPECT_EQ(document->history().undo_count(), 0);

    // A text that is no entry comes back to the stored one; an entry is taken.
    combo->ui->value_attrib->lineEdit()->setText("Mu");
    // "Mu" is the beginning of "Murs", but a beginning is not enough to choose an entry. Unlike
    // "ml" in attribute 202, it is not added either, since this list is fixed.
    combo->ui->value_attrib->lineEdit()->setModified(true);
    focus_out(combo->ui->value_attrib);
    EXPECT_EQ(combo->ui->value_attrib->lineEdit()->text(), "Index non valide !");
    EXPECT_EQ(document->history().undo_count(), 0);
    combo->ui->value_attrib->lineEdit()->setText("Dalles");
    combo->ui->value_attrib->lineEdit()->setModified(true);
    focus_out(combo->ui->value_attrib);
    EXPECT_EQ(attribute_cell("Mur", "1500")->text(), "Dalles");
    EXPECT_EQ(attribute_cell("Mur", "1500", col_cat_index)->text(), "1");
}

TEST_F(ValueEditorsTest, CompletionFiltersOnContainedTextWhateverTheCase)
{
    select({"Mur"});
    auto *combo = row<AttributeCombobox>("202");
    QComboBox *field = combo->ui->value_attrib;
    field->lineEdit()->clear();
    // Typed as the keyboard types: the focus and the keys go to the combo box, which hands
    // them on to its line.
    give_focus(field);
    // The bracket is part of the search and has to be taken literally; read as a regular
    // expression, "(MAS" would not even be valid.
    QTest::keyClicks(field, "(MAS");
    EXPECT_EQ(field->lineEdit()->text(), "(MAS");
    const QAbstractItemModel *offered = field->completer()->model();
    // The completer offers a filtered view of the list, so its row count is the number of matches.
    // The text is still in column 1, as in the source list.
    ASSERT_EQ(offered->rowCount(), 1);
    EXPECT_EQ(offered->index(0, 1).data().toString(), "Bois (massif)");
}

// The field's editor, kept when another element is selected and given back to the row with
// the next selection, still completes over the list as the user types.
TEST_F(ValueEditorsTest, AKeptListFieldCompletesAgainOnItsNextRow)
{
    select({"Mur"});
    auto *combo = row<AttributeCombobox>("202");
    QComboBox *field = combo->ui->value_attrib;
    give_focus(field);
    QTest::keyClicks(field, "(MAS");
    // Drops the typed text before the selection moves on, so that leaving the row has nothing to
    // commit.
    QTest::keyClick(field, Qt::Key_Escape);
    select({"Dalle"});
    select({"Mur"});
    // The same object must come back. Were a new editor made for the row, the test would no longer
    // cover the reuse of a kept one.
    ASSERT_EQ(row<AttributeCombobox>("202"), combo);
    EXPECT_EQ(field->lineEdit()->text(), "m²");
    give_focus(field);
    // Cleared after the focus, which leaves the cursor behind "m²"; the search would otherwise be
    // "m²ois" and match nothing.
    field->lineEdit()->clear();
    QTest::keyClicks(field, "ois");
    const QAbstractItemModel *offered = field->completer()->model();
    ASSERT_EQ(offered->rowCount(), 1);
    EXPECT_EQ(offered->index(0, 1).data().toString(), "Bois (massif)");
    EXPECT_EQ(attribute_cell("Mur", "202")->text(), "m²");
}

// Escape in a list field brings the stored value back: leaving the field then writes nothing,
// and the typed text never becomes a unit.
TEST_F(ValueEditorsTest, EscapeInAListFieldBringsTheStoredValueBack)
{
    select({"Mur"});
    auto *combo = row<AttributeCombobox>("202");
    QComboBox *field = combo->ui->value_attrib;
    const int entries = combo->combo_model->rowCount();
    give_focus(field);
    QTest::keyClicks(field, "G");
    // Makes sure that there is an edit to cancel. Without Escape, leaving would add "m²G" to this
    // open list as a fifth entry, as happens with "ml" in ATypedTextIsMatchedWhenTheEditEnds.
    ASSERT_EQ(field->lineEdit()->text(), "m²G");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->lineEdit()->text(), "m²");
    focus_out(field);
    EXPECT_EQ(attribute_cell("Mur", "202")->text(), "m²");
    EXPECT_EQ(combo->combo_model->rowCount(), entries);
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(ValueEditorsTest, TheWheelWithoutFocusLeavesTheValue)
{
    select({"Mur"});
    auto *combo = row<AttributeCombobox>("202");
    // An angle of -120 is one notch downwards, which an ordinary QComboBox answers by moving to
    // the next entry, here from "m²" to "Bois (massif)".
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo->ui->value_attrib, &wheel);
    EXPECT_EQ(combo->ui->value_attrib->lineEdit()->text(), "m²");
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(ValueEditorsTest, CheckBoxWritesOneOrZero)
{
    select({"Mur"});
    auto *box = row<AttributeCheckbox>("10000");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->ui->value_attrib->isChecked()) << "a stored 2 shows unchecked";
    // Showing the row must not turn the 2 into a 0; the value changes only with a click.
    EXPECT_EQ(attribute_cell("Mur", "10000")->text(), "2");
    box->ui->value_attrib->click();
    EXPECT_EQ(attribute_cell("Mur", "10000")->text(), "1");
    EXPECT_EQ(document->history().undo_newest()->action_tooltips,
              "[Mur] modification : 10000\n     2 --> 1");
    box->ui->value_attrib->click();
    EXPECT_EQ(attribute_cell("Mur", "10000")->text(), "0");
    EXPECT_EQ(document->history().undo_count(), 2);
}

TEST_F(ValueEditorsTest, TypedDatesInTheInterfaceOrder)
{
    // A fixed day, because a year of two digits is read against the current one: with 2026 as
    // today, 26 becomes 2026 and 27 becomes 1927.
    WidgetCalendar::today = [] { return QDate(2026, 6, 1); };
    // The language decides which of day and month comes first, but a pair that fits only the other
    // way round is swapped: "03/25/2024" in French is 25 March. "13/14/2024" fits neither way.
    // Eight digits without separators are accepted, while a missing year is not. A refused text
    // leaves the empty date and gives one warning.
    const struct
    {
        const char *language;
        const char *typed;
        const char *stored;
        int warnings;
    } cases[] = {
        {"FR", "5/3/2024", "05/03/2024", 0},   {"FR", "05032024", "05/03/2024", 0},
        {"FR", "03/25/2024", "25/03/2024", 0}, {"FR", "1/2/26", "01/02/2026", 0},
        {"FR", "1/2/27", "01/02/1927", 0},     {"EN", "3/5/2024", "03/05/2024", 0},
        {"EN", "25/03/2024", "03/25/2024", 0}, {"FR", "", "", 1},
        {"FR", "31/04/2024", "", 1},           {"FR", "0/4/2024", "", 1},
        {"FR", "13/14/2024", "", 1},           {"FR", "1/2", "", 1},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(std::string(example.language) + " " + example.typed);
        app_text.set_language(example.language);
        // Each case starts from an empty date, set without an undo step, so a refused text is
        // expected to end as an empty field.
        attribute_cell("Mur", "500")->setText("");
        select({"Mur"});
        auto *date = row<AttributeDate>("500");
        ASSERT_TRUE(date);
        // Created after the selection, so that the messages counted come from the edit alone.
        RecordedMessages messages;
        const int steps = document->history().undo_count();
        date->ui->value_attrib->setText(example.typed);
        date->ui->value_attrib->setModified(true);
        emit date->ui->value_attrib->editingFinished();
        EXPECT_EQ(attribute_cell("Mur", "500")->text(), example.stored);
        EXPECT_EQ(date->ui->value_attrib->text(), example.stored);
        EXPECT_EQ(messages.size(), example.warnings);
        // The refused cases and the emptied field leave the stored value unchanged, so they add no
        // step even though they warn.
        EXPECT_EQ(document->history().undo_count(),
                  steps + (QString(example.stored).isEmpty() ? 0 : 1));
    }
}

// A text that is no day of the calendar shows the invalid look while it is typed and is not
// stored: the field shows the stored date again, as for a number out of bounds. A stored text
// that is no date shows the look from the start.
TEST_F(ValueEditorsTest, TypedNonDatesGetTheInvalidLookAndAreNotStored)
{
    WidgetCalendar::today = [] { return QDate(2026, 6, 1); };
    attribute_cell("Mur", "500")->setText("05/03/2024");
    select({"Mur"});
    auto *date = row<AttributeDate>("500");
    ASSERT_TRUE(date);
    QLineEdit *field = date->ui->value_attrib;
    // The look is recognised by its colour in the style sheet. The lambda holds this one field, so
    // after the later selection the style is read from the newly found editor instead.
    const auto invalid_look = [field] { return field->styleSheet().contains("orange"); };
    EXPECT_FALSE(invalid_look());
    // Each text breaks one thing: 2023 is no leap year, April has 30 days, years of one, three or
    // six digits and the year 0000 are refused, as are a day of three digits and a date without a
    // year.
    for (const char *typed : {"29/02/2023", "01/01/1", "01/01/0000", "001/01/2026", "01/01/202600",
                              "5/6/123", "31/04/2024", "1/2"}) {
        SCOPED_TRACE(typed);
        field->setText(typed);
        field->setModified(true);
        // The look is checked before the edit ends and again after it, when the stored date is
        // back and the field must look normal.
        EXPECT_TRUE(invalid_look());
        EXPECT_TRUE(field->toolTip().contains("non valide")) << field->toolTip().toStdString();
        emit field->editingFinished();
        EXPECT_EQ(attribute_cell("Mur", "500")->text(), "05/03/2024");
        EXPECT_EQ(field->text(), "05/03/2024");
        EXPECT_FALSE(invalid_look());
    }
    EXPECT_EQ(document->history().undo_count(), 0);

    // Typed in part, then whole: the look goes with the text, and the date is stored.
    for (const char *part : {"2", "29", "29/", "29/0", "29/02/2"})
        field->setText(part);
    // "29/02/2" still has a year of one digit, so the look is expected up to this point.
    EXPECT_TRUE(invalid_look());
    field->setText("29/02/2024");
    EXPECT_FALSE(invalid_look());
    // The setText above cleared the flag again; without this line the valid date would count as
    // untouched and not be stored.
    field->setModified(true);
    emit field->editingFinished();
    EXPECT_EQ(attribute_cell("Mur", "500")->text(), "29/02/2024");
    // The empty field is no wrong date.
    field->clear();
    EXPECT_FALSE(invalid_look());

    // Placed in the model directly, since the editor itself would refuse this text.
    attribute_cell("Mur", "500")->setText("01/01/1");
    select({"Mur"});
    date = row<AttributeDate>("500");
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->ui->value_attrib->styleSheet().contains("orange"));
}

TEST_F(ValueEditorsTest, AnUntouchedEmptyDateWarnsOfNothing)
{
    select({"Mur"});
    auto *date = row<AttributeDate>("500");
    RecordedMessages messages;
    // An empty date that was typed gives a warning in TypedDatesInTheInterfaceOrder. Here the
    // field was not modified, which alone makes the difference.
    emit date->ui->value_attrib->editingFinished();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(document->history().undo_count(), 0);
}

TEST_F(ValueEditorsTest, OnlyAPickInTheCalendarCommits)
{
    WidgetCalendar::today = [] { return QDate(2026, 6, 1); };
    select({"Mur"});
    auto *date = row<AttributeDate>("500");
    date->calendar_show();
    // Taken once, after the first showing. The later calls have to show this same calendar again
    // for the pointer to stay the right one.
    WidgetCalendar *calendar = date->calendar_widget;
    EXPECT_TRUE(calendar->isVisible());
    // Two ways of giving up, the Escape key and closing the window, have to leave the date empty
    // and the history untouched.
    QTest::keyClick(calendar->ui->calendar_widget, Qt::Key_Escape);
    calendar->close();
    EXPECT_EQ(attribute_cell("Mur", "500")->text(), "");
    EXPECT_EQ(document->history().undo_count(), 0);

    date->calendar_show();
    // The button picks the fixed today, closes the calendar and stores 1 June 2026 in the French
    // order of day and month.
    calendar->ui->today->click();
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(attribute_cell("Mur", "500")->text(), "01/06/2026");
    EXPECT_EQ(document->history().undo_count(), 1);

    // Picking the loaded date again reports nothing.
    date->calendar_show();
    calendar->ui->today->click();
    EXPECT_EQ(document->history().undo_count(), 1);

    date->calendar_show();
    // Selecting a day from code does not make a QCalendarWidget emit clicked or activated, so both
    // signals are sent by hand to imitate the user's pick.
    emit calendar->ui->calendar_widget->clicked(QDate(2026, 6, 12));
    calendar->ui->calendar_widget->setSelectedDate(QDate(2026, 6, 12));
    emit calendar->ui->calendar_widget->activated(QDate(2026, 6, 12));
    EXPECT_EQ(attribute_cell("Mur", "500")->text(), "12/06/2026");
}

TEST_F(ValueEditorsTest, TextJoinsPastedLinesAndStopsAtTheLimit)
{
    select({"Coffrage"});
    auto *text = row<AttributeLineeditStr>("207");
    ASSERT_TRUE(text);
    QPlainTextEdit *box = text->ui->value_attrib;
    // The lines are joined with nothing between them, not even a space.
    box->setPlainText("un\ndeux\ntrois");
    EXPECT_EQ(box->toPlainText(), "undeuxtrois");

    // The first change of the row cuts a long paste; a later one is taken back whole.
    select({"Coffrage"});
    text = row<AttributeLineeditStr>("207");
    box = text->ui->value_attrib;
    box->clear();
    // Of the 3000 characters the first 2048 stay. The second text is just one character too long,
    // and it is not cut: the 2048 letters a come back in place of all the letters b.
    box->setPlainText(QString(3000, QLatin1Char('a')));
    EXPECT_EQ(box->toPlainText().size(), 2048);
    box->setPlainText(QString(2049, QLatin1Char('b')));
    EXPECT_EQ(box->toPlainText(), QString(2048, QLatin1Char('a')));
}

// A text pasted from another program may carry control characters XML cannot hold: the box
// keeps what a catalog can hold (a vertical tab is a line break, which the box joins), and so
// does the value written.
TEST_F(ValueEditorsTest, PastedControlCharactersNeverReachTheValue)
{
    select({"Coffrage"});
    auto *text = row<AttributeLineeditStr>("207");
    ASSERT_TRUE(text);
    QPlainTextEdit *box = text->ui->value_attrib;
    box->selectAll();
    // The tab and the form feed disappear, the single space stays and the character 1 is dropped.
    // The escape \x01 ends before the r because r is no hexadecimal digit; a following letter from
    // a to f would be read as part of it.
    QApplication::clipboard()->setText(QString::fromUtf8("Bois\vbrut\f \x01raboté"));
    box->paste();
    EXPECT_EQ(box->toPlainText().toStdString(), "Boisbrut raboté");
    // Leaving the box commits, so the model is checked as well as the display.
    focus_out(box);
    EXPECT_EQ(attribute_cell("Coffrage", "207")->text().toStdString(), "Boisbrut raboté");
}

TEST_F(ValueEditorsTest, MaterialTextsHaveNoLimit)
{
    select({"Mur"});
    auto *text = row<AttributeLineeditStr>("9100");
    ASSERT_TRUE(text);
    // The same 3000 characters that a component's text cuts to 2048 are kept whole on a material.
    text->ui->value_attrib->setPlainText(QString(3000, QLatin1Char('a')));
    EXPECT_EQ(text->ui->value_attrib->toPlainText().size(), 3000);
}

TEST_F(ValueEditorsTest, ReturnAddsNoLineAndTheTrimmedTextCommitsOnLeaving)
{
    select({"Coffrage"});
    auto *text = row<AttributeLineeditStr>("207");
    QPlainTextEdit *box = text->ui->value_attrib;
    // Leaving without a change comes first, to show that the step counted at the end belongs to
    // the typed text.
    focus_out(box);
    EXPECT_EQ(document->history().undo_count(), 0);
    box->selectAll();
    QTest::keyClicks(box, "  Bois brut ");
    // The key is swallowed: the text keeps its spaces and gains no line break. Trimming waits
    // until the box is left, so that a space between two words can still be typed.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->toPlainText(), "  Bois brut ");
    focus_out(box);
    EXPECT_EQ(box->toPlainText(), "Bois brut");
    EXPECT_EQ(attribute_cell("Coffrage", "207")->text(), "Bois brut");
    // The description is also shown in the element's own row, in another column under the same
    // parent, and has to change together with attribute 207.
    EXPECT_EQ(cell_named(view->cat_model(), "Coffrage")
                  ->parent()
                  ->child(cell_named(view->cat_model(), "Coffrage")->row(), col_cat_desc)
                  ->text(),
              "Bois brut");
    ASSERT_EQ(document->history().undo_count(), 1);
    const auto *step =
        dynamic_cast<const ActionModifyAttribute *>(document->history().undo_newest());
    // The description column changed too, and the step carries an identifier for it besides the
    // attribute's own data.
    EXPECT_FALSE(step->attribute_data.first().guid_desc.isEmpty());
}

TEST_F(ValueEditorsTest, AMaterialDescriptionReachesItsLinks)
{
    select({"Mur"});
    auto *text = row<AttributeLineeditStr>("207");
    // The spy is connected before the double-click, as it records just the signals emitted after
    // its creation.
    QSignalSpy links(text, &AttributeLineeditStr::link_desc_changed_signal);
    // A double-click on the badge takes the material's name.
    QTest::mouseDClick(text->ui->type_attrib, Qt::LeftButton);
    EXPECT_EQ(attribute_cell("Mur", "207")->text(), "Mur");
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.first(), QVariantList({"Mur", "Mur"}));
    // Child 1 of Dalle is the link, after its one attribute row. Its text is checked first, so
    // that the description read next surely belongs to it; that description was "Mur banché"
    // before.
    QStandardItem *link = cell_named(view->cat_model(), "Dalle")->child(1, col_cat_value);
    ASSERT_EQ(link->text(), "Mur");
    EXPECT_EQ(link->parent()->child(1, col_cat_desc)->text(), "Mur");

    // A folder's description reaches no link.
    select({"Murs"});
    text = row<AttributeLineeditStr>("207");
    // A new spy on the folder's editor. Its text is stored as usual, but the signal that carries a
    // description to links must stay silent.
    QSignalSpy none(text, &AttributeLineeditStr::link_desc_changed_signal);
    text->ui->value_attrib->selectAll();
    QTest::keyClicks(text->ui->value_attrib, "Murs porteurs");
    focus_out(text->ui->value_attrib);
    EXPECT_EQ(attribute_cell("Murs", "207")->text(), "Murs porteurs");
    EXPECT_EQ(none.size(), 0);
}

TEST_F(ValueEditorsTest, TheTextBoxGrowsToSevenLinesThenScrolls)
{
    select({"Coffrage"});
    auto *text = row<AttributeLineeditStr>("207");
    QPlainTextEdit *box = text->ui->value_attrib;
    text->ui->value_attrib->setPlainText("x");
    // Serves as the measure for the long text, so that the test does not depend on the font of the
    // machine.
    const int one_line = box->height();
    EXPECT_TRUE(text->ui->label->isHidden());
    EXPECT_GE(text->list_item()->sizeHint().height(), 40);
    QString words;
    // 400 times four characters are 1600, below the limit of 2048, so the text is not cut and has
    // far more than seven lines.
    for (int index = 0; index < 400; ++index)
        words += "mot ";
    box->setPlainText(words);
    EXPECT_FALSE(text->ui->label->isHidden());
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Nine pixels of the box's height do not belong to its lines. They are taken off both heights,
    // and the quotient is the number of lines shown.
    const int lines = (box->height() - 9) / ((one_line - 9));
    EXPECT_EQ(lines, 7);
    // Going back to a short text has to undo all of it: the height and the scroll bar.
    box->setPlainText("x");
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box->height(), one_line);
}

TEST_F(ValueEditorsTest, APopupClosesTheFormulaEditorFirst)
{
    int closings = 0;
    // Works on a copy of the loader's context in which one callback is replaced by a counter. The
    // copy has to be handed back, and this is done before the selection gives the rows their
    // editors.
    PanelContext context = loader->context();
    context.formula_widget_close = [&closings] { ++closings; };
    loader->set_context(context);
    select({"Mur"});
    row<AttributeDate>("500")->calendar_show();
    EXPECT_EQ(closings, 1);
    // The calendar is a window of its own, so it is closed before the test ends.
    row<AttributeDate>("500")->calendar_widget->close();
}

// A description that wraps at the panel's width: the box and the list row grow once the row is
// laid out in the panel, follow the panel's width, and shrink back for a short text.
TEST_F(ValueEditorsTest, TheDescriptionRowFollowsItsWrappedText)
{
    // A layout change can post further events, so a few passes are made before sizes are read.
    const auto settle = [] {
        for (int pass = 0; pass < 4; ++pass)
            QApplication::processEvents();
    };
    attribute_cell("Mur", "207")
        ->setText(
            "Voile en béton armé coulé en place, banché deux faces, armatures HA selon plans, "
            "finition brute de décoffrage");
    // The narrowest panel: its rows keep the width they were built with.
    panel->resize(752, 600);
    settle();
    select({"Mur"});
    settle();
    auto *text = row<AttributeLineeditStr>("207");
    ASSERT_NE(text, nullptr);
    QPlainTextEdit *box = text->ui->value_attrib;
    // The height of a line comes from the font, because the box has several lines from the start
    // and offers no single-line height to measure.
    const int line = QFontMetrics(box->document()->defaultFont()).lineSpacing();
    const auto lines_shown = [&] { return (box->height() - 9) / line; };
    const auto row_height = [&] { return text->list_item()->sizeHint().height(); };
    // Counts the lines independently of the editor, by laying out the same text again with the
    // box's font, wrapping rule and inner width. The expected number thus follows the fonts of the
    // machine instead of being fixed.
    const auto lines_needed = [&] {
        QTextLayout layout(box->toPlainText(), box->document()->defaultFont());
        layout.setTextOption(box->document()->defaultTextOption());
        layout.beginLayout();
        int count = 0;
        // The document keeps its margin on the left and on the right, so both are taken off the
        // visible width; otherwise the count could come out too low.
        const qreal width = box->viewport()->width() - 2 * box->document()->documentMargin();
        for (QTextLine next = layout.createLine(); next.isValid(); next = layout.createLine()) {
            next.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
        return count;
    };

    // If the text fitted on one line here, the checks on growing and shrinking below would prove
    // nothing, so the test stops.
    ASSERT_GE(lines_needed(), 2);
    EXPECT_EQ(lines_shown(), lines_needed());
    EXPECT_FALSE(text->ui->label->isHidden());
    // The row is 14 pixels higher than its box. The next check compares this requested height with
    // the one the list really gave the row.
    EXPECT_EQ(row_height(), box->height() + 14);
    EXPECT_EQ(panel->visualItemRect(text->list_item()).height(), row_height());

    // A wider panel shows the text on a single line, the former width brings the lines back.
    const int lines_at_start = lines_shown();
    panel->resize(2400, 600);
    // The test announces the new width itself after each resize; the rows adapt in answer to this
    // signal.
    emit loader->width_changed();
    settle();
    EXPECT_EQ(lines_needed(), 1);
    EXPECT_EQ(lines_shown(), 1);
    // 40 is the height of a row with a single line, and the same value is expected for the short
    // text at the end.
    EXPECT_EQ(row_height(), 40);
    EXPECT_TRUE(text->ui->label->isHidden());

    panel->resize(752, 600);
    emit loader->width_changed();
    settle();
    EXPECT_EQ(text->width(), panel->viewport()->width());
    // Compared with the count taken before widening, so a row that kept the height of its wide
    // state would be noticed.
    EXPECT_EQ(lines_shown(), lines_at_start);
    EXPECT_EQ(row_height(), box->height() + 14);
    // The width stays the same this time, so the change of text alone has to shrink the box, the
    // requested height and the row laid out in the list.
    box->setPlainText("Voile");
    settle();
    EXPECT_EQ(lines_shown(), 1);
    EXPECT_EQ(row_height(), 40);
    EXPECT_EQ(panel->visualItemRect(text->list_item()).height(), 40);
}
