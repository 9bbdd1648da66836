#pragma once

#include "dbfcodepage.h"
#include "dbfmemo.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One field of a dBase table, as its header describes it.
struct DbfField
{
    QString name;
    // 'C' text, 'N' and 'F' numbers, 'M' memo (text in the memo file), 'L' logical and 'D' date
    // (kept as their text); FoxPro's binary 'I' integer, 'Y' currency, 'B' double and 'T' date
    // and time; dBase 7's 'I' and '+' integers and 'O' double. Other types are not read.
    char type = 'C';
    int width = 0;
    int decimals = 0;
};

// A dBase table read record by record through shapelib. Texts are decoded with the code page
// the table names (DbfCodePage: its ".cpg" file, else its language driver byte; windows-1252
// when it names none). The file is found without regard to the case of its name, as the host's
// file system ignores case ("VW1.DBF" and "vw1.dbf" are one file).
// Two kinds of failure are kept apart: error() is the detail for the log, message() the
// sentence told to the user; values that cannot be read are told through take_read_errors().
class DbfTable
{
public:
    // Lenient decoding leaves out, and tells, the bytes the code page leaves undefined; strict
    // decoding refuses a record that holds one in a text field.
    enum class Decoding
    {
        lenient,
        strict
    };

    DbfTable() = default;
    ~DbfTable();
    DbfTable(const DbfTable &) = delete;
    DbfTable &operator=(const DbfTable &) = delete;

    // False, with the reason in error() and message(), when the file is missing or no dBase
    // table.
    bool open(const QString &path, Decoding decoding = Decoding::lenient);
    void close();
    bool is_open() const { return m_handle != nullptr; }
    QString path() const { return m_path; }
    // The technical reason of the last failure of open() or read_record(), for the log.
    QString error() const { return m_error; }
    // The same failure told to the user: what is wrong with the table and what to do.
    QString message() const { return m_message; }

    // The records the header claims. A damaged header may claim far more than the file holds:
    // reading stops at the first record that cannot be read.
    int record_count() const;
    // The records the file has room for: the header's count, never more than the bytes after
    // the header can hold. What anything sized by the number of records is sized by.
    int records_in_file() const;
    const QVector<DbfField> &fields() const { return m_fields; }
    // The field of that name, without regard to case; -1 when there is none.
    int field_index(const QString &name) const;
    quint8 language_driver() const { return m_language_driver; }
    // The code page the texts are decoded with ("windows-1252", "IBM866", "UTF-8").
    QString code_page() const { return m_code_page.name(); }

    // Makes record `index` (from 0) the current one; false, with the reason in error() and
    // message(), when it cannot be read or, with strict decoding, holds undecodable text.
    bool read_record(int index);
    // The current record carries the deletion flag.
    bool is_deleted() const;
    // The current record (from 0); -1 before the first one read.
    int record_index() const { return m_record_index; }
    // A field of the current record: text trimmed of surrounding blanks; numbers as qlonglong
    // (no decimals) or double; a memo field as its text from the memo file; a date and time as
    // QDateTime in UTC; an empty field, a field of a type that is not read, or no current
    // record, as the empty text. A number field that holds no number comes back as its text; a
    // memo or a binary value that cannot be read as the empty text, told by take_read_errors().
    QVariant value(int field) const;
    // What could not be read since the table was opened, told to the user: the code page the
    // table names when it is not known, the memo file when it is missing, bytes left out of
    // texts, fields of a type that is not read, values that cannot be read; at most
    // read_error_limit sentences and one more counting the rest. Cleared by the call.
    QStringList take_read_errors();
    static constexpr int read_error_limit = 20;
    // The field's text: as stored, decoded and trimmed; for FoxPro's and dBase 7's binary
    // fields the value's text ("42", "12.5", "07/03/2025 14:30:00").
    QString text(int field) const;

private:
    QString decode(const char *bytes, int size, int field) const;
    QString memo_value(int field) const;
    QVariant binary_value(int field) const;
    bool reads_type(char type) const;
    void fail(const QString &function, const QString &error, const QString &message);
    // Tells one value that could not be read: `detail` to the log, `message` to the user.
    void read_error(const QString &detail, const QString &message) const;
    QString table_name() const;

    // shapelib's DBFHandle (an unnamed struct, which cannot be declared here).
    void *m_handle = nullptr;
    QString m_path;
    QString m_error;
    QString m_message;
    QVector<DbfField> m_fields;
    QVector<int> m_offsets;
    int m_records_in_file = 0;
    int m_record_index = -1;
    quint8 m_language_driver = 0;
    DbfCodePage m_code_page;
    Decoding m_decoding = Decoding::lenient;
    const char *m_record = nullptr;
    quint8 m_version = 0;
    DbfMemo m_memo;
    mutable QStringList m_read_errors;
    mutable int m_read_errors_left_out = 0;
    // Fields of a type that is not read, and fields holding bytes their code page leaves
    // undefined: told once each.
    mutable QSet<int> m_fields_told;
    mutable QSet<int> m_undefined_told;
};
