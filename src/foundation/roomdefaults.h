#pragma once

#include <QString>

#include <nlohmann/json.hpp>

// Host version whose decimal separator the default room factors are written with.
inline const QString default_room_version = QStringLiteral("2026");

// The default room favourites of a language (the interface language when none is given): each
// of the fourteen default rooms, under its name in that language, with its codes of 231, 232,
// 233 and 235 and its factors 264 and 266 as decimal text of the host version. The empty map
// when the language has no room tables or they do not have their expected lengths.
nlohmann::ordered_json get_room_defaut_dict(const QString &tarvelo_version = default_room_version,
                                            const QString &language = QString());
