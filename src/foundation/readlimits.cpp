/*
 * Measures files, archives and memory against the read limits and words the refusals. The refusal
 * functions that test a figure return an empty text when reading may go on, so callers need only
 * look at whether the text is empty. catalog_memory_refusal feeds the file's size and
 * available_memory into memory_refusal, and available_memory can be redirected by two settings
 * shared by the whole program.
 */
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
    // Rounded up, so that a file one byte over a 1024 MB limit reads as 1025 MB and not as the
    // limit itself.
    return QString::number((bytes + megabyte - 1) / megabyte);
}

// The figure tests put in place of the machine's, when not negative, or the probe they ask.
qint64 set_memory = -1;
std::function<qint64()> &memory_probe()
{
    static std::function<qint64()> probe;
    return probe;
}

} // namespace

qint64 picture_claimed_pixels(const QString &path, const QByteArray &format)
{
    const QSize size = QImageReader(path, format).size();
    // Widened before multiplying: 100000 x 100000 pixels would overflow an int.
    return size.isValid() ? qint64(size.width()) * size.height() : -1;
}

qint64 archive_unpacked_limit(qint64 archive_size)
{
    // A negative size counts as zero and gets the floor. An archive of 100 KB also gets the floor
    // of 64 MB, one of 1 MB gets 100 MB, and one of 30 MB would get 3000 MB but is held to 2048
    // MB.
    const qint64 by_ratio = std::max<qint64>(0, archive_size) * archive_ratio;
    return std::min(archive_size_limit, std::max(archive_ratio_floor, by_ratio));
}

QString file_size_refusal(const QString &path, qint64 limit)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() <= limit)
        return QString();
    return QCoreApplication::translate("tools", "Le fichier est trop volumineux : %1 Mo, quand le "
                                                "programme en lit au plus %2 Mo.")
        .arg(megabytes(file.size()), megabytes(limit));
}

qint64 available_memory()
{
    // A probe goes before a set figure, so the figure has no effect until the probe is emptied.
    if (memory_probe())
        return memory_probe()();
    return set_memory >= 0 ? set_memory : system_available_memory();
}

void set_available_memory(qint64 bytes)
{
    set_memory = bytes;
}

void set_available_memory_probe(std::function<qint64()> probe)
{
    memory_probe() = std::move(probe);
}

QString catalog_memory_refusal(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return QString();
    // At 16 bytes per file byte, a catalog of 200 MB is taken to need 3200 MB.
    return memory_refusal(file.size(), file.size() * catalog_memory_per_file_byte,
                          available_memory());
}

QString memory_refusal(qint64 file_size, qint64 needed, qint64 available)
{
    // A file size of zero must leave here, since it divides below. Zero available is a known
    // figure and does refuse.
    if (file_size <= 0 || needed < 0 || available < 0 || needed <= available)
        return QString();
    // The largest file of the same kind that fits, at the memory this one takes per byte.
    const double per_byte = double(needed) / double(file_size);
    // The need is rounded up, the two other figures down, so that no more room is promised than
    // there is: 200 MB needing 3200 MB with 1000 MB available gives 3200, 1000 and 62.
    return QCoreApplication::translate("tools",
                                       "Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, "
                                       "quand cet ordinateur en a %2 Mo de disponibles : il peut "
                                       "ouvrir des catalogues d'au plus %3 Mo.")
        .arg(megabytes(needed), QString::number(available / megabyte),
             QString::number(qint64(double(available) / per_byte) / megabyte));
}

QString depth_refusal()
{
    return QCoreApplication::translate("tools", "Le catalogue imbrique ses éléments sur plus de %1 "
                                                "niveaux : il ne peut pas être lu.")
        .arg(catalog_depth_limit);
}

QString archive_overlap_refusal()
{
    return QCoreApplication::translate("tools", "L'archive est refusée : plusieurs de ses fichiers "
                                                "partagent les mêmes données.");
}

QString archive_size_refusal(qint64 archive_size)
{
    // The limit is worked out again from the archive's size, so the caller must pass the size it
    // checked with for the message to tell the same figure.
    return QCoreApplication::translate("tools",
                                       "L'archive est refusée : décompressée, elle occuperait "
                                       "plus de %1 Mo.")
        .arg(megabytes(archive_unpacked_limit(archive_size)));
}
