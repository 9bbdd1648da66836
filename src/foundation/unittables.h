#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Standard units of each interface language, always in the order volume, area, length, piece,
// weight: a unit is translated between languages by its position, and the position also picks
// the default quantity formula (dict_formules_by_unite).

// Settings group, stored as a list, of the units offered for attribute 202, and its default.
inline const QString unit_list_file = QStringLiteral("unit_list");
inline const QStringList unit_list_datas = {QStringLiteral("m³"), QStringLiteral("m²"),
                                            QStringLiteral("m"), QStringLiteral("Pc"),
                                            QStringLiteral("kg")};

constexpr int unit_count = 5;

// One row per interface language, in the order of `languages`.
inline constexpr QStringView unit_table[][unit_count] = {
    {u"m³", u"m²", u"m", u"Qt", u"kg"},  // FR
    {u"m³", u"m²", u"m", u"Pc", u"kg"},  // EN
    {u"m³", u"m²", u"m", u"St", u"kg"},  // DE
    {u"m³", u"m²", u"m", u"Pz", u"kg"},  // IT
    {u"m³", u"m²", u"m", u"Pzs", u"kg"}, // ES
    {u"m3", u"m2", u"m", u"Kom", u"kg"}, // HR
    {u"m3", u"m2", u"m", u"Buc", u"kg"}, // RO
    {u"м3", u"м2", u"м", u"Шт", u"кг"},  // RU
    {u"m³", u"m²", u"m", u"Ks", u"kg"},  // CS
    {u"m3", u"m2", u"m", u"Kos", u"kg"}, // SL
    {u"m³", u"m²", u"m", u"Ks", u"kg"},  // SK
};

// The five units of an interface language (code compared in upper case); empty for a code
// outside the language table.
QStringList unit_dict(const QString &language);
