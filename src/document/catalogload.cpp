#include "catalogload.h"

#include "attributereader.h"
#include "catalogfilecheck.h"
#include "cataloglinkindex.h"
#include "catalogreadmessages.h"
#include "catalogtags.h"
#include "elementpool.h"
#include "elementrows.h"
#include "linkloops.h"
#include "paintedrelease.h"
#include "saxrecording.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/catalogsidefiles.h"
#include "foundation/fileerrors.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/pathtools.h"
#include "foundation/readlimits.h"
#include "foundation/usermessage.h"
#include "foundation/workpulse.h"
#include "foundation/xmlpushparse.h"
#include "foundation/xmltools.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/material.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QVector>

#include <libxml/parser.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>

namespace {

const QString marker_hyphens = QString(19, QLatin1Char('-'));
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

// Why a file could not be opened, as a system error number: the one the open left, or else
// what the file's state tells (the open does not leave one on every system).
int open_error_number(const QString &path, int error_number)
{
    if (error_number != 0)
        return error_number;
    const QFileInfo file(path);
    if (!file.exists())
        return ENOENT;
    if (file.isDir())
        return EISDIR;
    return file.isReadable() ? EIO : EACCES;
}

// What the user is told of an element the attribute reader could not read whole.
QString problem_message(const AttributeReader::Problem &problem, const QStandardItem *parent,
                        const QString &code_number)
{
    switch (problem.kind) {
    case AttributeReader::Problem::Kind::attribute_without_number:
        return catalog_attribute_without_number(problem.element, catalog_place(parent));
    case AttributeReader::Problem::Kind::number_invalid:
        return catalog_attribute_number_invalid(problem.number, problem.element);
    case AttributeReader::Problem::Kind::no_attributes:
        return catalog_element_without_attributes(problem.element, catalog_place(parent),
                                                  code_number);
    }
    return QString();
}

// The display file of a catalog parsed beside the window's thread, which beats meanwhile: the
// display file of a catalog of a hundred thousand materials takes most of a second to parse.
XmlDocument display_load_beside(const QString &catalog_path)
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() != application->thread())
        return CatalogLoad::display_load(catalog_path);
    std::future<XmlDocument> parsed;
    try {
        parsed = std::async(std::launch::async,
                            [catalog_path] { return CatalogLoad::display_load(catalog_path); });
    } catch (const std::system_error &) {
        // No thread to be had: parsed here.
        return CatalogLoad::display_load(catalog_path);
    }
    while (parsed.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        WorkPulse::now();
    return parsed.get();
}

QString problem_detail(const AttributeReader::Problem &problem, const QStandardItem *parent)
{
    switch (problem.kind) {
    case AttributeReader::Problem::Kind::attribute_without_number:
        return QStringLiteral("attribute without id : ") + problem.element +
               QStringLiteral(" in ") + parent->text();
    case AttributeReader::Problem::Kind::number_invalid:
        return QStringLiteral("attribute id not a whole number : ") + problem.number +
               QStringLiteral(" in ") + problem.element;
    case AttributeReader::Problem::Kind::no_attributes:
        return QStringLiteral("element without attributes : ") + problem.element +
               QStringLiteral(" in ") + parent->text();
    }
    return QString();
}

} // namespace

CatalogLoad::CatalogLoad(TarveloDatas *tarvelo, const QString &file_path, const QString &title,
                         bool conversion, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, title, conversion, parent)
{
}

void CatalogLoad::set_checked_events(std::unique_ptr<SaxRecording> events)
{
    m_checked_events = std::move(events);
}

CatalogLoad::~CatalogLoad()
{
    // The orphan folder when it did not reach the tree.
    if (!m_orphans)
        qDeleteAll(m_orphan_folder);
}

