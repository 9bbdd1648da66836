#include "dbfcodepage.h"

#include "platform/hostpath.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace {

// The language driver bytes of dBase, Clipper and FoxPro, and the code page each names.
struct LanguageDriver
{
    quint8 driver;
    int code_page;
};

constexpr LanguageDriver language_drivers[] = {
    {0x01, 437},   {0x02, 850},   {0x03, 1252}, {0x04, 10000}, {0x08, 865},  {0x09, 437},
    {0x0A, 850},   {0x0B, 437},   {0x0D, 437},  {0x0E, 850},   {0x0F, 437},  {0x10, 850},
    {0x11, 437},   {0x12, 850},   {0x13, 932},  {0x14, 850},   {0x15, 437},  {0x16, 850},
    {0x17, 865},   {0x18, 437},   {0x19, 437},  {0x1A, 850},   {0x1B, 437},  {0x1C, 863},
    {0x1D, 850},   {0x1F, 852},   {0x22, 852},  {0x23, 852},   {0x24, 860},  {0x25, 850},
    {0x26, 866},   {0x37, 850},   {0x40, 852},  {0x4D, 936},   {0x4E, 949},  {0x4F, 950},
    {0x50, 874},   {0x57, 1252},  {0x58, 1252}, {0x59, 1252},  {0x64, 852},  {0x65, 866},
    {0x66, 865},   {0x67, 861},   {0x68, 895},  {0x69, 620},   {0x6A, 737},  {0x6B, 857},
    {0x6C, 863},   {0x78, 950},   {0x79, 949},  {0x7A, 936},   {0x7B, 932},  {0x7C, 874},
    {0x7D, 1255},  {0x7E, 1256},  {0x86, 737},  {0x87, 852},   {0x88, 857},  {0x96, 10007},
    {0x97, 10029}, {0x98, 10006}, {0xC8, 1250}, {0xC9, 1251},  {0xCA, 1254}, {0xCB, 1253},
    {0xCC, 1257},
};

QTextCodec *codec(const char *name)
{
    return QTextCodec::codecForName(name);
}

// The codec of a Windows code page number; null when Qt has none for it (737, 895, ...).
QTextCodec *codec_of_number(int number)
{
    switch (number) {
    case 65001:
        return codec("UTF-8");
    case 874:
        return codec("TIS-620");
    case 932:
        return codec("Shift_JIS");
    case 936:
        return codec("GBK");
    case 949:
        return codec("windows-949");
    case 950:
        return codec("Big5");
    case 10000:
        return codec("macintosh");
    case 10006:
        return codec("x-mac-greek");
    case 10007:
        return codec("x-mac-cyrillic");
    case 10029:
        return codec("x-mac-ce");
    case 20866:
        return codec("KOI8-R");
    case 21866:
        return codec("KOI8-U");
    default:
        break;
    }
    if (number >= 28591 && number <= 28605)
        return codec(("ISO-8859-" + QByteArray::number(number - 28590)).constData());
    if (number >= 1250 && number <= 1258)
        return codec(("windows-" + QByteArray::number(number)).constData());
    // DOS code pages: 437, 850, 852, 866 ...
    return number > 0 && number < 1000 ? codec(("IBM " + QByteArray::number(number)).constData())
                                       : nullptr;
}

// Whether the codec reads every byte as one character of its own, whatever comes around it: a
// code page a table can decode. UTF-8, UTF-16, GB18030, EUC-JP, Big5-HKSCS or ISO-2022-JP keep
// a byte for the next one, read none alone, or read two together.
bool is_single_byte(QTextCodec *codec)
{
    QByteArray all;
    QString alone;
    for (int byte = 1; byte < 256; ++byte) {
        const char single = char(byte);
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QString text = codec->toUnicode(&single, 1, &state);
        if (text.size() != 1 || state.remainingChars != 0)
            return false;
        all.append(single);
        alone += text;
    }
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->toUnicode(all.constData(), all.size(), &state) == alone &&
           state.remainingChars == 0;
}

