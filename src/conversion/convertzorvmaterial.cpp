/*
 * Turns a database table into a catalog model of folders, materials, components and links. Records
 * first become ZorvArticleMaterial nodes joined by parent identifier; analyse_children() then
 * restructures them, and zorv_load_hierarchy() makes the rows from the result. Last come the
 * checks: verification() reports misplaced or mixed kinds, and link_verification() removes links
 * to absent materials and reports loops. m_store owns the nodes, while cid_dict, the children
 * lists and m_building hold bare pointers into it. The order in load() matters, since each stage
 * reads what the one before left.
 */
#include "convertzorvmaterial.h"

#include "readermessages.h"
#include "readerrows.h"

#include "foundation/elementkinds.h"
#include "foundation/formats.h"
#include "foundation/logger.h"
#include "foundation/readlimits.h"

#include "document/linkloops.h"

#include "host/creation.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include <QCoreApplication>
#include <QPersistentModelIndex>

namespace {

// No letter gives material_code, although zorv_load_hierarchy() places such nodes: a node can have
// that kind only once analyse_children() has run.
const QHash<QString, QString> &keys_convert()
{
    static const QHash<QString, QString> keys = {
        {QStringLiteral("X"), ZorvArticleMaterial::root_code},
        {QStringLiteral("E"), folder_code},
        {QStringLiteral("T"), folder_code},
        {QStringLiteral("O"), folder_code},
        {QStringLiteral("L"), folder_code},
        {QStringLiteral("P"), component_code},
        {QStringLiteral("B"), ZorvArticleMaterial::comment_code},
        {QStringLiteral("V"), link_code}};
    return keys;
}

} // namespace

// The root node exists before any record, so a table without a root record still has a start for
// the tree. m_detached collects nodes whose parent is unknown and is not itself attached to the
// root. Nodes are held by unique_ptr, so the bare pointers kept elsewhere stay valid when m_store
// grows.
ConvertZorvMaterial::ConvertZorvMaterial(TarveloDatas *tarvelo, const QString &file_path,
                                         const QString &bdd_title, bool conversion, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent)
{
    m_store.push_back(std::make_unique<ZorvArticleMaterial>());
    root_article = m_store.back().get();
    root_article->type_ele = ZorvArticleMaterial::root_code;
    m_store.push_back(std::make_unique<ZorvArticleMaterial>());
    m_detached = m_store.back().get();
    m_detached->type_ele = folder_code;
}

ConvertZorvMaterial::~ConvertZorvMaterial() = default;

bool ConvertZorvMaterial::load()
{
    start_loading();
    // Before the records, which look up their price by identifier as they are handled.
    get_all_prices();
    ZorvTable table;
    if (!table.open(file_path, DbfTable::Decoding::lenient)) {
        report(QStringLiteral("run"), table.message(), table.error());
        end_loading();
        return false;
    }
    // Sized by the records the file holds, never by the count its header claims.
    cid_dict.reserve(table.records_in_file());
    // The current size counts the two nodes made by the constructor.
    m_store.reserve(m_store.size() + std::size_t(table.records_in_file()));
    // A table cut short (a copy that failed on the way) keeps the records before the cut: the
    // tree is built from them, with the error of the first record that could not be read.
    bool read = true;
    for (int record = 0; read && record < table.record_count(); ++record) {
        read = table.read_record(record);
        if (read && !table.is_deleted())
            zorv_load_record_datas(table);
    }
    if (!read)
        report(QStringLiteral("run"), table.message(), table.error());
    errors_list.append(table.take_read_errors());
    // Must run once all records are linked and before any row is made: it settles the kinds that
    // zorv_load_hierarchy() tests.
    root_article->analyse_children(m_store, errors_list);
    // A hashed copy of the names already listed, so that testing a material's name does not walk
    // the whole list. zorv_load_hierarchy() keeps both in step.
    m_upper_names = QSet<QString>(material_upper_list->cbegin(), material_upper_list->cend());
    zorv_load_hierarchy(root_article, cat_model->root());
    // Its result is not used: mixed or misplaced rows are reported, but the tree is kept.
    verification(cat_model->root());
    // Only now are all materials listed; checked earlier, a link to a material placed further down
    // would pass for an orphan.
    if (!link_list->isEmpty())
        link_verification();
    end_loading();
    // False for a table cut short, even though the tree of its readable records has been built.
    return read;
}

