// The installer of a new version downloaded into the update folder (the download the update
// check offers, once the user has accepted it).
#include "../writercase.h"
#include "sampleworld.h"

#include "foundation/maindatas.h"
#include "support/downloader.h"
#include "support/localhttpserver.h"
#include "support/updatemanager.h"

#include <QCryptographicHash>
#include <QSignalSpy>

namespace {

const QString version = QStringLiteral("2027.0.0.001");
const QString installer = sample_world::documents +
                          QStringLiteral("Veldramont/Tarvelo/Quillory/Update/") + application_name +
                          QStringLiteral(" - ") + version + QStringLiteral(".exe");

// Plays the download from a local server to the verified file. The result is true only if the
// completion signal came, the downloader ended in time and the installer passed its check.
bool download(WriterWorld &world)
{
    // 5003 bytes, with an ending unlike the rest.
    const QByteArray body = QByteArray(5000, 'i') + "fin";
    LocalHttpServer server;
    server.set_body("/installer", body);
    UpdateManager manager;
    manager.installer_runnable = false;
    Downloader &downloader = *manager.downloader;
    downloader.address = server.address(QStringLiteral("/installer"));
    downloader.version_server = version;
    // Taken from the very bytes the server hands out, as hexadecimal text, so a complete download
    // matches it.
    downloader.update_sha256 = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    downloader.update_file_path = world.path(installer);
    // The spy has to listen before the download starts, or an early signal would be lost.
    QSignalSpy complete(&downloader, &Downloader::download_complete);
    manager.download_start();
    // Up to 20 seconds for the signal, with events still processed, then up to 5 for the
    // downloader itself to end before its verdict is read.
    if (!complete.wait(20000) || !downloader.wait(5000))
        return false;
    return downloader.installer_verified();
}

WriterCase update_download()
{
    WriterCase writer;
    writer.name = QStringLiteral("update download");
    writer.arrange = [](WriterWorld &world) { sample_world::arrange(world); };
    writer.act = download;
    writer.targets = QStringList{installer};
    return writer;
}

const bool registered = register_writer(update_download());

} // namespace
