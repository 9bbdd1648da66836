/*
 * Writes a catalog tree to two XML files: the catalog itself and a display file with the icons and
 * the expanded and selected rows. A save first walks the tree with plan_names(), which settles the
 * written names, the link targets and the number of elements; both files are then written from
 * those tables, so planning must come before either. The catalog is put in place first, and the
 * display file follows only if that succeeded. Each file is staged, its predecessor backed up if
 * backups are on, and then committed. save_display_only() runs just the planning and the display
 * part, and tell() shows the user what a save reported.
 */
#include "catalogsaver.h"

#include "catalogreadmessages.h"
#include "catalogtags.h"
#include "displayicons.h"
#include "tarvelolookup.h"

#include "foundation/attributedefault.h"
#include "foundation/backup.h"
#include "foundation/catalogxml.h"
#include "foundation/fileerrors.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/stagedfile.h"
#include "foundation/stagedgroup.h"
#include "foundation/usermessage.h"
#include "foundation/workaside.h"
#include "foundation/workpulse.h"
#include "foundation/xmlcharacters.h"
#include "foundation/xmlstreamwriter.h"
#include "foundation/xmltools.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <functional>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("catalog_manage"), QStringLiteral("CatalogSaver"), function, detail});
}

// The start tag stays open, so a caller can still add attributes before it writes any child, and
// must close the element itself.
void start_named(XmlStreamWriter &writer, const char *tag, const QString &name)
{
    writer.start_element(tag);
    writer.attribute(catalog_key::name, name);
}

// Plain code-point order (upper case before lower case, accented letters after z).
bool code_point_less(const QString &a, const QString &b)
{
    // QString's own comparison goes by UTF-16 units, where U+1F600 begins with D83D and would sort
    // before U+FF21. Comparing UCS-4 values puts it after.
    return a.toUcs4() < b.toUcs4();
}

// The element cells under a parent, in row order.
template <typename Visit> void for_each_element(const QStandardItem *parent, Visit visit)
{
    // The row number is handed over with the cell so that a visitor can reach the other columns of
    // the same row. Rows whose cell is no catalog element are passed over.
    for (int row = 0; row < parent->rowCount(); ++row) {
        const CatalogItem *cell = CatalogItem::from(parent->child(row, col_cat_value));
        if (cell && CatalogItem::is_element(cell))
            visit(cell, row);
    }
}

// The guids of the rows as a set; a whole list selected is hundreds of thousands of them.
QSet<QString> guid_set(const QStringList &guids)
{
    QSet<QString> set;
    set.reserve(int(guids.size()));
    for (const QString &guid : guids) {
        WorkPulse::beat();
        set.insert(guid);
    }
    return set;
}

// Empties a table an entry at a time, with a beat for each: the tables of a big tree take a
// while to free. (Freed on another thread, they held this one as long, in the memory
// allocator.)
template <typename Table> void empty_with_beats(Table &table)
{
    // erase() returns the next entry, so the loop has no step of its own; incrementing the erased
    // iterator would be invalid.
    for (auto entry = table.begin(); entry != table.end();) {
        WorkPulse::beat();
        entry = table.erase(entry);
    }
    table = Table();
}

// Bytes at the head of a display file within which its last-save marker stands.
constexpr int marker_head_bytes = 1024;

// The root of a new file, its start tag left open: `first` writes what comes before the
// elements of the new root (the last-save marker).
void start_root(XmlStreamWriter &writer, const XmlDocument &document,
                const std::function<void(XmlStreamWriter &)> &first)
{
    // `first` runs before the document's own children are copied, which fixes the order in the
    // file. The root is not closed here: the caller adds the tree and then ends the element.
    writer.start_element_of(document.root());
    first(writer);
    for (xmlNodePtr child = document.root() ? document.root()->children : nullptr; child;
         child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            writer.write_element(child);
    }
}

} // namespace

// The lookup behind `host` and the staged `path_file` are passed as pointers and stay the
// caller's. When `path_file` is given, it is committed together with the catalog.
CatalogSaver::CatalogSaver(const CatalogModel *model, const QStringList &expanded,
                           const QStringList &selected, const HostAttributeLookup *host,
                           const QString &catalog_path, const QString &display_path,
                           const QString &excluded, StagedFile *path_file)
    : CatalogSaver(model, expanded, selected, std::nullopt, host, catalog_path, display_path,
                   excluded, path_file)
{
}

