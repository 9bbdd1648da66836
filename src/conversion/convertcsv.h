#pragma once

#include "compactreader.h"
#include "rowmessages.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <functional>

class AttributeColumns;
class DelimitedRecords;
class TextLines;

// Reads a delimited text file into a new catalog tree: one folder named after the file, one
// material or component per line (the user chooses at every reading), one column per
// attribute, titled by its number or host name. The separator is the first of tab, ";", "|"
// and "," found in the title row outside its quoted titles; a field that begins with a double quote
// is quoted as spreadsheets quote it, every other field is taken as it stands. The file is read
// line by line into compact rows; what they take is weighed against the memory available before the
// rows are read, from samples spread over the file, and again while they are, from what the rows
// read so far took.
class ConvertCSV : public CompactReader
{
    Q_OBJECT

public:
    // Asked before every reading: true makes the lines materials, false components.
    using RowKindQuestion = std::function<bool()>;

    // Without a question the lines become materials, the question's default answer.
    ConvertCSV(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
               bool conversion = false, RowKindQuestion question = RowKindQuestion(),
               QObject *parent = nullptr);

    // The question of the next readings; set by callers that get the reader from the table.
    void set_question(RowKindQuestion question) { m_question = std::move(question); }

    QChar separator() const { return m_separator; }
    // The memory the last reading was expected to take, in bytes (0 before the titles were read).
    qint64 estimated_memory() const { return m_estimate.memory; }

    // Elements read between two looks at the memory left.
    static constexpr int memory_check_interval = 4096;
    // The samples of the file the memory is first weighed by, and their bytes.
    static constexpr int sample_count = 16;
    static constexpr qint64 sample_size = 64 * 1024;
    // Columns of numbers without an attribute told one by one; the others are counted.
    static constexpr int undefined_columns_told = 10;

protected:
    bool load() override;

private:
    bool read();
    // What the tree of the whole file will take: its memory in bytes and its elements.
    struct Estimate
    {
        qint64 memory = 0;
        double elements = 0;
    };
    // The estimate from the rows of samples spread over the file, the columns of `table` read.
    Estimate estimate_memory(qint64 file_size, const AttributeColumns &table) const;
    // The refusal when the memory left cannot hold the rest of the file, `bytes_read` of its
    // bytes and `elements_read` of its elements being read: the rest takes what the estimate
    // gave it, or what the rows read so far took for their bytes, whichever is more. Empty while
    // the memory holds.
    QString memory_short(qint64 file_size, qint64 bytes_read, qint64 elements_read);
    // The sentence telling the user that the file would take `needed` bytes when `available`
    // are left.
    QString memory_refusal_text(qint64 needed, qint64 available) const;
    bool next_record(DelimitedRecords &records, TextLines &lines, const QString *first,
                     int row_number, QVector<QStringView> *fields);
    static QString too_long(int row_number);
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &message, const QString &detail = QString());
    // The same for a message about the row `row`, past the first ones only counted.
    void report_row(int row, const QString &message, const QString &detail);
    // Tells the user a translated sentence, kept apart from the reader's error lines.
    void refuse(const QString &sentence);

    RowKindQuestion m_question;
    RowMessages m_row_messages{errors_list};
    QChar m_separator = QLatin1Char('\t');
    Estimate m_estimate;
    qint64 m_elements_read = 0;
    bool m_materials = false;
    bool m_stopped = false;
    // A quote left open was told: the record that swallowed the rest of the file is told by that
    // message alone, not again as a short row or as a list without rows.
    bool m_unclosed_told = false;
};