bool CatalogLoad::load()
{
    start_loading();
    m_code_number = attribut_default_obj.current;
    if (!tarvelo || !creation) {
        report(QStringLiteral("run"), stopped_message(), QStringLiteral("no host data"));
        end_loading();
        return false;
    }

    m_registry_sizes = {material_list->size(), material_upper_list->size(), link_list->size(),
                        material_with_link_list->size()};
    // Every way a catalog comes in ends here: the bounds on its size and depth hold for all.
    for (const QString &refusal :
         {file_size_refusal(file_path), catalog_memory_refusal(file_path)}) {
        if (!refusal.isEmpty()) {
            fail(catalog_unreadable(file_path, refusal), refusal);
            return false;
        }
    }
    QFile file(file_path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        // The file checked before an open may have gone since.
        const int error_number = open_error_number(file_path, errno);
        fail(catalog_cannot_open(file_path, file_error_reason(error_number)), file.errorString());
        return false;
    }
    if (find_folder_path(file_path).isEmpty() || find_filename(file_path).isEmpty()) {
        log(QStringLiteral("run"), QStringLiteral("no catalog name : ") + file_path);
        end_loading();
        return false;
    }

    m_display = display_load_beside(file_path);
    m_matcher = DisplayMatcher(m_display.root());
    m_material_names_upper =
        QSet<QString>(material_upper_list->cbegin(), material_upper_list->cend());
    m_link_index = std::make_unique<CatalogLinkIndex>(m_code_number);

    QString error;
    const bool read = stream_catalog(file, error);
    file.close();
    if (!read) {
        fail(catalog_unreadable(file_path, parse_failure_reason()), error);
        return false;
    }
    // Each step after the stream is a block of its own of a few tenths of a second for the
    // biggest catalogs: the busy window is painted between them.
    WorkPulse::now();
    links_resolve();
    if (m_orphans && !append(cat_model->root(), m_orphan_folder, QStringLiteral("run")))
        m_orphans = false;
    WorkPulse::now();
    link_verification();
    release();
    WorkPulse::now();
    end_loading();
    return true;
}

void CatalogLoad::fail(const QString &message, const QString &detail)
{
    // Nothing of a file that does not parse reaches the tree or the registries.
    log(QStringLiteral("run"), file_path + QStringLiteral(" : ") + detail);
    cat_model->clear();
    material_list->truncate(m_registry_sizes[0]);
    material_upper_list->truncate(m_registry_sizes[1]);
    link_list->truncate(m_registry_sizes[2]);
    material_with_link_list->truncate(m_registry_sizes[3]);
    expanded_list.clear();
    selected_list.clear();
    number_error_list.clear();
    errors_list = QStringList{message};
    release();
    end_loading();
}

QString CatalogLoad::parse_failure_reason() const
{
    // The parser's own words are English and technical: the check tells the same fault in a
    // sentence, naming its line. It reads the file again, which only a failed reading pays.
    const CatalogFileVerdict verdict = catalog_file_verdict(file_path);
    if (!verdict.error.isEmpty() && !verdict.reason.isEmpty())
        return verdict.reason;
    return QCoreApplication::translate("tools", "Le fichier ne peut pas être lu.");
}

void CatalogLoad::release()
{
    // What only the reading needed goes beside the window's thread: a big catalog's tables take
    // a while to free, and the user waits for the tree. The display file's nodes go last, after
    // the matcher that points into them.
    struct Scratch
    {
        XmlDocument display;
        XmlDocument link_definitions;
        DisplayMatcher matcher;
        std::unique_ptr<AttributeReader> attributes;
        std::unique_ptr<CatalogLinkIndex> link_index;
        QSet<QString> material_names_upper;
    };
    auto scratch = std::make_shared<Scratch>(Scratch{
        std::move(m_display), std::move(m_link_definitions), std::move(m_matcher),
        std::move(m_attributes), std::move(m_link_index), std::move(m_material_names_upper)});
    m_matcher = DisplayMatcher();
    m_material_names_upper.clear();
    PaintedRelease::let_go_aside(std::move(scratch));
}

// The state of one reading of the file, driven by the parser's events.
struct CatalogLoad::Stream
{
    struct Level
    {
        CatalogRow row; // empty for the tree's root
        xmlNodePtr display_entry;
        int depth;
        bool placed; // already under its parent
    };

    CatalogLoad *loader = nullptr;
    // The parser when the file is parsed here; null when recorded events are played back.
    xmlParserCtxtPtr context = nullptr;
    // Set, the reading stops: every later event is passed over.
    QString error;
    bool root_seen = false;
    // Depth of the next element to start.
    int depth = 0;
    // An element passed over with what it holds (a folder not read, an unknown tag).
    int skipped_depth = -1;
    // An element read whole (material, component, link, link block): its top and the element
    // its next child goes under.
    int whole_depth = -1;
    xmlNodePtr whole_top = nullptr;
    xmlNodePtr current = nullptr;
    ElementPool pool;
    QVector<Level> levels;

    QStandardItem *parent_of() const
    {
        return levels.last().row.isEmpty() ? loader->cat_model->root() : levels.last().row.first();
    }

    void close_folder()
    {
        const Level level = levels.takeLast();
        if (!level.placed)
            loader->append(parent_of(), level.row, QStringLiteral("catalog_load"));
    }

