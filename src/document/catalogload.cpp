#include "catalogload.h"

#include "cataloglinkindex.h"
#include "catalogtags.h"
#include "elementattributes.h"
#include "linkloops.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/catalogsidefiles.h"
#include "foundation/formats.h"
#include "foundation/formulatables.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/pathtools.h"
#include "foundation/usermessage.h"
#include "foundation/xmltools.h"

#include "host/attributedatas.h"
#include "host/creation.h"
#include "host/formulaservices.h"
#include "host/hostlists.h"
#include "host/tarvelodatas.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString marker_hyphens = QString(19, QLatin1Char('-'));
const QString description_number = QStringLiteral("207");
const QString unit_number = QStringLiteral("202");
const QString texture_number = QStringLiteral("335");
const QString filling_number = QStringLiteral("111");
const QString region_english = QStringLiteral("GB");
const QString language_english = QStringLiteral("EN");
const QString version_2022 = QStringLiteral("2022");

bool is_element(xmlNodePtr node, const char *tag)
{
    return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST tag);
}

xmlNodePtr first_child(xmlNodePtr element, const char *tag)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (is_element(child, tag))
            return child;
    }
    return nullptr;
}

// The last-save marker, and any folder named like it.
bool is_marker(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.startsWith(marker_hyphens) && trimmed.endsWith(marker_hyphens);
}

QString guid_of(const QStandardItem *item)
{
    const CatalogItem *cell = CatalogItem::from(item);
    return cell ? cell->guid() : QString();
}

bool in_range(const QString &number, int above, int below)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok && value > above && value < below;
}

} // namespace

CatalogLoad::CatalogLoad(TarveloDatas *tarvelo, const QString &file_path, const QString &title,
                         bool conversion, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, title, conversion, parent),
      m_unknown_title(tr("Attribut inconnu")),
      m_duplicate_text(tr("Détection Doublons dans le dossier"))
{
}

CatalogLoad::~CatalogLoad()
{
    // The orphan folder when it did not reach the tree.
    if (!m_orphans)
        qDeleteAll(m_orphan_folder);
}

bool CatalogLoad::run()
{
    start_loading();
    m_code_number = attribut_default_obj.current;

    QString error;
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else
        m_document = xml_parse_bytes(file.readAll(), file_path, true, &error);
    file.close();
    if (!m_document) {
        log(QStringLiteral("run"), file_path + QStringLiteral(" : ") + error);
        errors_list.append(QStringLiteral("run -- ") + error);
        end_loading();
        return false;
    }
    if (!tarvelo || !creation) {
        report(QStringLiteral("run"), QStringLiteral("no host data"));
        end_loading();
        return false;
    }

    bool has_region = false;
    m_region = xml_attribute(m_document.root(), catalog_key::region, &has_region);
    if (!has_region)
        m_region = app_text.language();
    if (m_region == region_english)
        m_region = language_english;
    tarvelo->formula_convert_name = m_region == app_text.language();
    m_version_2022 = tarvelo->version_tarvelo_current == version_2022;

    if (find_folder_path(file_path).isEmpty() || find_filename(file_path).isEmpty()) {
        log(QStringLiteral("run"), QStringLiteral("no catalog name : ") + file_path);
        end_loading();
        return false;
    }

    m_display = display_load(file_path);
    m_matcher = DisplayMatcher(m_display.root());
    m_material_names_upper =
        QSet<QString>(material_upper_list->cbegin(), material_upper_list->cend());

    catalog_load(m_document.root(), cat_model->root(), m_matcher.root());
    if (m_orphans && !append(cat_model->root(), m_orphan_folder, QStringLiteral("run")))
        m_orphans = false;
    link_verification();
    end_loading();
    return true;
}

XmlDocument CatalogLoad::display_load(const QString &catalog_path)
{
    const QString path = get_catalog_setting_display_file(catalog_path);
    const auto log_line = [&catalog_path](const QString &detail) {
        logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogLoad"),
                      QStringLiteral("display_load"),
                      detail + QStringLiteral(" : ") + catalog_path});
    };
    if (path.isEmpty()) {
        log_line(QStringLiteral("no display file path"));
        return XmlDocument();
    }
    if (!QFile::exists(path)) {
        log_line(QStringLiteral("no display file"));
        return XmlDocument();
    }
    XmlDocument document = xml_get_root(path, true, false);
    if (!document)
        log_line(QStringLiteral("display file unreadable"));
    return document;
}

