/*
 * Reads an XML catalog into the items of a catalog tree. `load` looks at the root's direct
 * children and picks one of two recursive readers: `catalog_load_old` when a `Dossier` is among
 * them, `catalog_load` otherwise. The newer reader hands materials and components to
 * `children_load`, which sorts attributes into lists and groups before building rows in a set
 * order. Rows come from `creation` and go into the tree through `append`. The run shares the
 * version flag, which decides whether formulas are rewritten, and the kind settled for each
 * parent, so `load` must set both before either reader starts.
 */
#include "convertextern.h"

#include "readermessages.h"
#include "readerrows.h"

#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/formulatables.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/readlimits.h"
#include "foundation/xmltools.h"

#include "host/attributedatas.h"
#include "host/creation.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include "tree/catalogitem.h"

#include <QRegularExpression>
#include <QSet>
#include <QVector>

#include <algorithm>

namespace {

// Attribute numbers stay text because they are compared with the `id` read from the XML: an `id`
// of "0202" would not match "202".
const QString number_202 = QStringLiteral("202");
const QString number_207 = QStringLiteral("207");
const QString number_118 = QStringLiteral("118");
const QString number_111 = QStringLiteral("111");
const QString number_252 = QStringLiteral("252");
const QString number_336 = QStringLiteral("336");
const QString number_267 = QStringLiteral("267");
const QString number_600 = QStringLiteral("600");
const QString no_index = QStringLiteral("-1");
// These go into the same list as the unit, so `children_load` writes them ahead of the groups and
// of the other attributes.
const QStringList base_numbers = {QStringLiteral("110"), QStringLiteral("120"),
                                  QStringLiteral("209")};
// Matched through `is_named` with exact case, unlike the element kinds of `catalog_load`, which go
// through `capitalised` first.
const char *const tag_attribute = "Attribute";
const char *const tag_dossier = "Dossier";
const char *const tag_composant = "Composant";

struct NumberValue
{
    QString number;
    QString value;
};

// One attribute group: its numbers in group order with their values.
struct Group
{
    QVector<NumberValue> values;
    // Turns true once the file gives one of the group's numbers. The group is then written whole,
    // with the table's defaults for the numbers the file left out; while false, nothing of it is
    // written.
    bool present = false;

    // Copies the default table, so that `set` changes this element's values only and the next
    // element starts from the defaults again.
    template <std::size_t N> explicit Group(const std::array<AttributeValue, N> &table)
    {
        for (const AttributeValue &entry : table)
            values.append({entry.number.toString(), entry.value.toString()});
    }
    // Returns false when the number is not in the group, leaving the group untouched.
    // `children_load` relies on this to offer a number to one group after the other.
    bool set(const QString &number, const QString &value)
    {
        for (NumberValue &entry : values) {
            if (entry.number == number) {
                entry.value = value;
                present = true;
                return true;
            }
        }
        return false;
    }
    // Gives the table's default when the file did not set the number, and a null string for a
    // number outside the group.
    QString value(const QString &number) const
    {
        for (const NumberValue &entry : values) {
            if (entry.number == number)
                return entry.value;
        }
        return QString();
    }
};

// Compares as numbers, not as text: "1000" comes after "209", where a text sort would put it
// before. Text that is no number counts as 0, and the stable sort keeps equal numbers in file
// order.
void sort_by_number(QVector<NumberValue> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const NumberValue &a, const NumberValue &b) {
        return a.number.toLongLong() < b.number.toLongLong();
    });
}

bool is_named(xmlNodePtr node, const char *tag)
{
    return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST tag);
}

// Looks at direct children only, not at deeper descendants.
bool has_child(xmlNodePtr element, const char *tag)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (is_named(child, tag))
            return true;
    }
    return false;
}

// Null when the element has no such child; with several, the first in file order counts.
xmlNodePtr first_child(xmlNodePtr element, const char *tag)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (is_named(child, tag))
            return child;
    }
    return nullptr;
}

// Comments, processing instructions and entity references stand among the elements without
// being elements; text between elements is passed over silently.
bool is_foreign_node(xmlNodePtr node)
{
    return node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE ||
           node->type == XML_ENTITY_REF_NODE;
}