    void refuse(const QString &reason)
    {
        error = reason;
        if (context)
            xmlStopParser(context);
    }

    static QString attribute(int count, const xmlChar **attributes, const char *name,
                             bool *present = nullptr)
    {
        for (int index = 0; index < count; ++index) {
            const xmlChar **fields = attributes + 5 * index;
            if (fields[1] != nullptr || fields[2] != nullptr ||
                !xmlStrEqual(fields[0], BAD_CAST name))
                continue;
            if (present)
                *present = true;
            // A value the parser copied (it held a reference) keeps "&" as "&#38;".
            QString value =
                xml_text(reinterpret_cast<const char *>(fields[3]), int(fields[4] - fields[3]));
            if (*fields[4] == 0)
                value.replace(QLatin1String("&#38;"), QLatin1String("&"));
            return value;
        }
        if (present)
            *present = false;
        return QString();
    }

    void folder(int element_depth, int count, const xmlChar **attributes)
    {
        bool named = false;
        const QString name = attribute(count, attributes, catalog_key::name, &named);
        const QString comment = attribute(count, attributes, catalog_key::comment);
        xmlNodePtr entry = nullptr;
        const CatalogRow row = loader->folder_start(name, named, comment, parent_of(),
                                                    levels.last().display_entry, entry);
        if (row.isEmpty()) {
            skipped_depth = element_depth;
            return;
        }
        // A folder inside another goes under it at once (see place_early); one at the top
        // level when it is complete, so that the model takes the folder whole.
        bool placed = false;
        if (place_early(parent_of())) {
            if (!loader->append(parent_of(), row, QStringLiteral("catalog_load"))) {
                skipped_depth = element_depth;
                return;
            }
            placed = true;
        }
        levels.append({row, entry ? entry : levels.last().display_entry, element_depth, placed});
    }

    static void start(void *context, const xmlChar *name, const xmlChar *, const xmlChar *, int,
                      const xmlChar **, int count, int, const xmlChar **attributes)
    {
        auto *stream = static_cast<Stream *>(context);
        const int element_depth = stream->depth++;
        WorkPulse::beat();
        if (!stream->error.isEmpty())
            return;
        // Deeper trees are refused before anything walks them.
        if (element_depth >= catalog_depth_limit) {
            stream->refuse(depth_refusal());
            return;
        }
        if (stream->skipped_depth >= 0)
            return;
        if (stream->whole_depth >= 0) {
            stream->current = stream->pool.add_element(stream->current, name, count, attributes);
            return;
        }
        if (!stream->root_seen) {
            stream->root_seen = true;
            bool has_region = false;
            const QString region = attribute(count, attributes, catalog_key::region, &has_region);
            stream->loader->read_region(region, has_region);
            return;
        }
        if (xmlStrEqual(name, BAD_CAST catalog_tag::node)) {
            stream->folder(element_depth, count, attributes);
            return;
        }
        if (xmlStrEqual(name, BAD_CAST catalog_tag::group) ||
            xmlStrEqual(name, BAD_CAST catalog_tag::position) ||
            xmlStrEqual(name, BAD_CAST catalog_tag::link) ||
            xmlStrEqual(name, BAD_CAST catalog_tag::links)) {
            stream->whole_depth = element_depth;
            stream->pool.clear();
            stream->whole_top = stream->pool.add_element(nullptr, name, count, attributes);
            stream->current = stream->whole_top;
            return;
        }
        // Anything else is passed over with what it holds.
        stream->skipped_depth = element_depth;
    }

    static void end(void *context, const xmlChar *, const xmlChar *, const xmlChar *)
    {
        auto *stream = static_cast<Stream *>(context);
        const int element_depth = --stream->depth;
        if (!stream->error.isEmpty())
            return;
        if (stream->skipped_depth >= 0) {
            if (element_depth == stream->skipped_depth)
                stream->skipped_depth = -1;
            return;
        }
        if (stream->whole_depth >= 0) {
            if (element_depth > stream->whole_depth) {
                stream->current = stream->current->parent;
                return;
            }
            stream->whole_depth = -1;
            CatalogLoad *loader = stream->loader;
            loader->m_link_index->add(stream->whole_top);
            loader->element_load(stream->whole_top, stream->parent_of(),
                                 stream->levels.last().display_entry);
            stream->whole_top = nullptr;
            stream->current = nullptr;
            return;
        }
        if (stream->levels.size() > 1 && stream->levels.last().depth == element_depth)
            stream->close_folder();
    }