// The bytes of the codec's smallest character: 2 in UTF-16, 4 in UTF-32, else 1.
int unit_size(QTextCodec *codec)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QChar letter = QLatin1Char('A');
    return qBound(1, int(codec->fromUnicode(&letter, 1, &state).size()), 4);
}

bool is_blank(char byte)
{
    return byte == ' ' || byte == '\0';
}

// Whether the `unit` bytes at `bytes` are a blank or a NUL of a code page of `unit` bytes a
// character (whose blank is `blank`).
bool is_blank_unit(const char *bytes, const QByteArray &blank, int unit)
{
    return std::memcmp(bytes, blank.constData(), std::size_t(unit)) == 0 ||
           std::all_of(bytes, bytes + unit, [](char byte) { return byte == '\0'; });
}

} // namespace

DbfCodePage::DbfCodePage() : DbfCodePage(codec("windows-1252")) {}

DbfCodePage::DbfCodePage(QTextCodec *codec) : m_codec(codec)
{
    m_single_byte = is_single_byte(m_codec);
    if (!m_single_byte) {
        m_unit = unit_size(m_codec);
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QChar blank = QLatin1Char(' ');
        m_blank = m_codec->fromUnicode(&blank, 1, &state);
        if (m_blank.size() != m_unit)
            m_blank = QByteArray(m_unit, ' ');
        return;
    }
    for (int byte = 1; byte < 256; ++byte) {
        const char single = char(byte);
        const QString text = m_codec->toUnicode(&single, 1);
        const char16_t character = text.size() == 1 ? text.at(0).unicode() : char16_t(0);
        // Qt gives the bytes a Windows or ISO code page leaves undefined as C1 controls, which
        // no table means.
        const bool undefined = character == 0 || character == QChar::ReplacementCharacter ||
                               (byte >= 0x80 && character >= 0x80 && character <= 0x9F);
        m_table[std::size_t(byte)] = undefined ? char16_t(0) : character;
    }
}

DbfCodePage DbfCodePage::of_table(const QString &table_path, quint8 language_driver)
{
    const QFileInfo table(table_path);
    const QString cpg =
        HostPath::child(table.path(), table.completeBaseName() + QStringLiteral(".cpg"));
    QFile file(cpg);
    if (!cpg.isEmpty() && QFileInfo(cpg).isFile() && file.open(QIODevice::ReadOnly)) {
        const DbfCodePage named = of_code_page_file(file.read(256));
        // A file that names nothing known leaves the choice to the header, when that names one.
        if (named.unknown().isEmpty())
            return named;
        const DbfCodePage by_driver = of_language_driver(language_driver);
        return language_driver != 0 && by_driver.unknown().isEmpty() ? by_driver : named;
    }
    return of_language_driver(language_driver);
}

DbfCodePage DbfCodePage::of_language_driver(quint8 language_driver)
{
    if (language_driver == 0)
        return DbfCodePage();
    for (const LanguageDriver &known : language_drivers) {
        if (known.driver != language_driver)
            continue;
        if (QTextCodec *found = codec_of_number(known.code_page))
            return DbfCodePage(found);
        break;
    }
    DbfCodePage fallback;
    fallback.m_unknown = QStringLiteral("0x%1").arg(language_driver, 2, 16, QLatin1Char('0'));
    return fallback;
}

