#include "catalogfilecheck.h"

#include "saxrecording.h"

#include "foundation/catalogcheck.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/readlimits.h"
#include "foundation/usermessage.h"
#include "foundation/xmlpushparse.h"
#include "foundation/xmltools.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The elements of the catalog format, for what each may hold.
enum class Tag : quint8
{
    document,
    catalog,
    node,
    group,
    group_def,
    position,
    position_def,
    link,
    links,
    link_def,
    attribute,
    unknown
};

// What the editor does not keep of a file, in the order the user is told of it.
enum Unkept : quint8
{
    unkept_comment = 1 << 0,
    unkept_instruction = 1 << 1,
    unkept_cdata = 1 << 2,
    unkept_text = 1 << 3,
    unkept_doctype = 1 << 4,
    unkept_element = 1 << 5,
    unkept_attribute = 1 << 6,
};

const xmlChar *const xsi_namespace = BAD_CAST "http://www.w3.org/2001/XMLSchema-instance";

Tag tag_of(const xmlChar *name)
{
    // The most frequent first: a catalog is mostly attributes.
    static const std::pair<const char *, Tag> tags[] = {
        {"Attribute", Tag::attribute},
        {"GroupDef", Tag::group_def},
        {"PositionDef", Tag::position_def},
        {"Group", Tag::group},
        {"Position", Tag::position},
        {"Node", Tag::node},
        {"Link", Tag::link},
        {"Links", Tag::links},
        {"LinkDef", Tag::link_def},
        {"TarveloCatalog", Tag::catalog},
    };
    for (const auto &[text, tag] : tags) {
        if (xmlStrEqual(name, BAD_CAST text))
            return tag;
    }
    return Tag::unknown;
}

// Whether the reader reads an element `child` inside `parent` (and the writer writes it back).
bool kept_inside(Tag parent, Tag child)
{
    switch (parent) {
    case Tag::document:
        return child == Tag::catalog;
    case Tag::catalog:
    case Tag::node:
        return child == Tag::node || child == Tag::group || child == Tag::position ||
               child == Tag::link || child == Tag::links;
    case Tag::group:
        return child == Tag::group_def || child == Tag::node || child == Tag::group ||
               child == Tag::position || child == Tag::link || child == Tag::links;
    case Tag::position:
        return child == Tag::position_def;
    case Tag::group_def:
    case Tag::position_def:
        return child == Tag::attribute;
    case Tag::links:
        return child == Tag::link_def;
    case Tag::link_def:
        return child == Tag::position;
    default:
        return false;
    }
}

// Whether the reader reads the attribute `name` of an element (a prefixed one never).
bool kept_attribute(Tag tag, const xmlChar *name, const xmlChar *prefix, const xmlChar *uri)
{
    if (prefix || uri)
        return tag == Tag::catalog && uri && xmlStrEqual(uri, xsi_namespace) &&
               xmlStrEqual(name, BAD_CAST "noNamespaceSchemaLocation");
    switch (tag) {
    case Tag::catalog:
        return xmlStrEqual(name, BAD_CAST "Region") || xmlStrEqual(name, BAD_CAST "version");
    case Tag::node:
        return xmlStrEqual(name, BAD_CAST "name") || xmlStrEqual(name, BAD_CAST "comment");
    case Tag::group:
    case Tag::position:
    case Tag::link:
    case Tag::link_def:
        return xmlStrEqual(name, BAD_CAST "name");
    case Tag::attribute:
        return xmlStrEqual(name, BAD_CAST "id") || xmlStrEqual(name, BAD_CAST "value");
    default:
        return false;
    }
}

int line_breaks(const xmlChar *text, int length)
{
    return int(std::count(text, text + length, '\n'));
}

QString text_empty()
{
    return QCoreApplication::translate("tools", "Le fichier semble être vide, désolé");
}