// "FOLDER" and "folder" are "Folder".
QString capitalised(const xmlChar *name)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(name));
    return text.left(1).toUpper() + text.mid(1).toLower();
}

} // namespace

ConvertExtern::ConvertExtern(TarveloDatas *tarvelo, const QString &file_path,
                             const QString &bdd_title, bool conversion, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent)
{
}

// Returns false only without host data or a readable root. Elements ignored along the way are
// reported and leave the result true. Each way out passes through `end_loading`, to match
// `start_loading`.
bool ConvertExtern::load()
{
    start_loading();
    if (!tarvelo || !creation) {
        report(QStringLiteral("run"), reader_stopped(file_path), QStringLiteral("no host data"));
        end_loading();
        return false;
    }
    // Set before any element is read, since `formula_for_version` consults it for each formula.
    m_version_2022 = tarvelo->version_tarvelo_current == QLatin1String("2022");
    // The keys are item pointers: an entry left from an earlier reading could match a new item
    // that happens to have the same address.
    m_parent_kinds.clear();

    const XmlDocument document = xml_get_root(file_path, true, false);
    if (!document) {
        report(QStringLiteral("run"), reader_no_root(file_path));
        end_loading();
        return false;
    }
    xmlNodePtr root = document.root();
    // One direct `Dossier` child, in this exact case, is enough to have the whole file read in the
    // old layout.
    if (has_child(root, tag_dossier))
        catalog_load_old(cat_model->root(), root);
    else
        catalog_load(cat_model->root(), root);
    m_parent_kinds.clear();
    end_loading();
    return true;
}

// Replaces old names in one pass from left to right, so a replacement is not itself replaced. With
// pairs A to B and B to C, "A+B" becomes "B+C", where replacing pair after pair would give "C+C".
QString ConvertExtern::formula_legacy_update(const QString &formula)
{
    bool legacy = false;
    // This first look is case sensitive while the replacement below is not: a formula is rewritten
    // only if it holds at least one old name in the dictionary's own case, and then its other
    // spellings are replaced too.
    for (const TextReplacement &entry : formula_piece_dict) {
        if (formula.contains(entry.from)) {
            legacy = true;
            break;
        }
    }
    if (!legacy)
        return formula;
    static const QRegularExpression names(formula_piece_pattern,
                                          QRegularExpression::CaseInsensitiveOption);
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator matches = names.globalMatch(formula);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Copies the text between two matches. In "2*AB+1" with AB matched at 2, this adds "2*",
        // `last` becomes 4, and the tail "+1" is added after the loop.
        result += formula.midRef(last, match.capturedStart() - last);
        // Stands as it is when the pattern matches something the dictionary does not list.
        QString replacement = match.captured();
        for (const TextReplacement &entry : formula_piece_dict) {
            if (entry.from.compare(match.capturedView(), Qt::CaseInsensitive) == 0) {
                replacement = entry.to.toString();
                break;
            }
        }
        result += replacement;
        last = match.capturedEnd();
    }
    result += formula.midRef(last);
    return result;
}

QString ConvertExtern::formula_for_version(const QString &formula) const
{
    return m_version_2022 ? formula : formula_legacy_update(formula);
}