QString CatalogLoad::find_img(const QString &text)
{
    return DisplayIcons::find_img(text);
}

void CatalogLoad::catalog_load(xmlNodePtr element, QStandardItem *parent, xmlNodePtr display_entry)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (is_element(child, catalog_tag::links))
            links_load(child);
        else if (is_element(child, catalog_tag::node))
            folder_load(child, parent, display_entry);
        else if (is_element(child, catalog_tag::group) || is_element(child, catalog_tag::position))
            children_load(child, parent, display_entry);
        else if (is_element(child, catalog_tag::link))
            link_load(child, parent, display_entry);
    }
}

void CatalogLoad::folder_load(xmlNodePtr node, QStandardItem *parent, xmlNodePtr display_entry)
{
    bool named = false;
    QString name = xml_attribute(node, catalog_key::name, &named);
    if (!named) {
        report(QStringLiteral("catalog_load"),
               tr("Dossier sans nom ignoré dans '%1'").arg(parent->text()));
        return;
    }
    if (is_marker(name))
        return;
    const QString description = xml_attribute(node, catalog_key::comment);
    // The writer appends the description to the name only when there is one.
    const QString suffix = QLatin1String(folder_description_separator) + description;
    if (!description.isEmpty() && name.endsWith(suffix))
        name.chop(suffix.size());

    xmlNodePtr entry = m_matcher.find_entry(display_entry, catalog_tag::node, name);
    QString icon_path;
    if (entry) {
        const QString icon_text = DisplayMatcher::icon_text(entry);
        icon_path = m_matcher.resolve_icon(icon_text);
        if (!icon_text.isEmpty())
            tarvelo->icon_list.append(icon_path);
    }
    const CatalogRow row = creation->folder_line(name, description, icon_path);
    if (row.size() != col_cat_count) {
        log(QStringLiteral("folder_load"), QStringLiteral("no row : ") + name);
        return;
    }
    if (entry) {
        const QString guid = guid_of(row.first());
        if (DisplayMatcher::expanded(entry))
            expanded_list.append(guid);
        if (DisplayMatcher::selected(entry))
            selected_list.append(guid);
    }
    catalog_load(node, row.first(), entry ? entry : display_entry);
    append(parent, row, QStringLiteral("catalog_load"));
}

void CatalogLoad::link_load(xmlNodePtr link, QStandardItem *parent, xmlNodePtr display_entry)
{
    bool named = false;
    const QString name = xml_attribute(link, catalog_key::name, &named);
    if (!named) {
        report(QStringLiteral("catalog_load"),
               tr("Lien sans nom ignoré dans '%1'").arg(parent->text()));
        return;
    }
    if (!m_link_index)
        m_link_index = std::make_unique<CatalogLinkIndex>(m_document.root(), m_code_number);
    link_list->append(name);
    material_with_link_list->append(parent->text().toUpper());
    const CatalogRow row = creation->link_line(name, m_link_index->link_description(name));
    if (row.size() != col_cat_count || !append(parent, row, QStringLiteral("catalog_load")))
        return;
    display_parameters_check(row.first(), catalog_tag::link, display_entry, false);
}

void CatalogLoad::children_load(xmlNodePtr element, QStandardItem *parent, xmlNodePtr display_entry,
                                bool with_display)
{
    const bool material = is_element(element, catalog_tag::group);
    xmlNodePtr definition =
        first_child(element, material ? catalog_tag::group_def : catalog_tag::position_def);
    const QString parent_name = parent->text();
    QString name;
    QString description;
    ElementAttributes attributes;
    if (!attributes_load(element, definition, parent_name, name, description, attributes))
        return;
    if (name.isEmpty()) {
        report(QStringLiteral("children_load"),
               tr("Élément sans nom ignoré dans '%1'").arg(parent_name));
        return;
    }

    CatalogRow row;
    bool renamed = false;
    if (material) {
        QString upper = name.toUpper();
        if (m_material_names_upper.contains(upper)) {
            const QString new_name = find_new_title(name, *material_upper_list);
            errors_list.append(m_duplicate_text + QStringLiteral(" '") + parent_name +
                               QStringLiteral("' : '") + name + QStringLiteral("' -->  ") +
                               new_name);
            name = new_name;
            upper = name.toUpper();
            renamed = true;
        }
        row = creation->material_line(name, description, m_used_by_links.value(name, 0));
        material_list->append(name);
        material_upper_list->append(upper);
        m_material_names_upper.insert(upper);
    } else {
        row = creation->component_line(name, description);
    }
    if (row.size() != col_cat_count) {
        log(QStringLiteral("children_load"), QStringLiteral("no row : ") + name);
        return;
    }
    if (renamed) {
        expanded_list.append(guid_of(row.first()));
        selected_list.append(guid_of(row.first()));
    }
    xmlNodePtr entry = nullptr;
    if (with_display && display_entry)
        entry = display_parameters_check(row.first(),
                                         material ? catalog_tag::group : catalog_tag::position,
                                         display_entry, material);
    attribute_rows_append(row.first(), attributes);
    if (material)
        catalog_load(element, row.first(), entry ? entry : display_entry);
    append(parent, row, QStringLiteral("children_load"));
}

