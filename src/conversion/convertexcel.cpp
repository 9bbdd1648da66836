/*
 * Turns a workbook's sheet into compact catalog rows. load() resets the state, then
 * excel_read_rows hands over the sheet row by row: row 1 picks the layout, an element list under
 * four fixed titles or a component list with one attribute per column. Component rows go straight
 * into the rows; element rows first build a tree under m_root, since a row may name an earlier
 * element as its parent. Those elements reach the rows as they are made while their order allows
 * it, otherwise from the whole tree at the end.
 */
#include "convertexcel.h"

#include "attributecolumns.h"
#include "componentexcel.h"
#include "folderexcel.h"
#include "materialexcel.h"
#include "readermessages.h"
#include "readerrows.h"
#include "rootexcel.h"
#include "workbookcells.h"

#include "foundation/attributedefault.h"
#include "foundation/elementkinds.h"
#include "foundation/pathtools.h"
#include "foundation/readlimits.h"
#include "foundation/xlsx/xlsxreader.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include <QDir>
#include <QStandardItem>
#include <QUrl>

#include <exception>
#include <new>
#include <utility>

namespace {

const QString owner = QStringLiteral("ConvertExcel");
const QString step_material = QStringLiteral("load_material_excel");
const QString step_component = QStringLiteral("load_component_excel");
const QStringList element_list_titles = {QStringLiteral("type"), QStringLiteral("parent"),
                                         QStringLiteral("attribute"), QStringLiteral("value")};

// Normalises a number typed as text: "0083" gives "83". Text such as "83.5" sets ok to false and
// gives an empty string; ok must not be null, since it is read here.
QString whole_digits(const QString &text, bool *ok)
{
    const qlonglong number = text.trimmed().toLongLong(ok);
    return *ok ? QString::number(number) : QString();
}

// The file's name without extension; for an address, its last segment's.
QString top_folder_name(const QString &path)
{
    if (path.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return find_filename(QUrl(path).path());
    return find_filename(path);
}

} // namespace

ConvertExcel::ConvertExcel(TarveloDatas *tarvelo, const QString &file_path,
                           const QString &bdd_title, bool conversion, QObject *parent)
    : CompactReader(tarvelo, file_path, bdd_title, conversion, parent),
      m_root(std::make_unique<RootExcel>())
{
}

ConvertExcel::~ConvertExcel() = default;

// Holds a message back until the sheet is read: start_reading empties the list, so a reading begun
// again does not tell the same row twice.
void ConvertExcel::report(const QString &function, const QString &message, const QString &detail)
{
    m_reports.append({function, message, detail});
}

void ConvertExcel::tell(const QString &function, const QString &message, const QString &detail)
{
    report_reader_error(errors_list, owner, function, message, detail);
}

// Unless an exception stops it, one outcome is told: no workbook, else a refused title, else an
// empty sheet, else the held messages. An element list without elements still counts as read.
bool ConvertExcel::load()
{
    start_loading();
    start_reading();
    bool result = false;
    try {
        if (!excel_read_rows(file_path, *this)) {
            rows().clear();
            tell(QStringLiteral("run"), reader_no_workbook(file_path),
                 QStringLiteral("no workbook could be read"));
        } else if (!m_title_refusal.isEmpty()) {
            rows().clear();
            tell(QStringLiteral("run"), m_title_refusal);
        } else if (m_layout == Layout::unread) {
            tell(QStringLiteral("run"),
                 tr("La feuille active du classeur %1 est vide : affichez la feuille de la liste "
                    "avant d'enregistrer le classeur, c'est celle qui est lue.")
                     .arg(file_path),
                 QStringLiteral("colum_count == 0"));
        } else {
            for (const Report &told : qAsConst(m_reports))
                tell(told.function, told.message, told.detail);
            if (m_layout == Layout::element_list) {
                if (m_added_as_made) {
                    // Elements are added one behind, so the last one made is still waiting here.
                    add_made_element();
                } else {
                    // The rows added so far stop where the order broke, so they are dropped and
                    // made anew from the tree.
                    start_rows_again();
                    rows_add(CompactRows::top, *m_root);
                }
            }
            result = m_layout != Layout::refused;
        }
    } catch (const std::exception &error) {
        // A reading that stopped leaves nothing: a list cut at an unknown place is no list. The
        // rows go first, telling the user takes memory too.
        rows().clear();
        for (const Report &told : qAsConst(m_reports))
            tell(told.function, told.message, told.detail);
        if (dynamic_cast<const std::bad_alloc *>(&error) != nullptr)
            tell(QStringLiteral("run"),
                 ConvertTemplate::tr("La mémoire ne suffit pas pour lire le fichier %1.")
                     .arg(QDir::toNativeSeparators(file_path)),
                 QStringLiteral("out of memory"));
        else
            tell(QStringLiteral("run"), reader_stopped(file_path),
                 QString::fromLocal8Bit(error.what()));
        result = false;
    }
    m_reports.clear();
    deliver_rows();
    end_loading();
    return result;
}

void ConvertExcel::start_reading()
{
    // Replacing the root frees the former tree, so m_current_parent, m_current_element,
    // m_made_last and m_added_branch, which point into it, must all be reset before another row
    // comes.
    m_root = std::make_unique<RootExcel>();
    m_layout = Layout::unread;
    m_reports.clear();
    m_title_refusal.clear();
    m_title_width = 0;
    m_titles_open = false;
    m_table = AttributeColumns();
    m_value_columns.clear();
    m_folder = CompactRows::top;
    m_current_parent = nullptr;
    m_current_element = nullptr;
    m_made_last = nullptr;
    m_added_branch.clear();
    m_added_as_made = true;
}

// m_folder and m_value_columns refer to the rows, so this state and the rows have to start over
// together.
void ConvertExcel::start_again()
{
    start_reading();
    start_rows_again();
}

bool ConvertExcel::take_row(int number, const QVector<QVariant> &values)
{
    if (number == 1) {
        take_titles(values);
        return true;
    }
    // A damaged workbook is told rather than its titles: the rest is still read.
    if (!m_title_refusal.isEmpty())
        return true;
    // With 4 titles, a row of 6 values refuses column 5, the first one without a title.
    if (m_titles_open && values.size() > m_title_width) {
        refuse_title(m_title_width + 1);
        return true;
    }
    if (m_layout == Layout::element_list)
        take_element_row(number, values);
    else if (m_layout == Layout::component_list)
        take_component_row(number, values);
    return true;
}

// The sentence makes take_row skip the rows that follow, and load tells it alone, without the held
// messages. Rows added before a wide row came are dropped.
void ConvertExcel::refuse_title(int column)
{
    m_layout = Layout::refused;
    m_title_refusal = tr("Le titre de la colonne %1 n'est pas un texte : la première ligne doit "
                         "porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et "
                         "Value, ou des numéros et noms d'attributs).")
                          .arg(sheet_column(column));
    start_rows_again();
}

void ConvertExcel::take_titles(const QVector<QVariant> &titles)
{
    // Every column holding a value somewhere in the sheet needs its title: a row wider than
    // the titles, once it comes, refuses them as a missing title would.
    m_title_width = titles.size();
    m_titles_open = true;
    QHash<QString, int> columns;
    for (int column = 1; column <= titles.size(); ++column) {
        const QVariant &cell = titles.at(column - 1);
        if (!cell_is_text(cell) && !cell_is_whole(cell)) {
            refuse_title(column);
            return;
        }
        const QString title = cell_text_or_whole(cell).trimmed().toLower();
        if (title.isEmpty()) {
            // An empty title ends the titles: the columns from there on are not read, and take_row
            // no longer refuses wider rows.
            m_titles_open = false;
            break;
        }
        columns.insert(title, column - 1);
    }
    QStringList names = columns.keys();
    names.sort();
    QStringList expected = element_list_titles;
    expected.sort();
    // Both lists are sorted, so the four columns may stand in any order; a fifth title or a
    // missing one makes the sheet a component list.
    if (names == expected)
        start_element_list(columns);
    else
        start_component_list(titles, columns);
}

void ConvertExcel::start_element_list(const QHash<QString, int> &columns)
{
    m_layout = Layout::element_list;
    m_type_column = columns.value(QStringLiteral("type"));
    m_parent_column = columns.value(QStringLiteral("parent"));
    m_attribute_column = columns.value(QStringLiteral("attribute"));
    m_value_column = columns.value(QStringLiteral("value"));
    m_current_parent = m_root.get();
    m_current_element = nullptr;
}

// The order of the rows matters: an attribute row fills the element last added, while an element
// row finds its parent and becomes the target of the attribute rows below it.
void ConvertExcel::take_element_row(int row_number, const QVector<QVariant> &row)
{
    const QVariant &type_cell = row_cell(row, m_type_column);
    if (!cell_is_text(type_cell) || type_cell.toString().isEmpty())
        return;
    const QString type = type_cell.toString().toLower();
    // Decimal numbers and dates are kept as text: the row factory then shapes them by the
    // attribute's kind instead of losing them.
    const QString value = cell_value_text(row_cell(row, m_value_column), -1);

    if (attribute_code_list.contains(type)) {
        if (m_current_element == nullptr) {
            report(step_material,
                   tr("Ligne %1 : aucun dossier, ouvrage ou composant ne précède cet attribut"
                      " ; il est ignoré.")
                       .arg(row_number),
                   QStringLiteral("error object"));
            return;
        }
        const QVariant &number_cell = row_cell(row, m_attribute_column);
        QString number;
        // A whole number cell is used as it is, and a number typed as text goes through
        // whole_digits; for a cell that is neither, ok stays false.
        if (cell_is_whole(number_cell)) {
            number = QString::number(number_cell.toLongLong());
        } else {
            bool ok = false;
            if (cell_is_text(number_cell))
                number = whole_digits(number_cell.toString(), &ok);
            if (!ok) {
                report(step_material,
                       tr("Ligne %1 : le numéro d'attribut « %2 » n'est pas un nombre "
                          "entier ; la ligne est ignorée.")
                           .arg(row_number)
                           .arg(cell_value_text(number_cell, -1)));
                return;
            }
        }
        m_current_element->add_attribute(number, value);
        return;
    }

    const QString parent_name = cell_text_or_whole(row_cell(row, m_parent_column));
    const bool material_row = material_code_list.contains(type);
    if (parent_name.isEmpty() || m_current_parent == nullptr) {
        m_current_parent = m_root.get();
    } else if (parent_name == m_current_parent->name()) {
        // A folder and the material inside it often share a name: a material naming it
        // means the folder.
        if (material_row && m_current_parent->kind_code() == material_code)
            m_current_parent = m_current_parent->his_parent();
    } else {
        m_current_parent = get_parent(m_current_parent, parent_name);
        if (m_current_parent == nullptr) {
            report(step_material,
                   tr("Ligne %1 : le parent « %2 » ne se trouve pas parmi les éléments des "
                      "lignes au-dessus ; la ligne est ignorée. Vérifiez le nom écrit dans la "
                      "colonne Parent.")
                       .arg(row_number)
                       .arg(parent_name));
            return;
        }
    }

    // The catalog's depth rule: a row naming its parent row can chain levels without end.
    if (depth_of(m_current_parent) >= tree_depth_limit) {
        report(step_material, tr("Ligne %1 : ").arg(row_number) + reader_too_deep(value));
        return;
    }
    std::unique_ptr<ObjExcel> element;
    if (folder_code_list.contains(type))
        element = std::make_unique<FolderExcel>(value, m_current_parent);
    else if (material_row)
        element = std::make_unique<MaterialExcel>(value, m_current_parent);
    else if (component_code_list.contains(type))
        element = std::make_unique<ComponentExcel>(value, m_current_parent);
    else
        return;
    // Taken before add_children, which receives the unique_ptr by reference and may move it out;
    // an element it refuses is freed on return.
    ObjExcel *created = element.get();
    if (!m_current_parent->add_children(element)) {
        report(step_material,
               tr("Ligne %1 : ").arg(row_number) +
                   (m_current_parent == m_root.get()
                        ? reader_misplaced_at_top(value)
                        : reader_misplaced(value, m_current_parent->name())),
               QStringLiteral("error add_children ") + type);
        return;
    }
    m_current_element = created;
    // A component takes no children, so the parent stays: after a component in folder F, the next
    // row naming F matches at once.
    if (created->kind_code() != component_code)
        m_current_parent = created;
    element_made(created);
}

// Adds the previous element, not this one, whose attribute rows are still to come. Rows can be
// written in this order only while each new parent is the last element or one of its ancestors.
// With A and then B at the top, a child of A belongs before B, so the rest is left to the tree.
void ConvertExcel::element_made(ObjExcel *element)
{
    if (m_added_as_made) {
        if (m_made_last && !on_last_branch(element->his_parent()))
            m_added_as_made = false;
        else
            add_made_element();
    }
    m_made_last = element;
}

bool ConvertExcel::on_last_branch(const ObjExcel *parent) const
{
    // Walked up at most to the depth limit: deeper elements are never made.
    int depth = 0;
    for (const ObjExcel *up = m_made_last; up && depth <= tree_depth_limit + 1;
         up = up->his_parent(), ++depth) {
        if (up == parent)
            return true;
    }
    return false;
}

// Moves the waiting element into the rows once its attribute rows are read. m_made_last is emptied
// first, so a second call adds nothing.
void ConvertExcel::add_made_element()
{
    ObjExcel *element = std::exchange(m_made_last, nullptr);
    if (element == nullptr)
        return;
    ItemKind item_kind;
    if (!element_kind_from_code(element->kind_code(), &item_kind) || item_kind == ItemKind::link) {
        // Left out with what it holds, as the tree's rows leave it out: made from the tree.
        m_added_as_made = false;
        return;
    }
    // The branch holds the path down to the last element added, each with its node. If it holds F
    // and M, an element whose parent is F removes M and goes under F. The root is never on it, so
    // a top element empties the path.
    while (!m_added_branch.isEmpty() && m_added_branch.last().first != element->his_parent())
        m_added_branch.removeLast();
    const CompactRows::Node parent =
        m_added_branch.isEmpty() ? CompactRows::top : m_added_branch.last().second;
    const CompactRows::Node node =
        rows().add_element(parent, item_kind, element->name(), element->description());
    // The filling (111) is picked from the list its element's 118 names.
    for (const auto &[number, value] : element->attributes())
        rows().add_attribute(number, value, number == QLatin1String("111"));
    m_added_branch.append({element, node});
    element_added();
}

int ConvertExcel::depth_of(const ObjExcel *element)
{
    // Walked up at most to the limit: deeper elements are never made.
    int depth = 0;
    for (const ObjExcel *up = element->his_parent(); up && depth <= tree_depth_limit;
         up = up->his_parent())
        ++depth;
    return depth;
}

// Searches outward from the current parent: its parent, then that parent's children, then one
// level further up, so the nearest match wins when names repeat. If A holds B and C, a search from
// C for B passes A's name and finds B among A's children. Children of siblings are not searched.
ObjExcel *ConvertExcel::get_parent(ObjExcel *from, const QString &name)
{
    while (true) {
        if (from == nullptr || from->his_parent() == nullptr) {
            log_reader(owner, QStringLiteral("get_parent"),
                       QStringLiteral("obj_parent is missing"));
            return nullptr;
        }
        ObjExcel *up = from->his_parent();
        if (up->name() == name)
            return up;
        for (const std::unique_ptr<ObjExcel> &child : up->children_list()) {
            if (child->name() == name)
                return child.get();
        }
        from = up;
    }
}

// add_attribute is given no node, so an object's attributes must go in right after its own
// add_element call, before its children are added. The recursion is bounded by the depth limit
// kept while the tree was built.
void ConvertExcel::rows_add(CompactRows::Node node, const ObjExcel &object)
{
    // The filling (111) is picked from the list its element's 118 names.
    for (const auto &[number, value] : object.attributes())
        rows().add_attribute(number, value, number == QLatin1String("111"));
    for (const std::unique_ptr<ObjExcel> &child : object.children_list()) {
        const QString kind = child->kind_code();
        ItemKind item_kind;
        if (!element_kind_from_code(kind, &item_kind) || item_kind == ItemKind::link) {
            log_reader(owner, QStringLiteral("model_add"), QStringLiteral("bad child"));
            continue;
        }
        rows_add(rows().add_element(node, item_kind, child->name(), child->description()), *child);
    }
}

void ConvertExcel::start_component_list(const QVector<QVariant> &titles,
                                        const QHash<QString, int> &columns)
{
    // A QHash has no order: sorting by column index makes the numbers be added, and the messages
    // told, from left to right.
    QVector<QPair<int, QString>> ordered;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        ordered.append({it.value(), it.key()});
    std::sort(ordered.begin(), ordered.end());

    for (const auto &[index, title] : std::as_const(ordered)) {
        bool whole = false;
        title.toLongLong(&whole);
        // A whole number is the attribute's number itself; any other title is looked up as a name,
        // in the lower case take_titles gave it.
        const QString number = whole ? title : tarvelo->find_number_by_name(title);
        if (number.isEmpty()) {
            report(step_component,
                   reader_unknown_column(index + 1,
                                         cell_text_or_whole(row_cell(titles, index)).trimmed()),
                   QStringLiteral("number not found"));
            continue;
        }
        if (m_table.add(number, index) == AttributeColumns::Added::duplicate)
            report(step_component, reader_column_twice(index + 1, number),
                   QStringLiteral("number in columns_dict"));
    }
    // Without a code column no row is made: the refused layout makes take_row ignore the rest, and
    // load tells the held messages and returns false.
    if (!m_table.has_code()) {
        report(step_component, reader_no_code_column(file_path, attribut_default_obj.current),
               QStringLiteral("83 not in columns_base"));
        m_layout = Layout::refused;
        return;
    }
    // Sorted before the columns are handed to the rows, because take_component_row matches
    // m_value_columns and m_table.attributes() by position; sorting later would put values under
    // other numbers.
    m_table.sort();
    m_layout = Layout::component_list;
    m_folder = rows().add_element(CompactRows::top, ItemKind::folder, top_folder_name(file_path),
                                  QString());
    for (const AttributeColumns::Column &column : m_table.attributes())
        m_value_columns.append(rows().column(column.number));
}

// Rows hold their values only: cells beyond a row's last value are empty. Every attribute
// column has its title, so lies within the sheet's columns.
void ConvertExcel::take_component_row(int, const QVector<QVariant> &row)
{
    const QString name = cell_value_text(row_cell(row, m_table.code_index()), 3);
    const QString description =
        m_table.description_index() < 0
            ? QString()
            : cell_value_text(row_cell(row, m_table.description_index()), 3);
    rows().add_element(m_folder, ItemKind::component, name, description);
    // Entry i of m_value_columns says where a value goes, entry i of m_table.attributes() which
    // cell it comes from. The values belong to the component just added, so add_element has to
    // come first.
    for (int column = 0; column < m_value_columns.size(); ++column)
        rows().add_attribute(
            m_value_columns.at(column),
            cell_value_text(row_cell(row, m_table.attributes().at(column).index), 3));
    element_added();
}
