/*
 * Builds the French sentences shown to the user about a catalog, each from a source text looked up
 * through message_tr() and then filled in with names, places or reasons. catalog_place() gives a
 * fragment of a sentence that callers pass on as `place` to most of the other functions. The
 * functions hold no state and only return text; showing it is left to the caller.
 */
#include "catalogreadmessages.h"

#include "tree/catalogitem.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and returns it unchanged; the
// lookup happens here, at run time. The context must therefore be spelled the same in both places,
// or the lookup finds nothing and the French source text is shown.
QString message_tr(const char *text)
{
    return QCoreApplication::translate("CatalogReadMessages", text);
}

} // namespace

QString catalog_place(const QStandardItem *parent)
{
    // The tree's root is no catalog row.
    const CatalogItem *row = CatalogItem::from(parent);
    // With no row there is no name to quote, so this sentence has no placeholder.
    if (!row)
        return message_tr(
            QT_TRANSLATE_NOOP("CatalogReadMessages", "au premier niveau du catalogue"));
    switch (row->kind()) {
    case ItemKind::folder:
        return message_tr(QT_TRANSLATE_NOOP("CatalogReadMessages", "dans le dossier « %1 »"))
            .arg(row->text());
    case ItemKind::material:
        return message_tr(QT_TRANSLATE_NOOP("CatalogReadMessages", "dans l'ouvrage « %1 »"))
            .arg(row->text());
    // Any other kind still gets a place with its name, only without a noun for what it is.
    default:
        return message_tr(QT_TRANSLATE_NOOP("CatalogReadMessages", "dans « %1 »")).arg(row->text());
    }
}

QString catalog_unnamed_folder(const QString &place)
{
    return message_tr(
               QT_TRANSLATE_NOOP("CatalogReadMessages",
                                 "Un dossier sans nom %1 est ignoré avec tout ce qu'il contient : "
                                 "donnez-lui un nom dans le fichier pour qu'il soit lu."))
        .arg(place);
}

QString catalog_unnamed_link(const QString &place)
{
    return message_tr(QT_TRANSLATE_NOOP("CatalogReadMessages",
                                        "Un lien sans nom %1 est ignoré : donnez-lui dans le "
                                        "fichier le nom de l'ouvrage qu'il désigne."))
        .arg(place);
}

QString catalog_unnamed_element(const QString &place, const QString &code_number)
{
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a folder called "Lot %2" inside `place` would have its own "%2" replaced by
    // the code number.
    return message_tr(QT_TRANSLATE_NOOP(
                          "CatalogReadMessages",
                          "Un élément sans nom %1 est ignoré avec tout ce qu'il contient : son "
                          "code (l'attribut %2) est vide ou absent. Donnez-lui un code dans le "
                          "fichier pour qu'il soit lu."))
        .arg(place, code_number);
}

QString catalog_attribute_without_number(const QString &element, const QString &place)
{
    return message_tr(QT_TRANSLATE_NOOP(
                          "CatalogReadMessages",
                          "L'élément « %1 » %2 est ignoré avec tout ce qu'il contient : l'un de "
                          "ses attributs n'a pas de numéro. Donnez-lui son numéro (id) dans le "
                          "fichier pour que l'élément soit lu."))
        .arg(element, place);
}

QString catalog_attribute_number_invalid(const QString &number, const QString &element)
{
    // `number` is the text found in the file, not a converted value, so that the user can search
    // for it there.
    return message_tr(QT_TRANSLATE_NOOP("CatalogReadMessages",
                                        "L'attribut « %1 » de l'élément « %2 » est ignoré : son "
                                        "numéro n'est pas un nombre entier. Corrigez-le dans le "
                                        "fichier pour qu'il soit lu."))
        .arg(number, element);
}

QString catalog_element_without_attributes(const QString &element, const QString &place,
                                           const QString &code_number)
{
    // The arguments follow the order of the markers: element, place, code number. A translation
    // may move the markers about in its sentence, but their numbers must keep these meanings.
    return message_tr(QT_TRANSLATE_NOOP(
                          "CatalogReadMessages",
                          "L'élément « %1 » %2 est ignoré avec tout ce qu'il contient : il n'a "
                          "aucun attribut. Donnez-lui au moins son code (l'attribut %3) dans le "
                          "fichier pour qu'il soit lu."))
        .arg(element, place, code_number);
}

QString catalog_duplicate_renamed(const QString &name, const QString &place,
                                  const QString &new_name)
{
    // %1 is the name as read and %3 the one given instead; swapping the arguments would still
    // build a plausible but false sentence.
    return message_tr(QT_TRANSLATE_NOOP(
                          "CatalogReadMessages",
                          "L'ouvrage « %1 » %2 porte le nom d'un autre ouvrage du catalogue (aux "
                          "majuscules près) : il est renommé « %3 ». Donnez-lui un autre nom si "
                          "celui-ci ne convient pas."))
        .arg(name, place, new_name);
}

QString catalog_unreadable(const QString &path, const QString &reason)
{
    // `reason` follows a full stop and ends the message, so it has to be a complete sentence with
    // its own punctuation. On Windows the path is shown with backslashes.
    return message_tr(
               QT_TRANSLATE_NOOP("CatalogReadMessages", "Le catalogue %1 ne peut pas être lu. %2"))
        .arg(QDir::toNativeSeparators(path), reason);
}

QString catalog_cannot_open(const QString &path, const QString &reason)
{
    // Here `reason` stands between two sentences: without its own final full stop it would run
    // into "Vérifiez".
    return message_tr(QT_TRANSLATE_NOOP("CatalogReadMessages",
                                        "Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez "
                                        "qu'il existe toujours et que vous avez le droit de le "
                                        "lire."))
        .arg(QDir::toNativeSeparators(path), reason);
}