void ConvertZorvMaterial::get_all_prices()
{
    prices_dict = ZorvTable::read_prices(file_path, errors_list, DbfTable::Decoding::lenient);
}

void ConvertZorvMaterial::zorv_load_record_datas(const ZorvTable &table)
{
    const QString function = QStringLiteral("zorv_load_record_datas");
    const ZorvTable::Head head = table.head(keys_convert());
    if (!head.refusal.isEmpty())
        return report(function, head.refusal);
    const QString &kind = head.kind;
    if (kind.isEmpty())
        return;
    const QString &cid_index = head.cid;
    if (kind == ZorvArticleMaterial::root_code) {
        // The root record fills the node made by the constructor instead of adding one, and its
        // entry in cid_dict lets later records find it as their parent.
        root_article->cid_index = cid_index;
        cid_dict.insert(cid_index, root_article);
        return;
    }
    const QVariant pid = table.value(ZorvTable::VWPID);
    if (!ZorvTable::is_text(pid))
        return report(function, table.field_refusal(ZorvTable::VWPID));
    // An empty parent identifier means the root.
    const QString pid_index = pid.toString().isEmpty() ? root_article->cid_index : pid.toString();
    // Refused here because the root counts as a folder, and components are placed only in
    // materials.
    if (kind == component_code && pid_index == root_article->cid_index)
        return report(function,
                      tr("Enregistrement %1 : le composant %2 est placé à la racine de la base, "
                         "où seuls des dossiers peuvent se trouver ; il est ignoré.")
                          .arg(table.record_index() + 1)
                          .arg(cid_index));
    // Only parents already read are found, so a record that comes before its parent hangs from
    // m_detached.
    ZorvArticleMaterial *parent = cid_dict.value(pid_index, m_detached);
    const QVariant srt = table.value(ZorvTable::VWSRT);
    if (!ZorvTable::is_whole(srt))
        return report(function, table.field_refusal(ZorvTable::VWSRT, true));
    // Set aside before any node is made: its identifier stays out of cid_dict, and its children go
    // to m_detached unless another record bears the same identifier.
    if (srt.toLongLong() == -1)
        return report(function, table.set_aside());
    const QVariant code_text = table.value(ZorvTable::VWCTX);
    const QVariant number = table.value(ZorvTable::VWPNR);
    // The name is the first non-empty text among VWCTX, VWPNR and VWKTX. With an empty VWCTX and
    // "A12" in VWPNR it is "A12"; a value that is not text in the first two is passed over, while
    // in VWKTX it refuses the record.
    QString name;
    if (ZorvTable::is_text(code_text) && !code_text.toString().isEmpty())
        name = code_text.toString();
    else if (ZorvTable::is_text(number))
        name = number.toString();
    const QVariant desc = table.value(ZorvTable::VWKTX);
    if (!ZorvTable::is_text(desc))
        return report(function, table.field_refusal(ZorvTable::VWKTX));
    if (name.isEmpty())
        name = desc.toString();
    const QVariant full_text = table.value(ZorvTable::VWLTX);
    if (!ZorvTable::is_text(full_text))
        return report(function, table.field_refusal(ZorvTable::VWLTX));

    // An identifier met again reuses its node: kind, parent identifier, sort index, code and
    // description stay those of the first record, while the values below are replaced. The node is
    // also appended to the new record's parent, so it can stand in two children lists.
    ZorvArticleMaterial *node = cid_dict.value(cid_index);
    if (!node) {
        m_store.push_back(std::make_unique<ZorvArticleMaterial>());
        node = m_store.back().get();
        node->type_ele = kind;
        node->cid_index = cid_index;
        // The parent's own text: one string less kept per record.
        node->pid_index = parent != m_detached ? parent->cid_index : pid_index;
        node->srt_index = srt.toLongLong();
        node->code = name;
        node->desc = desc.toString();
    }
    node->full_text = full_text.toString();
    const QVariant trade = table.value(ZorvTable::VWGEW);
    if (ZorvTable::is_text(trade))
        node->trade_value = m_records.shared_text(trade.toString());
    const QVariant unit = table.value(ZorvTable::VWDIM);
    node->unit_value =
        ZorvTable::is_text(unit) ? m_records.shared_text(unit.toString()) : QString();
    node->price = prices_dict.value(cid_index);
    // Stays empty without a text block or formula services, which clears the four formula fields
    // below.
    DatabaseFormulas parts;
    const QVariant block = table.value(ZorvTable::VWATR);
    if (ZorvTable::is_text(block) && tarvelo && tarvelo->formulas)
        parts = m_records.formula_block(block.toString(), *tarvelo->formulas);
    node->formula = parts.formula;
    node->materiaux_dyn = parts.material;
    node->formula_obj = parts.filter;
    node->quantity = parts.quantity;
    // From here on, later records can name this one as their parent. Siblings are appended in the
    // table's order.
    cid_dict.insert(cid_index, node);
    parent->children_article_list.append(node);
}

