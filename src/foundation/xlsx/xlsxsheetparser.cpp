#include "xlsxsheetparser.h"

#include "xlsxcellvalues.h"

#include <cstring>
#include <limits>
#include <utility>

namespace {

// Sheet limits of the format: column XFD, row 1,048,576.
constexpr int column_limit = 16384;
constexpr int row_limit = 1048576;
// libxml2 refuses a text node longer than this (a cell holds 32,767 characters at most).
constexpr qint64 text_node_limit = 10000000;
// Digits a whole number of 64 bits always holds.
constexpr int safe_digits = 18;

bool named(const char *name, const char *wanted)
{
    return name && std::strcmp(name, wanted) == 0;
}

// The value of an attribute without a namespace, as stored; null when the element has none.
QByteArray attribute(const xmlChar **attributes, int count, const char *name)
{
    for (int index = 0; index < count; ++index) {
        const xmlChar **entry = attributes + 5 * index;
        // An attribute with a prefix is another one, declared or not.
        if (entry[1] || !named(reinterpret_cast<const char *>(entry[0]), name))
            continue;
        QByteArray value(reinterpret_cast<const char *>(entry[3]), int(entry[4] - entry[3]));
        // libxml2 hands an ampersand of the value ("&amp;" or "&#38;") as "&#38;" for the
        // caller to decode.
        if (value.contains('&'))
            value.replace("&#38;", "&");
        return value;
    }
    return QByteArray();
}

// A whole number written with ASCII digits only, short enough for any reading of it to agree;
// false for anything else.
bool plain_number(const char *digits, int size, qlonglong *number)
{
    if (size < 1 || size > safe_digits)
        return false;
    qlonglong value = 0;
    for (int index = 0; index < size; ++index) {
        if (digits[index] < '0' || digits[index] > '9')
            return false;
        value = value * 10 + (digits[index] - '0');
    }
    *number = value;
    return true;
}

// The number an attribute holds as the text reader of QString reads it: 0 when it holds none.
qlonglong whole_number(const QByteArray &text)
{
    qlonglong number = 0;
    if (plain_number(text.constData(), text.size(), &number))
        return number;
    return QString::fromUtf8(text).toLongLong();
}

// Column and row (from 1) of a reference such as "AB12"; 0 for a part that is missing. False
// for a reference past the sheet's limits.
bool parse_reference(const QString &reference, int *column, int *row)
{
    int position = 0;
    int letters = 0;
    while (position < reference.size() && reference.at(position).isLetter()) {
        const int letter = reference.at(position).toUpper().unicode() - 'A' + 1;
        if (letter < 1 || letter > 26)
            return false;
        letters = letters * 26 + letter;
        if (letters > column_limit)
            return false;
        ++position;
    }
    *column = letters;
    const QStringRef digits = reference.midRef(position);
    if (digits.isEmpty()) {
        *row = 0;
        return true;
    }
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok);
    if (!ok) {
        *row = 0; // not a reference the row counter can use: as before, the next row
        return true;
    }
    if (number > row_limit)
        return false;
    *row = static_cast<int>(number);
    return true;
}

// parse_reference for the common "AB12" written in capitals and digits, without making a text.
// False when the reference is not of that plain form.
bool plain_reference(const QByteArray &reference, bool *within, int *column, int *row)
{
    const char *at = reference.constData();
    const int size = reference.size();
    int position = 0;
    int letters = 0;
    while (position < size && at[position] >= 'A' && at[position] <= 'Z') {
        letters = letters * 26 + (at[position] - 'A' + 1);
        if (letters > column_limit) {
            *within = false;
            return true;
        }
        ++position;
    }
    qlonglong number = 0;
    if (position == 0 || !plain_number(at + position, size - position, &number))
        return false;
    *within = number <= row_limit;
    *column = letters;
    *row = int(qMin<qlonglong>(number, row_limit));
    return true;
}

} // namespace

xmlSAXHandler XlsxSheetParser::sax_handler()
{
    xmlSAXHandler handler = XmlChunkParser::handler();
    handler.startElementNs = &XlsxSheetParser::start_element;
    handler.endElementNs = &XlsxSheetParser::end_element;
    handler.characters = &XlsxSheetParser::characters;
    handler.ignorableWhitespace = &XlsxSheetParser::characters;
    handler.cdataBlock = &XlsxSheetParser::cdata;
    handler.comment = &XlsxSheetParser::comment;
    handler.processingInstruction = &XlsxSheetParser::other_node;
    handler.internalSubset = &XlsxSheetParser::document_type;
    return handler;
}

