#pragma once

#include <QByteArray>
#include <QString>

#include <array>

class QTextCodec;

// The code page a dBase table's texts are written in, as the table names it: the code-page file
// beside it (".cpg", written by ArcGIS, QGIS and GDAL: "UTF-8", "1251", "ANSI 1251", "KOI8-R")
// names it whatever the header says; else the header's language driver byte (0x65 code page
// 866, 0xC9 windows-1251, ...). A table that names none is in windows-1252, as the host writes
// its tables; one that names a code page this program does not know is read as windows-1252 too,
// and unknown() says what it named.
class DbfCodePage
{
public:
    // windows-1252.
    DbfCodePage();

    // The code page of the table at `table_path` whose header holds `language_driver`.
    static DbfCodePage of_table(const QString &table_path, quint8 language_driver);
    // The code page a language driver byte names; windows-1252 for 0 and for a byte naming
    // none known (then unknown() is set).
    static DbfCodePage of_language_driver(quint8 language_driver);
    // The code page a code-page file names; windows-1252 for one naming none known (then
    // unknown() is set).
    static DbfCodePage of_code_page_file(const QByteArray &content);

    // The name of the code page the texts are decoded with ("windows-1251", "IBM866", "UTF-8").
    QString name() const;
    // What the table named that is no code page known here ("0x68", "Klingon"); empty when
    // the code page is known.
    QString unknown() const { return m_unknown; }

    // The text of `size` bytes, without the blanks and NULs around it. Bytes the code page does
    // not define are left out and counted in *undefined (when given).
    QString decode(const char *bytes, int size, int *undefined = nullptr) const;
    // Whether the bytes hold one the code page does not define (NULs are padding).
    bool has_undefined(const char *bytes, int size) const;

private:
    explicit DbfCodePage(QTextCodec *codec);

    // The bytes of a text of `size` bytes in a code page of many bytes a character, without
    // the padding after it and the blanks and NULs around it: [*begin, *end).
    void trim_units(const char *bytes, int size, int *begin, int *end) const;

    QTextCodec *m_codec = nullptr;
    // Single-byte code pages decode through a table; 0 marks a byte the code page leaves
    // undefined. Every other one (UTF-8, UTF-16, the East Asian code pages) through the codec.
    bool m_single_byte = true;
    // The bytes of the smallest character of a multi-byte code page, and of its blank.
    int m_unit = 1;
    QByteArray m_blank;
    std::array<char16_t, 256> m_table{};
    QString m_unknown;
};