// Here the saver builds and keeps its own lookup, or works without one when `tarvelo` is null.
CatalogSaver::CatalogSaver(const CatalogModel *model, const QStringList &expanded,
                           const QStringList &selected, TarveloDatas *tarvelo,
                           const QString &catalog_path, const QString &display_path,
                           const QString &excluded)
    : CatalogSaver(model, expanded, selected,
                   tarvelo ? std::optional<HostAttributeLookup>(tarvelo_attribute_lookup(tarvelo))
                           : std::nullopt,
                   nullptr, catalog_path, display_path, excluded, nullptr)
{
}

// A lookup of the saver's own takes precedence over `host`. m_attributes receives the address of
// the value inside m_own_host, so m_own_host must be constructed first; that order comes from the
// declarations in the class, not from this list.
CatalogSaver::CatalogSaver(const CatalogModel *model, const QStringList &expanded,
                           const QStringList &selected, std::optional<HostAttributeLookup> own_host,
                           const HostAttributeLookup *host, const QString &catalog_path,
                           const QString &display_path, const QString &excluded,
                           StagedFile *path_file)
    : m_model(model), m_own_host(std::move(own_host)), m_expanded(guid_set(expanded)),
      m_selected(guid_set(selected)),
      m_attributes(m_own_host ? &*m_own_host : host, attribut_default_obj.current, excluded),
      m_catalog_path(catalog_path), m_display_path(display_path), m_path_file(path_file)
{
}

// Releasing the tables also empties the expanded and selected guids given to the constructor, so
// an instance serves for one save: a second would write a display file without those flags.
CatalogSaver::Result CatalogSaver::save()
{
    m_result = Result();
    m_backups = true;
    m_result.written = save_catalog();
    release_tables();
    return m_result;
}

void CatalogSaver::release_tables()
{
    empty_with_beats(m_expanded);
    empty_with_beats(m_selected);
    empty_with_beats(m_renamed);
    empty_with_beats(m_taken_upper);
    empty_with_beats(m_written_materials);
    empty_with_beats(m_link_targets);
}

// Checks all targets before copying the first one. With two files, a refusal of the second thus
// leaves no needless backup of the first. Only a refused target makes this return false.
bool CatalogSaver::back_up_replaced(const QList<StagedFile *> &files, QString *failure)
{
    for (StagedFile *file : files) {
        if (!file->replaceable()) {
            *failure = file_write_failure(file->target(), file->error());
            return false;
        }
    }
    // A failed copy is told to the user, once, at the end; the save goes on.
    for (StagedFile *file : files) {
        QString backup_failure;
        if (m_backups && QFile::exists(file->target()) &&
            !make_backup(file->target(), false, default_backup_limit, false, &backup_failure))
            m_result.failures.append(backup_failure);
    }
    return true;
}

bool CatalogSaver::write_file(const QString &path, const XmlStreamProducer &produce,
                              QString *failure)
{
    // A file that cannot be staged ends the method here, before the former one is backed up or
    // replaced.
    StagedFile file(path);
    if (!xml_stage_stream(file, produce)) {
        *failure = file_write_failure(path, file.error());
        return false;
    }
    // The former file copied into the backups, and the new one put in its place, touch only
    // files: the window goes on meanwhile.
    bool in_place = false;
    // The lambda works on locals by reference and `in_place` is read right after, so this relies
    // on run() returning only once the lambda has ended.
    WorkAside::run([this, &file, &path, failure, &in_place] {
        if (!back_up_replaced({&file}, failure))
            return;
        in_place = file.commit();
        if (!in_place)
            *failure = file_write_failure(path, file.error());
    });
    return in_place;
}

void CatalogSaver::tell(const Result &result)
{
    if (!result.unread_dates.isEmpty()) {
        // The sentence names the first dates, the details list them all.
        constexpr int named = 3;
        const int count = int(result.unread_dates.size());
        QString dates = result.unread_dates.mid(0, named).join(QStringLiteral(", "));
        // With five dates, the first three are joined and the text becomes "a, b, c et 2 autres";
        // with three or fewer, the list stands alone.
        if (count > named)
            dates = QCoreApplication::translate("CatalogSaver", "%1 et %n autres", nullptr,
                                                count - named)
                        .arg(dates);
        show_user_message(
            QCoreApplication::translate(
                "CatalogSaver",
                "%n dates ne sont pas écrites dans l'ordre %1 du catalogue : %2. Elles sont "
                "enregistrées telles quelles et pourraient désigner un autre jour ; vérifiez-les.",
                nullptr, count)
                .arg(result.date_order, dates),
            warning_icon, result.unread_dates);
    }
    // The first failure becomes the message and the rest its details. save_catalog() puts its own
    // failure at the front of the list, so that a failed write is shown ahead of a failed backup.
    if (!result.failures.isEmpty())
        show_user_message(result.failures.first(), error_icon,
                          result.failures.size() > 1 ? QVariant(result.failures.mid(1))
                                                     : QVariant());
}

