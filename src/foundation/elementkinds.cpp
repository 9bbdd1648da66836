/*
 * Recognises element kinds from words in several languages and gives each kind its cell font. The
 * word lists feed element_kind_from_word, which turns a word into a kind code; the fonts and the
 * tree filter work on those codes, not on the words. A word read from a foreign catalog therefore
 * has to be converted before it is used with them.
 */
#include "elementkinds.h"

#include "maindatas.h"

const QStringList folder_code_list = {
    QStringLiteral("dossier"),  QStringLiteral("folder"),   QStringLiteral("ordner"),
    QStringLiteral("cartella"), QStringLiteral("carpetas"), QStringLiteral("mapa"),
    QStringLiteral("director"), QStringLiteral("папка"),    QStringLiteral("složka")};
const QStringList material_code_list = {QStringLiteral("ouvrage"),   QStringLiteral("material"),
                                        QStringLiteral("arbeiten"),  QStringLiteral("lavoro"),
                                        QStringLiteral("tipologia"), QStringLiteral("trabajar"),
                                        QStringLiteral("mатериал"),  QStringLiteral("materiál")};
const QStringList component_code_list = {
    QStringLiteral("composant"), QStringLiteral("component"),          QStringLiteral("komponente"),
    QStringLiteral("articolo"),  QStringLiteral("articolicomponente"), QStringLiteral("komponenta"),
    QStringLiteral("element"),   QStringLiteral("kомпонент"),          QStringLiteral("element")};
const QStringList link_code_list = {QStringLiteral("link"),        QStringLiteral("lien"),
                                    QStringLiteral("verknüpfung"), QStringLiteral("collegamento"),
                                    QStringLiteral("enlace"),      QStringLiteral("cсылка"),
                                    QStringLiteral("odkaz"),       QStringLiteral("povezava")};
const QStringList attribute_code_list = {QStringLiteral("attribut"),  QStringLiteral("attribute"),
                                         QStringLiteral("attributo"), QStringLiteral("attributi"),
                                         QStringLiteral("atributo"),  QStringLiteral("atribut"),
                                         QStringLiteral("aтрибут")};

// Outside debug this gives "^(Folder|Material|Component|Link)". It is anchored at the start only,
// and "Attribute" matches none of the alternatives. A new kind that should show in the trees must
// be added here too.
const QString pattern_filter = switches::debug
                                   ? QString()
                                   : QStringLiteral("^(") + folder_code + QLatin1Char('|') +
                                         material_code + QLatin1Char('|') + component_code +
                                         QLatin1Char('|') + link_code + QLatin1Char(')');

QString element_kind_from_word(const QString &word)
{
    // The lists are in lower case, so "Ouvrage" becomes "ouvrage" and gives "Material". Each code
    // in lower case is also in its own list, so passing a code returns that same code.
    const QString lower = word.toLower();
    const std::pair<const QString *, const QStringList *> kinds[] = {
        {&folder_code, &folder_code_list},
        {&material_code, &material_code_list},
        {&component_code, &component_code_list},
        {&link_code, &link_code_list},
        {&attribute_code, &attribute_code_list}};
    // No word stands in two lists, so the order of the kinds does not affect the result; a word
    // added to a second list would go to the earlier kind.
    for (const auto &[code, words] : kinds) {
        if (words->contains(lower))
            return *code;
    }
    return QString();
}

QFont bold_font()
{
    // A default QFont takes the application's font at the time of the call, and only the weight is
    // changed.
    QFont font;
    font.setBold(true);
    return font;
}

QFont italic_font()
{
    QFont font;
    font.setItalic(true);
    return font;
}

QFont element_kind_font(const QString &code)
{
    // Codes are compared exactly: "material" in lower case gets the plain font, as do folders,
    // attributes and unknown codes.
    if (code == material_code)
        return bold_font();
    if (code == component_code || code == link_code)
        return italic_font();
    return QFont();
}
