/*
 * Holds the word tables for formulas and the two ways into formula_piece_dict. The pattern finds
 * keys of that table in a text and formula_piece_replacement gives the text for one key; both are
 * derived from the same table, so a new entry there reaches both. The string lists are constants
 * that stand on their own. All of these are objects built before main() starts, so the static
 * initialisers of other source files must not rely on them.
 */
#include "formulatables.h"

#include <QRegularExpression>

namespace {

// Joins the keys into one alternation. Each is escaped because a key may hold characters that mean
// something in a regular expression: "a.b" has to match its own dot, not any character.
// Alternatives are tried from left to right, so when one key begins another, the longer must come
// first in the table to be found whole.
QString piece_pattern()
{
    QStringList keys;
    for (const TextReplacement &entry : formula_piece_dict)
        keys.append(QRegularExpression::escape(entry.from.toString()));
    return keys.join(QLatin1Char('|'));
}

} // namespace

// Built once, during static initialisation, so formula_piece_dict must already have its values by
// then. An empty table would give an empty pattern, which matches at every position.
const QString formula_piece_pattern = piece_pattern();

// Looks for the whole name, with its letter case, and the first entry that fits wins. What
// formula_piece_pattern matches can be passed straight in, provided the expression is
// case-sensitive; a match in another case would find no entry here.
QString formula_piece_replacement(const QString &old_name)
{
    for (const TextReplacement &entry : formula_piece_dict) {
        if (entry.from == old_name)
            return entry.to.toString();
    }
    // The empty text says that there is no such key. An entry whose replacement is itself empty
    // would look the same to the caller.
    return QString();
}

// Mixes several kinds of word: function names, "Obj_" and "MT_" names, markers such as "@OBJ@" and
// prefixes that include their colon, such as "p:". Letter case counts, as "GROUP" and "Group" are
// separate entries. The order is not longest first: "SIN" stands before "SINH" and "Obj_Roof"
// before "Obj_RoofLayer", so code that tests the entries as prefixes in this order would stop at
// the short name, while comparing whole words does not depend on it.
const QStringList fonction_list = {QStringLiteral("_IF_"),
                                   QStringLiteral("_ELSE_"),
                                   QStringLiteral("_ELSE__IF_"),
                                   QStringLiteral("ABS"),
                                   QStringLiteral("SQRT"),
                                   QStringLiteral("SQR"),
                                   QStringLiteral("PI"),
                                   QStringLiteral("LN"),
                                   QStringLiteral("LOG"),
                                   QStringLiteral("RCP"),
                                   QStringLiteral("EXP"),
                                   QStringLiteral("SGN"),
                                   QStringLiteral("SIN"),
                                   QStringLiteral("COS"),
                                   QStringLiteral("TAN"),
                                   QStringLiteral("ASIN"),
                                   QStringLiteral("ACOS"),
                                   QStringLiteral("ATAN"),
                                   QStringLiteral("SINH"),
                                   QStringLiteral("COSH"),
                                   QStringLiteral("TANH"),
                                   QStringLiteral("NINT"),
                                   QStringLiteral("INT"),
                                   QStringLiteral("CEIL"),
                                   QStringLiteral("GRA"),
                                   QStringLiteral("RAD"),
                                   QStringLiteral("GON"),
                                   QStringLiteral("RAG"),
                                   QStringLiteral("AVG"),
                                   QStringLiteral("MIN"),
                                   QStringLiteral("MAX"),
                                   QStringLiteral("FLAG"),
                                   QStringLiteral("ROUND"),
                                   QStringLiteral("ELE"),
                                   QStringLiteral("VALUE"),
                                   QStringLiteral("MID"),
                                   QStringLiteral("FORMAT"),
                                   QStringLiteral("PARENT"),
                                   QStringLiteral("CHILD"),
                                   QStringLiteral("GROUP"),
                                   QStringLiteral("MT_Boden"),
                                   QStringLiteral("Obj_Floor"),
                                   QStringLiteral("MT_Decke"),
                                   QStringLiteral("Obj_Ceiling"),
                                   QStringLiteral("MT_Seite"),
                                   QStringLiteral("Obj_VSurface"),
                                   QStringLiteral("MT_Leiste"),
                                   QStringLiteral("Obj_Baseboard"),
                                   QStringLiteral("MT_Material"),
                                   QStringLiteral("Obj_Material"),
                                   QStringLiteral("Obj_WindowOpening"),
                                   QStringLiteral("Obj_FrenchWindowOpening"),
                                   QStringLiteral("Obj_Roof_Opening"),
                                   QStringLiteral("Obj_DoorOpening"),
                                   QStringLiteral("Obj_Niche"),
                                   QStringLiteral("Obj_Wall"),
                                   QStringLiteral("Obj_Room"),
                                   QStringLiteral("Obj_Column"),
                                   QStringLiteral("Obj_WindowGardex"),
                                   QStringLiteral("Obj_DoorGardex"),
                                   QStringLiteral("Obj_RoofWindow"),
                                   QStringLiteral("Obj_Window"),
                                   QStringLiteral("Obj_Door"),
                                   QStringLiteral("Obj_Roof"),
                                   QStringLiteral("Obj_RoofLayer"),
                                   QStringLiteral("TOPOLOGY"),
                                   QStringLiteral("PARENTPRECAST"),
                                   QStringLiteral("IMPRRE"),
                                   QStringLiteral("FIXTURECOUNT"),
                                   QStringLiteral("@OBJ@"),
                                   QStringLiteral("@VOB@"),
                                   QStringLiteral("QT"),
                                   QStringLiteral("p:"),
                                   QStringLiteral("v:"),
                                   QStringLiteral("x:"),
                                   QStringLiteral("SOMME"),
                                   QStringLiteral("SUM"),
                                   QStringLiteral("SUMME"),
                                   QStringLiteral("TOTALE"),
                                   QStringLiteral("TOTAL"),
                                   QStringLiteral("Group"),
                                   QStringLiteral("Openingmacrocount")};

