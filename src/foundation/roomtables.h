#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Room tables: the fourteen default room types, with the codes and labels of the room
// attributes in every interface language, from which the default room favourites are built.
// The language columns follow the order of `languages`.

// Numbers of the room group: type, area kind, net-area rule, factor, use, factor.
inline const QStringList room_attributes_list = {QStringLiteral("231"), QStringLiteral("235"),
                                                 QStringLiteral("232"), QStringLiteral("266"),
                                                 QStringLiteral("233"), QStringLiteral("264")};

// Stem of the per-language room favourites files: "room_config_" + lower-case code + ".ini".
inline const QString room_config_file = QStringLiteral("room_config");

// The default rooms, named by their position.
constexpr int aeration_index = 0;
constexpr int air_frais_index = 1;
constexpr int bain_index = 2;
constexpr int balcon_index = 3;
constexpr int bureau_index = 4;
constexpr int chauffage_index = 5;
constexpr int comble_index = 6;
constexpr int couloir_index = 7;
constexpr int cour_index = 8;
constexpr int debarras_index = 9;
constexpr int escalier_index = 10;
constexpr int hall_index = 11;
constexpr int loggias_index = 12;
constexpr int sejour_index = 13;

constexpr int translation_room_count = 14;
constexpr int translation_231_count = 6;
constexpr int translation_232_count = 3;
constexpr int translation_233_count = 4;
constexpr int translation_235_count = 18;
constexpr int room_language_count = 11;

// Room names: one row per room, one column per language.
inline constexpr QStringView translation_room_table[translation_room_count][room_language_count] = {
    {u"Aération", u"Ventilation", u"Lüftung", u"Ventilazione", u"Ventilación", u"Ventilacija",
     u"Ventilatie", u"Вентиляция", u"Klimatizace", u"Strojne nap.", u"Klimatizace"}, // 0
    {u"Air frais", u"Fresh air", u"Frischluft", u"Aria fresca", u"Aire frío", u"Zvježi zrak",
     u"Sera", u"Св. возд", u"Exteriér", u"Sveži zrak", u"Exteriér"}, // 1
    {u"Bain", u"Bath", u"Bad", u"Bagno", u"Baño", u"Kupaonica", u"Baie", u"Ванна", u"Koupelna",
     u"Kopalni.", u"Koupelna"}, // 2
    {u"Balcon", u"Balcony", u"Balkon", u"Balcone", u"Balcón", u"Balkon", u"Balcon", u"Балкон",
     u"Balkón", u"Balkon", u"Balkón"}, // 3
    {u"Bureau", u"Office", u"Büro", u"Ufficio", u"Estudio", u"Ured", u"Birou", u"Бюро", u"Kancelář",
     u"Pisarna", u"Kancelář"}, // 4
    {u"Chauffage", u"Heating", u"Heizung", u"Riscaldamento", u"Calefacción", u"Grijanje",
     u"Incalzire", u"Отопление", u"Kotelna", u"Elektro nap.", u"Kotelna"}, // 5
    {u"Comble", u"Attic", u"Dachboden", u"Mansarda", u"Àtico", u"Potkrovlje", u"Atic",
     u"Чердачный этаж", u"Podkroví", u"Podstrešje", u"Podkroví"}, // 6
    {u"Couloir", u"Hall", u"Flur", u"Corridoio", u"Pasillo", u"Hodnik", u"Hol", u"Прихожая",
     u"Chodba", u"Hodnik", u"Chodba"}, // 7
    {u"Cour", u"Air well", u"Lichthof", u"Cortile", u"Patio interior", u"Izvor zraka", u"Curte",
     u"Патио", u"Světlík", u"Dvorišče", u"Světlík"}, // 8
    {u"Débarras", u"Storage", u"Abstell", u"Soffitta", u"Deducción", u"Spremište", u"Depozit",
     u"Хранилище", u"Komora", u"Shramba", u"Komora"}, // 9
    {u"Escalier", u"Stair", u"Treppe", u"Scala", u"Escalera", u"Stubište", u"Scara", u"Лестница",
     u"Schodiště", u"Stopnice", u"Schodiště"}, // 10
    {u"Hall", u"Lobby", u"Halle", u"Atrio", u"Vestíbulo", u"Čekaonica", u"Lobby", u"Зал", u"Hala",
     u"Veža", u"Hala"}, // 11
    {u"Loggia", u"Loggia", u"Loggia", u"Loggia", u"Loggia", u"Loggia", u"Logie", u"Лодж", u"Lodžie",
     u"Loža", u"Lodžie"}, // 12
    {u"Séjour", u"Living", u"Wohnen", u"Stanza", u"Habitación", u"Dnevna", u"Locuinta", u"Жилая",
     u"Bydlní", u"Bivalni prostor", u"Bydlní"}, // 13
};