struct Check
{
    xmlParserCtxtPtr context = nullptr;
    // The parse, which tells whether the file's end is being read.
    const XmlPushParse *parse = nullptr;
    // Elements open; past catalog_depth_limit the check stops with too_deep.
    int depth = 0;
    bool too_deep = false;
    int too_deep_line = 0;
    bool root_seen = false;
    bool catalog = false;
    // Elements directly under the root, which tell the catalog's kind.
    bool node_child = false;
    bool position_def_child = false;
    // Ends the parse at the first Node under the root.
    bool until_node = false;
    // The first error: the parser's text and line, and whether the file ended there with
    // elements still open.
    QString error;
    int error_line = 0;
    bool cut_short = false;
    // What the user is told of its cause, in a few words; empty when none is named.
    QString cause;
    // The general entities the file's document type declares, which are never read: a
    // reference to one is told as such rather than as an unknown entity.
    QSet<QByteArray> declared_entities;
    QSet<QByteArray> declared_parameter_entities;
    QString declared_entity_used;
    SaxRecording *events = nullptr;
    // The element open at each depth (the document at 0), for what the editor keeps of it.
    std::array<Tag, catalog_depth_limit + 1> tags{};
    // The depth of an element the editor does not keep: what it holds goes with it.
    int unkept_depth = 0;
    // What the editor does not keep, and the line of the first.
    quint8 unkept = 0;
    int unkept_line = 0;
};

// Notes content the editor does not keep, that ends `later_lines` lines before the parser.
void note_unkept(Check *check, Unkept kind, int later_lines = 0)
{
    if (check->unkept_depth > 0)
        return;
    if (check->unkept == 0)
        check->unkept_line = qMax(1, xmlSAX2GetLineNumber(check->context) - later_lines);
    check->unkept |= kind;
}

void comment_seen(void *argument, const xmlChar *value)
{
    note_unkept(static_cast<Check *>(argument), unkept_comment,
                value ? line_breaks(value, xmlStrlen(value)) : 0);
}

void instruction_seen(void *argument, const xmlChar *, const xmlChar *data)
{
    note_unkept(static_cast<Check *>(argument), unkept_instruction,
                data ? line_breaks(data, xmlStrlen(data)) : 0);
}

// The push parser hands a CDATA section over before it moves past it: its line is the
// section's first.
void cdata_seen(void *argument, const xmlChar *, int)
{
    note_unkept(static_cast<Check *>(argument), unkept_cdata);
}

void document_type_seen(void *argument, const xmlChar *, const xmlChar *, const xmlChar *)
{
    note_unkept(static_cast<Check *>(argument), unkept_doctype);
}

// Only the name of a declared entity is kept: its content is never read.
void entity_declared(void *argument, const xmlChar *name, int type, const xmlChar *,
                     const xmlChar *, xmlChar *)
{
    auto *check = static_cast<Check *>(argument);
    if (!name)
        return;
    const bool parameter =
        type == XML_INTERNAL_PARAMETER_ENTITY || type == XML_EXTERNAL_PARAMETER_ENTITY;
    (parameter ? check->declared_parameter_entities : check->declared_entities)
        .insert(QByteArray(reinterpret_cast<const char *>(name)));
}

// Text between elements: blanks are the file's layout, anything else is lost.
void text_seen(void *argument, const xmlChar *text, int length)
{
    auto *check = static_cast<Check *>(argument);
    if (check->unkept_depth > 0 || (check->unkept & unkept_text))
        return;
    for (int index = 0; index < length; ++index) {
        const xmlChar character = text[index];
        if (character != ' ' && character != '\t' && character != '\n' && character != '\r') {
            note_unkept(check, unkept_text, line_breaks(text + index, length - index));
            return;
        }
    }
}

// The line breaks inside the start tag just parsed: the parser's line is that of the tag's
// end, the user looks for its start. The whole tag is still in the parser's buffer, and no
// "<" stands inside it.
int start_tag_lines(xmlParserCtxtPtr context)
{
    const xmlParserInputPtr input = context->input;
    if (!input || !input->base || !input->cur || input->cur < input->base)
        return 0;
    const xmlChar *start = input->cur;
    while (start > input->base && *start != '<')
        --start;
    return line_breaks(start, int(input->cur - start));
}

// Whether the editor keeps the element just opened at check->depth, and its attributes.
void element_kept(Check *check, const xmlChar *local_name, int attribute_count,
                  const xmlChar **attributes)
{
    if (check->unkept_depth > 0 || check->depth > catalog_depth_limit)
        return;
    const Tag tag = tag_of(local_name);
    check->tags[std::size_t(check->depth)] = tag;
    if (tag == Tag::unknown || !kept_inside(check->tags[std::size_t(check->depth - 1)], tag)) {
        note_unkept(check, unkept_element, start_tag_lines(check->context));
        check->unkept_depth = check->depth;
        return;
    }
    for (int index = 0; index < attribute_count; ++index) {
        const xmlChar **fields = attributes + 5 * index;
        if (!kept_attribute(tag, fields[0], fields[1], fields[2])) {
            note_unkept(check, unkept_attribute, start_tag_lines(check->context));
            return;
        }
    }
}