    static void parse_error(void *context, xmlErrorPtr error)
    {
        auto *stream = static_cast<Stream *>(XmlPushParse::error_user_data(context, error));
        // Namespace slips and validity errors leave the file well-formed and touch nothing a
        // catalog holds: the check before an open lets them through, and so does every reading.
        if (!stream || !error || error->level < XML_ERR_ERROR ||
            XmlPushParse::leaves_well_formed(*error) || !stream->error.isEmpty())
            return;
        stream->error = QString::fromUtf8(error->message).trimmed() +
                        QStringLiteral(", line %1, column %2").arg(error->line).arg(error->int2);
    }
};

bool CatalogLoad::stream_catalog(QFile &file, QString &error)
{
    // The file is read as a stream of events: each material, component or link is built as a
    // small tree of its own (in memory reused from one to the next) and read like a small
    // document, so that no tree of the whole file is ever built. An open plays back the events
    // its check kept; without them the file is parsed here.
    Stream stream;
    stream.loader = this;
    stream.levels.append({CatalogRow(), m_matcher.root(), 0, true});

    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = &Stream::start;
    handler.endElementNs = &Stream::end;
    handler.serror = &Stream::parse_error;
    if (m_checked_events && m_checked_events->usable()) {
        m_checked_events->replay(handler, &stream);
        m_checked_events.reset();
        while (stream.levels.size() > 1)
            stream.close_folder();
        error = stream.error;
        if (error.isEmpty() && !stream.root_seen)
            error = QStringLiteral("no root element");
        return error.isEmpty();
    }
    const QByteArray url = QFile::encodeName(file_path);
    XmlPushParse parse(file, &handler, &stream, url.constData());
    if (!parse.context()) {
        error = QStringLiteral("no parser");
        return false;
    }
    stream.context = parse.context();
    // A file too big for the check to keep its events is parsed here: the busy window's bar
    // follows the bytes read.
    parse.show_progress();
    const bool read_failed = !parse.run();
    // Folders still open belong to a file cut short.
    while (stream.levels.size() > 1)
        stream.close_folder();
    error = stream.error;
    if (error.isEmpty() && parse.undecodable())
        error = QStringLiteral("input conversion failed, line %1").arg(parse.undecodable_line());
    const bool read = !read_failed && parse.well_formed() && stream.root_seen && error.isEmpty();
    if (!read && error.isEmpty())
        error = stream.root_seen ? QStringLiteral("the file cannot be read")
                                 : QStringLiteral("no root element");
    return read;
}

void CatalogLoad::read_region(const QString &region, bool has_region)
{
    m_region = has_region ? region : app_text.language();
    if (m_region == region_english)
        m_region = language_english;
    tarvelo->formula_convert_name = m_region == app_text.language();
    if (model())
        model()->set_region(m_region);
    m_attributes =
        std::make_unique<AttributeReader>(tarvelo, m_code_number, m_region, number_error_list);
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
    for (xmlNodePtr child = element->children; child; child = child->next)
        element_load(child, parent, display_entry);
}

void CatalogLoad::element_load(xmlNodePtr element, QStandardItem *parent, xmlNodePtr display_entry)
{
    if (element->type != XML_ELEMENT_NODE)
        return;
    if (is_element(element, catalog_tag::links))
        links_load(element);
    else if (is_element(element, catalog_tag::node))
        folder_load(element, parent, display_entry);
    else if (is_element(element, catalog_tag::group) || is_element(element, catalog_tag::position))
        children_load(element, parent, display_entry);
    else if (is_element(element, catalog_tag::link))
        link_load(element, parent, display_entry);
}

void CatalogLoad::folder_load(xmlNodePtr node, QStandardItem *parent, xmlNodePtr display_entry)
{
    bool named = false;
    const QString name = xml_attribute(node, catalog_key::name, &named);
    xmlNodePtr entry = nullptr;
    const CatalogRow row = folder_start(name, named, xml_attribute(node, catalog_key::comment),
                                        parent, display_entry, entry);
    if (row.isEmpty())
        return;
    catalog_load(node, row.first(), entry ? entry : display_entry);
    append(parent, row, QStringLiteral("catalog_load"));
}