bool CatalogLoad::attributes_load(xmlNodePtr element, xmlNodePtr definition,
                                  const QString &parent_name, QString &name, QString &description,
                                  ElementAttributes &attributes)
{
    name = xml_attribute(element, catalog_key::name);
    QSet<QString> seen;
    for (xmlNodePtr child = definition ? definition->children : nullptr; child;
         child = child->next) {
        if (!is_element(child, catalog_tag::attribute))
            continue;
        bool has_id = false;
        const QString number = xml_attribute(child, catalog_key::id, &has_id);
        if (!has_id) {
            report(QStringLiteral("children_load"),
                   tr("Attribut sans numéro : '%1' ignoré dans '%2'").arg(name, parent_name));
            return false;
        }
        if (seen.contains(number)) {
            log(QStringLiteral("children_load"),
                QStringLiteral("repeated attribute : ") + number + QStringLiteral(" : ") + name);
            continue;
        }
        seen.insert(number);
        const QString value = xml_attribute(child, catalog_key::value);

        const AttributeDatasPtr datas = tarvelo->attributes_dict.value(number);
        if (!datas || datas->unknown) {
            // Numbers the host does not define are kept (and written back) as they are.
            if (!datas) {
                if (!is_ascii_digits(number)) {
                    report(
                        QStringLiteral("children_load"),
                        tr("Attribut '%1' ignoré dans '%2' : numéro non valide").arg(number, name));
                    continue;
                }
                unknown_attribute_add(number);
            }
            attributes.add(number, value);
            continue;
        }
        if (!m_code_number.isEmpty() && number == m_code_number) {
            name = value;
        } else if (number == description_number) {
            description = value;
        } else if (number == unit_number) {
            attributes.add(number, TarveloDatas::convert_unit(value));
        } else if (number == texture_number) {
            tarvelo->surface_all_list.append(value);
            if (!tarvelo->surface_list.contains(value))
                tarvelo->surface_list.append(value);
            attributes.add(number, value);
        } else if (number == QLatin1String("232")) {
            attributes.add(number, TarveloDatas::translate_val_232(value, m_region));
        } else if (number == QLatin1String("233")) {
            attributes.add(number, TarveloDatas::translate_val_233(value, m_region));
        } else if (number == QLatin1String("235")) {
            attributes.add(number, TarveloDatas::translate_val_235(value, m_region));
        } else if (formula_attributes_set.contains(number)) {
            QString formula = m_version_2022 ? value : formula_update(value);
            if (m_region == app_text.language() && tarvelo->formulas)
                formula = tarvelo->formulas->formula_replace_all_name(formula);
            attributes.add(number, formula);
        } else if (in_range(number, 1999, 12000) &&
                   code_attr_formula_list.contains(datas->option)) {
            // The file holds "1": the formula is the attribute's own.
            attributes.add(number, m_version_2022 ? datas->value : formula_update(datas->value));
        } else {
            attributes.add(number, value);
        }
    }
    if (seen.isEmpty()) {
        report(QStringLiteral("children_load"),
               tr("Élément sans attributs ignoré : '%1' dans '%2'").arg(name, parent_name));
        return false;
    }
    return true;
}

xmlNodePtr CatalogLoad::display_parameters_check(const QStandardItem *element, const char *tag,
                                                 xmlNodePtr display_entry, bool with_expanded)
{
    xmlNodePtr entry = m_matcher.find_entry(display_entry, tag, element->text());
    if (!entry)
        return nullptr;
    if (with_expanded && DisplayMatcher::expanded(entry))
        expanded_list.append(guid_of(element));
    if (DisplayMatcher::selected(entry))
        selected_list.append(guid_of(element));
    return entry;
}