XlsxSheetParser::XlsxSheetParser(const QString &part, const XlsxCellValues &values,
                                 qint64 grid_before, Taker taker)
    : m_part(part), m_values(values), m_grid_before(grid_before), m_taker(std::move(taker)),
      m_parser(sax_handler(), this, part)
{
}

XlsxSheetParser::~XlsxSheetParser() = default;

bool XlsxSheetParser::parse(const char *bytes, int size)
{
    if (!m_error.isEmpty() || m_stopped)
        return false;
    if (!m_parser.push(bytes, size))
        m_error = QStringLiteral("unreadable part ") + m_part;
    return outcome();
}

bool XlsxSheetParser::finish()
{
    if (!m_error.isEmpty() || m_stopped)
        return false;
    if (!m_parser.finish())
        m_error = QStringLiteral("unreadable part ") + m_part;
    return outcome();
}

bool XlsxSheetParser::outcome()
{
    if (m_thrown)
        std::rethrow_exception(std::exchange(m_thrown, nullptr));
    if (!m_error.isEmpty() || m_stopped)
        return false;
    // Before the first four bytes there is no parser yet, and nothing wrong.
    if (m_parser.context() != nullptr && !m_parser.well_formed()) {
        m_error = m_part + QStringLiteral(" : malformed sheet");
        return false;
    }
    return true;
}

void XlsxSheetParser::refuse(const QString &reason)
{
    m_error = m_part + QStringLiteral(" : ") + reason;
    m_parser.stop();
}

template <typename Work> void XlsxSheetParser::guarded(const Work &work)
{
    if (!m_error.isEmpty() || m_stopped || m_thrown)
        return;
    try {
        work();
    } catch (...) {
        m_thrown = std::current_exception();
        m_parser.stop();
    }
}

void XlsxSheetParser::start_element(void *parser, const xmlChar *local_name, const xmlChar *prefix,
                                    const xmlChar *uri, int, const xmlChar **, int attribute_count,
                                    int, const xmlChar **attributes)
{
    auto *self = static_cast<XlsxSheetParser *>(parser);
    self->guarded([&] {
        self->m_text_run = 0;
        // A prefix that names no namespace stays part of the name: no element of ours.
        const char *name = prefix && !uri ? nullptr : reinterpret_cast<const char *>(local_name);
        self->start(name, attributes, attribute_count);
    });
}

void XlsxSheetParser::end_element(void *parser, const xmlChar *local_name, const xmlChar *prefix,
                                  const xmlChar *uri)
{
    auto *self = static_cast<XlsxSheetParser *>(parser);
    self->guarded([&] {
        self->m_text_run = 0;
        self->end(prefix && !uri ? nullptr : reinterpret_cast<const char *>(local_name));
    });
}

void XlsxSheetParser::characters(void *parser, const xmlChar *text, int length)
{
    auto *self = static_cast<XlsxSheetParser *>(parser);
    self->guarded([&] { self->text(text, length, false); });
}

void XlsxSheetParser::cdata(void *parser, const xmlChar *text, int length)
{
    auto *self = static_cast<XlsxSheetParser *>(parser);
    self->guarded([&] { self->text(text, length, true); });
}

void XlsxSheetParser::other_node(void *parser, const xmlChar *, const xmlChar *)
{
    static_cast<XlsxSheetParser *>(parser)->m_text_run = 0;
}

void XlsxSheetParser::comment(void *parser, const xmlChar *)
{
    static_cast<XlsxSheetParser *>(parser)->m_text_run = 0;
}

void XlsxSheetParser::document_type(void *parser, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *self = static_cast<XlsxSheetParser *>(parser);
    // Package parts hold no document type; one declaring entities would have them expanded at
    // every attribute read.
    self->guarded([&] { self->refuse(QStringLiteral("the part declares a document type")); });
}