// For the display file alone: no host lookup and no catalog path are needed, since save_display()
// writes no catalog attributes.
CatalogSaver::CatalogSaver(const CatalogModel *model, const QStringList &expanded,
                           const QStringList &selected, const QString &display_path)
    : m_model(model), m_expanded(guid_set(expanded)), m_selected(guid_set(selected)),
      m_attributes(nullptr, QString()), m_display_path(display_path)
{
}

bool CatalogSaver::save_display_only(const CatalogModel *model, const QStringList &expanded,
                                     const QStringList &selected, const QString &display_path)
{
    const QString function = QStringLiteral("save_display_only");
    if (!model || display_path.isEmpty()) {
        log_line(function, QStringLiteral("no tree or no path"));
        return false;
    }
    CatalogSaver saver(model, expanded, selected, display_path);
    // The names the materials take in the file, which the display file names them by.
    saver.plan_names(model->invisibleRootItem());
    // No save took place: the file keeps the last-save marker it had (none when it had none).
    QByteArray head;
    // The old head has to be read before the new file replaces it. The file is closed again at
    // once, because on Windows an open handle can block the replacement.
    QFile existing(display_path);
    if (existing.open(QIODevice::ReadOnly))
        head = existing.read(marker_head_bytes);
    existing.close();
    // Matches a name made of 19 dashes, a space, some text, a space and 19 dashes. The text may
    // hold no quote, angle bracket or ampersand, so the captured value contains no XML entity that
    // would need decoding. A missing file or one without a marker gives an empty capture.
    static const QRegularExpression marker_node(
        QStringLiteral("<Node name=\"(-{19} [^\"<>&]* -{19})\"/>"));
    const QString marker = marker_node.match(QString::fromUtf8(head)).captured(1);
    const XmlDocument display_root = catalog_display_new_init(false);
    // The marker is added as a child of the root in memory; start_root() copies such children
    // ahead of the tree, so it lands at the head of the file, where the next call looks for it.
    if (!marker.isEmpty() && display_root.root()) {
        xmlNodePtr node =
            xmlNewChild(display_root.root(), nullptr, BAD_CAST catalog_tag::node, nullptr);
        xml_set_attribute(node, catalog_key::name, marker);
    }
    QString failure;
    if (saver.save_display_file(display_root, &failure))
        return true;
    log_line(function, failure);
    return false;
}

// Relies on plan_names() having run, since the materials are written under the names it settled.
bool CatalogSaver::save_display_file(const XmlDocument &display_root, QString *failure)
{
    const bool written = write_file(
        m_display_path,
        [this, &display_root](XmlStreamWriter &display) {
            start_root(display, display_root, [](XmlStreamWriter &) {});
            save_display(m_model->invisibleRootItem(), display);
            display.end_element();
            return !display.failed();
        },
        failure);
    if (!written)
        log_line(QStringLiteral("save_display_file"), *failure);
    return written;
}