void CatalogLoad::attribute_rows_append(QStandardItem *element, const ElementAttributes &attributes)
{
    QStandardItemModel *filling_list = tarvelo->model_none;
    const QString type = attributes.filling_type();
    if (type == QLatin1String("1"))
        filling_list = tarvelo->model_haching;
    else if (type == QLatin1String("2"))
        filling_list = tarvelo->model_pattern;
    else if (type == QLatin1String("3"))
        filling_list = tarvelo->model_color;
    else if (type == QLatin1String("5"))
        filling_list = tarvelo->model_style;

    for (const ElementAttributes::Row &attribute : attributes.rows()) {
        const CatalogRow row =
            creation->attribute_line(attribute.value, attribute.number,
                                     attribute.number == filling_number ? filling_list : nullptr);
        if (row.size() != col_cat_count) {
            log(QStringLiteral("attribute_rows_append"),
                QStringLiteral("no row : ") + attribute.number);
            continue;
        }
        append(element, row, QStringLiteral("children_load"));
    }
}

void CatalogLoad::links_load(xmlNodePtr links)
{
    if (tarvelo->version_tarvelo_current.contains(version_2022))
        show_user_message(tr("Ce catalogue utilise des liens et ne sont pas compatible avec "
                             "Tarvelo 2022") +
                              QLatin1Char('\n') +
                              tr("Tarvelo 2022 refusera d'ouvrir ce catalogue."),
                          error_icon);
    if (m_orphan_folder.isEmpty())
        m_orphan_folder = creation->folder_line(tr("Lien"));
    if (!m_link_index)
        m_link_index = std::make_unique<CatalogLinkIndex>(m_document.root(), m_code_number);

    for (xmlNodePtr definition = links->children; definition; definition = definition->next) {
        if (!is_element(definition, catalog_tag::link_def))
            continue;
        bool named = false;
        const QString name = xml_attribute(definition, catalog_key::name, &named);
        if (!named || material_with_link_list->contains(name.toUpper()))
            continue;
        const int count = m_link_index->link_count(name);
        m_used_by_links.insert(name, count);
        if (m_link_index->has_material(name) || m_orphan_folder.size() != col_cat_count)
            continue;
        // A material the file lacks is made again from the copies of its components.
        const CatalogRow material = creation->material_line(name, QString(), count);
        if (material.size() != col_cat_count)
            continue;
        for (xmlNodePtr child = definition->children; child; child = child->next) {
            if (is_element(child, catalog_tag::position))
                children_load(child, material.first(), nullptr, false);
        }
        if (append(m_orphan_folder.first(), material, QStringLiteral("links_load")))
            m_orphans = true;
    }
}

void CatalogLoad::link_verification()
{
    LinkLoops loops(cat_model->root(), *link_list, *material_with_link_list);
    for (const QString &loop : loops.link_verification())
        errors_list.append(tr("Liens : Boucle détéctée") + QStringLiteral(" : ") + loop);
}

QString CatalogLoad::formula_update(const QString &formula) const
{
    static const QRegularExpression old_names(formula_piece_pattern);
    if (!formula.contains(QLatin1String("MT_")) && !formula.contains(QLatin1String("VOB_")))
        return formula;
    QString updated;
    int last = 0;
    QRegularExpressionMatchIterator matches = old_names.globalMatch(formula);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        updated += formula.midRef(last, match.capturedStart() - last);
        updated += formula_piece_replacement(match.captured());
        last = match.capturedEnd();
    }
    updated += formula.midRef(last);
    return updated;
}

void CatalogLoad::unknown_attribute_add(const QString &number)
{
    number_error_list.append(number);
    const QString name = m_unknown_title + QStringLiteral(" (%1)").arg(number_error_list.size());
    tarvelo->tarvelo_attribute_add(number, name, QString(), QString(), type_unknown, type_unknown,
                                   QString(), QStringLiteral("???"), in_range(number, 1999, 12000),
                                   in_range(number, 54999, 99000), std::nullopt, std::nullopt,
                                   QVariant(), QVariant(), nullptr, true);
}

bool CatalogLoad::append(QStandardItem *parent, const CatalogRow &row, const QString &function)
{
    if (insert_catalog_row(parent, -1, row, QStringLiteral("CatalogLoad"), function))
        return true;
    qDeleteAll(row);
    return false;
}

void CatalogLoad::report(const QString &function, const QString &detail)
{
    errors_list.append(function + QStringLiteral(" -- ") + detail);
    log(function, detail);
}

void CatalogLoad::log(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("catalog_manage"), QStringLiteral("CatalogLoad"), function, detail});
}
