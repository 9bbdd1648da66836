/*
 * Walks the XML tree once in document order and turns the EPItem elements into catalog rows as it
 * meets them. Placement relies on three pointers, the latest top folder, folder and material, so
 * the order of items in the file decides which parent an item gets. load() reads the values an
 * item of that code length needs, creation_add_item picks the level and parent, and
 * creation_add_attributes hangs the values below materials and components. An item without a code
 * or without a possible parent is reported and skipped, and the walk continues.
 */
#include "convertxpwe.h"

#include "readermessages.h"
#include "readerrows.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/xmltools.h"

#include "host/creation.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

namespace {

// Attribute numbers used by creation_add_attributes: 202 for the unit, 203 for the price, 208 for
// the long description and 267 for the default formula of components.
const QString number_202 = QStringLiteral("202");
const QString number_203 = QStringLiteral("203");
const QString number_208 = QStringLiteral("208");
const QString number_267 = QStringLiteral("267");
const char *const tag_item = "EPItem";

// Matches direct children that have no namespace; an element of the same name inside a namespace
// is passed over.
xmlNodePtr first_child(xmlNodePtr element, const char *tag)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && !child->ns && xmlStrEqual(child->name, BAD_CAST tag))
            return child;
    }
    return nullptr;
}

} // namespace

ConvertXpwe::ConvertXpwe(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                         bool conversion, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent)
{
}

bool ConvertXpwe::load()
{
    start_loading();
    // The pointers refer to items of the tree being built. Clearing them here and again at the end
    // keeps a later load from attaching rows to items of an earlier one.
    m_top_folder = m_folder = m_material = nullptr;
    // Later steps use both pointers without testing them again, so this check must precede the
    // walk.
    if (!tarvelo || !creation) {
        report(QStringLiteral("run"), reader_stopped(file_path), QStringLiteral("no host data"));
        end_loading();
        return false;
    }
    const XmlDocument document = xml_get_root(file_path, true, false);
    if (!document) {
        report(QStringLiteral("run"), reader_no_root(file_path));
        end_loading();
        return false;
    }
    // Every EPItem in document order, at any depth, without recursion.
    xmlNodePtr root = document.root();
    xmlNodePtr node = root;
    while (node) {
        const bool item = node->type == XML_ELEMENT_NODE && !node->ns &&
                          xmlStrEqual(node->name, BAD_CAST tag_item);
        if (item) {
            // A missing Tariffa element yields two messages, one from convert_data for the element
            // and one below for the skipped item; an element that is present but blank yields just
            // the second.
            const QString code = convert_data(node, "Tariffa");
            if (code.isEmpty()) {
                report(QStringLiteral("run"),
                       tr("Ligne %1 du fichier : l'article n'a pas de code (Tariffa) ; il est "
                          "ignoré.")
                           .arg(xmlGetLineNo(node)),
                       QStringLiteral("code_val is empty"));
            } else {
                const QString short_description = convert_data(node, "DesRidotta");
                QString long_description;
                QString unit;
                QString price;
                // Values are requested only at the lengths that use them, because convert_data
                // reports each missing element. A folder "A01" therefore causes no message about
                // its unit, and a material "A0101" none about its price; "A0101001" is asked for
                // all of them.
                if (code.size() >= 5) {
                    long_description = convert_data(node, "DesEstesa");
                    unit = convert_data(node, "UnMisura");
                    if (code.size() > 7)
                        price = convert_data(node, "Prezzo1");
                }
                // The result is ignored on purpose of the walk: a refused item has no effect on
                // the ones that follow.
                creation_add_item(code, short_description, long_description, unit, price);
            }
        }
        // Only elements are entered. In libxml2 the child of an entity reference is the entity's
        // declaration, which lies outside this branch, and climbing back from there would not
        // return to it. The walk enters EPItem elements as well, so nested ones are found.
        if (node->children && node->type == XML_ELEMENT_NODE) {
            node = node->children;
            continue;
        }
        // With no child to enter, climb until some ancestor has a next sibling. Reaching the root
        // ends the walk, so comments or other nodes after the root element are not visited.
        while (node && node != root && !node->next)
            node = node->parent;
        if (!node || node == root)
            break;
        node = node->next;
    }
    m_top_folder = m_folder = m_material = nullptr;
    end_loading();
    return true;
}

