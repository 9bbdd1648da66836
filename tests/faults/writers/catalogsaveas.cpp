// "Enregistrer sous" of the top bar: the open catalog written under a new name, with its path
// file copied beside it and its display file written, the new catalog not opened.
#include "../writercase.h"
#include "sampleworld.h"

#include "catalogs/mainbar.h"
#include "foundation/ui/browser.h"
#include "mainwindow/mainwindow.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {

const QString copy = sample_world::catalogues + QStringLiteral("Murs copie.xml");
const QString side = sample_world::catalogues + QStringLiteral("QLY_settings/");
const QString question = QStringLiteral("Voulez-vous ouvrir ce nouveau catalogue ?");

WriterCase catalog_save_as()
{
    WriterCase writer;
    writer.name = QStringLiteral("catalog save as");
    writer.arrange = sample_world::arrange;
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(sample_world::catalog));
        if (window.start_failed())
            return false;
        world.opened();
        const QString path = world.path(copy);
        Browser::set_responder([path](QFileDialog &picker) {
            picker.selectFile(path);
            return true;
        });
        window.main_bar->catalog_save_as();
        Browser::set_responder(nullptr);
        // Written whole, the copy is offered to be opened.
        return world.told.contains(question);
    };
    writer.opens_first = true;
    writer.targets = QStringList{copy, side + QStringLiteral("Murs copie_path.ini"),
                                 side + QStringLiteral("Murs copie_display.ini")};
    // The catalog holds whatever its side files do not.
    writer.all_or_nothing = false;
    // The new catalog is not opened.
    writer.answer = QMessageBox::No;
    writer.questions = QStringList{question};
    // The last-save marker holds the time of the save.
    writer.comparable = [](const QByteArray &bytes) {
        return QString::fromUtf8(bytes)
            .remove(QRegularExpression(QStringLiteral("Dernier enregistrement : [^\"]*")))
            .toUtf8();
    };
    return writer;
}

const bool registered = register_writer(catalog_save_as());

} // namespace
