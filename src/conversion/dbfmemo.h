#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// The memo file beside a dBase table, which holds the texts of its memo fields (type M): the
// record stores only the number of the text's first block. dBase III and IV write a ".dbt",
// FoxPro a ".fpt"; the table's version byte tells which. The file is looked up without regard
// to the case of its name, as the table is, and mapped, never read whole.
class DbfMemo
{
public:
    // Bytes one text may hold: more is no description but a damaged file.
    static constexpr qint64 text_length_limit = 1024 * 1024;

    enum class Format
    {
        dbase3, // texts end at 0x1A, in blocks of 512 bytes
        dbase4, // each text begins with FF FF 08 00 and its length
        foxpro  // each block begins with its type and length, big-endian
    };

    // The format a table's version byte names (dBase III for versions without a memo format).
    static Format format_of(quint8 version);
    // Visual FoxPro stores the block number as a 4-byte binary number, not as digits.
    static bool binary_block_numbers(quint8 version);

    // Opens the memo file of the table at `table_path`; false, with the reason in error(), when
    // it is missing, unreadable or has no valid header.
    bool open(const QString &table_path, quint8 version);
    void close();
    bool is_open() const { return m_data != nullptr; }
    QString error() const { return m_error; }
    QString path() const { return m_file.fileName(); }
    // The name of the memo file looked for ("VW1.dbt"), and whether the last open found none.
    QString file_name() const { return m_file_name; }
    bool missing() const { return m_missing; }

    // The bytes of the text starting at `block`; nothing, with the reason in *error, when the
    // block lies outside the file or its text is damaged or past the limit.
    std::optional<QByteArray> text(qint64 block, QString *error) const;

private:
    std::optional<QByteArray> dbase3_text(qint64 offset, QString *error) const;
    std::optional<QByteArray> sized_text(qint64 offset, qint64 length, QString *error) const;

    QFile m_file;
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
    qint64 m_block_size = 512;
    Format m_format = Format::dbase3;
    QString m_error;
    QString m_file_name;
    bool m_missing = false;
};