QString ConvertXpwe::convert_data(xmlNodePtr item, const char *tag)
{
    xmlNodePtr child = first_child(item, tag);
    if (!child) {
        report(QStringLiteral("convert_data"),
               tr("Ligne %1 du fichier : l'article n'a pas d'élément %2 ; cette valeur reste "
                  "vide.")
                   .arg(xmlGetLineNo(item))
                   .arg(QString::fromLatin1(tag)));
        return QString();
    }
    // Entity references are not followed: only the element's own text counts.
    return xml_get_value(child).trimmed();
}

// The codes "A", "A01", "A0101", "A0101001" in this order build folder, sub-folder, material and
// component, each inside the one before. The code must not be empty, which load() ensures: a
// length of 0 would fall into the sub-folder case.
bool ConvertXpwe::creation_add_item(const QString &code, const QString &short_description,
                                    const QString &long_description, const QString &unit,
                                    const QString &price)
{
    const int length = code.size();
    if (length == 1) {
        const CatalogRow row = creation->folder_line(code, short_description, QString(), false);
        if (!append(cat_model->root(), row))
            return false;
        // Remembered only after the append succeeded, so a failure leaves the previous folder in
        // use. The pointers of the lower levels are not cleared: they stay valid until an item of
        // their own level replaces them.
        m_top_folder = row.first();
        return true;
    }
    if (length <= 4) {
        if (!m_top_folder) {
            report(QStringLiteral("creation_add_item"),
                   tr("Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n'a "
                      "qu'un caractère, qui le contiendrait ; il est ignoré.")
                       .arg(code));
            return false;
        }
        const CatalogRow row = creation->folder_line(code, short_description, QString(), false);
        if (!append(m_top_folder, row))
            return false;
        m_folder = row.first();
        return true;
    }
    if (length <= 7) {
        if (!m_folder) {
            report(QStringLiteral("creation_add_item"),
                   tr("L'ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de "
                      "deux à quatre caractères, qui le contiendrait ; il est ignoré.")
                       .arg(code));
            return false;
        }
        const CatalogRow row = creation->material_line(code, short_description, 0, false);
        // The row's size is checked before first() is called, which needs a non-empty row. An
        // incomplete row has no parent yet, so its items are deleted here.
        if (row.size() != col_cat_count) {
            qDeleteAll(row);
            return false;
        }
        // Attributes are hung on the item while the row is still outside the catalog, so it enters
        // the tree already complete.
        creation_add_attributes(row.first(), false, long_description, unit, price);
        if (!append(m_folder, row))
            return false;
        m_material = row.first();
        return true;
    }
    // Every code of 8 or more characters ends up here. No pointer to the component is kept, since
    // nothing is placed below it except its attributes.
    if (!m_material) {
        report(QStringLiteral("creation_add_item"),
               tr("Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept "
                  "caractères, qui le contiendrait ; il est ignoré.")
                   .arg(code));
        return false;
    }
    const CatalogRow row = creation->component_line(code, short_description, false);
    if (row.size() != col_cat_count) {
        qDeleteAll(row);
        return false;
    }
    creation_add_attributes(row.first(), true, long_description, unit, price);
    return append(m_material, row);
}

// Empty values create no attribute, so a material, whose price load() leaves empty, gets no 203
// line. A component receives its formula even without a unit: the default for that unit, or "1"
// when there is no formula service.
void ConvertXpwe::creation_add_attributes(QStandardItem *element, bool component,
                                          const QString &long_description, const QString &unit,
                                          const QString &price)
{
    if (!unit.isEmpty())
        append(element, creation->attribute_line(unit, number_202, tarvelo->model_units));
    if (!price.isEmpty())
        append(element, creation->attribute_line(price, number_203));
    if (!long_description.isEmpty())
        append(element, creation->attribute_line(long_description, number_208));
    if (component)
        append(element, creation->attribute_line(tarvelo->formulas
                                                     ? tarvelo->formulas->formula_get_default(unit)
                                                     : QStringLiteral("1"),
                                                 number_267));
}

bool ConvertXpwe::append(QStandardItem *parent, const CatalogRow &row)
{
    return append_built_row(parent, row, QStringLiteral("ConvertXpwe"));
}

void ConvertXpwe::report(const QString &function, const QString &message, const QString &detail)
{
    report_reader_error(errors_list, QStringLiteral("ConvertXpwe"), function, message, detail);
}
