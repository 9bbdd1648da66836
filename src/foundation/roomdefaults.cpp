/*
 * Builds the default values of each room as a JSON object keyed by the room's name in the chosen
 * language. The rows of room_config_list hold positions into the translated code tables, so the
 * tables are checked before a row is read. A table that is empty or of the wrong length gives an
 * empty object, whereas a bad row costs only that room; both are logged.
 */
#include "roomdefaults.h"

#include "apptext.h"
#include "formats.h"
#include "jsontools.h"
#include "logger.h"
#include "roomtables.h"

#include <QLocale>
#include <QStringList>

using json = nlohmann::ordered_json;

namespace {

void log_line(const QString &detail)
{
    logger.print({QStringLiteral("tools"), QStringLiteral("get_room_defaut_dict"), detail});
}

// A factor as decimal text, always with a fraction part: "1.0", "0.25".
QString decimal_text(double value)
{
    // The shortest text that reads back as the same double: 0.1 stays "0.1", 1 becomes "1.0", and
    // a text with an exponent such as "1e+20" is left alone, since ".0" after it would spoil the
    // number.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

bool position_fits(int position, const QStringList &codes)
{
    // Guards the at() calls, which must not be given a position outside the list.
    return position >= 0 && position < codes.size();
}

} // namespace

json get_room_defaut_dict(const QString &tarvelo_version, const QString &language)
{
    const QString code = language.isEmpty() ? app_text.language() : language;
    const QStringList rooms = translation_room(code);
    const QStringList codes_231 = translation_231(code);
    const QStringList codes_232 = translation_232(code);
    const QStringList codes_233 = translation_233(code);
    const QStringList codes_235 = translation_235(code);

    if (rooms.isEmpty() || codes_231.isEmpty() || codes_232.isEmpty() || codes_233.isEmpty() ||
        codes_235.isEmpty()) {
        log_line(QStringLiteral("no room tables : ") + code);
        return json::object();
    }
    // Positions mean something only in a table of the expected length: with one entry missing, the
    // later ones would shift and rooms would silently get their neighbour's codes.
    if (rooms.size() != translation_room_count || codes_231.size() != translation_231_count ||
        codes_232.size() != translation_232_count || codes_233.size() != translation_233_count ||
        codes_235.size() != translation_235_count) {
        log_line(QStringLiteral("room tables of unexpected length : ") + code);
        return json::object();
    }

    json result = json::object();
    for (int index = 0; index < room_config_count; ++index) {
        // The row's number is also the position of the room's name, so the order of
        // room_config_list must follow that of the room names.
        const RoomConfig &room = room_config_list[index];
        if (!position_fits(room.index_231, codes_231) ||
            !position_fits(room.index_232, codes_232) ||
            !position_fits(room.index_233, codes_233) ||
            !position_fits(room.index_235, codes_235)) {
            log_line(QStringLiteral("room row does not fit : ") + QString::number(index));
            // Skipping leaves this room out without moving the others, as names are taken by
            // `index` and not by a running count.
            continue;
        }
        json values = json::object();
        values["231"] = codes_231.at(room.index_231);
        values["232"] = codes_232.at(room.index_232);
        values["233"] = codes_233.at(room.index_233);
        values["235"] = codes_235.at(room.index_235);
        values["264"] = format_float_value(decimal_text(room.value_264), tarvelo_version);
        values["266"] = format_float_value(decimal_text(room.value_266), tarvelo_version);
        // The ordered JSON keeps the rooms in row order. Should two rooms have the same name, the
        // later one's values replace the earlier one's.
        result[rooms.at(index).toStdString()] = std::move(values);
    }
    return result;
}
