#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <QVector>

class TextLines;

// The records of a delimited text file, one a line, fields split at the separator. Fields that
// do not begin with a double quote are taken as they stand, quotes and all, as by a plain split.
// A field that begins with one is quoted as spreadsheets write it: up to the next lone double
// quote, with doubled quotes read as one and separators and line breaks inside it kept (a line
// break as "\n"); whatever follows its closing quote up to the next separator is kept too. Each
// record is trimmed of the blanks around it, separators excepted, as a line was; inside quotes
// every blank stays.
//
// The fields are views of texts the records keep until the next record is read: a list of
// millions of records is split without a text made for each field.
class DelimitedRecords
{
public:
    using Fields = QVector<QStringView>;

    // Characters a record may hold: a quote left open would otherwise gather the rest of the
    // file into one field.
    static constexpr int record_length_limit = 16 * 1024 * 1024;

    DelimitedRecords(TextLines &lines, QChar separator)
        : m_lines(lines), m_separator(separator),
          m_quote_opening(QString(separator) + QLatin1Char('"'))
    {
    }

    // The fields of the next record, read from the line `first` (already taken from the lines)
    // and the following lines while a quoted field goes on; false when no line is left. The
    // fields stay valid until the next call.
    bool next(Fields *fields);
    bool next(const QString &first, Fields *fields);

    // The record ended inside a quoted field that was never closed (at the end of the file).
    bool unclosed() const { return m_unclosed; }
    // The record grew past record_length_limit; the reading should stop.
    bool too_long() const { return m_too_long; }

private:
    bool is_blank(QChar character) const;
    // Whether a quoted field opens in the line, from `start` on.
    bool has_quoted_field(const QString &line, int start) const;
    // Splits the record that begins with `m_line` from `start`, quoted fields and all, into
    // m_texts.
    void split_quoted(int start, Fields *fields);
    // Ends the field that began in m_texts at `from`.
    void end_field(int from);

    TextLines &m_lines;
    QChar m_separator;
    // A separator followed by a quote: where a quoted field may open.
    QString m_quote_opening;
    // The record's first line, which the fields of a record without quotes view.
    QString m_line;
    // The fields of a record with quotes, one after the other, as their offset and length.
    QString m_texts;
    QVector<QPair<int, int>> m_spans;
    bool m_unclosed = false;
    bool m_too_long = false;
};
