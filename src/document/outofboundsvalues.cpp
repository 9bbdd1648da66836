/*
 * Compares rows on their way into the catalog with what the host and an XML file can hold, and
 * keeps a line of text for each finding in one of four lists. check and check_element only read
 * values and compare them with the bounds cached by number. storable_row answers whether a row can
 * be taken as it is, while make_storable rewrites it in place. Both go down the tree by recursion
 * and share the helpers for characters, dates and units, so a rule added to one has to be added to
 * the other.
 */
#include "outofboundsvalues.h"

#include "foundation/apptext.h"
#include "foundation/attributetables.h"
#include "foundation/choiceindex.h"
#include "foundation/formats.h"
#include "foundation/itemroles.h"
#include "foundation/xmlcharacters.h"
#include "host/attributesdict.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"

#include <QCoreApplication>
#include <QDate>
#include <QStandardItemModel>

namespace {

const QString unit_number = QStringLiteral("202");

} // namespace

// The definitions are kept by pointer and must outlive the object. The year is read once, so
// date_held resolves all dates of a command against the same year, even past midnight on the last
// of December.
OutOfBoundsValues::OutOfBoundsValues(const AttributesDict *definitions, const QString &date_region)
    : m_definitions(definitions),
      m_date_region(date_region.isEmpty() ? app_text.language() : date_region),
      m_current_year(QDate::currentDate().year())
{
}

// The reference points into the hash, and a later insertion may move its entries: use it before
// asking for another number.
const ValueBounds &OutOfBoundsValues::bounds(const QString &number)
{
    auto found = m_bounds.find(number);
    if (found == m_bounds.end()) {
        // A number without a definition gets default bounds, and these are cached too, so the
        // dictionary is asked once for each number whatever it answers.
        const AttributeDatasPtr definition =
            m_definitions != nullptr ? m_definitions->value(number) : AttributeDatasPtr();
        found = m_bounds.insert(number, definition ? ValueBounds(*definition) : ValueBounds());
    }
    return found.value();
}

void OutOfBoundsValues::check(const QString &owner_name, const QString &number,
                              const QString &value)
{
    const ValueBounds &held = bounds(number);
    if (held.checks() && !held.accepts(value))
        m_lines.append(QCoreApplication::translate("OutOfBoundsValues", "%1 : %2 = %3")
                           .arg(owner_name, number, value));
}

void OutOfBoundsValues::check_element(const QStandardItem *element, bool branch)
{
    if (!CatalogItem::is_element(element))
        return;
    walked();
    for (int row = 0; row < element->rowCount(); ++row) {
        const QStandardItem *value = element->child(row, col_cat_value);
        if (CatalogItem::is_kind(value, ItemKind::attribute)) {
            const QStandardItem *number_cell = element->child(row, col_cat_number);
            if (number_cell == nullptr)
                continue;
            // Most rows are texts and lists: their value is not even read.
            const QString number = number_cell->text();
            if (bounds(number).checks())
                check(element->text(), number, value->text());
        } else if (branch) {
            check_element(value, true);
        }
    }
}

bool OutOfBoundsValues::brings_nothing(const QStandardItem *element, bool branch)
{
    // Runs the real check and then cuts the list back to its earlier length, so the answer cannot
    // drift from what check_element notes. With 3 lines held and 2 found, the size is 5, the
    // answer is false and the last 2 are erased.
    const int noted = int(m_lines.size());
    check_element(element, branch);
    const bool nothing = m_lines.size() == noted;
    m_lines.erase(m_lines.begin() + noted, m_lines.end());
    return nothing;
}

const QStandardItemModel *OutOfBoundsValues::unit_list()
{
    if (m_definitions == nullptr)
        return nullptr;
    const AttributeDatasPtr definition = m_definitions->value(unit_number);
    return definition ? definition->enumeration.get() : nullptr;
}

QString OutOfBoundsValues::shown_unit(const QString &unit)
{
    return unit.isEmpty() ? unit : TarveloDatas::unit_shown(unit, unit_list());
}