// One name under its "@76@" form, then in several languages. Blanks and underscores are part of
// each spelling: "Object filter" has a blank, "Filtro_oggetto" an underscore, and an exact
// comparison needs the right one. The Cyrillic and accented entries need this source read as
// UTF-8.
const QStringList liste_obj = {QStringLiteral("@76@"),
                               QStringLiteral("Filtre_d_objets"),
                               QStringLiteral("Object filter"),
                               QStringLiteral("Objektfilter"),
                               QStringLiteral("Filtro_oggetto"),
                               QStringLiteral("Filtro de objetos"),
                               QStringLiteral("Filtar objekata"),
                               QStringLiteral("Filtru_obiecte"),
                               QStringLiteral("Фильтр_объекта"),
                               QStringLiteral("Filtr objektů"),
                               QStringLiteral("Filter objektov")};
// A position does not stand for one language across these lists: index 5 is "Dyn_materijal" here
// and "Filtro de objetos" in liste_obj. "Dyn_material" and "Dyn_Material" differ by case alone, so
// neither can be dropped where the comparison is case-sensitive.
const QStringList liste_mat = {QStringLiteral("@96@"),         QStringLiteral("Matériau_dyn"),
                               QStringLiteral("Dyn_material"), QStringLiteral("Dyn_Materiale"),
                               QStringLiteral("Material_Dyn"), QStringLiteral("Dyn_materijal"),
                               QStringLiteral("Dyn_Material"), QStringLiteral("Дин_материал"),
                               QStringLiteral("Dyn_materiál"), QStringLiteral("Din_material")};
// Several entries are everyday words, so they suit a comparison with a whole name; a search inside
// a longer text would find "Piece" in "Pieces" as well.
const QStringList liste_qte = {QStringLiteral("@215@"),  QStringLiteral("Quantité"),
                               QStringLiteral("Piece"),  QStringLiteral("Stück"),
                               QStringLiteral("Pezzi"),  QStringLiteral("Komad"),
                               QStringLiteral("Bucati"), QStringLiteral("штук"),
                               QStringLiteral("Kusy"),   QStringLiteral("Kosov")};
// Accents count in a comparison: "Formula_quantita" does not equal "Formula_quantità".
const QStringList liste_for = {QStringLiteral("@267@"),
                               QStringLiteral("Formule_de_métré"),
                               QStringLiteral("Quantity_formula"),
                               QStringLiteral("Mengenformel"),
                               QStringLiteral("Formula_quantità"),
                               QStringLiteral("Fórmula_medición"),
                               QStringLiteral("Formula_količine"),
                               QStringLiteral("Formula_cantitati"),
                               QStringLiteral("Расчетная_формула"),
                               QStringLiteral("Vzorec_výměry"),
                               QStringLiteral("Formula količin")};
