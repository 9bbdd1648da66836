/*
 * Turns a tree selection into calls on the panel's loader, in the order the rows must appear. The
 * kind of the first element picks the path: folder and link have short ones, while a material or
 * component has its children scanned into records, ordered by PanelOrder::plan and built one entry
 * at a time. The records live only during that pass, keyed by attribute number, so the plan can
 * refer to a row by its number alone. The returned Outcome tells the caller what may run
 * afterwards. Stocking reuses the same path with a flag set on the loader.
 */
#include "panelfiller.h"

#include "attributesdetailloader.h"
#include "panelorder.h"

#include "document/materialregistry.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"

#include <QHash>
#include <QSet>
#include <QStandardItemModel>

namespace {

const QString description_number = QStringLiteral("207");
const QString attribute_set_number = QStringLiteral("18358");

// The element row's own description cell; null for an element outside a tree.
QStandardItem *description_cell(const QStandardItem *element)
{
    QStandardItem *parent = catalog_parent(element);
    return parent != nullptr ? parent->child(element->row(), col_cat_desc) : nullptr;
}

} // namespace

PanelFiller::PanelFiller(AttributesDetailLoader *loader) : m_loader(loader) {}

void PanelFiller::log(const QString &function, const QString &detail) const
{
    // What a stock pass meets is told when the element is shown.
    if (m_loader->stocking())
        return;
    logger.print({QStringLiteral("attributes"), QStringLiteral("PanelFiller"), function, detail});
}

PanelFiller::Outcome PanelFiller::fill(const QList<QStandardItem *> &selection)
{
    // Nothing to show is no failure: an empty selection, or one whose first item is no catalog
    // element, still lets the command rules run.
    if (selection.isEmpty() || !CatalogItem::is_element(selection.first()))
        return Outcome::rules;
    QStandardItem *first = selection.first();
    const ItemKind kind = CatalogItem::from(first)->kind();
    // Several elements get no attribute rows. Folders share one name row that receives the whole
    // selection; other kinds add nothing. The first element's kind stands for all of them, hence
    // the rule that a selection holds one kind.
    if (selection.size() > 1) {
        if (kind == ItemKind::folder)
            m_loader->add_name(first, selection);
        return Outcome::rules;
    }
    switch (kind) {
    case ItemKind::folder:
        return fill_folder(first);
    case ItemKind::link:
        return fill_link(first);
    case ItemKind::material:
    case ItemKind::component:
        return fill_element(first);
    default:
        return Outcome::rules;
    }
}

void PanelFiller::stock(QStandardItem *element)
{
    if (!CatalogItem::is_kind(element, ItemKind::material) &&
        !CatalogItem::is_kind(element, ItemKind::component))
        return;
    // The flag must surround the whole pass: it silences log() and keeps attribute_load_list from
    // opening the dialog for 18358. Clearing it here, after the call, covers every early return of
    // fill_element; left set, the next real fill would stay silent and skip that dialog.
    m_loader->set_stocking(true);
    fill_element(element);
    m_loader->set_stocking(false);
}

PanelFiller::Outcome PanelFiller::fill_folder(QStandardItem *folder)
{
    // The name row is added before the definition is looked up, so a folder keeps it even when 207
    // has no definition and the outcome is stopped.
    m_loader->add_name(folder);
    const TarveloDatas *tarvelo = m_loader->context().tarvelo;
    const AttributeDatasPtr definition =
        tarvelo != nullptr ? tarvelo->attributes_dict.value(description_number) : nullptr;
    if (!definition) {
        log(QStringLiteral("fill_folder"), QStringLiteral("no definition of 207"));
        return Outcome::stopped;
    }
    // The description row comes first under a folder; a malformed folder shows none rather
    // than another row's cell.
    QStandardItem *description = folder->child(0, col_cat_value);
    if (!CatalogItem::is_kind(description, ItemKind::attribute)) {
        log(QStringLiteral("fill_folder"), QStringLiteral("no description row"));
        return Outcome::rules;
    }
    m_loader->add_lineedit_str(folder->index(), description, description_cell(folder), definition,
                               false);
    return Outcome::rules;
}