// Takes the children in file order. A refused child is skipped with all it contains, and its
// siblings are still read. `depth` grows by one for each folder, which bounds the recursion.
void ConvertExtern::catalog_load(QStandardItem *parent, xmlNodePtr element, int depth)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) {
            if (is_foreign_node(child))
                report(QStringLiteral("catalog_load"),
                       tr("La balise n'est pas un texte dans « %1 »").arg(parent->text()));
            continue;
        }
        const QString kind = capitalised(child->name);
        // Other tags are passed over without a message: a material's own attribute tags come
        // through here when its components are loaded.
        if (kind != folder_code && kind != material_code && kind != component_code)
            continue;
        // Must come before the child is built, because the call may also settle the parent's kind.
        if (!verif_possibility(parent, kind)) {
            report(QStringLiteral("catalog_load"),
                   tr("Type d'élément impossible ici : %1 dans « %2 »").arg(kind, parent->text()));
            continue;
        }
        // Materials and components leave here; what follows is for folders.
        if (kind != folder_code) {
            children_load(child, parent, kind);
            continue;
        }
        bool named = false;
        const QString name = xml_attribute(child, "name", &named);
        if (!named) {
            report(QStringLiteral("catalog_load"),
                   tr("Dossier sans nom ignoré dans « %1 »").arg(parent->text()));
            continue;
        }
        if (!folder_depth_allowed(depth, name, QStringLiteral("catalog_load")))
            continue;
        const QString description = xml_attribute(child, "description").remove(QLatin1Char('\n'));
        const CatalogRow row = creation->folder_line(name, description, QString(), false);
        // An incomplete row has not been handed to a model, so its items are deleted here.
        if (row.size() != col_cat_count) {
            qDeleteAll(row);
            continue;
        }
        // The folder is filled while still detached, and joins its parent only once its content is
        // complete.
        catalog_load(row.first(), child, depth + 1);
        append(parent, row);
    }
}

// With a limit of 10, depth 8 passes and depth 9 is refused; the refused folder's whole content
// goes unread.
bool ConvertExtern::folder_depth_allowed(int depth, const QString &name, const QString &function)
{
    if (depth <= tree_depth_limit - 2)
        return true;
    report(function, reader_too_deep(name));
    return false;
}

// Keeps the children of one parent of a single kind. The first call for a parent records the kind
// asked for and accepts it; later calls accept only that kind. After a folder, a component beside
// it is refused, and the reverse.
bool ConvertExtern::verif_possibility(QStandardItem *parent, const QString &kind)
{
    // A material holds only components (and attribute rows).
    if (CatalogItem::is_kind(parent, ItemKind::material) && kind != component_code)
        return false;
    const auto found = m_parent_kinds.constFind(parent);
    if (found == m_parent_kinds.constEnd()) {
        m_parent_kinds.insert(parent, kind);
        return true;
    }
    return found.value() == kind;
}

