#include "readlimits.h"

#include "platform/systemmemory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

constexpr qint64 megabyte = 1024 * 1024;

QString megabytes(qint64 bytes)
{
    return QString::number((bytes + megabyte - 1) / megabyte);
}

// The figure tests put in place of the machine's, when not negative.
qint64 set_memory = -1;

} // namespace

qint64 picture_claimed_pixels(const QString &path, const QByteArray &format)
{
    const QSize size = QImageReader(path, format).size();
    return size.isValid() ? qint64(size.width()) * size.height() : -1;
}

qint64 archive_unpacked_limit(qint64 archive_size)
{
    const qint64 by_ratio = std::max<qint64>(0, archive_size) * archive_ratio;
    return std::min(archive_size_limit, std::max(archive_ratio_floor, by_ratio));
}

QString file_size_refusal(const QString &path, qint64 limit)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() <= limit)
        return QString();
    return QCoreApplication::translate("tools",
                                       "Le fichier est trop volumineux : %1 Mo, quand le "
                                       "programme en lit au plus %2 Mo.")
        .arg(megabytes(file.size()), megabytes(limit));
}

qint64 available_memory()
{
    return set_memory >= 0 ? set_memory : system_available_memory();
}

void set_available_memory(qint64 bytes)
{
    set_memory = bytes;
}

QString catalog_memory_refusal(const QString &path)
{
    const QFileInfo file(path);
    const qint64 available = available_memory();
    if (!file.isFile() || available < 0)
        return QString();
    const qint64 needed = file.size() * catalog_memory_per_file_byte;
    if (needed <= available)
        return QString();
    return QCoreApplication::translate("tools",
                                       "Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, "
                                       "quand cet ordinateur en a %2 Mo de disponibles : il peut "
                                       "ouvrir des catalogues d'au plus %3 Mo.")
        .arg(megabytes(needed), QString::number(available / megabyte),
             QString::number(available / catalog_memory_per_file_byte / megabyte));
}

QString depth_refusal()
{
    return QCoreApplication::translate("tools",
                                       "Le catalogue imbrique ses éléments sur plus de %1 "
                                       "niveaux : il ne peut pas être lu.")
        .arg(catalog_depth_limit);
}

QString archive_overlap_refusal()
{
    return QCoreApplication::translate("tools",
                                       "L'archive est refusée : plusieurs de ses fichiers "
                                       "partagent les mêmes données.");
}

QString archive_size_refusal(qint64 archive_size)
{
    return QCoreApplication::translate("tools",
                                       "L'archive est refusée : décompressée, elle occuperait "
                                       "plus de %1 Mo.")
        .arg(megabytes(archive_unpacked_limit(archive_size)));
}
