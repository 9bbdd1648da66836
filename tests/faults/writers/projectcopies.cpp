// The copy of the open catalog into the projects that hold it (Ctrl+M, then the update
// window's button): each project's copy and its two side files, each backed up first.
#include "../writercase.h"

#include "catalogs/catalogupdaterwidget.h"
#include "catalogs/projectcopies.h"
#include "mainwindow/mainwindow.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

const QString catalog =
    QStringLiteral("sample/C/Users/demo/Documents/Catalogues/Vitrine Quillory.xml");
const QString project =
    QStringLiteral("sample/C/ProgramData/Veldramont/Tarvelo/2025/Data/Prj/Maison Durand.prj/"
                   "Xml/Quillory/");
const QString side = project + QStringLiteral("QLY_settings/");

WriterCase copy_into_projects()
{
    WriterCase writer;
    writer.name = QStringLiteral("copy into projects");
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        // A catalog that opens without a question.
        write_bytes(world.path(catalog), "<?xml version='1.0' encoding='UTF-8'?>\n"
                                         "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                                         "  <Node name=\"Vitrine\"/>\n</TarveloCatalog>\n");
        // Side files of an earlier update, different from the open catalog's.
        write_bytes(world.path(side + QStringLiteral("Vitrine Quillory_display.ini")),
                    "{\n  \"earlier\": \"display\"\n}");
        write_bytes(world.path(side + QStringLiteral("Vitrine Quillory_path.ini")),
                    "{\n  \"earlier\": \"path\"\n}");
    };
    writer.opens_first = true;
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(catalog));
        if (window.start_failed())
            return false;
        world.opened();
        QKeyEvent control_m(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
        QCoreApplication::sendEvent(&window, &control_m);
        CatalogUpdaterWidget *updater = window.catalog_updater_widget;
        if (!updater->isVisible())
            return false;
        // Every project is selected: the user presses the update button.
        updater->findChild<QPushButton *>(QStringLiteral("update_launch"))->click();
        return !world.told.isEmpty() &&
               world.told.last() ==
                   QCoreApplication::translate("CatalogUpdaterWidget",
                                               "Mise à jour de catalogues terminée");
    };
    writer.targets = QStringList{project + QStringLiteral("Vitrine Quillory.xml"),
                                 side + QStringLiteral("Vitrine Quillory_display.ini"),
                                 side + QStringLiteral("Vitrine Quillory_path.ini")};
    writer.backup_folders =
        QStringList{project + QStringLiteral("Backup"), side + QStringLiteral("Backup")};
    return writer;
}

const bool registered = register_writer(copy_into_projects());

} // namespace
