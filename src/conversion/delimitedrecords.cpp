#include "delimitedrecords.h"

#include "textlines.h"

namespace {

const QChar quote = QLatin1Char('"');
constexpr int kept_capacity = 64 * 1024;

} // namespace

bool DelimitedRecords::next(Fields *fields)
{
    QString line;
    return m_lines.next(&line) && next(line, fields);
}

bool DelimitedRecords::next(const QString &first, Fields *fields)
{
    m_unclosed = false;
    m_too_long = false;
    m_line = first;
    fields->resize(0);
    // Blanks go, separators stay: a trimmed tab would shift every later field of a record
    // whose first or last field is empty.
    int start = 0;
    int end = m_line.size();
    while (start < end && is_blank(m_line.at(start)))
        ++start;
    if (has_quoted_field(m_line, start)) {
        // The line's end may lie inside a quoted field: the record's last line loses its
        // blanks once it is known.
        split_quoted(start, fields);
        return true;
    }
    while (end > start && is_blank(m_line.at(end - 1)))
        --end;
    const QStringView record = QStringView(m_line).mid(start, end - start);
    int from = 0;
    for (int at = record.indexOf(m_separator); at >= 0; at = record.indexOf(m_separator, from)) {
        fields->append(record.mid(from, at - from));
        from = at + 1;
    }
    fields->append(record.mid(from));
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

void DelimitedRecords::end_field(int from)
{
    m_spans.append({from, m_texts.size() - from});
}

// The record's lines are read on as they stand while a quoted field goes on, and only the
// blanks that end the record go. Every field is copied into m_texts, viewed once the record
// is whole.
void DelimitedRecords::split_quoted(int start, Fields *fields)
{
    // A record of many lines does not keep its room for the rest of the file.
    if (m_texts.capacity() > kept_capacity)
        m_texts = QString();
    m_texts.resize(0);
    m_spans.resize(0);
    QString text = m_line.mid(start);
    int position = 0;
    int record_length = text.size();
    const auto view_fields = [this, fields] {
        for (const QPair<int, int> &span : qAsConst(m_spans))
            fields->append(QStringView(m_texts).mid(span.first, span.second));
    };
    for (;;) {
        const int field_start = m_texts.size();
        // At the start of a field.
        if (position < text.size() && text.at(position) == quote) {
            ++position;
            bool closed = false;
            while (!closed) {
                const int next_quote = text.indexOf(quote, position);
                if (next_quote < 0) {
                    // The field goes on on the next line.
                    m_texts += QStringView(text).mid(position);
                    QString line;
                    if (!m_lines.next(&line)) {
                        m_unclosed = true;
                        end_field(field_start);
                        view_fields();
                        return;
                    }
                    record_length += line.size() + 1;
                    if (record_length > record_length_limit) {
                        m_too_long = true;
                        end_field(field_start);
                        view_fields();
                        return;
                    }
                    m_texts += QLatin1Char('\n');
                    text = line;
                    position = 0;
                    continue;
                }
                m_texts += QStringView(text).mid(position, next_quote - position);
                if (next_quote + 1 < text.size() && text.at(next_quote + 1) == quote) {
                    m_texts += quote;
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
            m_texts += QStringView(text).mid(position, end - position);
            end_field(field_start);
            if (last) {
                view_fields();
                return;
            }
            position = end + 1;
            continue;
        }
        const int end = text.indexOf(m_separator, position);
        if (end < 0) {
            // The record's last field, without the blanks that end the record.
            int length = text.size();
            while (length > position && text.at(length - 1).isSpace())
                --length;
            m_texts += QStringView(text).mid(position, length - position);
            end_field(field_start);
            view_fields();
            return;
        }
        m_texts += QStringView(text).mid(position, end - position);
        end_field(field_start);
        position = end + 1;
    }
}