// Plans, writes the catalog, then writes the display file. True means both files are in place;
// when only the first is, m_result.catalog_written tells so.
bool CatalogSaver::save_catalog()
{
    if (!m_model) {
        log_line(QStringLiteral("save_catalog"), QStringLiteral("no tree"));
        return false;
    }
    // Names and targets left from an earlier plan would make materials look like duplicates, so
    // the tables start empty.
    m_renamed.clear();
    m_taken_upper.clear();
    m_written_materials.clear();
    m_link_targets.clear();
    m_elements_planned = 0;
    plan_names(m_model->invisibleRootItem());
    // Each planned element counts twice, once for the walk of save_hierarchy() and once for that
    // of save_display(): 500 elements make 1000 steps.
    WorkPulse::Progress progress(2 * m_elements_planned);
    m_progress = &progress;
    // `progress` is a local, so the pointer to it must be cleared on every way out of the method.
    const auto ended = qScopeGuard([this] { m_progress = nullptr; });

    // The root takes the Region of the interface language: the dates follow it.
    m_attributes.set_regions(m_model->region(), catalog_xml_region());
    const XmlDocument catalog_root = catalog_new_init();
    QString failure;
    // A null string stands for "none so far" in both fields; the note methods fill them during the
    // walk and keep the first finding.
    m_refused_element = QString();
    m_nameless_place = QString();
    const bool catalog_written = write_catalog(
        [this, &catalog_root](XmlStreamWriter &catalog) {
            // The link block goes before the marker.
            start_root(catalog, catalog_root, [this](XmlStreamWriter &writer) {
                // This test only spares the work when the tree has no link; save_links() may still
                // find nothing worth writing.
                if (!m_link_targets.isEmpty())
                    save_links(writer);
            });
            save_hierarchy(m_model->invisibleRootItem(), catalog);
            catalog.end_element();
            // An element without a name does not stop the walk, but the producer then reports
            // failure even though the XML itself was written without error, so the catalog is not
            // replaced.
            return !catalog.failed() && m_nameless_place.isNull();
        },
        &failure);
    if (!catalog_written) {
        // The writer's general message is replaced by one that names the element at fault. If a
        // refused character and a missing name were both found, the second block overwrites the
        // first and the user reads about the missing name.
        if (!m_refused_element.isNull()) {
            log_line(QStringLiteral("save_catalog"),
                     QStringLiteral("character XML cannot hold : ") + m_refused_character +
                         QStringLiteral(" in ") + m_refused_element);
            failure = QCoreApplication::translate(
                          "CatalogSaver",
                          "L'élément « %1 » contient un caractère qu'un fichier XML ne peut pas "
                          "contenir (%2) : le catalogue n'est pas enregistré, le fichier %3 reste "
                          "tel qu'il était.")
                          .arg(XmlCharacters::storable_form(m_refused_element), m_refused_character,
                               m_catalog_path);
        }
        if (!m_nameless_place.isNull()) {
            log_line(QStringLiteral("save_catalog"),
                     QStringLiteral("element without name ") + m_nameless_place);
            failure =
                QCoreApplication::translate(
                    "CatalogSaver",
                    "Un élément sans nom %1 ne peut pas être enregistré : le catalogue ne "
                    "pourrait pas le relire. Le catalogue n'est pas enregistré, le fichier %2 "
                    "reste tel qu'il était ; donnez un nom à cet élément.")
                    .arg(m_nameless_place, m_catalog_path);
        }
        m_result.failures.prepend(failure);
        return false;
    }
    // Set before the display file is tried, so a failure there still lets the caller see that the
    // catalog itself was saved.
    m_result.catalog_written = true;
    // The list is complete only now, since the dates are met while the attributes are being
    // written.
    const QStringList &unread = m_attributes.unread_dates();
    if (!unread.isEmpty()) {
        log_line(QStringLiteral("save_catalog"),
                 QString::number(unread.size()) + QStringLiteral(" dates left as they stand : ") +
                     m_catalog_path);
        m_result.unread_dates = unread;
        m_result.date_order = date_order_shown(m_model->region());
    }
    // Written last, so that a refused catalog does not leave a newer display file beside the old
    // catalog.
    const bool display_written = save_display_file(catalog_display_new_init(), &failure);
    if (!display_written)
        m_result.failures.prepend(failure);
    return display_written;
}