PanelFiller::Outcome PanelFiller::fill_link(QStandardItem *link)
{
    // The preview is a throwaway model, separate from the catalog, so building it leaves the tree
    // untouched. Its first row repeats the link's own name and description in bold; the structure
    // of the linked material is then hung below that first cell.
    auto *preview = new QStandardItemModel(0, 2);
    preview->setHorizontalHeaderLabels({tr("Code"), tr("Description")});
    auto *target = new QStandardItem(get_icon(material_icon), link->text());
    target->setData(material_code, type_role);
    QFont bold = target->font();
    bold.setBold(true);
    target->setFont(bold);
    target->setEnabled(false);
    const QStandardItem *link_description = description_cell(link);
    auto *description =
        new QStandardItem(link_description != nullptr ? link_description->text() : QString());
    description->setFont(bold);
    description->setEnabled(false);
    preview->appendRow(QList<QStandardItem *>{target, description});
    // The hook takes precedence when set. Otherwise a registry made for this call searches the
    // link's own tree, or gets a null root when the link belongs to no model.
    if (link_structure) {
        link_structure(link->text(), target);
    } else {
        QSet<QString> visited;
        MaterialRegistry(link->model() != nullptr ? link->model()->invisibleRootItem() : nullptr)
            .link_get_structure(link->text(), target, visited);
    }
    // A link at the top level has no parent item, so an invalid index together with the link's row
    // designates it.
    const QStandardItem *parent = catalog_parent(link);
    const QModelIndex parent_index = parent != nullptr ? parent->index() : QModelIndex();
    // A false result leaves the preview with this method, which deletes it along with the items it
    // owns. On true it must not be touched here any more.
    if (!m_loader->add_lien(parent_index, link->row(), preview))
        delete preview;
    return Outcome::rules;
}

PanelFiller::Outcome PanelFiller::fill_element(QStandardItem *element)
{
    const bool is_material = CatalogItem::is_kind(element, ItemKind::material);
    TarveloDatas *tarvelo = m_loader->context().tarvelo;
    if (tarvelo == nullptr)
        return Outcome::stopped;
    // The code row needs the definition of the attribute currently chosen as code. Without it
    // nothing has been added yet, and the element stops with an empty panel.
    const AttributeDatasPtr code_definition =
        tarvelo->attributes_dict.value(attribut_default_obj.current);
    if (!code_definition) {
        log(QStringLiteral("fill_element"),
            QStringLiteral("no definition of the code attribute ") + attribut_default_obj.current);
        return Outcome::stopped;
    }
    // Both hooks are asked for a material only. A component, or a hook left empty, gives no
    // forbidden names and counts as not linked.
    const QStringList forbidden =
        is_material && forbidden_names ? forbidden_names() : QStringList();
    const bool linked = is_material && material_linked && material_linked(element->text());
    m_loader->add_code(element, forbidden, code_definition, linked);

    // The attribute rows come first among the children; each number shows once.
    QList<PanelAttributeRow> rows;
    QHash<QString, PanelRecord> records;
    for (int row = 0; row < element->rowCount(); ++row) {
        QStandardItem *value = element->child(row, col_cat_value);
        QStandardItem *index = element->child(row, col_cat_index);
        const QStandardItem *number_cell = element->child(row, col_cat_number);
        // A row whose number or index cell is no Info cell is skipped and the scan goes on,
        // whereas a well-formed row whose value is no Attribute cell ends it, since no attribute
        // row follows.
        if (!CatalogItem::is_kind(number_cell, ItemKind::info) ||
            !CatalogItem::is_kind(index, ItemKind::info))
            continue;
        if (!CatalogItem::is_kind(value, ItemKind::attribute))
            break;
        // The first row with a number wins. With 207, 335, 335 as children, the second 335 is
        // passed over and its cells get no editor.
        const QString number = number_cell->text();
        if (records.contains(number))
            continue;
        const AttributeDatasPtr definition = tarvelo->attributes_dict.value(number);
        if (!definition) {
            log(QStringLiteral("fill_element"), QStringLiteral("no definition of ") + number);
            continue;
        }
        // Both containers are filled together, so each number the plan returns has a record. The
        // record keeps the cells for the editors, the row entry only what ordering needs.
        records.insert(number, {number, definition->name, row, definition, value, index});
        rows.append({number, definition->name, row});
    }

    // Without the hook the default state applies: ascending by number, no custom order.
    const OrderState state =
        m_loader->context().order_state ? m_loader->context().order_state() : OrderState();
    const PanelPlan plan = PanelOrder::plan(rows, state);
    // The title row depends on the description: an element without a usable 207 row shows its
    // attributes with no title above them.
    if (plan.description_row >= 0) {
        const PanelRecord &description = records[description_number];
        m_loader->add_lineedit_str(element->index(), description.qs_val, description_cell(element),
                                   description.attribute_obj, is_material);
        m_loader->add_title(tr("Attributs additionnels"));
    }
    // An element with only a description ends here with rules, not filled, so the formula editor
    // stays as it is.
    if (plan.entries.isEmpty())
        return Outcome::rules;
    for (const PanelEntry &entry : plan.entries) {
        switch (entry.group) {
        case PanelGroup::layer:
            m_loader->add_layer(element, entry.members);
            break;
        case PanelGroup::filling:
            m_loader->add_filling(element, entry.members);
            break;
        case PanelGroup::room:
            m_loader->add_room(element, entry.members);
            break;
        case PanelGroup::none:
            // A plain entry carries the number under which the scan stored its record, so this
            // lookup finds an existing one. Group entries bring their own member rows instead. The
            // returned bool is ignored: one row that fails does not stop the following ones.
            attribute_load_list(records[entry.number], element);
            break;
        }
    }
    return Outcome::filled;
}