// The sentence telling what the editor does not keep; empty when it keeps everything.
QString unkept_sentence(quint8 unkept, int line)
{
    if (unkept == 0)
        return QString();
    static const std::pair<Unkept, const char *> kinds[] = {
        {unkept_comment, QT_TRANSLATE_NOOP("tools", "commentaires")},
        {unkept_instruction, QT_TRANSLATE_NOOP("tools", "instructions de traitement")},
        {unkept_cdata, QT_TRANSLATE_NOOP("tools", "sections CDATA")},
        {unkept_text, QT_TRANSLATE_NOOP("tools", "texte entre les éléments")},
        {unkept_doctype, QT_TRANSLATE_NOOP("tools", "déclaration de type de document")},
        {unkept_element, QT_TRANSLATE_NOOP("tools", "éléments XML inconnus")},
        {unkept_attribute, QT_TRANSLATE_NOOP("tools", "attributs XML inconnus")},
    };
    QStringList named;
    for (const auto &[kind, text] : kinds) {
        if (unkept & kind)
            named.append(QCoreApplication::translate("tools", text));
    }
    return QCoreApplication::translate("tools",
                                       "Ce catalogue contient des données que l'éditeur ne "
                                       "conserve pas : %1 (la première à la ligne %2). Elles "
                                       "seront perdues au premier enregistrement ; d'ici là, le "
                                       "fichier reste tel quel.")
        .arg(named.join(QStringLiteral(", ")))
        .arg(line);
}

