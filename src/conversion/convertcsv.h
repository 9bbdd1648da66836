#pragma once

#include "document/converttemplate.h"

#include <QString>
#include <QStringList>

#include <functional>

class DelimitedRecords;
class TextLines;

// Reads a delimited text file into a new catalog tree: one folder named after the file, one
// material or component per line (the user chooses at every reading), one column per
// attribute, titled by its number or host name. The separator is the first of tab, ";", "|"
// and "," found in the title row; a field that begins with a double quote is quoted as
// spreadsheets quote it, every other field is taken as it stands. The file is read line by line.
class ConvertCSV : public ConvertTemplate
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

protected:
    bool load() override;

private:
    bool read();
    bool next_record(DelimitedRecords &records, TextLines &lines, const QString *first,
                     int row_number, QStringList *fields);
    static QString too_long(int row_number);
    void report(const QString &detail);

    RowKindQuestion m_question;
    QChar m_separator = QLatin1Char('\t');
    bool m_materials = false;
    bool m_stopped = false;
};