void OutOfBoundsValues::unit_index_set(QStandardItem *index_cell, const QString &unit)
{
    const QStandardItemModel *list = unit_list();
    // Column 1 is searched for the unit and column 0 of the same row gives the key: a unit found
    // in row 4 takes the text of item(4, 0). A unit missing from the list leaves the index cell as
    // it was.
    const int row = list != nullptr ? ChoiceIndex::of(list)->find_row(unit, 1) : -1;
    const QStandardItem *key = row >= 0 ? list->item(row, 0) : nullptr;
    if (index_cell != nullptr && key != nullptr)
        index_cell->setText(key->text());
}

bool OutOfBoundsValues::held_as_date(const QString &number, const QString &value)
{
    // A date counts as held when date_held gives back the very same text; one written in another
    // form, or naming no day, does not. An empty value passes, as there is no date to judge.
    return value.isEmpty() || !bounds(number).date() ||
           date_held(value, m_date_region, m_current_year) == value;
}

QString OutOfBoundsValues::line(const QString &owner_name, const QString &number,
                                const QString &shown)
{
    return QCoreApplication::translate("OutOfBoundsValues", "%1 : %2 = %3")
        .arg(XmlCharacters::storable_form(owner_name), number, shown);
}

QString OutOfBoundsValues::storable(const QString &owner_name, const QString &number,
                                    const QString &value)
{
    // The steps build on one another: characters first, then the unit, then the date, each reading
    // the result of the one before. Only replaced characters and a refused date leave a line; a
    // unit or a date merely written in another form is changed without one.
    QString stored = value;
    if (!XmlCharacters::storable(value)) {
        stored = XmlCharacters::storable_form(value);
        m_storable_lines.append(line(owner_name, number, stored));
    }
    // A unit is written as the next open shows it (another language's "m3" as "m³"): the
    // reader would turn it into that one.
    if (number == unit_number)
        stored = shown_unit(stored);
    if (!held_as_date(number, stored)) {
        const QString date = date_held(stored, m_date_region, m_current_year);
        // A day written otherwise is written as the field writes it; no day is left out.
        if (date.isEmpty())
            m_date_lines.append(line(owner_name, number, stored));
        // Empty for a refused date, which AttributePastePlacement::update_row looks for in order
        // to keep the old value.
        stored = date;
    }
    return stored;
}

void OutOfBoundsValues::storable_index(const QString &owner_name, const QString &number,
                                       QString *value, QString *index)
{
    // A storable index ends it here: value and index stay as passed, even for a fixed list, and no
    // line is noted.
    if (XmlCharacters::storable(*index))
        return;
    QString stored = XmlCharacters::storable_form(*index);
    // A fixed list's file value is the hidden index, read from the same field as the value:
    // the entry of the index made storable is shown as the list shows it.
    const AttributeDatasPtr definition =
        m_definitions != nullptr ? m_definitions->value(number) : AttributeDatasPtr();
    if (definition && definition->option == code_attr_combo_int && definition->enumeration) {
        // A whole number is brought to its plain form before the search: "007 " is trimmed, read
        // as 7 and looked up as "7". Any other text is looked up unchanged.
        bool whole = false;
        const qlonglong plain = stored.trimmed().toLongLong(&whole);
        if (whole)
            stored = QString::number(plain);
        const QStandardItemModel *list = definition->enumeration.get();
        const int row = ChoiceIndex::of(list)->find_row(stored, col_enum_index);
        if (const QStandardItem *entry = row >= 0 ? list->item(row, col_enum_value) : nullptr)
            *value = entry->text();
    }
    *index = stored;
    m_storable_lines.append(line(owner_name, number, *value));
}

void OutOfBoundsValues::index_make_storable(const QString &owner_name, const QString &number,
                                            QStandardItem *value, QStandardItem *index)
{
    // Works on copies and writes back only what differs, so a cell whose text stays the same is
    // not touched.
    QString value_text = value->text();
    QString index_text = index->text();
    storable_index(owner_name, number, &value_text, &index_text);
    if (value_text != value->text())
        value->setText(value_text);
    if (index_text != index->text())
        index->setText(index_text);
}

