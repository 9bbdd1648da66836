/*
 * Holds the interface texts that depend on the language and looks them up by key. set_language
 * only records the code and Windows identifier of a known language; translate() then rebuilds
 * every table and single text from the French sources. The lookups use the translators installed
 * at that moment, so translate() has to run after they are in place and again after each change of
 * language.
 */
#include "apptext.h"

#include "databasekinds.h"
#include "languages.h"

#include <QCoreApplication>

// Constructed before main runs, hence before a translator is installed, so the constructor
// translates nothing.
AppText app_text;

namespace {

// Qt returns the French source itself when no installed translator knows it.
QString tr_main(const char *source)
{
    return QCoreApplication::translate("main_datas", source);
}

struct KeyedSource
{
    // The key is inserted as it stands and is not translated.
    const char *key;
    const char *source; // French, translated in the context "main_datas"
};

// The old and the current name of each room function share one readable name.
constexpr KeyedSource room_functions[] = {
    {"MT_Boden", QT_TRANSLATE_NOOP("main_datas", "Fonction_Surface_sol")},
    {"Obj_Floor", QT_TRANSLATE_NOOP("main_datas", "Fonction_Surface_sol")},
    {"MT_Decke", QT_TRANSLATE_NOOP("main_datas", "Fonction_Surface_Plafond")},
    {"Obj_Ceiling", QT_TRANSLATE_NOOP("main_datas", "Fonction_Surface_Plafond")},
    {"MT_Seite", QT_TRANSLATE_NOOP("main_datas", "Fonction_Surface_mur")},
    {"Obj_VSurface", QT_TRANSLATE_NOOP("main_datas", "Fonction_Surface_mur")},
    {"MT_Leiste", QT_TRANSLATE_NOOP("main_datas", "Fonction_Surface_plinthe")},
    {"Obj_Baseboard", QT_TRANSLATE_NOOP("main_datas", "Fonction_Surface_plinthe")},
    {"MT_Material", QT_TRANSLATE_NOOP("main_datas", "Fonction_Matériaux_Supplémentaires")},
    {"Obj_Material", QT_TRANSLATE_NOOP("main_datas", "Fonction_Matériaux_Supplémentaires")},
};

// The longer names SQRT and NINT stand before SQR and INT, which they contain. Keep that order for
// any reader that replaces names one after another.
constexpr KeyedSource functions[] = {
    {"ABS", QT_TRANSLATE_NOOP("main_datas", "Valeur absolue")},
    {"SQRT", QT_TRANSLATE_NOOP("main_datas", "Racine carrée")},
    {"SQR", QT_TRANSLATE_NOOP("main_datas", "Racine carrée")},
    {"NINT", QT_TRANSLATE_NOOP("main_datas", "Arrondi entier plus proche")},
    {"INT", QT_TRANSLATE_NOOP("main_datas", "Arrondi entier inférieur")},
    {"CEIL", QT_TRANSLATE_NOOP("main_datas", "Arrondi entier supérieur")},
    {"VALUE", QT_TRANSLATE_NOOP("main_datas", "Valeur du texte")},
    {"ROUND", QT_TRANSLATE_NOOP("main_datas", "Arrondi décimal")},
};

// Built at each call because three entries hold translated words: "&" becomes " et " in French,
// while "+" merely becomes " + ".
TextPairs tooltips_pairs()
{
    const auto spaced = [](const QString &word) {
        return QLatin1Char(' ') + word + QLatin1Char(' ');
    };
    TextPairs pairs;
    for (const char *symbol : {"=", "+", "-", "*", "/", ">", ">=", "<", "<="})
        pairs.append({QLatin1String(symbol), spaced(QLatin1String(symbol))});
    pairs.append({QStringLiteral("&"), spaced(QCoreApplication::translate("main_datas", "et"))});
    pairs.append({QStringLiteral("|"), spaced(QCoreApplication::translate("main_datas", "ou"))});
    for (const char *symbol : {"(", ")", ";"})
        pairs.append({QLatin1String(symbol), spaced(QLatin1String(symbol))});
    pairs.append({QStringLiteral("!"), spaced(QCoreApplication::translate("main_datas", "non"))});
    return pairs;
}

} // namespace

// Scans in list order, so the first of two equal keys wins. The comparison is case-sensitive, and
// an unknown key gives a null string.
QString text_for(const TextPairs &pairs, const QString &key)
{
    for (const auto &pair : pairs) {
        if (pair.first == key)
            return pair.second;
    }
    return QString();
}

AppText::AppText(QObject *parent) : QObject(parent) {}

bool AppText::set_language(const QString &language)
{
    const int index = language_index(language);
    // An unknown language leaves the previous code and identifier untouched.
    if (index < 0)
        return false;
    m_language = languages[index].code.toString();
    m_language_code = languages[index].windows_id.toString();
    return true;
}

void AppText::translate()
{
    // Emptied first, since a second call would otherwise append the same keys again behind the old
    // texts, and text_for would go on finding the old ones.
    m_room_replace_dict.clear();
    for (const KeyedSource &entry : room_functions)
        m_room_replace_dict.append({QLatin1String(entry.key), tr_main(entry.source)});

    m_tooltips_replace_dict = tooltips_pairs();

    m_function_replace_dict.clear();
    for (const KeyedSource &entry : functions) {
        // The value carries its own opening bracket and italic markup: ABS gives "<i>Valeur
        // absolue</i> (" in French.
        m_function_replace_dict.append(
            {QLatin1String(entry.key),
             QStringLiteral("<i>") + tr_main(entry.source) + QStringLiteral("</i> (")});
    }

    m_brother_txt = QCoreApplication::translate("main_datas", "Frère");
    m_child_txt = QCoreApplication::translate("main_datas", "Enfant");
    m_variable_text = QCoreApplication::translate("main_datas", "*variable");
    m_attribute_unknown = QCoreApplication::translate("main_datas", "Attribut inconnu");
    m_layer_group_text = QCoreApplication::translate("main_datas", "Groupe Layer");
    m_fill_group_text = QCoreApplication::translate("main_datas", "Groupe Remplissage");
    m_room_group_text = QCoreApplication::translate("main_datas", "Groupe Pièce");

    // The extension is the key and the translated kind the text, in the order of the source table.
    m_favorites_dict.clear();
    for (const FavoriteFileKind &favorite : favorite_file_kinds)
        m_favorites_dict.append({favorite.extension.toString(), tr_main(favorite.kind)});
}