// False, the parse stopped, when the element goes past the depth every catalog keeps to.
bool enter(Check *check)
{
    if (++check->depth <= catalog_depth_limit)
        return true;
    check->too_deep = true;
    check->too_deep_line = xmlSAX2GetLineNumber(check->context);
    xmlStopParser(check->context);
    return false;
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

// Whether the error is about a parameter entity's reference ("%p;", in the document type).
bool parameter_reference(const xmlError &error)
{
    return error.message && std::strncmp(error.message, "PEReference", 11) == 0;
}

// An entity's reference as the file writes it: "&name;", or "%name;" for a parameter entity.
QString entity_reference(const xmlError &error)
{
    return QLatin1Char(parameter_reference(error) ? '%' : '&') + utf8(error.str1) +
           QLatin1Char(';');
}

// A pseudo-attribute of the XML declaration ("version", "encoding") and its value as the file
// writes it, between its quotes.
struct DeclarationValue
{
    QByteArray name;
    QString value;
};

bool is_declaration_blank(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

// The value of the XML declaration the parser stopped in, which its error does not name: the
// declaration is still in the parser's buffer, the parser at or after the value's opening quote.
std::optional<DeclarationValue> declaration_value(xmlParserCtxtPtr context)
{
    const xmlParserInputPtr input = context ? context->input : nullptr;
    if (!input || context->instate != XML_PARSER_START || !input->base || !input->cur ||
        !input->end || input->cur < input->base || input->cur > input->end)
        return std::nullopt;
    // A value longer than this is no name or number the user would read in a sentence.
    constexpr std::ptrdiff_t longest = 80;
    const char *base = reinterpret_cast<const char *>(input->base);
    const char *current = reinterpret_cast<const char *>(input->cur);
    const char *end = reinterpret_cast<const char *>(input->end);
    const char *open = current;
    while (open > base && current - open < longest && open[-1] != '"' && open[-1] != '\'')
        --open;
    if (open == base || (open[-1] != '"' && open[-1] != '\''))
        return std::nullopt;
    const char quote = open[-1];
    const char *close = open;
    while (close < end && close - open < longest && *close != quote && *close != '?' &&
           *close != '>' && *close != '\n')
        ++close;
    const char *at = open - 1;
    while (at > base && is_declaration_blank(at[-1]))
        --at;
    if (at == base || at[-1] != '=')
        return std::nullopt;
    --at;
    while (at > base && is_declaration_blank(at[-1]))
        --at;
    const char *name_end = at;
    while (at > base && ((at[-1] >= 'a' && at[-1] <= 'z') || (at[-1] >= 'A' && at[-1] <= 'Z')))
        --at;
    return DeclarationValue{QByteArray(at, int(name_end - at)),
                            QString::fromUtf8(open, int(close - open))};
}

QString unknown_encoding_cause(const QString &encoding)
{
    return QCoreApplication::translate("tools", "encodage « %1 » inconnu de l'éditeur")
        .arg(encoding);
}

QString unknown_version_cause(const QString &version)
{
    return QCoreApplication::translate("tools", "version XML « %1 » inconnue de l'éditeur")
        .arg(version);
}

// The cause of an error in the XML declaration's encoding or version, which libxml2 tells with
// a bare "Invalid XML encoding name" or "String not closed" when the encoding is no name or
// the version no number; empty for any other error.
QString declaration_cause(const Check &check)
{
    const std::optional<DeclarationValue> written = declaration_value(check.context);
    if (!written)
        return QString();
    if (written->name == "version")
        return unknown_version_cause(written->value);
    if (written->name != "encoding")
        return QString();
    if (written->value.isEmpty())
        return QCoreApplication::translate("tools", "nom d'encodage vide");
    return unknown_encoding_cause(written->value);
}

QString undecodable_cause(const XmlPushParse &parse)
{
    return QCoreApplication::translate("tools", "octets hors de l'encodage déclaré (%1)")
        .arg(parse.encoding());
}

// The cause of a parser's error, in a few words for the user; empty for the causes left to the
// line alone.
QString error_cause(const Check &check, const xmlError &error)
{
    const QString message = utf8(error.message);
    if (error.code == XML_ERR_INVALID_ENCODING ||
        (error.code == XML_ERR_INVALID_CHAR && message.startsWith(QLatin1String("Input is not"))))
        return undecodable_cause(*check.parse);
    switch (error.code) {
    case XML_ERR_NAME_REQUIRED:
        if (!message.contains(QLatin1String("EntityRef")))
            return QString();
        Q_FALLTHROUGH();
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
        return QCoreApplication::translate("tools", "« & » isolé (à écrire &amp;)");
    case XML_ERR_UNDECLARED_ENTITY:
        return QCoreApplication::translate("tools", "entité inconnue « %1 »")
            .arg(entity_reference(error));
    case XML_ERR_UNSUPPORTED_ENCODING:
    case XML_ERR_UNKNOWN_ENCODING:
        return unknown_encoding_cause(utf8(error.str1));
    case XML_ERR_UNKNOWN_VERSION:
        return unknown_version_cause(utf8(error.str1));
    case XML_ERR_ENCODING_NAME:
    case XML_ERR_STRING_NOT_CLOSED:
        return declaration_cause(check);
    case XML_ERR_TAG_NAME_MISMATCH:
        // "Opening and ending tag mismatch": the element left open, then the end tag found.
        return QCoreApplication::translate("tools", "balise de fin « %1 » au lieu de « %2 »")
            .arg(QStringLiteral("</") + utf8(error.str2) + QLatin1Char('>'),
                 QStringLiteral("</") + utf8(error.str1) + QLatin1Char('>'));
    default:
        return QString();
    }
}

void keep_error(void *argument, xmlErrorPtr error)
{
    auto *check = static_cast<Check *>(XmlPushParse::error_user_data(argument, error));
    // Namespace slips and validity errors leave the file well-formed and touch nothing a
    // catalog holds: every reading of the file lets them through.
    if (!check || !check->parse || !check->error.isEmpty() || !error ||
        error->level < XML_ERR_ERROR || !error->message || XmlPushParse::leaves_well_formed(*error))
        return;
    check->error =
        QString::fromUtf8(error->message).trimmed() + QStringLiteral(" (line %1)").arg(error->line);
    check->error_line = error->line;
    // Bytes the file's encoding cannot decode stop its decoder: the parser then meets the text
    // cut short and tells that instead.
    if (check->parse->stopped_at_undecodable_bytes()) {
        check->cause = undecodable_cause(*check->parse);
        return;
    }
    check->cause = error_cause(*check, *error);
    if (error->code == XML_ERR_UNDECLARED_ENTITY && error->str1 &&
        (parameter_reference(*error) ? check->declared_parameter_entities
                                     : check->declared_entities)
            .contains(QByteArray(error->str1)))
        check->declared_entity_used = entity_reference(*error);
    check->cut_short = check->parse->at_end() && check->depth > 0;
}

void element_start(void *argument, const xmlChar *local_name, const xmlChar *, const xmlChar *, int,
                   const xmlChar **, int attribute_count, int, const xmlChar **attributes)
{
    auto *check = static_cast<Check *>(argument);
    if (!enter(check))
        return;
    if (check->depth == 1 && !check->root_seen) {
        check->root_seen = true;
        check->catalog = xmlStrEqual(local_name, BAD_CAST "TarveloCatalog");
        if (!check->catalog) {
            xmlStopParser(check->context);
            return;
        }
    } else if (check->depth == 2) {
        if (xmlStrEqual(local_name, BAD_CAST "Node")) {
            check->node_child = true;
            if (check->until_node) {
                xmlStopParser(check->context);
                return;
            }
        } else if (xmlStrEqual(local_name, BAD_CAST "PositionDef")) {
            check->position_def_child = true;
        }
    }
    element_kept(check, local_name, attribute_count, attributes);
    if (check->events)
        check->events->start(local_name, attribute_count, attributes);
}

void element_end(void *argument, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *check = static_cast<Check *>(argument);
    if (check->depth == check->unkept_depth)
        check->unkept_depth = 0;
    --check->depth;
    if (check->events)
        check->events->end();
}

// Whether the file holds nothing but blanks (in any encoding, a byte order mark included).
bool holds_only_blanks(QFile &file)
{
    constexpr qint64 looked_at = 64 * 1024;
    if (file.size() > looked_at || !file.seek(0))
        return false;
    static const QByteArray blanks("\0 \t\r\n\xEF\xBB\xBF\xFF\xFE", 10);
    const QByteArray bytes = file.read(looked_at);
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char byte) { return blanks.contains(byte); });
}