bool OutOfBoundsValues::without_code(const QStandardItem *element)
{
    return (CatalogItem::is_kind(element, ItemKind::material) ||
            CatalogItem::is_kind(element, ItemKind::component)) &&
           XmlCharacters::storable_form(element->text()).trimmed().isEmpty();
}

void OutOfBoundsValues::without_code_note(const QStandardItem *element)
{
    // Its description tells it apart, as the user sees it in the list it came from.
    const QString description = XmlCharacters::storable_form(
        CatalogItem::from(element)->get_attribute_value_by_number(QStringLiteral("207")));
    // One line for each element left out, even without a description. What lies below it gets
    // none, because make_storable returns before going down.
    m_without_code_lines.append(description.isEmpty() ? QStringLiteral("—") : description);
}

bool OutOfBoundsValues::storable_row(const CatalogRow &row)
{
    for (const QStandardItem *cell : row) {
        if (cell != nullptr && !XmlCharacters::storable(CatalogItem::text_of(cell)))
            return false;
    }
    return storable_below(row.value(col_cat_value), row.value(col_cat_number));
}

bool OutOfBoundsValues::storable_below(const QStandardItem *value, const QStandardItem *number)
{
    if (without_code(value))
        return false;
    if (CatalogItem::is_element(value))
        walked();
    if (CatalogItem::is_kind(value, ItemKind::attribute) && number != nullptr) {
        const QString text = CatalogItem::text_of(value);
        const QString number_text = CatalogItem::text_of(number);
        // The same tests that storable applies when it rewrites a value.
        if (!held_as_date(number_text, text))
            return false;
        if (number_text == unit_number && shown_unit(text) != text)
            return false;
    }
    // The rows below are read in place: a copy of thousands of rows makes no list for each.
    for (int child = 0; value != nullptr && child < value->rowCount(); ++child) {
        for (int column = 0; column < col_cat_count; ++column) {
            const QStandardItem *cell = value->child(child, column);
            if (cell != nullptr && !XmlCharacters::storable(CatalogItem::text_of(cell)))
                return false;
        }
        if (!storable_below(value->child(child, col_cat_value),
                            value->child(child, col_cat_number)))
            return false;
    }
    return true;
}

bool OutOfBoundsValues::make_storable(const CatalogRow &row)
{
    QStandardItem *value = row.value(col_cat_value);
    if (value == nullptr)
        return true;
    // Tested before the first change, so that a refused row is handed back untouched.
    if (without_code(value)) {
        without_code_note(value);
        return false;
    }
    walked();
    if (!XmlCharacters::storable(value->text())) {
        value->setText(XmlCharacters::storable_form(value->text()));
        m_storable_lines.append(value->text());
    }
    // The description mirrors the 207 row, which is told.
    if (QStandardItem *description = row.value(col_cat_desc))
        description->setText(XmlCharacters::storable_form(description->text()));
    for (int child = 0; child < value->rowCount(); ++child) {
        QStandardItem *cell = value->child(child, col_cat_value);
        if (CatalogItem::is_kind(cell, ItemKind::attribute)) {
            const QStandardItem *number_cell = value->child(child, col_cat_number);
            const QString number = number_cell ? number_cell->text() : QString();
            const QString stored = storable(value->text(), number, cell->text());
            if (stored != cell->text()) {
                cell->setText(stored);
                // The index key must follow the rewritten unit, and does so before the index is
                // made storable below.
                if (number == unit_number)
                    unit_index_set(value->child(child, col_cat_index), stored);
            }
            if (QStandardItem *index = value->child(child, col_cat_index))
                index_make_storable(value->text(), number, cell, index);
            continue;
        }
        CatalogRow below;
        // Null cells are kept as placeholders: the row is read by column number, and a skipped
        // cell would shift those after it.
        for (int column = 0; column < col_cat_count; ++column)
            below.append(value->child(child, column));
        // Removing a row moves the next one into its place, so the counter steps back: with row 2
        // removed, old row 3 becomes row 2, child drops to 1 and the loop raises it to 2 again.
        if (!make_storable(below))
            value->removeRow(child--);
    }
    return true;
}