// Works in two stages: the attributes are first sorted into lists and groups, then the rows are
// built and written as base numbers, filling, layer, room and the rest. Nothing is created before
// the second stage, so the early returns have nothing to free.
void ConvertExtern::children_load(xmlNodePtr element, QStandardItem *parent, const QString &kind)
{
    const QString name = xml_attribute(element, "name");
    const QString description = xml_attribute(element, "description");
    const QString unit = xml_attribute(element, "unit");
    const QString &code_number = attribut_default_obj.current;

    QVector<NumberValue> base_rows;
    QVector<NumberValue> other_rows;
    // The unit comes from the element's own `unit`; an attribute row numbered 202 is dropped
    // further down, so that there is no second one.
    if (!unit.isEmpty())
        base_rows.append({number_202, TarveloDatas::convert_unit(unit)});
    Group layer(attribute_val_layer);
    Group filling(attribute_val_fill);
    Group room(attribute_val_room);

    QSet<QString> seen;
    bool has_attributes = false;
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (!is_named(child, tag_attribute))
            continue;
        has_attributes = true;
        bool numbered = false;
        const QString number = xml_attribute(child, "id", &numbered);
        // One attribute without a number drops the whole element, not just that attribute.
        if (!numbered) {
            report(QStringLiteral("children_load"),
                   tr("Numéro d'attribut manquant : « %1 » ignoré dans « %2 »")
                       .arg(name, parent->text()));
            return;
        }
        if (seen.contains(number)) {
            report(QStringLiteral("children_load"),
                   tr("L'attribut %1 est donné deux fois pour « %2 » : seule sa première valeur "
                      "est gardée.")
                       .arg(number, name),
                   QStringLiteral("number_str in attributes_list"));
            continue;
        }
        seen.insert(number);
        QString value = xml_attribute(child, "value");
        // The test for an empty code number keeps an attribute with an empty `id` from passing for
        // the code.
        if ((!code_number.isEmpty() && number == code_number) || number == number_207 ||
            number == number_202)
            continue;
        if (base_numbers.contains(number)) {
            base_rows.append({number, value});
            continue;
        }
        // Translated before the groups are tried, so that a group stores the translated value.
        if (number == QLatin1String("232"))
            value = TarveloDatas::translate_val_232(value);
        else if (number == QLatin1String("233"))
            value = TarveloDatas::translate_val_233(value);
        else if (number == QLatin1String("235"))
            value = TarveloDatas::translate_val_235(value);
        // Stops at the first group that knows the number, so a number shared by two groups would
        // go to the earlier one.
        if (layer.set(number, value) || filling.set(number, value) || room.set(number, value))
            continue;
        if (formula_attributes_set.contains(number)) {
            value = formula_for_version(value);
            // The default is looked up with the unit as the file writes it, not as `convert_unit`
            // returns it.
            if (number == number_267 && value.isEmpty() && tarvelo->formulas)
                value = tarvelo->formulas->formula_get_default(unit);
            other_rows.append({number, value});
            continue;
        }
        const AttributeDatasPtr definition = tarvelo->attributes_dict.value(number);
        if (!definition) {
            report(QStringLiteral("children_load"),
                   tr("Attribut %1 inconnu de Tarvelo ignoré dans « %2 »").arg(number, name));
            continue;
        }
        // For a user attribute with a formula option, the value comes from the host's definition
        // and replaces the one in the file.
        if (definition->user && code_attr_formula_list.contains(definition->option))
            value = formula_for_version(definition->value);
        other_rows.append({number, value});
    }
    if (has_attributes) {
        sort_by_number(base_rows);
        sort_by_number(other_rows);
    }
    if (name.isEmpty()) {
        report(QStringLiteral("children_load"),
               tr("Élément sans nom ignoré dans « %1 »").arg(parent->text()));
        return;
    }

    const CatalogRow row = kind == material_code
                               ? creation->material_line(name, description, 0, false)
                               : creation->component_line(name, description, false);
    if (row.size() != col_cat_count) {
        qDeleteAll(row);
        return;
    }
    QStandardItem *item = row.first();
    // `attribute_line` takes the value before the number, the reverse of this helper's order.
    const auto add = [this, item](const QString &number, const QString &value,
                                  QStandardItemModel *list = nullptr) {
        append(item, creation->attribute_line(value, number, list));
    };
    for (const NumberValue &entry : qAsConst(base_rows))
        add(entry.number, entry.value);

    bool filling_600 = false;
    if (filling.present) {
        // Read before the values are written: it may be the table's default when the file gave
        // other filling numbers but no 118.
        const QString type = filling.value(number_118);
        QStandardItemModel *list = filling_list(tarvelo, type, tarvelo->model_none);
        // A type without a list, other than "6", has nothing for 111 to point to: the index fields
        // are reset and a 600 of "0" is added. The file's own values for these numbers are lost.
        if (!filling_type_has_list(type) && type != QLatin1String("6")) {
            filling.set(number_111, no_index);
            filling.set(number_252, no_index);
            filling.set(number_336, QString());
            filling_600 = true;
        }
        for (const NumberValue &entry : qAsConst(filling.values))
            add(entry.number, entry.value, entry.number == number_111 ? list : nullptr);
        if (filling_600)
            add(number_600, QStringLiteral("0"));
    }
    if (layer.present) {
        for (const NumberValue &entry : qAsConst(layer.values))
            add(entry.number, entry.value);
    }
    if (room.present) {
        for (const NumberValue &entry : qAsConst(room.values))
            add(entry.number, entry.value);
    }
    for (const NumberValue &entry : qAsConst(other_rows)) {
        // The 600 that the filling type imposes stands in place of the one a file holds.
        if (filling_600 && entry.number == number_600)
            continue;
        add(entry.number, entry.value);
    }
    // Comes after the attribute rows, so the components stand below them in the material. A
    // component's nested elements are not read.
    if (kind == material_code)
        catalog_load(item, element);
    append(parent, row);
}