// Whether the file is written in UTF-32, told by its byte order mark or by the "<" it starts
// with, in either byte order.
bool in_utf32(QFile &file)
{
    const QByteArray start = file.read(4);
    return start == QByteArray("\xFF\xFE\0\0", 4) || start == QByteArray("\0\0\xFE\xFF", 4) ||
           start == QByteArray("<\0\0\0", 4) || start == QByteArray("\0\0\0<", 4);
}

// A refusal: the text for the log and the sentence for the user.
CatalogFileVerdict refused(const QString &error, const QString &reason)
{
    return {error, reason, QString()};
}

// Streams the file through the parser into `check`: the empty error, or why the file cannot be
// read as a catalog.
CatalogFileVerdict check_file(const QString &catalog_path, Check &check)
{
    if (catalog_path.isEmpty() || !QFileInfo(catalog_path).isFile())
        return refused(QStringLiteral("file not found"),
                       QCoreApplication::translate("tools", "Le fichier est introuvable."));
    // Only the whole file is read at the cost of its size; its start is read at any size, and
    // the open that follows tells why it refuses the rest.
    if (!check.until_node) {
        const QString too_large = file_size_refusal(catalog_path);
        if (!too_large.isEmpty())
            return refused(too_large, too_large);
        const QString too_big_for_memory = catalog_memory_refusal(catalog_path);
        if (!too_big_for_memory.isEmpty())
            return refused(too_big_for_memory, too_big_for_memory);
    }
    const QString unreadable =
        QCoreApplication::translate("tools", "Le fichier ne peut pas être lu.");
    QFile file(catalog_path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("file cannot be read"), unreadable);
    // libxml2 reads some UTF-32 files as empty and others not at all, depending on its
    // decoders: none is read, and the user is told why.
    if (in_utf32(file))
        return refused(QStringLiteral("UTF-32"),
                       QCoreApplication::translate("tools",
                                                   "Le fichier est encodé en UTF-32, que l'éditeur "
                                                   "ne lit pas : enregistrez-le en UTF-8 ou en "
                                                   "UTF-16."));
    if (!file.seek(0))
        return refused(QStringLiteral("file cannot be read"), unreadable);

    // Only the parser's checks run: no node is built, so a big catalog is checked at the
    // speed of its tokenizer.
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = element_start;
    handler.endElementNs = element_end;
    handler.serror = keep_error;
    if (!check.until_node) {
        handler.comment = comment_seen;
        handler.processingInstruction = instruction_seen;
        handler.cdataBlock = cdata_seen;
        handler.characters = text_seen;
        handler.internalSubset = document_type_seen;
        handler.entityDecl = entity_declared;
    }
    if (check.events)
        check.events->reserve_for(file.size());
    const QByteArray url = QFile::encodeName(catalog_path);
    XmlPushParse parse(file, &handler, &check, url.constData());
    if (!parse.context())
        return refused(QStringLiteral("file cannot be read"), unreadable);
    check.context = parse.context();
    check.parse = &parse;
    // The events are kept for an open, whose busy window shows how far the check is.
    if (check.events)
        parse.show_progress();
    if (!parse.run())
        return refused(QStringLiteral("file cannot be read"), unreadable);
    if (check.root_seen && !check.catalog)
        return refused(QStringLiteral("not a catalog"),
                       QCoreApplication::translate("tools",
                                                   "Le fichier n'est pas un catalogue : son "
                                                   "élément racine n'est pas TarveloCatalog."));
    if (check.too_deep)
        return refused(depth_refusal(), QCoreApplication::translate(
                                            "tools", "Le catalogue imbrique ses éléments sur plus "
                                                     "de %1 niveaux à la ligne %2 : il ne peut pas "
                                                     "être lu.")
                                            .arg(catalog_depth_limit)
                                            .arg(check.too_deep_line));
    if (check.until_node && check.node_child)
        return {};
    if (parse.undecodable() && check.error.isEmpty()) {
        // libxml2 stops at bytes its decoder cannot take without telling the handler.
        check.error_line = parse.undecodable_line();
        check.error = QStringLiteral("input conversion failed (line %1)").arg(check.error_line);
        check.cause = undecodable_cause(parse);
    }
    if (!parse.well_formed()) {
        const QString error =
            check.error.isEmpty() ? QStringLiteral("not well-formed XML") : check.error;
        if (!check.root_seen && holds_only_blanks(file))
            return refused(error, text_empty());
        if (!check.declared_entity_used.isEmpty())
            return refused(error, QCoreApplication::translate(
                                      "tools", "Le fichier utilise à la ligne %1 l'entité « %2 », "
                                               "qu'il déclare lui-même : l'éditeur ne lit pas les "
                                               "entités déclarées dans un fichier.")
                                      .arg(check.error_line)
                                      .arg(check.declared_entity_used));
        if (check.cut_short)
            return refused(error,
                           QCoreApplication::translate("tools", "Le fichier s'arrête à la ligne "
                                                                "%1, avant la fin du catalogue.")
                               .arg(check.error_line));
        if (!check.cause.isEmpty())
            return refused(error,
                           QCoreApplication::translate("tools", "Le fichier n'est pas un XML bien "
                                                                "formé : %1 à la ligne %2.")
                               .arg(check.cause, QString::number(check.error_line)));
        return refused(error,
                       QCoreApplication::translate("tools", "Le fichier n'est pas un XML bien "
                                                            "formé : erreur à la ligne %1.")
                           .arg(check.error_line));
    }
    if (!check.root_seen)
        return refused(QStringLiteral("no root element"), text_empty());
    return {};
}

} // namespace