// Without a path file this is a plain write_file(). With one, the catalog and the path file are
// backed up and committed as a group, and the error reported is that of the file which was
// refused.
bool CatalogSaver::write_catalog(const XmlStreamProducer &produce, QString *failure)
{
    if (!m_path_file) {
        const bool written = write_file(m_catalog_path, produce, failure);
        if (!written)
            log_line(QStringLiteral("save_catalog"), *failure);
        return written;
    }
    StagedFile catalog(m_catalog_path);
    // Index into the list given to commit_staged_files(): 0 is the catalog, 1 the path file. It
    // stays 0 when staging fails, which correctly points at the catalog.
    int refused = 0;
    const bool staged = xml_stage_stream(catalog, produce);
    bool in_place = false;
    if (staged) {
        // As write_file: files only, aside.
        WorkAside::run([this, &catalog, failure, &refused, &in_place] {
            // The order of the operands matters: the backups must be taken while the former files
            // are still in place, and a target that cannot be replaced prevents the commit.
            in_place = back_up_replaced({&catalog, m_path_file}, failure) &&
                       commit_staged_files({&catalog, m_path_file}, &refused);
        });
    }
    if (in_place)
        return true;
    // Text in `failure` at this point comes from back_up_replaced(), while a failed commit leaves
    // only `refused`. The caller must therefore pass `failure` in empty, as save_catalog() does.
    if (staged && !failure->isEmpty()) {
        log_line(QStringLiteral("save_catalog"), *failure);
        return false;
    }
    const StagedFile &failed = refused == 1 ? *m_path_file : catalog;
    log_line(QStringLiteral("save_catalog"),
             QStringLiteral("error : ") + failed.target() + QStringLiteral(" : ") + failed.error());
    *failure = file_write_failure(failed.target(), failed.error());
    return false;
}

// Walks the tree in row order, so among materials of the same name the first keeps it and the
// later ones are renamed. The tree itself is not changed: the new names live in m_renamed and
// reach the files through written_name().
void CatalogSaver::plan_names(const QStandardItem *parent)
{
    for_each_element(parent, [this](const CatalogItem *cell, int) {
        WorkPulse::beat();
        ++m_elements_planned;
        switch (cell->kind()) {
        case ItemKind::folder:
            plan_names(cell);
            break;
        case ItemKind::material: {
            QString name = cell->text();
            if (m_written_materials.contains(name)) {
                // Only the file gets the new name; it must be free among every name of the
                // tree and every name already given in this save.
                if (m_taken_upper.isEmpty()) {
                    // Collecting the names takes another walk of the tree, so it is put off until
                    // the first duplicate turns up and done once per plan.
                    const QStringList names = material_names_upper();
                    m_taken_upper = QSet<QString>(names.cbegin(), names.cend());
                }
                const QString written = find_new_title_upper(name, m_taken_upper);
                log_line(QStringLiteral("save_material"),
                         QStringLiteral("duplicate : ") + name + QStringLiteral(" -> ") + written);
                name = written;
                // Without this, a third material of the same name could be given the name just
                // handed to the second.
                m_taken_upper.insert(name.toUpper());
                m_renamed.insert(cell, name);
            }
            // The key is the name as written, so a link to a duplicated name leads to the first
            // material that bears it.
            m_written_materials.insert(name, cell);
            plan_names(cell);
            break;
        }
        case ItemKind::link:
            // Only the name is noted: the material it refers to may stand further down and is
            // looked up once the whole tree has been planned.
            m_link_targets.insert(cell->text());
            break;
        default:
            break;
        }
    });
}

// Both writing walks call this. m_progress is set only while save_catalog() runs, so
// save_display_only() falls back to plain beats.
void CatalogSaver::element_walked()
{
    if (m_progress != nullptr)
        m_progress->advance();
    else
        WorkPulse::beat();
}

// Must be called once an element's own text is written and before its children are, or a character
// refused in a child would be blamed on the parent. Only the first element found is kept.
void CatalogSaver::note_refused(const QStandardItem *element, const XmlStreamWriter &catalog)
{
    if (m_refused_element.isNull() && !catalog.refused_character().isEmpty()) {
        m_refused_element = element->text();
        m_refused_character = catalog.refused_character();
    }
}

// The element has no name to quote, so what is kept for the message is its place, worded from its
// parent.
void CatalogSaver::note_nameless(const QStandardItem *element, const QString &name)
{
    // The reader names an element by its code and drops one whose code is empty.
    if (name.isEmpty() && m_nameless_place.isNull())
        m_nameless_place = catalog_place(element->parent());
}

// m_renamed holds only the duplicates; any other material falls back to its own text.
QString CatalogSaver::written_name(const QStandardItem *material) const
{
    return m_renamed.value(material, material->text());
}

QStringList CatalogSaver::material_names_upper() const
{
    QStringList names;
    // A plain lambda cannot call itself by name, hence the std::function captured by reference.
    std::function<void(const QStandardItem *)> walk = [&names, &walk](const QStandardItem *parent) {
        for_each_element(parent, [&names, &walk](const CatalogItem *cell, int) {
            WorkPulse::beat();
            if (cell->kind() == ItemKind::material)
                names.append(cell->text().toUpper());
            if (cell->kind() == ItemKind::folder)
                walk(cell);
        });
    };
    walk(m_model->invisibleRootItem());
    return names;
}

