#include "delimitedrecords.h"

#include "textlines.h"

namespace {

const QChar quote = QLatin1Char('"');
constexpr int kept_capacity = 64 * 1024;

} // namespace

bool DelimitedRecords::next(QStringList *fields)
{
    QString line;
    return m_lines.next(&line) && next(line, fields);
}

bool DelimitedRecords::next(const QString &first, QStringList *fields)
{
    m_unclosed = false;
    m_too_long = false;
    // Blanks go, separators stay: a trimmed tab would shift every later field of a record
    // whose first or last field is empty.
    int start = 0;
    int end = first.size();
    while (start < end && is_blank(first.at(start)))
        ++start;
    if (!has_quoted_field(first, start)) {
        while (end > start && is_blank(first.at(end - 1)))
            --end;
        *fields = first.mid(start, end - start).split(m_separator);
        return true;
    }
    // The line's end may lie inside a quoted field: the record's last line loses its blanks
    // once it is known.
    split_quoted(first.mid(start), fields);
    return true;
}

bool DelimitedRecords::is_blank(QChar character) const
{
    return character.isSpace() && character != m_separator;
}

bool DelimitedRecords::has_quoted_field(const QString &line, int start) const
{
    if (start < line.size() && line.at(start) == quote)
        return true;
    return line.indexOf(m_quote_opening, start) >= 0;
}

// The quoted field read, copied at its length: the tree keeps every field, and a text grown by
// appends holds up to twice what it needs. An empty field is an empty text, never a null one.
void DelimitedRecords::take_quoted(QStringList *fields)
{
    fields->append(QString(m_quoted.constData(), m_quoted.size()));
    // A field of many lines does not keep its room for the rest of the file.
    if (m_quoted.capacity() > kept_capacity)
        m_quoted = QString();
    else
        m_quoted.resize(0);
}

// `text` is the record's first line without its leading blanks; the lines of a quoted field
// that goes on are read on as they stand, and only the blanks that end the record go.
void DelimitedRecords::split_quoted(QString text, QStringList *fields)
{
    // Emptied without freeing: the list takes about as many fields at every record.
    fields->erase(fields->begin(), fields->end());
    m_quoted.resize(0);
    QString &field = m_quoted;
    int position = 0;
    int record_length = text.size();
    for (;;) {
        // At the start of a field.
        if (position < text.size() && text.at(position) == quote) {
            ++position;
            bool closed = false;
            while (!closed) {
                const int next_quote = text.indexOf(quote, position);
                if (next_quote < 0) {
                    // The field goes on on the next line.
                    field += text.midRef(position);
                    QString line;
                    if (!m_lines.next(&line)) {
                        m_unclosed = true;
                        take_quoted(fields);
                        return;
                    }
                    record_length += line.size() + 1;
                    if (record_length > record_length_limit) {
                        m_too_long = true;
                        take_quoted(fields);
                        return;
                    }
                    field += QLatin1Char('\n');
                    text = line;
                    position = 0;
                    continue;
                }
                field += text.midRef(position, next_quote - position);
                if (next_quote + 1 < text.size() && text.at(next_quote + 1) == quote) {
                    field += quote;
                    position = next_quote + 2;
                } else {
                    position = next_quote + 1;
                    closed = true;
                }
            }
            // What follows the closing quote, up to the separator, is kept as it stands; at the
            // end of the record, without its trailing blanks.
            int end = text.indexOf(m_separator, position);
            const bool last = end < 0;
            if (last) {
                end = text.size();
                while (end > position && text.at(end - 1).isSpace())
                    --end;
            }
            field += text.midRef(position, end - position);
            take_quoted(fields);
            if (last)
                return;
            position = end + 1;
            continue;
        }
        const int end = text.indexOf(m_separator, position);
        if (end < 0) {
            // The record's last field, without the blanks that end the record.
            int length = text.size();
            while (length > position && text.at(length - 1).isSpace())
                --length;
            const QStringRef rest = text.midRef(position, length - position);
            fields->append(rest.toString());
            return;
        }
        fields->append(text.mid(position, end - position));
        position = end + 1;
    }
}
