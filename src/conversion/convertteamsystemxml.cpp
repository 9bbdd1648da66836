/*
 * Loads the XML document whole, fills m_units from its unit elements, then hands the products in
 * document order to a TeamSystemPlacement, which receives the length limits and puts the items
 * under the catalog root. The units must come first, because convert_get_code looks a product's
 * unit up in m_units while the products are walked. A product without a code is reported and
 * skipped without failing the load; a missing root or an exception makes load() return false.
 */
#include "convertteamsystemxml.h"

#include "readermessages.h"
#include "readerrows.h"
#include "teamsystemplacement.h"

#include "foundation/xmltools.h"

#include "tree/catalogmodel.h"

#include <exception>

namespace {

const QString owner = QStringLiteral("ConvertTeamSystemXml");
const char *const team_system_namespace = "six.xsd";
constexpr int folder_length = 7;
constexpr int material_length = 12;
// Codes from this length on carry their long description and their unit.
constexpr int detailed_length = 12;

// Matches by namespace address, not by prefix, so the prefix a file chooses is irrelevant. An
// element without a namespace does not match, and the ns and href tests must stay ahead of the
// comparison that reads them.
bool is_named(xmlNodePtr node, const char *name)
{
    return node->type == XML_ELEMENT_NODE && node->ns && node->ns->href &&
           xmlStrEqual(node->ns->href, BAD_CAST team_system_namespace) &&
           xmlStrEqual(node->name, BAD_CAST name);
}

// The elements of that name below `node`, in document order.
void collect(xmlNodePtr node, const char *name, QVector<xmlNodePtr> &found)
{
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (is_named(child, name))
            found.append(child);
        // The search also goes below an element that matched, so nested elements of the same name
        // are found too, the outer one first. Recursion is as deep as the document's nesting.
        collect(child, name, found);
    }
}

// Looks at direct children, unlike collect, and returns the first match; callers must handle the
// null returned when there is none.
xmlNodePtr first_child(xmlNodePtr node, const char *name)
{
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (is_named(child, name))
            return child;
    }
    return nullptr;
}

} // namespace

ConvertTeamSystemXml::ConvertTeamSystemXml(TarveloDatas *tarvelo, const QString &file_path,
                                           const QString &bdd_title, bool conversion,
                                           QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent)
{
}

void ConvertTeamSystemXml::report(const QString &function, const QString &message,
                                  const QString &detail)
{
    report_reader_error(errors_list, owner, function, message, detail);
}

bool ConvertTeamSystemXml::load()
{
    start_loading();
    const XmlDocument document = xml_get_root(file_path);
    if (!document) {
        report(QStringLiteral("run"), reader_no_root(file_path),
               QStringLiteral("no root element could be read"));
        end_loading();
        return false;
    }
    bool result = true;
    try {
        QVector<xmlNodePtr> units;
        // libxml2 documents and nodes begin with the same fields, children among them, so the
        // document can be passed as a node. Starting there rather than at the root lets the root
        // element itself be tested.
        collect(reinterpret_cast<xmlNodePtr>(document.get()), "unitaDiMisura", units);
        convert_get_unit_dict(units);

        TeamSystemPlacement placement(tarvelo, cat_model->root(), folder_length, material_length,
                                      errors_list, owner);
        QVector<xmlNodePtr> products;
        collect(reinterpret_cast<xmlNodePtr>(document.get()), "prodotto", products);
        // The index counts skipped products too, so "Produit 5" in a message is the fifth prodotto
        // element of the file.
        for (int index = 0; index < products.size(); ++index) {
            xmlNodePtr product = products.at(index);
            const auto [code, unit] = convert_get_code(product);
            if (code.isEmpty()) {
                report(QStringLiteral("run"),
                       tr("Produit %1 : il n'a pas de code ; il est ignoré.").arg(index + 1),
                       QStringLiteral("code_val is empty"));
                continue;
            }
            const auto [short_description, long_description] =
                convert_get_desc(product, code.size() >= detailed_length);
            const QString where = tr("Produit %1 : ").arg(index + 1);
            // The length picks what is passed on: 7 characters give the short description alone, 8
            // add the long one, 13 add unit and price. For 8 to 11 characters the long description
            // is still empty, since convert_get_desc reads it from 12 on.
            if (code.size() <= folder_length)
                placement.creation_add_item(code, short_description, QString(), QString(),
                                            QString(), where);
            else if (code.size() <= material_length)
                placement.creation_add_item(code, short_description, long_description, QString(),
                                            QString(), where);
            else
                placement.creation_add_item(code, short_description, long_description, unit,
                                            convert_get_price(product), where);
        }
    } catch (const std::exception &error) {
        report(QStringLiteral("run"), reader_stopped(file_path),
               QString::fromLocal8Bit(error.what()));
        // Nothing here takes back the products placed before the exception; the false result is
        // what tells the caller that the reading is incomplete.
        result = false;
    }
    end_loading();
    return result;
}

void ConvertTeamSystemXml::convert_get_unit_dict(const QVector<xmlNodePtr> &units)
{
    for (xmlNodePtr unit : units) {
        bool has_id = false;
        const QString id = xml_attribute(unit, "unitaDiMisuraId", &has_id);
        if (!has_id) {
            report(QStringLiteral("convert_get_unit_dict"),
                   tr("Ligne %1 : une unité de mesure n'a pas d'identifiant "
                      "(unitaDiMisuraId) ; elle est ignorée, et les produits qui s'y réfèrent "
                      "restent sans unité.")
                       .arg(xmlGetLineNo(unit)));
            continue;
        }
        bool has_symbol = false;
        const QString symbol = xml_attribute(unit, "simbolo", &has_symbol);
        // A unit without a symbol is left out without a message. When an identifier occurs twice,
        // the later symbol replaces the earlier one.
        if (has_symbol)
            m_units.insert(id, symbol);
    }
}

QPair<QString, QString> ConvertTeamSystemXml::convert_get_code(xmlNodePtr product)
{
    const QString code = xml_attribute(product, "prdId");
    QString unit;
    if (code.size() >= detailed_length) {
        bool has_id = false;
        const QString id = xml_attribute(product, "unitaDiMisuraId", &has_id);
        // An identifier missing from m_units yields an empty unit, and the product is still
        // placed.
        if (has_id)
            unit = m_units.value(id);
    }
    return {code, unit};
}

QPair<QString, QString> ConvertTeamSystemXml::convert_get_desc(xmlNodePtr product, bool with_long)
{
    xmlNodePtr description = first_child(product, "prdDescrizione");
    // A product without a description element keeps its place in the tree with both texts empty.
    if (description == nullptr)
        return {};
    return {xml_attribute(description, "breve"),
            with_long ? xml_attribute(description, "estesa") : QString()};
}

// The price stays text exactly as written in the file, with no number parsing; it is empty when
// the product has no quotation element, and the first one counts when there are several.
QString ConvertTeamSystemXml::convert_get_price(xmlNodePtr product)
{
    xmlNodePtr price = first_child(product, "prdQuotazione");
    return price ? xml_attribute(price, "valore") : QString();
}