// The model's root counts as a folder, so the placing tests need no special case for the top
// level. An item that is no catalog cell gives an empty kind, which matches none of them.
QString ConvertZorvMaterial::kind_of(const QStandardItem *item) const
{
    if (item == cat_model->root())
        return folder_code;
    const CatalogItem *cell = CatalogItem::from(item);
    return cell ? cell->kind_code() : QString();
}

void ConvertZorvMaterial::zorv_load_hierarchy(const ZorvArticleMaterial *node,
                                              QStandardItem *parent_item)
{
    const QString function = QStringLiteral("zorv_load_hierarchy");
    const QString parent_kind = kind_of(parent_item);
    // Holds the nodes from the root down to this one. The size is therefore the depth plus one: 1
    // for the root, 2 for a folder under it. Each way out must remove the node, or it would be
    // skipped when met again elsewhere.
    m_building.insert(node);
    // The restructuring may add a level or two below the deepest records.
    if (m_building.size() > tree_depth_limit && !node->children_article_list.isEmpty()) {
        // The node's own row is still placed by the caller; only its children are left out.
        report(function, reader_too_deep(node->code));
        m_building.remove(node);
        return;
    }
    for (ZorvArticleMaterial *child : node->children_article_list) {
        if (m_building.contains(child))
            continue; // taken out, with its line, by the restructuring
        const QString &kind = child->type_ele;
        if (kind == folder_code && parent_kind == folder_code) {
            const CatalogRow row =
                creation->folder_line(child->code, child->desc, QString(), false);
            // Filled before it is placed: while the folder is outside the model, the rows below it
            // cause no model signals. kind_of() reads the cell itself, so it works there too.
            zorv_load_hierarchy(child, row.value(0));
            append(parent_item, row, function);
        } else if (kind == material_code && parent_kind == folder_code) {
            // Material names must differ whatever their case, also from those listed before this
            // load. After "Mur", a material "MUR" is found in m_upper_names and gets a new title;
            // one without a name gets a title made from "No code".
            if (child->code.isEmpty())
                child->code = find_new_title_upper(QStringLiteral("No code"), m_upper_names);
            else if (m_upper_names.contains(child->code.toUpper()))
                child->code = find_new_title_upper(child->code, m_upper_names);
            // Taken after the renaming, so the lists and the set record the name that is shown.
            // They must be filled together: link_verification() looks links up in material_list.
            const QString upper = child->code.toUpper();
            material_list->append(child->code);
            material_upper_list->append(upper);
            m_upper_names.insert(upper);
            const CatalogRow row = creation->material_line(child->code, child->desc, 0, false);
            attributes_add(row.value(0), child);
            zorv_load_hierarchy(child, row.value(0));
            append(parent_item, row, function);
        } else if (kind == component_code && parent_kind == material_code) {
            // Placed before its attribute rows while the material is out of the model: each
            // cell is then placed once, without Qt walking the row's cells again.
            const CatalogRow row = creation->component_line(child->code, child->desc, false);
            // A refused row has been deleted by append(), so its first cell must not be used
            // afterwards.
            if (append(parent_item, row, function))
                attributes_add(row.value(0), child);
        } else if (kind == link_code && parent_kind == material_code) {
            const CatalogRow row = creation->link_line(child->code, child->desc, false);
            // This list and material_with_link_list each gain one entry per link, so the same
            // position in both gives a link and the material holding it. LinkLoops receives the
            // two together.
            link_list->append(child->code);
            append(parent_item, row, function);
            material_with_link_list->append(parent_item->text().toUpper());
        } else {
            // Any other pairing, such as a component straight in a folder, is reported and left
            // out with all that lies below it.
            report(function,
                   parent_item == cat_model->root()
                       ? reader_misplaced_at_top(child->code)
                       : reader_misplaced(child->code, parent_item->text()),
                   kind + QStringLiteral(" in a ") + parent_kind);
        }
    }
    m_building.remove(node);
}

