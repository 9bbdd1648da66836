/*
 * Turns error numbers into sentences for the user. file_error_reason looks the number up in a
 * fixed table and falls back on the system's text; file_write_failure wraps a reason already
 * worded that way with the file's path.
 */
#include "fileerrors.h"

#include "platform/stagedwrite.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

// The texts are only marked for translation here and are translated at lookup, so they follow the
// language in use at that moment. Several numbers may share a sentence, as EACCES and EPERM do,
// but the scan stops at the first entry for a number, so a second entry for it would never be
// reached.
const struct
{
    int error_number;
    const char *reason;
} reasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("files", "Le disque est plein.")},
    {EDQUOT, QT_TRANSLATE_NOOP("files", "Le quota d'espace disque est atteint.")},
    {EACCES, QT_TRANSLATE_NOOP("files", "L'accès est refusé.")},
    {EPERM, QT_TRANSLATE_NOOP("files", "L'accès est refusé.")},
    {read_only_target, QT_TRANSLATE_NOOP("files", "Le fichier est en lecture seule.")},
    {EROFS, QT_TRANSLATE_NOOP("files", "Le support est en lecture seule.")},
    {EIO, QT_TRANSLATE_NOOP("files", "Erreur de lecture ou d'écriture du support.")},
    {ENOENT, QT_TRANSLATE_NOOP("files", "Le fichier ou le dossier n'existe pas.")},
    {ENOTDIR, QT_TRANSLATE_NOOP("files", "Un élément du chemin n'est pas un dossier.")},
    {EISDIR, QT_TRANSLATE_NOOP("files", "Le chemin désigne un dossier.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("files", "Le nom du fichier est trop long.")},
    {EMFILE, QT_TRANSLATE_NOOP("files", "Trop de fichiers sont ouverts.")},
    {ENFILE, QT_TRANSLATE_NOOP("files", "Trop de fichiers sont ouverts.")},
    {EFBIG, QT_TRANSLATE_NOOP("files", "Le fichier est trop grand.")},
    {EXDEV,
     QT_TRANSLATE_NOOP("files", "Le fichier et sa destination sont sur des supports différents.")},
    {EBUSY, QT_TRANSLATE_NOOP("files", "Le fichier est utilisé par un autre programme.")},
    {ETXTBSY, QT_TRANSLATE_NOOP("files", "Le fichier est utilisé par un autre programme.")},
    {EEXIST, QT_TRANSLATE_NOOP("files", "Un fichier de ce nom existe déjà.")},
    {EBADMSG, QT_TRANSLATE_NOOP("files", "Le contenu du fichier ne peut pas être lu.")},
};

} // namespace

QString file_error_reason(int error_number)
{
    for (const auto &entry : reasons) {
        if (entry.error_number == error_number)
            return QCoreApplication::translate("files", entry.reason);
    }
    // strerror gives text in the system's local encoding, hence fromLocal8Bit.
    return QCoreApplication::translate("files", "Erreur système %1 (%2).")
        .arg(error_number)
        .arg(QString::fromLocal8Bit(std::strerror(error_number)));
}

QString file_write_failure(const QString &path, const QString &reason)
{
    // Both values go into one arg call, which fills the places in a single pass, so a path that
    // contains "%2" is kept as it is.
    return QCoreApplication::translate("files", "Le fichier %1 n'a pas pu être écrit : %2")
        .arg(path, reason);
}
