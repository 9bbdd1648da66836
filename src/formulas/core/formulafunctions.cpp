/*
 * Holds the table of built-in functions and turns it into the texts shown for them. The table
 * keeps source texts and marks which of them are translated; nothing is translated before a list
 * is asked for, so each call follows the language in force at that moment, while a list kept from
 * earlier stays in the old one. formula_function_list makes one entry per row and
 * formula_function_categories walks the same rows for the titles. Both name a category through
 * category_text, so titles from the two can be compared as long as the language has not changed
 * between the calls.
 */
#include "formulafunctions.h"

#include <QCoreApplication>

#include <array>

namespace {

// A translation is looked up by context and source text together, so this has to stay equal to the
// context written in the QT_TRANSLATE_NOOP marks below. With another value the lookup would find
// nothing and the source text would be shown.
const char *const context = "FormulaTool";

// The value of a category is its index in category_names, so the two must be changed together and
// in the same order. A category inserted here without its name would shift the titles of those
// after it.
enum Category
{
    mathematics,
    trigonometry,
    angles,
    data_text,
    others,
    // Also works as a switch: the usage of a row in this category is set into the object_usage
    // sentence.
    objects,
    precast,
    // Has to stay last, as it gives category_names its size.
    category_count
};

// Shown in this order; "PRECAST" is a product name, the same in every language.
struct CategoryName
{
    const char *text;
    // False keeps the text out of the translation lookup in text_of.
    bool translated;
};
// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools, which
// is why it can stand in a constexpr table. The lookup itself happens later, in category_text.
constexpr std::array<CategoryName, category_count> category_names = {{
    {QT_TRANSLATE_NOOP("FormulaTool", "Mathématiques Générales"), true},
    {QT_TRANSLATE_NOOP("FormulaTool", "Trigonométrie"), true},
    {QT_TRANSLATE_NOOP("FormulaTool", "Unités et Conversion d'Angles"), true},
    {QT_TRANSLATE_NOOP("FormulaTool", "Analyse de Données et Texte"), true},
    {QT_TRANSLATE_NOOP("FormulaTool", "Autres"), true},
    {QT_TRANSLATE_NOOP("FormulaTool", "Fonctions Obj_"), true},
    {"PRECAST", false},
}};

// An "Obj_" function evaluates a formula on the adjacent objects it names; its usage is the
// common sentence around that phrase.
const char *const object_usage = QT_TRANSLATE_NOOP(
    "FormulaTool", "Evalue la formule sur %1 et additionne ou concatène avec '/'");

// Texts marked translated pass through the interface translation; the others stand as they are.
struct FunctionRow
{
    // Has no translation flag: the name goes out unchanged in each language, also inside an
    // example made from it.
    const char *name;
    const char *usage; // for an "Obj_" function: its adjacent objects
    // False for texts such as "3.14" or "1/x", which read the same in each language.
    bool usage_translated;
    const char *example; // nullptr: the name followed by "(x)"
    // Not looked at when the example is nullptr.
    bool example_translated;
    // Gives the category title and, for objects, decides how the usage is built.
    Category category;
};

// The size is written out: one row too many does not compile, but one too few leaves an empty row
// at the end, so the number has to change with the table. Row order is the order of the function
// list, and the first row of a category fixes the place of that category: ABS, SIN, GRA, FLAG,
// PARENT, Obj_Floor and PARENTPRECAST bring in the seven in the order of the enum. Later rows may
// return to an earlier category, as NINT and TOTAL do, without moving it.
constexpr std::array<FunctionRow, 63> function_rows = {{
    {"ABS", QT_TRANSLATE_NOOP("FormulaTool", "Valeur absolue"), true, nullptr, false, mathematics},
    {"SQRT", QT_TRANSLATE_NOOP("FormulaTool", "Racine carrée"), true, nullptr, false, mathematics},
    {"SQR", QT_TRANSLATE_NOOP("FormulaTool", "Carré d'un nombre"), true, nullptr, false,
     mathematics},
    {"PI", "3.14", false, "PI", false, mathematics},
    {"LN", QT_TRANSLATE_NOOP("FormulaTool", "Logarithme népérien (base e)"), true, nullptr, false,
     mathematics},
    {"LOG", QT_TRANSLATE_NOOP("FormulaTool", "Logarithme décimal (base 10)"), true, nullptr, false,
     mathematics},
    {"RCP", "1/x", false, nullptr, false, mathematics},
    {"EXP", QT_TRANSLATE_NOOP("FormulaTool", "Fonction exponentielle de base e"), true, nullptr,
     false, mathematics},
    {"SGN",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Détermine signe -> retourne 1 si >0 | 0 si égal à 0 | -1 si <0"),
     true, nullptr, false, mathematics},
    {"SIN", QT_TRANSLATE_NOOP("FormulaTool", "Fonction trigonométrique sinus"), true, nullptr,
     false, trigonometry},
    {"COS", QT_TRANSLATE_NOOP("FormulaTool", "Fonction trigonométrique cosinus"), true, nullptr,
     false, trigonometry},
    {"TAN", QT_TRANSLATE_NOOP("FormulaTool", "Fonction trigonométrique tangente"), true, nullptr,
     false, trigonometry},
    {"ASIN", QT_TRANSLATE_NOOP("FormulaTool", "Renvoie l’arcsinus ou le sinus inverse d’un nombre"),
     true, nullptr, false, trigonometry},
    {"ACOS",
     QT_TRANSLATE_NOOP("FormulaTool", "Renvoie l’arccosinus, ou inverse du cosinus d’un nombre"),
     true, nullptr, false, trigonometry},
    {"ATAN",
     QT_TRANSLATE_NOOP("FormulaTool", "Renvoie l’arctangente ou la tangente inverse d’un nombre"),
     true, nullptr, false, trigonometry},
    {"SINH", QT_TRANSLATE_NOOP("FormulaTool", "Renvoie le sinus hyperbolique d’un nombre"), true,
     nullptr, false, trigonometry},
    {"COSH", QT_TRANSLATE_NOOP("FormulaTool", "Renvoie le cosinus hyperbolique d’un nombre"), true,
     nullptr, false, trigonometry},
    {"TANH", QT_TRANSLATE_NOOP("FormulaTool", "Renvoie la tangente hyperbolique d’un nombre"), true,
     nullptr, false, trigonometry},
    {"NINT", QT_TRANSLATE_NOOP("FormulaTool", "Arrondit à l'entier le plus proche"), true,
     "NINT(1,55) =>2", false, mathematics},
    {"INT", QT_TRANSLATE_NOOP("FormulaTool", "Arrondit à la valeur entière inférieure"), true,
     "INT(1,55) =>1", false, mathematics},
    {"CEIL", QT_TRANSLATE_NOOP("FormulaTool", "Arrondit à la valeur entière supérieure"), true,
     "CEIL(1,55) =>2", false, mathematics},
    {"GRA", QT_TRANSLATE_NOOP("FormulaTool", "Mesure d'arc en degré"), true, nullptr, false,
     angles},
    {"RAD", QT_TRANSLATE_NOOP("FormulaTool", "Degré en mesure d'arc"), true, nullptr, false,
     angles},
    {"GON", QT_TRANSLATE_NOOP("FormulaTool", "Mesure d'arc en grade"), true, nullptr, false,
     angles},
    {"RAG", QT_TRANSLATE_NOOP("FormulaTool", "Grade en mesure d'arc"), true, nullptr, false,
     angles},
    {"AVG",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Moyenne de 10 arguments (au plus) séparés par des points-virgules"),
     true, "AVG(1;3) =>2", false, mathematics},
    {"MIN",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Minimum de 10 arguments (au plus) séparés par des points-virgules"),
     true, "MIN(1;3) =>1", false, mathematics},
    {"MAX",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Maximum de 10 arguments au plus séparés par des points-virgules"),
     true, "MAX(1;3) =>3", false, mathematics},
    {"FLAG", QT_TRANSLATE_NOOP("FormulaTool", "Analyse binaire"), true, "FLAG(x; 1)", false,
     data_text},
    {"ROUND",
     QT_TRANSLATE_NOOP("FormulaTool", "Arrondissement d'une valeur numérique quelconque au "
                                      "nombre de dix décimales spécifiées"),
     true, "ROUND(1.13333;2) =>1,13", false, mathematics},
    {"ELE",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Filtre plusieurs valeurs numériques d'un attribut et retourne à 0 ou 1."),
     true, "ELE(@221@;0,115;0,24;0,365)", false, data_text},
    {"VALUE",
     QT_TRANSLATE_NOOP("FormulaTool", "Détermine des valeurs quelconques à partir de textes"), true,
     QT_TRANSLATE_NOOP("FormulaTool",
                       "STR_TEST = \"Ma maison a 6 chambres et 2 salles de bains\" --> "
                       "VALUE(STR_TEST;1) + VALUE(STR_TEST;2) => 8"),
     true, data_text},
    {"MID",
     QT_TRANSLATE_NOOP("FormulaTool", "Renvoie un nombre donné de caractères d'une chaîne de "
                                      "caractères à partir d'un point donné"),
     true,
     QT_TRANSLATE_NOOP("FormulaTool", "MID(\"Ma maison a 6 chambres et 2 salles de bains\" ; 13 "
                                      "; 10) => 6 chambres"),
     true, data_text},
    {"FORMAT", QT_TRANSLATE_NOOP("FormulaTool", "Permet d'obtenir la sortie formatée de valeurs"),
     true, "FORMAT(\"B/H=%.2f / %.2f\"; @220@; @222@)", false, data_text},
    {"PARENT",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Permet d'obtenir la valeur de l'attribut du parent de l'objet"),
     true, "PARENT(@507@)", false, others},
    {"CHILD",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Permet d'obtenir la valeur de l'attribut de l'enfant de l'objet"),
     true, "CHILD(@507@)", false, others},
    {"Obj_Floor", QT_TRANSLATE_NOOP("FormulaTool", "toutes les surfaces de sol adjacentes"), true,
     "Obj_Floor(@229@; 1]", false, objects},
    {"Obj_Ceiling", QT_TRANSLATE_NOOP("FormulaTool", "toutes les surfaces de plafond adjacentes"),
     true, "Obj_Ceiling(@229@; 1]", false, objects},
    {"Obj_VSurface", QT_TRANSLATE_NOOP("FormulaTool", "toutes les faces verticales adjacentes"),
     true, "Obj_VSurface(@229@; 1]", false, objects},
    {"Obj_Baseboard", QT_TRANSLATE_NOOP("FormulaTool", "toutes les plinthes adjacentes"), true,
     "Obj_Baseboard(@220@; 1]", false, objects},
    {"Obj_Material", QT_TRANSLATE_NOOP("FormulaTool", "tous les matériaux adjacents"), true,
     "Obj_Material(@229@]", false, objects},
    {"Obj_WindowOpening", QT_TRANSLATE_NOOP("FormulaTool", "toutes les ouvertures adjacentes"),
     true, "Obj_WindowOpening(@229@]", false, objects},
    {"Obj_FrenchWindowOpening",
     QT_TRANSLATE_NOOP("FormulaTool", "toutes les ouvertures adjacentes"), true,
     "Obj_FrenchWindowOpening(@229@]", false, objects},
    {"Obj_Roof_Opening",
     QT_TRANSLATE_NOOP("FormulaTool", "toutes les ouvertures de toit adjacentes"), true,
     "Obj_Roof_Opening(@229@]", false, objects},
    {"Obj_DoorOpening",
     QT_TRANSLATE_NOOP("FormulaTool", "toutes les ouvertures de porte adjacentes"), true,
     "Obj_DoorOpening(@229@]", false, objects},
    {"Obj_Niche", QT_TRANSLATE_NOOP("FormulaTool", "toutes les niches adjacentes"), true,
     "Obj_Niche(@229@]", false, objects},
    {"Obj_Wall", QT_TRANSLATE_NOOP("FormulaTool", "tous les murs adjacents"), true,
     "Obj_Wall(@229@]", false, objects},
    {"Obj_Room", QT_TRANSLATE_NOOP("FormulaTool", "toutes les pièces adjacentes"), true,
     "Obj_Room(@229@]", false, objects},
    {"Obj_Column", QT_TRANSLATE_NOOP("FormulaTool", "tous les poteaux adjacents"), true,
     "Obj_Column(@229@]", false, objects},
    {"Obj_WindowGardex",
     QT_TRANSLATE_NOOP("FormulaTool", "toutes les macros de fenêtre adjacentes"), true,
     "Obj_WindowGardex(@229@]", false, objects},
    {"Obj_DoorGardex", QT_TRANSLATE_NOOP("FormulaTool", "toutes les macros de porte adjacentes"),
     true, "Obj_DoorGardex(@229@]", false, objects},
    {"Obj_RoofWindow", QT_TRANSLATE_NOOP("FormulaTool", "toutes les fenêtres de toit adjacentes"),
     true, "Obj_RoofWindow(@229@]", false, objects},
    {"Obj_Window", QT_TRANSLATE_NOOP("FormulaTool", "toutes les fenêtres adjacentes"), true,
     "Obj_Window(@229@]", false, objects},
    {"Obj_Door", QT_TRANSLATE_NOOP("FormulaTool", "toutes les portes adjacentes"), true,
     "Obj_Door(@229@]", false, objects},
    {"Obj_Roof", QT_TRANSLATE_NOOP("FormulaTool", "toutes les toitures adjacentes"), true,
     "Obj_Roof(@229@]", false, objects},
    {"Obj_RoofLayer", QT_TRANSLATE_NOOP("FormulaTool", "toutes les couches de toitures adjacentes"),
     true, "Obj_RoofLayer(@229@]", false, objects},
    {"TOPOLOGY",
     QT_TRANSLATE_NOOP("FormulaTool", "Evalue la formule sur l'objet topologique souhaité"), true,
     "Type = 'Site', 'Building', 'Story' \nTOPOLOGY('Building', @507@)", false, others},
    {"PARENTPRECAST",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "[PRECAST] Permet d'obtenir les éléments PARENT d'une armature."),
     true, "PARENTPRECAST (@1877@)", false, precast},
    {"IMPRRE", "[PRECAST]", false,
     QT_TRANSLATE_NOOP("FormulaTool", "IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)"), true,
     precast},
    {"FIXTURECOUNT",
     QT_TRANSLATE_NOOP("FormulaTool", "[PRECAST] Permet d'obtenir combien de pièces portant un "
                                      "nom spécifique sont incluses dans un élément préfabriqué."),
     true, "FIXTURECOUNT(@1332@; \"Halox\")", false, precast},
    {"GROUP",
     QT_TRANSLATE_NOOP("FormulaTool", "Renvoie le texte correspondant à partir de groupes dont "
                                      "la valeur (plage) correspont au nombre."),
     true, "GROUP(\"1-4:A ; 5-8:B\" ;@1013@)", false, precast},
    {"OPENINGMACROCOUNT",
     QT_TRANSLATE_NOOP("FormulaTool", "Nombre de macros d'ouverture (optionnel avec condition."),
     true, "OPENINGMACROCOUNT(@507@;\"Holzab\")", false, precast},
    {"TOTAL", QT_TRANSLATE_NOOP("FormulaTool", "Permet de faire la somme de plusieurs valeurs"),
     true, "TOTAL(@210@)", false, others},
}};