// Used for materials and components: both get the first four values when not empty, and only
// components go on to the formula rows. Links get no attributes.
void ConvertZorvMaterial::attributes_add(QStandardItem *value_item, const ZorvArticleMaterial *node)
{
    static const QString function = QStringLiteral("attributes_add");
    // Made once: this runs for every row of a big database.
    static const QString numbers[] = {
        QStringLiteral("202"), QStringLiteral("203"), QStringLiteral("208"), QStringLiteral("209"),
        QStringLiteral("76"),  QStringLiteral("96"),  QStringLiteral("215"), QStringLiteral("267")};
    const auto add = [&](const QString &number, const QString &value) {
        append(value_item, creation->attribute_line(value, number), function);
    };
    const std::pair<const QString *, const QString *> rows[] = {{&numbers[0], &node->unit_value},
                                                                {&numbers[1], &node->price},
                                                                {&numbers[2], &node->full_text},
                                                                {&numbers[3], &node->trade_value}};
    for (const auto &[number, value] : rows) {
        if (!value->isEmpty())
            add(*number, *value);
    }
    if (node->type_ele != component_code)
        return;
    const std::pair<const QString *, const QString *> formula_rows[] = {
        {&numbers[4], &node->formula_obj},
        {&numbers[5], &node->materiaux_dyn},
        {&numbers[6], &node->quantity}};
    for (const auto &[number, value] : formula_rows) {
        if (!value->isEmpty())
            add(*number, *value);
    }
    // Added even when empty, unlike the rows above.
    add(numbers[7], node->formula);
}