CatalogRow CatalogLoad::folder_start(QString name, bool named, const QString &description,
                                     QStandardItem *parent, xmlNodePtr display_entry,
                                     xmlNodePtr &entry)
{
    if (!named) {
        report(QStringLiteral("catalog_load"), catalog_unnamed_folder(catalog_place(parent)),
               QStringLiteral("folder without name in ") + parent->text());
        return CatalogRow();
    }
    if (is_marker(name))
        return CatalogRow();
    // The writer appends the description to the name only when there is one.
    const QString suffix = QLatin1String(folder_description_separator) + description;
    if (!description.isEmpty() && name.endsWith(suffix))
        name.chop(suffix.size());

    entry = m_matcher.find_entry(display_entry, catalog_tag::node, name);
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
        qDeleteAll(row);
        return CatalogRow();
    }
    if (entry) {
        const QString guid = guid_of(row.first());
        if (DisplayMatcher::expanded(entry))
            expanded_list.append(guid);
        if (DisplayMatcher::selected(entry))
            selected_list.append(guid);
    }
    return row;
}

void CatalogLoad::link_load(xmlNodePtr link, QStandardItem *parent, xmlNodePtr display_entry)
{
    bool named = false;
    const QString name = xml_attribute(link, catalog_key::name, &named);
    if (!named) {
        report(QStringLiteral("catalog_load"), catalog_unnamed_link(catalog_place(parent)),
               QStringLiteral("link without name in ") + parent->text());
        return;
    }
    link_list->append(name);
    material_with_link_list->append(parent->text().toUpper());
    // The description comes from a material that may stand further on in the file: it is
    // given when the whole file has been read (links_resolve).
    const CatalogRow row = creation->link_line(name);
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
    // One set of attribute values serves every element: this one is done with before the
    // element's children are read.
    ElementAttributes &attributes = m_element_attributes;
    attributes.clear();
    QList<AttributeReader::Problem> problems;
    const bool readable =
        m_attributes->read(element, definition, name, description, attributes, problems);
    for (const AttributeReader::Problem &problem : qAsConst(problems))
        report(QStringLiteral("children_load"), problem_message(problem, parent, m_code_number),
               problem_detail(problem, parent));
    if (!readable)
        return;
    if (name.isEmpty()) {
        report(QStringLiteral("children_load"),
               catalog_unnamed_element(catalog_place(parent), m_code_number),
               QStringLiteral("element without name in ") + parent_name);
        return;
    }

    CatalogRow row;
    bool renamed = false;
    if (material) {
        QString upper = name.toUpper();
        if (m_material_names_upper.contains(upper)) {
            const QString new_name = find_new_title_upper(name, m_material_names_upper);
            report(QStringLiteral("children_load"),
                   catalog_duplicate_renamed(name, catalog_place(parent), new_name),
                   QStringLiteral("duplicate renamed in ") + parent_name);
            name = new_name;
            upper = name.toUpper();
            renamed = true;
        }
        // The links that name the material are counted once the whole file has been read.
        row = creation->material_line(name, description);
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
    const bool early = place_early(parent);
    if (early && !append(parent, row, QStringLiteral("children_load")))
        return;
    attribute_rows_append(row.first(), attributes);
    if (material)
        catalog_load(element, row.first(), entry ? entry : display_entry);
    if (!early)
        append(parent, row, QStringLiteral("children_load"));
}

bool CatalogLoad::place_early(const QStandardItem *parent)
{
    // Qt walks the whole subtree of a row each time the row is placed: rows read into a parent
    // outside the model go under it before their own rows, so that each row is walked once,
    // when its top-level folder joins the model. Rows of the model's own go in complete, so
    // that the model hears of each top-level row once.
    return parent != nullptr && parent->model() == nullptr;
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

    attributes.rows(m_rows);
    for (const ElementAttributes::Row &attribute : qAsConst(m_rows)) {
        const CatalogRow row =
            creation->attribute_line(attribute.value, attribute.number,
                                     attribute.number == filling_number ? filling_list : nullptr);
        if (row.size() != col_cat_count) {
            log(QStringLiteral("attribute_rows_append"),
                QStringLiteral("no row : ") + attribute.number);
            continue;
        }
        if (attribute.index_form)
            row.first()->setData(true, room_index_form_role);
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
    if (!m_link_definitions)
        m_link_definitions = XmlDocument::create(QLatin1String(catalog_tag::links));
    // The block comes at the end of the file and is copied as one piece of the read, seconds
    // for the biggest catalogs: the busy window's bar follows the definitions meanwhile.
    qint64 definitions = 0;
    for (xmlNodePtr definition = links->children; definition; definition = definition->next)
        definitions += is_element(definition, catalog_tag::link_def) ? 1 : 0;
    WorkPulse::Progress progress(definitions);
    for (xmlNodePtr definition = links->children; definition; definition = definition->next) {
        if (!is_element(definition, catalog_tag::link_def))
            continue;
        progress.advance();
        bool named = false;
        const QString name = xml_attribute(definition, catalog_key::name, &named);
        // The materials holding links met so far decide: later ones do not.
        if (!named || material_with_link_list->contains(name.toUpper()))
            continue;
        // Copied a child at a time, each a beat: a big block holds thousands of definitions.
        xmlNodePtr copy = xmlDocCopyNode(definition, m_link_definitions.get(), 2);
        if (copy == nullptr)
            continue;
        for (xmlNodePtr child = definition->children; child; child = child->next) {
            xmlAddChild(copy, xmlDocCopyNode(child, m_link_definitions.get(), 1));
            WorkPulse::beat();
        }
        xmlAddChild(m_link_definitions.root(), copy);
    }
}

void CatalogLoad::links_resolve()
{
    // Counts and descriptions of links are known once the whole file has been read.
    QHash<QString, int> counts;
    if (m_link_definitions) {
        for (xmlNodePtr definition = m_link_definitions.root()->children; definition;
             definition = definition->next) {
            const QString name = xml_attribute(definition, catalog_key::name);
            counts.insert(name, m_link_index->link_count(name));
        }
    }
    // A linked material without components has no LinkDef: its count comes from its links all
    // the same, so that it shows the linked look from the start (and the panel, which refreshes
    // the count, finds nothing to change).
    for (const QString &name : qAsConst(*link_list)) {
        if (!counts.contains(name))
            counts.insert(name, m_link_index->link_count(name));
    }
    if (!counts.isEmpty() || !link_list->isEmpty())
        links_complete(cat_model->root(), counts);
    if (!m_link_definitions)
        return;

    for (xmlNodePtr definition = m_link_definitions.root()->children; definition;
         definition = definition->next) {
        const QString name = xml_attribute(definition, catalog_key::name);
        if (m_link_index->has_material(name))
            continue;
        if (m_orphan_folder.isEmpty())
            m_orphan_folder = creation->folder_line(tr("Lien"));
        if (m_orphan_folder.size() != col_cat_count)
            return;
        // A material the file lacks is made again from the copies of its components.
        const CatalogRow material = creation->material_line(name, QString(), counts.value(name));
        if (material.size() != col_cat_count) {
            qDeleteAll(material);
            continue;
        }
        for (xmlNodePtr child = definition->children; child; child = child->next) {
            if (is_element(child, catalog_tag::position))
                children_load(child, material.first(), nullptr, false);
        }
        if (append(m_orphan_folder.first(), material, QStringLiteral("links_load")))
            m_orphans = true;
    }
}

void CatalogLoad::links_complete(QStandardItem *parent, const QHash<QString, int> &counts)
{
    for (int row = first_element_row(parent); row < parent->rowCount(); ++row) {
        CatalogItem *cell = CatalogItem::from(parent->child(row, col_cat_value));
        if (!cell || !CatalogItem::is_element(cell))
            continue;
        WorkPulse::beat();
        switch (cell->kind()) {
        case ItemKind::link:
            if (QStandardItem *description = parent->child(row, col_cat_desc))
                description->setText(m_link_index->link_description(cell->text()));
            break;
        case ItemKind::material: {
            const int count = counts.value(cell->text());
            if (count > 0)
                static_cast<Material *>(cell)->set_material_look(count);
            links_complete(cell, counts);
            break;
        }
        case ItemKind::folder:
            links_complete(cell, counts);
            break;
        default:
            break;
        }
    }
}

void CatalogLoad::link_verification()
{
    LinkLoops loops(cat_model->root(), *link_list, *material_with_link_list);
    for (const QString &loop : loops.link_verification())
        errors_list.append(tr("Liens : Boucle détéctée : %1").arg(loop));
}

bool CatalogLoad::append(QStandardItem *parent, const CatalogRow &row, const QString &function)
{
    if (insert_catalog_row(parent, -1, row, QStringLiteral("CatalogLoad"), function))
        return true;
    qDeleteAll(row);
    return false;
}

void CatalogLoad::report(const QString &function, const QString &message, const QString &detail)
{
    errors_list.append(message);
    log(function, message + QStringLiteral(" -- ") + detail);
}

void CatalogLoad::log(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("catalog_manage"), QStringLiteral("CatalogLoad"), function, detail});
}
