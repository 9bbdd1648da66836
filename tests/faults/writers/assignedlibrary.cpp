// The assigned library file of the host (the quick window's "current catalog" button): the
// file and its backup copy.
#include "../writercase.h"
#include "sampleworld.h"

#include "hostfiles/hostfilesforms.h"
#include "hostfiles/ktlglightwidget.h"
#include "hostfiles/ktlgwidget.h"
#include "mainwindow/mainwindow.h"

#include <QPushButton>

namespace {

const QString folder =
    QStringLiteral("sample/C/Users/demo/Documents/Veldramont/Tarvelo/2025/Usr/Local/");
const QString target = folder + QStringLiteral("ktlg.xml");

WriterCase assigned_library()
{
    WriterCase writer;
    writer.name = QStringLiteral("assigned library");
    writer.arrange = [](WriterWorld &world) {
        sample_world::arrange(world);
        // The file exists before the action, so there are earlier bytes to back up and to compare
        // with after a refused write. It assigns katlg1 to type 1 and katlg5 to type 5.
        write_bytes(world.path(target),
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<CatalogData Region=\"FR\"><MakroDef>\n"
                    "<MakroTyp id=\"1\"><MaterialTyp id=\"1\" catalog_id=\"1006\" "
                    "catalog_name=\"katlg1\"/></MakroTyp>\n"
                    "<MakroTyp id=\"5\"><MaterialTyp id=\"1\" catalog_id=\"1006\" "
                    "catalog_name=\"katlg5\"/></MakroTyp>\n"
                    "</MakroDef></CatalogData>\n");
    };
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(sample_world::catalog));
        if (window.start_failed() || !window.ktlg_editor_show())
            return false;
        KtlgWidget &editor = *window.ktlg_widget;
        editor.light_widget->ui->current_bt->click();
        // A write that failed leaves the change to be saved.
        const bool saved = !editor.ui->save_bt->isEnabled();
        // Only after the button's state was read: disabled earlier, it would make every run look
        // saved.
        editor.ui->save_bt->setEnabled(false);
        return saved;
    };
    // With opens_first left false, the rules of a run are already in force while the window and
    // the editor open, not just from the click on.
    writer.targets = QStringList{target};
    writer.backup_folders = QStringList{folder + QStringLiteral("Backup")};
    return writer;
}

// The initialiser is what puts the writer in the table; nothing else refers to this file.
const bool registered = register_writer(assigned_library());

} // namespace