// Unlike `catalog_load`, attaches each folder before reading its content, and does not consult
// `verif_possibility`: components standing beside folders are moved into a folder of their own
// instead of being refused.
void ConvertExtern::catalog_load_old(QStandardItem *parent, xmlNodePtr element, int depth)
{
    const bool mixed = has_child(element, tag_composant) && has_child(element, tag_dossier);
    QStandardItem *components_folder = nullptr;
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) {
            if (is_foreign_node(child))
                report(QStringLiteral("catalog_load_old"),
                       tr("La balise n'est pas un texte dans « %1 »").arg(parent->text()));
            continue;
        }
        const bool folder = is_named(child, tag_dossier);
        if (!folder && !is_named(child, tag_composant)) {
            report(QStringLiteral("catalog_load_old"),
                   tr("Une balise « %1 » se trouve là où seules des balises de dossier et de "
                      "composant sont lues : elle est ignorée.")
                       .arg(QString::fromUtf8(reinterpret_cast<const char *>(child->name))),
                   QStringLiteral("wrong tag"));
            continue;
        }
        bool named = false;
        QString name = xml_attribute(child, "name", &named);
        if (folder) {
            if (!named) {
                report(QStringLiteral("catalog_load_old -- folder"),
                       tr("Le nom du dossier n'est pas un texte dans « %1 »").arg(parent->text()));
                continue;
            }
            QString description;
            // Splits at the first " - " only: "Walls - outer - 20" gives the name "Walls" and the
            // description "outer - 20". The description is taken first, because `truncate` cuts it
            // off the name.
            const int separator = name.indexOf(QLatin1String(" - "));
            if (separator >= 0) {
                description = name.mid(separator + 3);
                name.truncate(separator);
            }
            if (!folder_depth_allowed(depth, name, QStringLiteral("catalog_load_old")))
                continue;
            const CatalogRow row = creation->folder_line(name, description, QString(), false);
            if (row.size() != col_cat_count || !append(parent, row))
                continue;
            catalog_load_old(row.first(), child, depth + 1);
            continue;
        }
        if (!named) {
            report(QStringLiteral("catalog_load_old -- component"),
                   tr("Le nom du composant n'est pas un texte dans « %1 »").arg(parent->text()));
            continue;
        }
        const QString description = xml_get_value(first_child(child, "description"))
                                        .replace(QLatin1Char('\n'), QLatin1Char(' '));
        const CatalogRow row = creation->component_line(name, description, false);
        if (row.size() != col_cat_count) {
            qDeleteAll(row);
            continue;
        }
        // libxml2 keeps names in UTF-8, so this source must stay in UTF-8 for the accented tag to
        // match.
        const QString unit = xml_get_value(first_child(child, "Unité"));
        // Without a unit neither row is written; with one, 267 gets the unit's default formula, or
        // "1" when the host has no formula services.
        if (!unit.isEmpty()) {
            append(row.first(), creation->attribute_line(unit, number_202, tarvelo->model_units));
            append(row.first(), creation->attribute_line(
                                    tarvelo->formulas ? tarvelo->formulas->formula_get_default(unit)
                                                      : QStringLiteral("1"),
                                    number_267));
        }
        QStandardItem *target = parent;
        if (mixed) {
            if (!components_folder) {
                // Made when the first component is met, and named and described after it. With
                // folder X and components A and B side by side, the parent gets X and a folder A
                // holding both A and B.
                const CatalogRow extra = creation->folder_line(name, description, QString(), false);
                if (extra.size() != col_cat_count || !append(parent, extra)) {
                    // The component's row has not been attached yet, so it is deleted here.
                    // `components_folder` stays null, and the next component tries again.
                    qDeleteAll(row);
                    continue;
                }
                components_folder = extra.first();
            }
            target = components_folder;
        }
        append(target, row);
    }
}

bool ConvertExtern::append(QStandardItem *parent, const CatalogRow &row)
{
    return append_built_row(parent, row, QStringLiteral("ConvertExtern"));
}

// The user's list gets the message alone; `detail` goes only to the log.
void ConvertExtern::report(const QString &function, const QString &message, const QString &detail)
{
    errors_list.append(message);
    log(function, detail.isEmpty() ? message : message + QStringLiteral(" -- ") + detail);
}

void ConvertExtern::log(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("convert_extern"), QStringLiteral("ConvertExtern"), function, detail});
}