CatalogFileVerdict catalog_file_verdict(const QString &catalog_path, SaxRecording *events)
{
    Check check;
    check.events = events;
    CatalogFileVerdict verdict = check_file(catalog_path, check);
    if (!verdict.error.isEmpty())
        return verdict;
    if (!check.node_child) {
        verdict.reason = text_empty();
    } else {
        verdict.kind = check.position_def_child ? catalog_kind_xml : catalog_kind_xml_o;
        verdict.unkept = unkept_sentence(check.unkept, check.unkept_line);
    }
    return verdict;
}

QString catalog_file_error(const QString &catalog_path, SaxRecording *events, QString *kind)
{
    const CatalogFileVerdict verdict = catalog_file_verdict(catalog_path, events);
    if (kind)
        *kind = verdict.kind;
    return verdict.error;
}

bool catalog_file_is_blank(const QString &catalog_path)
{
    QFile file(catalog_path);
    return file.open(QIODevice::ReadOnly) && holds_only_blanks(file);
}

bool catalog_file_in_utf32(const QString &catalog_path)
{
    QFile file(catalog_path);
    return file.open(QIODevice::ReadOnly) && in_utf32(file);
}

bool catalog_file_starts_right(const QString &catalog_path)
{
    Check check;
    check.until_node = true;
    return check_file(catalog_path, check).error.isEmpty() && check.node_child;
}

QString catalog_is_correct(const QString &catalog_path, bool message, SaxRecording *events)
{
    QString kind;
    const QString error = catalog_file_error(catalog_path, events, &kind);
    if (!kind.isEmpty())
        return kind;
    logger.print({QStringLiteral("tools"), QStringLiteral("catalog_is_correct"),
                  (error.isEmpty() ? QStringLiteral("no Node") : error) + QStringLiteral(" : ") +
                      catalog_path});
    if (message) {
        // A file refused by the read bounds is told as such.
        const bool bounded = !error.isEmpty() &&
                             (error == file_size_refusal(catalog_path) || error == depth_refusal());
        show_user_message(
            bounded ? error
                    : QCoreApplication::translate("tools", "Le fichier semble être vide, désolé"),
            error_icon);
    }
    return QString();
}