// Checks that the elements of one parent are all of one kind and that this kind suits the parent,
// then goes down. The first element sets the expected kind: with the rows folder, folder,
// material, the third is reported and the result is false. Attribute rows are passed over.
bool ConvertZorvMaterial::verification(QStandardItem *item)
{
    const QString function = QStringLiteral("verification");
    const QString parent_kind = kind_of(item);
    bool valid = true;
    QString expected;
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem *child = item->child(row, 0);
        if (!CatalogItem::is_element(child))
            continue;
        QString kind = kind_of(child);
        // Links stand among components in a material, so both count as one kind here.
        if (kind == link_code)
            kind = component_code;
        if (expected.isEmpty()) {
            expected = kind;
            // Components need a material above them; folders and materials need a folder, which
            // the root counts as. Tested on the first element only, so a misplaced group gives one
            // message rather than one per row.
            const QString needed = kind == component_code ? material_code : folder_code;
            if (parent_kind != needed) {
                const QString word = kind == folder_code     ? QStringLiteral("folder")
                                     : kind == material_code ? QStringLiteral("material")
                                                             : QStringLiteral("component");
                report(function,
                       item == cat_model->root() ? reader_misplaced_at_top(child->text())
                                                 : reader_misplaced(child->text(), item->text()),
                       QStringLiteral("error ") + word + QStringLiteral(" == ") + parent_kind +
                           QLatin1Char('/') + kind);
                valid = false;
            }
        } else if (kind != expected) {
            report(function,
                   tr("« %1 » mêle des éléments de types différents, dont « %2 » : le catalogue "
                      "devra être corrigé avant d'être utilisé.")
                       .arg(item->text(), child->text()),
                   kind + QStringLiteral(" among ") + expected + QStringLiteral(" rows"));
            valid = false;
        }
        // Components and links are given attribute rows only: nothing below them to check.
        if (kind != component_code)
            valid = verification(child) && valid;
    }
    return valid;
}

void ConvertZorvMaterial::link_verification()
{
    // Each name is kept once, in order of first use, since link_delete_orphan() handles the links
    // of that name together.
    QStringList names;
    for (const QString &name : qAsConst(*link_list)) {
        if (!names.contains(name))
            names.append(name);
    }
    for (const QString &name : qAsConst(names)) {
        // Compared with exact case, unlike the upper-case test that keeps material names apart.
        if (!material_list->contains(name))
            link_delete_orphan(name);
    }
    // Made after the orphan links are removed, so the loops are sought in the tree as it will
    // stay.
    LinkLoops loops(cat_model->root(), *link_list, *material_with_link_list);
    for (const QString &loop : loops.link_verification())
        errors_list.append(
            QCoreApplication::translate("CatalogLoad", "Liens : Boucle détéctée : %1").arg(loop));
}

void ConvertZorvMaterial::link_delete_orphan(const QString &name)
{
    const QModelIndexList hits = cat_model->match(cat_model->index(0, 0), Qt::DisplayRole, name, -1,
                                                  Qt::MatchExactly | Qt::MatchRecursive);
    // Persistent indexes follow the rows as others are removed: with links in rows 2 and 5 of one
    // material, removing row 2 moves the second to row 4, and its index moves with it. Plain
    // indexes would then point at the wrong row.
    QList<QPersistentModelIndex> links;
    for (const QModelIndex &hit : hits) {
        if (!CatalogItem::is_kind(cat_model->itemFromIndex(hit), ItemKind::link))
            break;
        links.append(QPersistentModelIndex(hit));
    }
    for (const QPersistentModelIndex &link : qAsConst(links)) {
        if (!link.isValid())
            continue;
        // Read before the removal, after which the index no longer gives the link or its material.
        const QString holder = link.parent().data(Qt::DisplayRole).toString();
        report(QStringLiteral("link_delete_orphan"),
               tr("Le lien « %1 » de « %2 » est retiré : la base ne contient aucun ouvrage de ce "
                  "nom.")
                   .arg(link.data(Qt::DisplayRole).toString(), holder));
        cat_model->removeRow(link.row(), link.parent());
    }
}

// Takes charge of the row's cells: once inserted they belong to the parent, and if there is no
// parent or the insertion fails they are deleted here, with any rows already placed below them.
// After a false result the caller must not touch the row.
bool ConvertZorvMaterial::append(QStandardItem *parent, const CatalogRow &row,
                                 const QString &function)
{
    if (parent &&
        insert_catalog_row(parent, -1, row, QStringLiteral("ConvertZorvMaterial"), function))
        return true;
    qDeleteAll(row);
    return false;
}

void ConvertZorvMaterial::report(const QString &function, const QString &message,
                                 const QString &detail)
{
    report_reader_error(errors_list, QStringLiteral("ConvertZorvMaterial"), function, message,
                        detail);
}