// Writes the elements below `parent`, going down through save_folder() and save_material(), which
// call this again for their own children.
void CatalogSaver::save_hierarchy(const QStandardItem *parent, XmlStreamWriter &catalog)
{
    for_each_element(parent, [this, parent, &catalog](const CatalogItem *cell, int row) {
        element_walked();
        const QStandardItem *description = parent->child(row, col_cat_desc);
        if (!description) {
            log_line(QStringLiteral("save_hierarchy"),
                     QStringLiteral("no description cell : ") + cell->text());
            // Leaves out this row and whatever is below it; the walk goes on with the next row.
            return;
        }
        switch (cell->kind()) {
        case ItemKind::folder:
            save_folder(cell, catalog, description->text());
            break;
        case ItemKind::material:
            save_material(cell, catalog);
            break;
        case ItemKind::component:
            new_component(cell, catalog);
            break;
        case ItemKind::link:
            new_link(cell, catalog);
            break;
        default:
            log_line(QStringLiteral("save_hierarchy"),
                     QStringLiteral("unknown kind : ") + cell->kind_code());
            break;
        }
    });
}

// A description is written twice: joined to the name after the separator, and alone in the comment
// attribute. The attributes must come before save_hierarchy(), because the start tag no longer
// accepts any once a child has begun.
void CatalogSaver::save_folder(const QStandardItem *folder, XmlStreamWriter &catalog,
                               const QString &description)
{
    const QString name = folder->text();
    if (description.isEmpty()) {
        start_named(catalog, catalog_tag::node, name);
    } else {
        start_named(catalog, catalog_tag::node,
                    name + QLatin1String(folder_description_separator) + description);
        catalog.attribute(catalog_key::comment, description);
    }
    note_refused(folder, catalog);
    save_hierarchy(folder, catalog);
    catalog.end_element();
}

void CatalogSaver::save_material(const QStandardItem *material, XmlStreamWriter &catalog)
{
    const QString name = written_name(material);
    start_named(catalog, catalog_tag::group, name);
    catalog.start_element(catalog_tag::group_def);
    // Passes the name settled for the file, not the cell's text, so that a renamed material is
    // saved consistently under its new name.
    m_attributes.save_attribute(material, catalog, name);
    note_refused(material, catalog);
    note_nameless(material, name);
    // Closes the definition, which holds the attributes only; the children follow it, still inside
    // the group closed at the end.
    catalog.end_element();
    save_hierarchy(material, catalog);
    catalog.end_element();
}

// Serves both for the rows of the tree and for the copies in the link block, so one component can
// be written several times. Copies do not advance the progress, which counts rows of the tree.
void CatalogSaver::new_component(const QStandardItem *component, XmlStreamWriter &catalog)
{
    const QString name = component->text();
    start_named(catalog, catalog_tag::position, name);
    catalog.start_element(catalog_tag::position_def);
    m_attributes.save_attribute(component, catalog, name);
    note_refused(component, catalog);
    note_nameless(component, name);
    catalog.end_element();
    catalog.end_element();
}

// Only the target's name is written here; the components it stands for are copied by save_links().
void CatalogSaver::new_link(const QStandardItem *link, XmlStreamWriter &catalog)
{
    start_named(catalog, catalog_tag::link, link->text());
    note_refused(link, catalog);
    catalog.end_element();
}

// Runs before any of the tree is written, so it finds the materials through the table filled by
// plan_names(). The targets come from a hash set, whose order is arbitrary; sorting them keeps the
// block in a stable order.
void CatalogSaver::save_links(XmlStreamWriter &catalog)
{
    QStringList targets(m_link_targets.cbegin(), m_link_targets.cend());
    std::sort(targets.begin(), targets.end(), code_point_less);

    // A definition that would copy no component is left out, and the block with it when
    // none is left: each walk is tried first up to its first component.
    QStringList filled;
    for (const QString &target : qAsConst(targets)) {
        bool copies = false;
        QSet<QString> visited;
        // A trial walk that writes nothing: the visitor notes the first component and returns
        // false, which ends it.
        save_sub_links(target, visited, [&copies](const QStandardItem *) {
            copies = true;
            return false;
        });
        if (copies)
            filled.append(target);
    }
    if (filled.isEmpty())
        return;
    catalog.start_element(catalog_tag::links);
    for (const QString &target : qAsConst(filled)) {
        start_named(catalog, catalog_tag::link_def, target);
        if (const QStandardItem *material = m_written_materials.value(target))
            note_refused(material, catalog);
        // Each definition starts with an empty path, since a material used in one may be used
        // again in the next.
        QSet<QString> visited;
        save_sub_links(target, visited, [this, &catalog](const QStandardItem *component) {
            new_component(component, catalog);
            return true;
        });
        catalog.end_element();
    }
    catalog.end_element();
}