// An element written empty ("<v/>") comes as its start and its end at once: everything is
// done with at the ends, a cell stored at its "</c>".
void XlsxSheetParser::start(const char *name, const xmlChar **attributes, int attribute_count)
{
    if (named(name, "row")) {
        const qlonglong given = whole_number(attribute(attributes, attribute_count, "r"));
        m_row = given > 0 && given <= row_limit ? static_cast<int>(given) : m_row + 1;
        if (given > row_limit || m_row > row_limit) {
            refuse(QStringLiteral("row past the sheet's last row"));
            return;
        }
        m_column = 0;
    } else if (named(name, "c")) {
        int reference_column = 0;
        int reference_row = 0;
        const QByteArray reference = attribute(attributes, attribute_count, "r");
        bool within = true;
        if (!plain_reference(reference, &within, &reference_column, &reference_row)) {
            const QString text = QString::fromUtf8(reference);
            within = parse_reference(text, &reference_column, &reference_row);
        }
        if (!within) {
            refuse(QStringLiteral("cell reference past the sheet's limits : ") +
                   QString::fromUtf8(reference).left(32));
            return;
        }
        m_column = reference_column > 0 ? reference_column : m_column + 1;
        if (reference_row > 0)
            m_row = reference_row;
        if (m_column > column_limit) {
            refuse(QStringLiteral("cell past the sheet's last column"));
            return;
        }
        m_type = attribute(attributes, attribute_count, "t");
        const QByteArray style = attribute(attributes, attribute_count, "s");
        qlonglong style_number = 0;
        m_style = style.isEmpty() ? -1
                  : plain_number(style.constData(), style.size(), &style_number) &&
                          style_number <= std::numeric_limits<int>::max()
                      ? int(style_number)
                      : QString::fromUtf8(style).toInt();
        m_has_value = false;
        m_value.clear();
        m_inline_text.clear();
        m_text = Text::none;
    } else if (named(name, "v")) {
        m_text = Text::value;
        m_has_value = true;
        m_value.clear();
    } else if (named(name, "is")) {
        m_in_inline = true;
    } else if (named(name, "rPh")) {
        m_in_phonetic = true;
    } else if (named(name, "t") && m_in_inline && !m_in_phonetic) {
        m_text = Text::inline_text;
        m_inline_piece.clear();
    }
}

void XlsxSheetParser::end(const char *name)
{
    if (named(name, "t") && m_text == Text::inline_text)
        m_inline_text += XlsxCellValues::decoded_text(QString::fromUtf8(m_inline_piece));
    if (named(name, "v") || named(name, "t"))
        m_text = Text::none;
    else if (named(name, "is"))
        m_in_inline = false;
    else if (named(name, "rPh"))
        m_in_phonetic = false;
    else if (named(name, "c"))
        store();
}

void XlsxSheetParser::text(const xmlChar *text, int length, bool cdata)
{
    // The text node libxml2's tree would make grows past its bound: the sheet is refused as
    // its text reader refuses it. Sections of character data are nodes of their own.
    if (cdata) {
        m_text_run = 0;
    } else {
        m_text_run += length;
        if (m_text_run > text_node_limit) {
            refuse(QStringLiteral("malformed sheet"));
            return;
        }
    }
    if (m_text == Text::value)
        m_value.append(reinterpret_cast<const char *>(text), length);
    else if (m_text == Text::inline_text)
        m_inline_piece.append(reinterpret_cast<const char *>(text), length);
}

bool XlsxSheetParser::store()
{
    const QString value = !m_has_value        ? QString()
                          : m_value.isEmpty() ? QStringLiteral("")
                                              : QString::fromUtf8(m_value);
    const QVariant cell = m_values.value(m_type, value, m_inline_text, m_style);
    // Only cells with a value make rows and columns: styled empty cells do not count.
    if (!cell.isValid() || m_row < 1 || m_column < 1)
        return true;
    if (m_row > m_last_row) {
        m_grid += m_row - m_last_row;
        m_last_row = m_row;
        if (m_row_ends.size() < m_row)
            m_row_ends.resize(m_row);
    }
    int &row_end = m_row_ends[m_row - 1];
    if (m_column > row_end) {
        m_grid += m_column - row_end;
        row_end = m_column;
    }
    if (m_grid_before + m_grid > grid_limit) {
        refuse(QStringLiteral("sheet too large"));
        return false;
    }
    if (!m_taker(m_row, m_column, cell)) {
        m_stopped = true;
        m_parser.stop();
        return false;
    }
    return true;
}