// Codes of 231, the same in every language.
inline constexpr QStringView translation_231_codes[translation_231_count] = {u"R", u"S", u"a",
                                                                             u"b", u"c", u"bc"};

// Codes of 232 and the labels shown for them in a choice list. The Russian codes are the
// Cyrillic "Н", the Latin "M" and the Cyrillic "Л".
inline constexpr QStringView translation_232_table[translation_232_count][room_language_count] = {
    {u"N", u"N", u"N", u"N", u"N", u"N", u"N", u"Н", u"N", u"N", u"N"}, // 0
    {u"M", u"M", u"M", u"M", u"M", u"M", u"M", u"M", u"M", u"M", u"M"}, // 1
    {u"L", u"L", u"L", u"L", u"L", u"D", u"L", u"Л", u"L", u"L", u"L"}, // 2
};
inline constexpr QStringView
    translation_232_combo_table[translation_232_count][room_language_count] = {
        {u"N = Surface nette de la pièce et vol", u"N = net room area and NRV",
         u"M = Nettoraumfläche und NRI", u"N = superficie vano netta e CBN",
         u"N = Superficie neta de local y VNL", u"N = Pripada neto površini",
         u"N = Arii si volume utile", u"Н = площ. помещения нетто и ООН",
         u"N = netto plocha místnosti a NOM", u"N = neto tlorisna površina in NVP",
         u"N = netto plocha místnosti a NOM"}, // 0
        {u"M = vol. net pl. étages, sans SHON", u"M = multistory NRV, no NRA",
         u"M = Mehrgeschossiger NRI, keine NRF", u"M = più piani CBN, nessuna SVN",
         u"M = VNL de varias plantas, sin SNL", u"M = NP u više katova, bez NKP",
         u"M = Volum util etahe, fara suprafete", u"M = ООН нескольких этажей, без ППН",
         u"M = vícepodlažní NOM, bez NZP", u"M = večetažna NVP, brez NTP",
         u"M = vícepodlažní NOM, bez NZP"}, // 1
        {u"L = espace vide, ni SHON ni vol. net", u"L = empty, neither NRA nor NRV",
         u"L = Leerraum, weder NRF noch NRI", u"L vano vuoto, né SVN né CBN",
         u"L = Espacio libre, no parte de SNL n", u"D = nekorišteno, nije neto površina",
         u"L = Liber, nu apartine supraf. utile", u"Л = пустое помещ., без ППН и ООН",
         u"L = prázdna, kromě NZP ještě NOM", u"L = prazen prostor, ni NTP niti NVP",
         u"L = prázdna, kromě NZP ještě NOM"}, // 2
};

// Codes of 233.
inline constexpr QStringView translation_233_table[translation_233_count][room_language_count] = {
    {u"SH", u"LI", u"WO", u"WO", u"SH", u"PP", u"SL", u"ЖП", u"OP", u"SP", u"OP"}, // 0
    {u"SA", u"SS", u"ZU", u"ZU", u"SA", u"DP", u"SA", u"ДП", u"PP", u"DP", u"PP"}, // 1
    {u"SE", u"ES", u"WI", u"WI", u"SU", u"EP", u"SC", u"ХП", u"HP", u"NS", u"HP"}, // 2
    {u"NH", u"NL", u"KW", u"KW", u"SS", u"NP", u"SN", u"НЖ", u"BP", u"KP", u"BP"}, // 3
};