bool PanelFiller::attribute_load_list(const PanelRecord &record, QStandardItem *element)
{
    if (record.attribute_index < 0 || !record.attribute_obj || record.qs_val == nullptr ||
        record.qs_index == nullptr) {
        log(QStringLiteral("attribute_load_list"),
            QStringLiteral("malformed record : ") + record.attrib_number);
        return false;
    }
    AttributeDatasPtr definition = record.attribute_obj;
    TarveloDatas *tarvelo = m_loader->context().tarvelo;
    // Pending sets are settled before the editor is built, because the answer may change the
    // definition it is built from.
    if (record.attrib_number == attribute_set_number && tarvelo != nullptr &&
        !tarvelo->tarvelo_18358_dict.isEmpty() && !m_loader->stocking()) {
        if (attribute_set_choice)
            attribute_set_choice();
        // Asked once: a dialog that gave no answer drops the pending sets as well.
        if (!tarvelo->tarvelo_18358_dict.isEmpty())
            tarvelo->tarvelo_18358_choise_end(QString(), QStringList());
        // The dictionary is read again since the definition taken during the scan may have been
        // replaced. If the number is gone from it, the earlier definition is kept.
        if (const AttributeDatasPtr updated = tarvelo->attributes_dict.value(record.attrib_number))
            definition = updated;
    }

    // Take this reference only after the definition is final: it points into the object that the
    // local shared pointer keeps alive.
    const QString &option = definition->option;
    // The order of the tests matters, as several match on a part of the option text. Unknown comes
    // first, so it wins over whatever else the option contains, and 335 gets its surface editor by
    // number before its option is looked at.
    if (option.contains(type_unknown))
        return m_loader->add_unknown(definition, record.qs_val->text());
    if (record.attrib_number == QLatin1String("335"))
        return m_loader->add_surface(record.qs_val, definition);
    if (option.contains(QLatin1String("Formule")))
        return m_loader->add_formula(record.qs_val, definition);
    if (option.contains(QLatin1String("ComboBox")))
        return m_loader->add_combobox(record.qs_val, record.qs_index, definition);
    if (option == code_attr_chk)
        return m_loader->ajouter_checkbox(record.qs_val, definition);
    if (definition->holds_date())
        return m_loader->add_date(record.qs_val, definition);
    // The text editors below need to know whether the owner is a material or a component, so
    // another owner is refused. The editors above do not use the owner and are built for it
    // regardless.
    const bool owner_edits = CatalogItem::is_kind(element, ItemKind::material) ||
                             CatalogItem::is_kind(element, ItemKind::component);
    if (!owner_edits) {
        log(QStringLiteral("attribute_load_list"), QStringLiteral("owner is no material"));
        return false;
    }
    const bool is_material = CatalogItem::is_kind(element, ItemKind::material);
    // No description cell goes with an ordinary text row; only the 207 row passes the element's
    // own. Options matching none of the tests end in the plain line editor.
    if (option == code_attr_str)
        return m_loader->add_lineedit_str(element->index(), record.qs_val, nullptr, definition,
                                          is_material);
    return m_loader->add_lineedit(record.qs_val, definition, is_material);
}
