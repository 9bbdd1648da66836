/*
 * Builds the names, the folder and the exact bytes of the two files that make up a menu entry;
 * writing them to disk is left to the caller. The batch content starts the program, and the XML
 * content carries the batch file's path, so both must be made for the same entry. Text from
 * outside is escaped for XML, and is checked or doubled for the batch line.
 */
#include "menuentryfiles.h"

#include "platform/hostpath.h"

#include <QFileInfo>
#include <QStringList>
#include <QTextCodec>

namespace {

const QString line_end = QStringLiteral("\r\n");

// Tab, line feed and carriage return become character references because an XML parser turns the
// raw ones in an attribute into spaces. Going character by character keeps the added ampersands
// from being escaped again.
QString escape_attribute(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar character : value) {
        switch (character.unicode()) {
        case '&':
            escaped += QStringLiteral("&amp;");
            break;
        case '<':
            escaped += QStringLiteral("&lt;");
            break;
        case '>':
            escaped += QStringLiteral("&gt;");
            break;
        case '"':
            escaped += QStringLiteral("&quot;");
            break;
        case '\t':
            escaped += QStringLiteral("&#9;");
            break;
        case '\n':
            escaped += QStringLiteral("&#10;");
            break;
        case '\r':
            escaped += QStringLiteral("&#13;");
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

} // namespace

QString menu_xml_file_name(const QString &entry_name)
{
    return entry_name + QStringLiteral(".xml");
}

QString menu_bat_file_name(const QString &entry_name)
{
    return entry_name + QStringLiteral(".bat");
}

// Trailing separators go first, or path() would strip just them and keep the last component.
// "/srv/host/2027/" gives the parent "/srv/host/" and then "/srv/host/Menu/".
QString menu_folder_beside(const QString &program_folder)
{
    QString program = program_folder;
    while (program.endsWith(QLatin1Char('/')) || program.endsWith(QLatin1Char('\\')))
        program.chop(1);
    if (program.isEmpty())
        return QString();
    const QString parent = QFileInfo(program).path() + QLatin1Char('/');
    QString menu = HostPath::child(parent, QStringLiteral("Menu"));
    if (!menu.endsWith(QLatin1Char('/')))
        menu += QLatin1Char('/');
    return menu;
}

QByteArray menu_xml_content(const QString &entry_name, const QString &batch_path)
{
    const QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" ?>"),
        QStringLiteral("<PraviaMenu>"),
        QStringLiteral("\t<Item"),
        QStringLiteral("\t\tName\t=\"") + escape_attribute(entry_name) + QStringLiteral("\""),
        QStringLiteral("\t\tDll\t    =\"") + menu_dll + QStringLiteral("\""),
        QStringLiteral("        Event\t=\"") + menu_event + QStringLiteral("\""),
        QStringLiteral("        Param   =\"") + escape_attribute(batch_path) +
            QStringLiteral("\">"),
        QStringLiteral("     </Item>"),
        QStringLiteral("</PraviaMenu>"),
    };
    const QString text = lines.join(line_end) + line_end;
    // The length is explicit, and the two bytes announce the low-byte-first order written below.
    QByteArray content("\xFF\xFE", 2);
    // Each QChar is one UTF-16 unit, so U+20AC is written as AC 20 and a surrogate pair passes
    // through as two units.
    for (const QChar character : text) {
        const ushort unit = character.unicode();
        content.append(char(unit & 0xFF));
        content.append(char(unit >> 8));
    }
    return content;
}

// Both pointers must be valid; *content is left untouched on failure. In the line built, the empty
// pair of quotes is the window title: `start` would otherwise take the quoted path for it.
bool menu_bat_content(const QString &executable_path, QByteArray *content, QString *error)
{
    QTextCodec *codec = QTextCodec::codecForName("IBM 850");
    if (!codec) {
        *error = QStringLiteral("code page 850 is not available");
        return false;
    }
    for (const QChar character : executable_path) {
        // A quote would end the quoted path early, and a line break would end the command.
        if (character == QLatin1Char('"') || character.category() == QChar::Other_Control) {
            *error = QStringLiteral("the path holds a character that cannot stand in a command: ") +
                     executable_path;
            return false;
        }
    }
    // Asked before encoding, since fromUnicode replaces what it cannot encode instead of failing.
    if (!codec->canEncode(executable_path)) {
        *error =
            QStringLiteral("the path holds a character outside code page 850: ") + executable_path;
        return false;
    }
    QString path = executable_path;
    // A folder named "50%" is written as "50%%".
    path.replace(QLatin1Char('%'), QStringLiteral("%%"));
    *content =
        codec->fromUnicode(QStringLiteral("start \"\" \"") + path + QStringLiteral("\" & exit"));
    return true;
}
