// The search filter's options exported as a favourite file (the search filter's export
// button, the save picker answered with a file that exists).
#include "../writercase.h"

#include "foundation/ui/browser.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/searchbar.h"
#include "search/searchfilterform.h"
#include "search/searchfilterwidget.h"
#include "support/testenvironment.h"

#include <QFileDialog>
#include <QPushButton>

namespace {

const QString catalog = QStringLiteral("sample/C/Users/demo/Documents/Catalogues/Murs.xml");
// Relative to the world's folder, outside the sample tree.
const QString target = QStringLiteral("exports/favori.ini");
// Kept as a constant because it is used twice: arrange writes it, and act compares the exported
// file with it.
const QByteArray earlier = "{\n  \"earlier\": true\n}";

WriterCase search_favourite_export()
{
    WriterCase writer;
    writer.name = QStringLiteral("search favourite export");
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        // A catalog with a single empty folder is enough, since only the filter's options are
        // exported.
        write_bytes(world.path(catalog), "<?xml version='1.0' encoding='UTF-8'?>\n"
                                         "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                                         "  <Node name=\"Murs\"/>\n</TarveloCatalog>\n");
        write_bytes(world.path(target), earlier);
    };
    writer.opens_first = true;
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(catalog));
        if (window.start_failed())
            return false;
        world.opened();
        const QString chosen = world.path(target);
        // The answer must be in place before the export button is clicked, because the click is
        // what brings up the picker. The path is captured by value, so the responder does not
        // depend on the local variable.
        Browser::set_responder([chosen](QFileDialog &dialog) {
            dialog.selectFile(chosen);
            return true;
        });
        SearchFilterWidget *filter = window.search_bar->search_filter_widget;
        filter->search_show(QString());
        filter->form()->bt_export->click();
        // Taken away again so that no later file dialog gets this answer.
        Browser::set_responder(nullptr);
        filter->close();
        const QByteArray saved = read_bytes(chosen);
        // Both tests are needed. An emptied file differs from the earlier content but lacks
        // "ele_type", and an untouched file fails the first test.
        return saved != earlier && saved.contains("ele_type");
    };
    // No backup folder is declared for this case, unlike those that write settings.
    writer.targets = QStringList{target};
    return writer;
}

const bool registered = register_writer(search_favourite_export());

} // namespace
