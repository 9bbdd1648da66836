/*
 * Decides whether a file is a usable catalog and of which kind, and makes catalog names fit to be
 * Windows file names. The catalog check goes from the cheap tests to the costly ones: the path,
 * the size, then parsing and the elements directly under the root; the first failure ends it with
 * an empty result. Names can either be checked, which reports the first broken rule and changes
 * nothing, or rewritten, which formats the name and then cuts it. Both measure length in whole
 * characters, not in UTF-16 units.
 */
#include "catalogcheck.h"

#include "icons.h"
#include "interfacetables.h"
#include "logger.h"
#include "readlimits.h"
#include "usermessage.h"
#include "xmltools.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Looks at direct children only, so an element of that name deeper in the tree does not count; the
// kind test relies on this. Text and comment nodes are passed over, and the name is compared with
// its case.
bool has_child_element(xmlNodePtr parent, const char *name)
{
    for (xmlNodePtr child = parent->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, BAD_CAST name))
            return true;
    }
    return false;
}

// Characters as the user counts them (a character outside the BMP is one).
int character_count(const QString &text)
{
    // An emoji gives 1 here, where QString::size() would give 2.
    return text.toUcs4().size();
}

// Cuts between code points, so a surrogate pair is never split in two; a count beyond the text's
// length gives the whole text.
QString first_characters(const QString &text, int count)
{
    const QVector<uint> characters = text.toUcs4();
    return QString::fromUcs4(characters.constData(), std::min(count, int(characters.size())));
}

} // namespace

QString catalog_is_correct(const QString &catalog_path, bool message)
{
    // The cause goes to the log only: the user gets the same sentence for a missing file, a file
    // that is not XML and a catalog without nodes. The empty text returned is what callers must
    // test for.
    const auto refuse = [message](const QString &detail) {
        logger.print({QStringLiteral("tools"), QStringLiteral("catalog_is_correct"), detail});
        if (message)
            show_user_message(
                QCoreApplication::translate("tools", "Le fichier semble être vide, désolé"),
                error_icon);
        return QString();
    };
    if (catalog_path.isEmpty() || !QFileInfo(catalog_path).isFile())
        return refuse(QStringLiteral("no file : ") + catalog_path);
    // Told as such, before anything of the file is read.
    const QString too_large = file_size_refusal(catalog_path);
    if (!too_large.isEmpty()) {
        logger.print({QStringLiteral("tools"), QStringLiteral("catalog_is_correct"),
                      catalog_path + QStringLiteral(" : ") + too_large});
        if (message)
            show_user_message(too_large, error_icon);
        return QString();
    }
    const XmlDocument document = xml_get_root(catalog_path, true, false);
    const xmlNodePtr root = document.root();
    if (!root)
        return refuse(QStringLiteral("not XML : ") + catalog_path);
    if (!xmlStrEqual(root->name, BAD_CAST "TarveloCatalog"))
        return refuse(QStringLiteral("not a catalog : ") + catalog_path);
    // The save marker that catalog_last_save adds is itself a Node, so a new catalog written with
    // it passes this test, while one without marker or nodes is refused as empty.
    if (!has_child_element(root, "Node"))
        return refuse(QStringLiteral("no Node : ") + catalog_path);
    return has_child_element(root, "PositionDef") ? catalog_kind_xml : catalog_kind_xml_o;
}

// The rules are tried in a fixed order and only the first one broken is reported, so a name
// breaking two needs two corrections.
QString catalog_name_check(const QString &name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("tools", "Vous ne pouvez pas laisser le titre vide.");
    if (name == QLatin1String("test"))
        return QCoreApplication::translate("tools", "Ce titre est protégé.");
    // Looked up without its outer blanks, but shown to the user as typed.
    if (invalides_mots.contains(name.trimmed()))
        return name + QLatin1Char(' ') +
               QCoreApplication::translate(
                   "tools", "fait parti des noms de fichiers interdits dans Windows");
    for (const QString &character : invalid_chars) {
        if (name.contains(character))
            return QCoreApplication::translate("tools", "le caractère") + QStringLiteral(" '") +
                   character + QStringLiteral("' ") +
                   QCoreApplication::translate("tools",
                                               "fait parti des caractères interdits dans Windows");
    }
    // 27 characters pass, 28 do not.
    if (character_count(name) > catalog_name_max)
        return QCoreApplication::translate("tools",
                                           "Le nom de catalogue ne doit pas dépassé 27 caractères");
    return catalog_name_ok;
}

QString file_name_format(const QString &name)
{
    // A reserved name returns here, with the "_" put after the name as given, outer blanks
    // included.
    if (invalides_mots.contains(name.trimmed()))
        return name + QLatin1Char('_');
    QString result = name;
    for (const QString &character : invalid_chars)
        result.replace(character, QStringLiteral(" "));
    return result;
}

QString catalog_name_check_len(const QString &catalog_path, bool message)
{
    // With no separator both searches give -1, so the folder is empty and the whole path is the
    // file name. Taking the later of the two handles paths that mix both kinds.
    const int separator = std::max(catalog_path.lastIndexOf(QLatin1Char('/')),
                                   catalog_path.lastIndexOf(QLatin1Char('\\')));
    const QString folder = catalog_path.left(separator + 1);
    const QString file_name = catalog_path.mid(separator + 1);
    // Only the last dot counts, and not one in first place: "Maison.v2.xml" splits into
    // "Maison.v2" and ".xml", while ".xml" is all stem.
    const int dot = file_name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? file_name.left(dot) : file_name;
    const QString extension = dot > 0 ? file_name.mid(dot) : QString();

    // Formatted before it is measured, because the added "_" makes a name longer.
    QString name = file_name_format(stem);
    if (character_count(name) > catalog_name_max) {
        name = first_characters(name, catalog_name_max);
        if (message)
            show_user_message(QCoreApplication::translate(
                                  "tools",
                                  "Le nombre de caractères du fichier ne peut pas dépacer 27 "
                                  "caractères,le nom du fichier a été rogné."),
                              warning_icon);
    }
    return folder + name + extension;
}