// Codes of 235.
inline constexpr QStringView translation_235_table[translation_235_count][room_language_count] = {
    {u"SU", u"USA", u"NUF", u"SPU", u"SU", u"NUF", u"AE", u"ПОП", u"NUP", u"UP", u"NUP"}, // 0
    {u"SIT", u"TA", u"TF", u"ST", u"SF", u"UP", u"ST", u"ТП", u"TP", u"TP", u"TP"},       // 1
    {u"SD", u"CA", u"VF", u"SC", u"ST", u"TP", u"CI", u"ПД", u"DP", u"KP", u"DP"},        // 2
    {u"SU 1", u"USA 1", u"NUF 1", u"SPU 1", u"SU 1", u"NUF 1", u"AE 1", u"ПОП 1", u"NUP 1", u"UP 1",
     u"NUP 1"}, // 3
    {u"SU 2", u"USA 2", u"NUF 2", u"SPU 2", u"SU 2", u"NUF 2", u"AE 2", u"ПОП 2", u"NUP 2", u"UP 2",
     u"NUP 2"}, // 4
    {u"SU 3", u"USA 3", u"NUF 3", u"SPU 3", u"SU 3", u"NUF 3", u"AE 3", u"ПОП 3", u"NUP 3", u"UP 3",
     u"NUP 3"}, // 5
    {u"SU 4", u"USA 4", u"NUF 4", u"SPU 4", u"SU 4", u"NUF 4", u"AE 4", u"ПОП 4", u"NUP 4", u"UP 4",
     u"NUP 4"}, // 6
    {u"SU 5", u"USA 5", u"NUF 5", u"SPU 5", u"SU 5", u"NUF 5", u"AE 5", u"ПОП 5", u"NUP 5", u"UP 5",
     u"NUP 5"}, // 7
    {u"SU 6", u"USA 6", u"NUF 6", u"SPU 6", u"SU 6", u"NUF 6", u"AE 6", u"ПОП 6", u"NUP 6", u"UP 6",
     u"NUP 6"}, // 8
    {u"SU 7", u"USA 7", u"NUF 7", u"SPU 7", u"SU 7", u"NUF 7", u"AE 7", u"ПОП 7", u"NUP 7", u"UP 7",
     u"NUP 7"},                                                                     // 9
    {u"SU", u"UA", u"NF", u"SU", u"SN", u"NP", u"SL", u"ХП", u"UP", u"GUP", u"UP"}, // 10
    {u"SU 1", u"UA 1", u"NF 1", u"SU 1", u"SUP 1", u"GKP 1", u"ZFP 1", u"ПП 1", u"UP1", u"GUP1",
     u"UP1"}, // 11
    {u"SU 2", u"UA 2", u"NF 2", u"SU 2", u"SUP 2", u"GKP 2", u"ZFP 2", u"ПП 2", u"UP2", u"GUP2",
     u"UP2"}, // 12
    {u"SU 3", u"UA 3", u"NF 3", u"SU 3", u"SUP 3", u"GKP 3", u"ZFP 3", u"ПП 3", u"UP3", u"GUP3",
     u"UP3"}, // 13
    {u"SU 4", u"UA 4", u"NF 4", u"SU 4", u"SUP 4", u"GKP 4", u"ZFP 4", u"ПП 4", u"UP4", u"GUP4",
     u"UP4"}, // 14
    {u"SU 5", u"UA 5", u"NF 5", u"SU 5", u"SUP 5", u"GKP 5", u"ZFP 5", u"ПП 5", u"UP5", u"GUP5",
     u"UP5"}, // 15
    {u"SU 6", u"UA 6", u"NF 6", u"SU 6", u"SUP 6", u"GKP 6", u"ZFP 6", u"ПП 6", u"UP6", u"GUP6",
     u"UP6"}, // 16
    {u"SU 7", u"UA 7", u"NF 7", u"SU 7", u"SUP 7", u"GKP 7", u"ZFP 7", u"ПП 7", u"UP7", u"GUP7",
     u"UP7"}, // 17
};

// A default room: the positions of its codes in the 231, 232, 233 and 235 lists of a language,
// and its factors 264 and 266.
struct RoomConfig
{
    int index_231;
    int index_232;
    int index_233;
    int index_235;
    double value_264;
    double value_266;
};

constexpr int room_config_count = 14;
constexpr int room_sub_config_count = 6; // the fields of a RoomConfig

// One row per default room, in room-index order (the comment gives its French name).
inline constexpr RoomConfig room_config_list[room_config_count] = {
    {1, 0, 3, 1, 1.0, 1.0},  // Aération
    {1, 0, 3, 0, 1.0, 1.0},  // Air frais
    {0, 0, 0, 0, 1.0, 1.0},  // Bain
    {1, 0, 0, 0, 0.25, 1.0}, // Balcon
    {0, 0, 3, 0, 1.0, 1.0},  // Bureau
    {0, 0, 1, 1, 1.0, 1.0},  // Chauffage
    {1, 0, 0, 0, 0.25, 1.0}, // Comble
    {0, 0, 0, 2, 1.0, 1.0},  // Couloir
    {1, 0, 3, 1, 1.0, 1.0},  // Cour
    {1, 0, 1, 0, 0.25, 1.0}, // Débarras
    {1, 0, 3, 2, 1.0, 1.0},  // Escalier
    {1, 0, 3, 2, 1.0, 1.0},  // Hall
    {1, 0, 0, 0, 0.25, 1.0}, // Loggia
    {0, 0, 0, 0, 1.0, 1.0},  // Séjour
};

// A language's column of each table (code compared in upper case); an empty list for a code
// outside the language table.
QStringList translation_room(const QString &language);
QStringList translation_231(const QString &language);
QStringList translation_232(const QString &language);
QStringList translation_232_combo(const QString &language);
QStringList translation_233(const QString &language);
QStringList translation_235(const QString &language);