// Returns true when the whole walk must end, whether through a loop, a missing material or a
// visitor that returned false. Say A holds c1, a link to B, then c2, and B holds c3 and a link to
// A: c1 and c3 are visited, then A is found again, and the true passed up through B ends the walk
// before c2.
bool CatalogSaver::save_sub_links(const QString &material_name, QSet<QString> &visited,
                                  const ComponentVisit &visit)
{
    // A loop or a missing target ends the whole definition: what was copied so far stays.
    if (visited.contains(material_name)) {
        log_line(QStringLiteral("save_sub_links"), QStringLiteral("loop : ") + material_name);
        return true;
    }
    const QStandardItem *material = m_written_materials.value(material_name);
    if (!material) {
        log_line(QStringLiteral("save_sub_links"),
                 QStringLiteral("missing material : ") + material_name);
        return true;
    }
    visited.insert(material_name);
    // Only components and links standing directly under the material count; children of other
    // kinds are passed over.
    for (int row = 0; row < material->rowCount(); ++row) {
        WorkPulse::beat();
        const QStandardItem *cell = material->child(row, col_cat_value);
        if (CatalogItem::is_kind(cell, ItemKind::component)) {
            if (!visit(cell))
                return true;
        } else if (CatalogItem::is_kind(cell, ItemKind::link)) {
            if (save_sub_links(cell->text(), visited, visit))
                return true;
        }
    }
    // `visited` is the path from the definition down to here, not all that was seen. Removing the
    // name lets a material linked twice side by side be copied twice without being taken for a
    // loop.
    visited.remove(material_name);
    return false;
}

// Mirrors the tree of the catalog file, with display attributes in place of the catalog ones.
// Flags and icon are written before the children, while the start tag is still open.
void CatalogSaver::save_display(const QStandardItem *parent, XmlStreamWriter &display)
{
    for_each_element(parent, [this, &display](const CatalogItem *cell, int) {
        element_walked();
        switch (cell->kind()) {
        case ItemKind::folder: {
            start_named(display, catalog_tag::node, cell->text());
            set_flags(cell, display, true);
            // The cast is unchecked: it holds only as long as every cell of the folder kind is a
            // Folder object.
            const Folder *folder = static_cast<const Folder *>(cell);
            display.attribute(catalog_key::icon, DisplayIcons::icon_text(folder->icon_path_str()));
            save_display(cell, display);
            break;
        }
        case ItemKind::material:
            // The same name as in the catalog file, so that a renamed material can be matched
            // between the two.
            start_named(display, catalog_tag::group, written_name(cell));
            set_flags(cell, display, true);
            save_display(cell, display);
            break;
        case ItemKind::component:
            start_named(display, catalog_tag::position, cell->text());
            set_flags(cell, display, false);
            break;
        case ItemKind::link:
            start_named(display, catalog_tag::link, cell->text());
            set_flags(cell, display, false);
            break;
        default:
            // Nothing was opened for such a kind, so the end_element() below must be skipped, or
            // it would close the parent.
            return;
        }
        display.end_element();
    });
}

void CatalogSaver::set_flags(const QStandardItem *element, XmlStreamWriter &display,
                             bool with_expanded) const
{
    // With nothing expanded or selected, the guid of each element need not be fetched.
    if (m_expanded.isEmpty() && m_selected.isEmpty())
        return;
    const CatalogItem *item = CatalogItem::from(element);
    const QString guid = item ? item->guid() : QString();
    // Only a true flag is written; an absent attribute stands for false. Components and links are
    // called with `with_expanded` false and can only be marked as selected.
    if (with_expanded && m_expanded.contains(guid))
        display.attribute(catalog_key::expanded, QLatin1String(display_true));
    if (m_selected.contains(guid))
        display.attribute(catalog_key::selected, QLatin1String(display_true));
}