QString text_of(const char *text, bool translated)
{
    // translate gives back the source text when it finds no translation, so a marked text that has
    // none yet still shows, in its source form.
    return translated ? QCoreApplication::translate(context, text) : QString::fromUtf8(text);
}

QString category_text(Category category)
{
    // The index is not checked, so only a real category may be passed; category_count lies just
    // past the end of the array.
    const CategoryName &name = category_names[std::size_t(category)];
    return text_of(name.text, name.translated);
}

} // namespace

// Builds the texts anew on each call. Without a translation, the ABS row gives "ABS", "Valeur
// absolue", "ABS(x)" and "Mathématiques Générales".
QList<QStringList> formula_function_list()
{
    QList<QStringList> list;
    list.reserve(int(function_rows.size()));
    for (const FunctionRow &row : function_rows) {
        const QString name = QString::fromUtf8(row.name);
        // For an object function this is still just the phrase naming the objects; the next step
        // puts it into the full sentence.
        QString usage = text_of(row.usage, row.usage_translated);
        // The phrase and the sentence are translated separately and joined afterwards, so both
        // need a translation to read well. For Obj_Wall, "tous les murs adjacents" takes the place
        // of %1 and gives "Evalue la formule sur tous les murs adjacents et additionne ou
        // concatène avec '/'".
        if (row.category == objects)
            usage = QCoreApplication::translate(context, object_usage).arg(usage);
        // A function that takes no argument has to bring its own example, as PI does; with nullptr
        // it would be shown as "PI(x)".
        const QString example = row.example == nullptr
                                    ? name + QStringLiteral("(x)")
                                    : text_of(row.example, row.example_translated);
        // The order of these four texts is fixed by the constants function_name to
        // function_category in the header, which callers use as indexes; a change here has to be
        // made there too.
        list.append({name, usage, example, category_text(row.category)});
    }
    return list;
}

// Takes the categories from the rows, not from category_names, so a category that no row uses does
// not appear.
QStringList formula_function_categories()
{
    QStringList categories;
    for (const FunctionRow &row : function_rows) {
        const QString category = category_text(row.category);
        // Compares the shown texts, not the enum values, so two categories translated to the same
        // words would appear once. The search through the list is short, as it holds at most seven
        // titles.
        if (!categories.contains(category))
            categories.append(category);
    }
    return categories;
}