DbfCodePage DbfCodePage::of_code_page_file(const QByteArray &content)
{
    // A file written by hand may begin with a byte order mark (Notepad's UTF-8 and "Unicode"):
    // the mark tells how to read the name, and is no part of it.
    QTextCodec *written = QTextCodec::codecForUtfText(content, codec("ISO-8859-1"));
    const QString text = written->toUnicode(content).section(QLatin1Char('\n'), 0, 0).trimmed();
    static const QRegularExpression iso(QStringLiteral("^(?:ISO[ _-]?)?8859[ _-]?(\\d{1,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression number(
        QStringLiteral("^(?:ANSI|OEM|CP|WINDOWS|IBM)?[ _-]?(\\d+)$"),
        QRegularExpression::CaseInsensitiveOption);
    QTextCodec *found = nullptr;
    if (const QRegularExpressionMatch match = iso.match(text); match.hasMatch())
        found = codec(("ISO-8859-" + match.captured(1).toLatin1()).constData());
    else if (const QRegularExpressionMatch match = number.match(text); match.hasMatch())
        found = codec_of_number(match.captured(1).toInt());
    else if (text.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0)
        found = codec("UTF-8");
    else if (!text.isEmpty())
        found = QTextCodec::codecForName(text.toLatin1());
    if (found)
        return DbfCodePage(found);
    DbfCodePage fallback;
    fallback.m_unknown = text.left(40);
    return fallback;
}

QString DbfCodePage::name() const
{
    return QString::fromLatin1(m_codec->name());
}

void DbfCodePage::trim_units(const char *bytes, int size, int *begin, int *end) const
{
    // A field of a width that is no whole number of characters ends in padding.
    *end = size - size % m_unit;
    if (!std::all_of(bytes + *end, bytes + size, is_blank))
        *end = size;
    // shapelib pads every field with blank bytes, whatever the code page: a run of them ends
    // the field, from the first character that is wholly in it. A character of blank bytes
    // alone (a dagger in UTF-16) just before that padding cannot be told apart from it.
    int padding = *end;
    while (padding > 0 && bytes[padding - 1] == ' ')
        --padding;
    padding += (m_unit - padding % m_unit) % m_unit;
    *end = qMin(*end, padding);
    // Then the blanks and NULs of the code page, whole characters: a character whose bytes are
    // those of blanks and NULs (U+2000, U+2020) is text.
    while (*end - m_unit >= 0 && is_blank_unit(bytes + *end - m_unit, m_blank, m_unit))
        *end -= m_unit;
    *begin = 0;
    while (*begin + m_unit <= *end && is_blank_unit(bytes + *begin, m_blank, m_unit))
        *begin += m_unit;
}

QString DbfCodePage::decode(const char *bytes, int size, int *undefined) const
{
    int begin = 0;
    int end = size;
    int left_out = 0;
    QString text;
    if (m_single_byte || m_unit == 1) {
        // Blank and NUL bytes are blanks and NULs only: in UTF-8 and the East Asian code
        // pages no byte of a character beyond ASCII is one.
        while (begin < end && is_blank(bytes[begin]))
            ++begin;
        while (end > begin && is_blank(bytes[end - 1]))
            --end;
    } else {
        trim_units(bytes, size, &begin, &end);
    }
    if (m_single_byte) {
        text.resize(end - begin);
        QChar *out = text.data();
        int length = 0;
        for (int at = begin; at < end; ++at) {
            const uchar byte = uchar(bytes[at]);
            const char16_t character = m_table[byte];
            if (character != 0)
                out[length++] = QChar(character);
            else if (byte != 0)
                ++left_out;
        }
        text.truncate(length);
    } else {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        text = m_codec->toUnicode(bytes + begin, end - begin, &state);
        // A character the field's width cut is as unreadable as a wrong one.
        left_out = state.invalidChars + (state.remainingChars > 0 ? 1 : 0);
        if (left_out > 0)
            text.remove(QChar(QChar::ReplacementCharacter));
        text.remove(QChar(0));
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        while (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
    }
    if (undefined)
        *undefined += left_out;
    return text;
}

bool DbfCodePage::has_undefined(const char *bytes, int size) const
{
    if (!m_single_byte) {
        int undefined = 0;
        decode(bytes, size, &undefined);
        return undefined > 0;
    }
    for (int at = 0; at < size; ++at) {
        const uchar byte = uchar(bytes[at]);
        if (byte != 0 && m_table[byte] == 0)
            return true;
    }
    return false;
}
