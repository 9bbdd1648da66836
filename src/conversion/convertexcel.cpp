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
#include "foundation/xlsxreader.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include <QStandardItem>
#include <QUrl>

#include <exception>

namespace {

const QString owner = QStringLiteral("ConvertExcel");
const QString step_material = QStringLiteral("load_material_excel");
const QString step_component = QStringLiteral("load_component_excel");
const QStringList element_list_titles = {QStringLiteral("type"), QStringLiteral("parent"),
                                         QStringLiteral("attribute"), QStringLiteral("value")};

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

void ConvertExcel::report(const QString &function, const QString &message, const QString &detail)
{
    report_reader_error(errors_list, owner, function, message, detail);
}

bool ConvertExcel::load()
{
    start_loading();
    bool result = false;
    try {
        const std::optional<XlsxWorkbook> workbook = excel_load_workbook(file_path);
        const XlsxSheet *sheet = workbook ? workbook->active() : nullptr;
        QHash<QString, int> columns;
        if (!workbook) {
            report(QStringLiteral("run"), reader_no_workbook(file_path),
                   QStringLiteral("no workbook could be read"));
        } else if (sheet == nullptr) {
            report(QStringLiteral("run"),
                   tr("Le classeur %1 n'a aucune feuille de calcul à lire : ajoutez-y la feuille "
                      "de la liste.")
                       .arg(file_path),
                   QStringLiteral("no sheet"));
        } else if (sheet->max_column() == 0) {
            report(QStringLiteral("run"),
                   tr("La feuille active du classeur %1 est vide : affichez la feuille de la liste "
                      "avant d'enregistrer le classeur, c'est celle qui est lue.")
                       .arg(file_path),
                   QStringLiteral("colum_count == 0"));
        } else if (read_titles(*sheet, columns)) {
            QStringList titles = columns.keys();
            titles.sort();
            QStringList expected = element_list_titles;
            expected.sort();
            result = titles == expected ? load_material_excel(*sheet, columns)
                                        : load_component_excel(*sheet, columns);
        }
    } catch (const std::exception &error) {
        report(QStringLiteral("run"), reader_stopped(file_path),
               QString::fromLocal8Bit(error.what()));
        result = false;
    }
    deliver_rows();
    end_loading();
    return result;
}

bool ConvertExcel::read_titles(const XlsxSheet &sheet, QHash<QString, int> &columns)
{
    for (int column = 1; column <= sheet.max_column(); ++column) {
        const QVariant cell = sheet.cell(1, column);
        if (!cell_is_text(cell) && !cell_is_whole(cell)) {
            report(QStringLiteral("run"),
                   tr("Le titre de la colonne %1 n'est pas un texte : la première ligne doit "
                      "porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et "
                      "Value, ou des numéros et noms d'attributs).")
                       .arg(sheet_column(column)));
            return false;
        }
        const QString title = cell_text_or_whole(cell).trimmed().toLower();
        if (title.isEmpty())
            break;
        columns.insert(title, column - 1);
    }
    return true;
}

bool ConvertExcel::load_material_excel(const XlsxSheet &sheet, const QHash<QString, int> &columns)
{
    const int type_column = columns.value(QStringLiteral("type"));
    const int parent_column = columns.value(QStringLiteral("parent"));
    const int attribute_column = columns.value(QStringLiteral("attribute"));
    const int value_column = columns.value(QStringLiteral("value"));

    ObjExcel *current_parent = m_root.get();
    ObjExcel *current_element = nullptr;
    const QVector<QVector<QVariant>> &rows = sheet.rows();
    for (int index = 1; index < rows.size(); ++index) {
        const QVector<QVariant> &row = rows.at(index);
        const int row_number = index + 1;
        const QVariant &type_cell = row_cell(row, type_column);
        if (!cell_is_text(type_cell) || type_cell.toString().isEmpty())
            continue;
        const QString type = type_cell.toString().toLower();
        // Decimal numbers and dates are kept as text: the row factory then shapes them by the
        // attribute's kind instead of losing them.
        const QString value = cell_value_text(row_cell(row, value_column), -1);

        if (attribute_code_list.contains(type)) {
            if (current_element == nullptr) {
                report(step_material,
                       tr("Ligne %1 : aucun dossier, ouvrage ou composant ne précède cet attribut"
                          " ; il est ignoré.")
                           .arg(row_number),
                       QStringLiteral("error object"));
                continue;
            }
            const QVariant &number_cell = row_cell(row, attribute_column);
            QString number;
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
                    continue;
                }
            }
            current_element->add_attribute(number, value);
            continue;
        }

