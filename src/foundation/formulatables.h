#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// Tables of the host's quantity-formula language, shared by the formula services and the
// catalog reader.

// A text and the text that takes its place.
struct TextReplacement
{
    QStringView from;
    QStringView to;
};

// Old host room and object function names and their current names.
inline constexpr std::array<TextReplacement, 21> formula_piece_dict = {{
    {u"MT_Boden(", u"Obj_Floor("},
    {u"MT_Decke(", u"Obj_Ceiling("},
    {u"MT_Seite(", u"Obj_VSurface("},
    {u"MT_Leiste(", u"Obj_Baseboard("},
    {u"MT_Material(", u"Obj_Material("},
    {u"MT_Fenster(", u"Obj_WindowOpening("},
    {u"MT_Fenstertuer(", u"Obj_FrenchWindowOpening("},
    {u"MT_Dachfenster(", u"Obj_RoofWindowOpening("},
    {u"MT_Tuer(", u"Obj_DoorOpening("},
    {u"MT_Nische(", u"Obj_Niche("},
    {u"MT_Wand(", u"Obj_Wall("},
    {u"MT_Raum(", u"Obj_Room("},
    {u"MT_Stuetze(", u"Obj_Column("},
    {u"MT_Fenstermakro(", u"Obj_WindowGardex("},
    {u"MT_Tuermakro(", u"Obj_DoorGardex("},
    {u"MT_RoofWindow(", u"Obj_RoofWindow("},
    {u"MT_Window(", u"Obj_Window("},
    {u"MT_Door(", u"Obj_Door("},
    {u"MT_Roof(", u"Obj_Roof("},
    {u"MT_RoofLayer(", u"Obj_RoofLayer("},
    {u"VOB_Fläche", u"@81@"},
}};
// Regular expression matching any old name of formula_piece_dict literally, in table order.
extern const QString formula_piece_pattern;
// The current name of an old function name, or a null text.
QString formula_piece_replacement(const QString &old_name);

// Keywords and function names a formula may contain.
extern const QStringList fonction_list;

// Names under which cost databases label four formula fields: the attribute reference, then the
// field's name in the supported languages.
extern const QStringList liste_obj; // object filter
extern const QStringList liste_mat; // dynamic material
extern const QStringList liste_qte; // quantity
extern const QStringList liste_for; // quantity formula

// Default quantity formula per unit, in the order of a language's units (volume, area, length,
// piece, weight).
inline const QStringList dict_formules_by_unite = {QStringLiteral("@223@"), QStringLiteral("@229@"),
                                                   QStringLiteral("@220@"), QStringLiteral("1"),
                                                   QStringLiteral("1")};

// Characters and the HTML entities that stand for them in formula texts, in replacement order.
inline constexpr std::array<TextReplacement, 8> dict_html = {{
    {u"&", u"&amp;"},
    {u">", u"&gt;"},
    {u"<", u"&lt;"},
    {u"\"", u"&quot;"},
    {u"'", u"&apos;"},
    {u"©", u"&copy;"},
    {u"®", u"&reg;"},
    {u"€", u"&euro;"},
}};
