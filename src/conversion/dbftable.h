#pragma once

#include "dbfmemo.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>

// One field of a dBase table, as its header describes it.
struct DbfField
{
    QString name;
    // 'C' text, 'N' and 'F' numbers, 'M' memo (text in the memo file), 'L' logical, 'D' date,
    // others kept as text
    char type = 'C';
    int width = 0;
    int decimals = 0;
};

// A dBase table read record by record through shapelib. Texts are decoded with the code page
// that the header's language-driver byte names (0x03 and 0x57 windows-1252, 0x02 code page 850,
// 0 and unknown drivers windows-1252). The file is found without regard to the case of its
// name, as the host's file system ignores case ("VW1.DBF" and "vw1.dbf" are one file).
class DbfTable
{
public:
    enum class CodePage
    {
        windows_1252,
        cp850
    };
    // Lenient decoding drops the bytes windows-1252 leaves undefined; strict decoding refuses a
    // record that holds one in a text field.
    enum class Decoding
    {
        lenient,
        strict
    };

    DbfTable() = default;
    ~DbfTable();
    DbfTable(const DbfTable &) = delete;
    DbfTable &operator=(const DbfTable &) = delete;

    // False, with the reason in error(), when the file is missing or no dBase table.
    bool open(const QString &path, Decoding decoding = Decoding::lenient);
    void close();
    bool is_open() const { return m_handle != nullptr; }
    QString path() const { return m_path; }
    QString error() const { return m_error; }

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
    CodePage code_page() const { return m_code_page; }

    // Makes record `index` (from 0) the current one; false, with the reason in error(), when it
    // cannot be read or, with strict decoding, holds undecodable text.
    bool read_record(int index);
    // The current record carries the deletion flag.
    bool is_deleted() const;
    // A field of the current record: text trimmed of surrounding blanks; numbers as qlonglong
    // (no decimals) or double; a memo field as its text from the memo file; an empty field, or
    // no current record, as the empty text. A number field that holds no number comes back as
    // its text; a memo that cannot be read as the empty text, the reason kept in memo_errors().
    QVariant value(int field) const;
    // Why memo texts could not be read since the table was opened (a missing memo file once,
    // then each damaged text), at most memo_error_limit lines; cleared by the call.
    QStringList take_memo_errors();
    static constexpr int memo_error_limit = 20;
    // The field's text as stored, decoded and trimmed.
    QString text(int field) const;

    static CodePage code_page_of(quint8 language_driver);

private:
    QString decode(const char *bytes, int size) const;
    QString memo_value(int field) const;
    void memo_error(const QString &error) const;
    bool has_undecodable_text() const;

    // shapelib's DBFHandle (an unnamed struct, which cannot be declared here).
    void *m_handle = nullptr;
    QString m_path;
    QString m_error;
    QVector<DbfField> m_fields;
    QVector<int> m_offsets;
    int m_records_in_file = 0;
    quint8 m_language_driver = 0;
    CodePage m_code_page = CodePage::windows_1252;
    Decoding m_decoding = Decoding::lenient;
    const char *m_record = nullptr;
    const std::array<char16_t, 256> *m_table = nullptr;
    quint8 m_version = 0;
    DbfMemo m_memo;
    mutable QStringList m_memo_errors;
    mutable int m_memo_errors_left_out = 0;
};