        const QString parent_name = cell_text_or_whole(row_cell(row, parent_column));
        const bool material_row = material_code_list.contains(type);
        if (parent_name.isEmpty() || current_parent == nullptr) {
            current_parent = m_root.get();
        } else if (parent_name == current_parent->name()) {
            // A folder and the material inside it often share a name: a material naming it
            // means the folder.
            if (material_row && current_parent->kind_code() == material_code)
                current_parent = current_parent->his_parent();
        } else {
            current_parent = get_parent(current_parent, parent_name);
            if (current_parent == nullptr) {
                report(step_material,
                       tr("Ligne %1 : le parent « %2 » ne se trouve pas parmi les éléments des "
                          "lignes au-dessus ; la ligne est ignorée. Vérifiez le nom écrit dans la "
                          "colonne Parent.")
                           .arg(row_number)
                           .arg(parent_name));
                continue;
            }
        }

        // The catalog's depth rule: a row naming its parent row can chain levels without end.
        if (depth_of(current_parent) >= tree_depth_limit) {
            report(step_material, tr("Ligne %1 : ").arg(row_number) + reader_too_deep(value));
            continue;
        }
        std::unique_ptr<ObjExcel> element;
        if (folder_code_list.contains(type))
            element = std::make_unique<FolderExcel>(value, current_parent);
        else if (material_row)
            element = std::make_unique<MaterialExcel>(value, current_parent);
        else if (component_code_list.contains(type))
            element = std::make_unique<ComponentExcel>(value, current_parent);
        else
            continue;
        ObjExcel *created = element.get();
        if (!current_parent->add_children(element)) {
            report(step_material,
                   tr("Ligne %1 : ").arg(row_number) +
                       (current_parent == m_root.get()
                            ? reader_misplaced_at_top(value)
                            : reader_misplaced(value, current_parent->name())),
                   QStringLiteral("error add_children ") + type);
            continue;
        }
        current_element = created;
        if (created->kind_code() != component_code)
            current_parent = created;
    }
    rows_add(CompactRows::top, *m_root);
    return true;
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

bool ConvertExcel::load_component_excel(const XlsxSheet &sheet, const QHash<QString, int> &columns)
{
    QVector<QPair<int, QString>> titles;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        titles.append({it.value(), it.key()});
    std::sort(titles.begin(), titles.end());

    AttributeColumns table;
    for (const auto &[index, title] : std::as_const(titles)) {
        bool whole = false;
        title.toLongLong(&whole);
        const QString number = whole ? title : tarvelo->find_number_by_name(title);
        if (number.isEmpty()) {
            report(step_component,
                   reader_unknown_column(index + 1,
                                         cell_text_or_whole(sheet.cell(1, index + 1)).trimmed()),
                   QStringLiteral("number not found"));
            continue;
        }
        if (table.add(number, index) == AttributeColumns::Added::duplicate)
            report(step_component, reader_column_twice(index + 1, number),
                   QStringLiteral("number in columns_dict"));
    }
    if (!table.has_code()) {
        report(step_component, reader_no_code_column(file_path, attribut_default_obj.current),
               QStringLiteral("83 not in columns_base"));
        return false;
    }
    table.sort();

    const CompactRows::Node folder = rows().add_element(CompactRows::top, ItemKind::folder,
                                                        top_folder_name(file_path), QString());
    QVector<int> value_columns;
    for (const AttributeColumns::Column &column : table.attributes())
        value_columns.append(rows().column(column.number));
    // Rows hold their values only: cells beyond a row's last value are empty.
    const int column_count = sheet.max_column();
    const QVector<QVector<QVariant>> &sheet_rows = sheet.rows();
    for (int index = 1; index < sheet_rows.size(); ++index) {
        const QVector<QVariant> &row = sheet_rows.at(index);
        const QString name = cell_value_text(row_cell(row, table.code_index()), 3);
        const QString description =
            table.description_index() < 0
                ? QString()
                : cell_value_text(row_cell(row, table.description_index()), 3);
        rows().add_element(folder, ItemKind::component, name, description);
        for (int column = 0; column < value_columns.size(); ++column) {
            const int field = table.attributes().at(column).index;
            if (field >= column_count) {
                report(step_component, reader_row_short(index + 1, field + 1),
                       QStringLiteral("column > column_count"));
                continue;
            }
            rows().add_attribute(value_columns.at(column),
                                 cell_value_text(row_cell(row, field), 3));
        }
        element_added();
    }
    return true;
}
