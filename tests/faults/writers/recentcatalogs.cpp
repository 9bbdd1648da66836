// The list of recent catalogs, written when the recent catalogs window closes after the user
// took a catalog off it.
#include "../writercase.h"
#include "sampleworld.h"

#include "catalogs/catalogrecent.h"
#include "catalogs/mainbar.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "mainwindow/mainwindow.h"

#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace {

// A path relative to the world's folder, so each use goes through world.path().
const QString list = sample_world::settings_file(QStringLiteral("cat_open_list"));
const QString other = sample_world::catalogues + QStringLiteral("Autre.xml");

// The cell of the row of that title in the recent window.
QModelIndex cell(const CatalogRecent &popup, const QString &title, int column)
{
    // The proxy is two levels deep: headers at the top, catalogs as their children. Indexes
    // returned from here belong to this proxy, not to its source model.
    const QSortFilterProxyModel *proxy = popup.filter();
    for (int header = 0; header < proxy->rowCount(); ++header) {
        const QModelIndex parent = proxy->index(header, 0);
        for (int row = 0; row < proxy->rowCount(parent); ++row) {
            // The title is compared in column 1, whatever column the caller asked for.
            if (proxy->index(row, 1, parent).data().toString() == title)
                return proxy->index(row, column, parent);
        }
    }
    // An invalid index means that no row has the title; act reads it as "already taken off".
    return {};
}

WriterCase recent_catalogs()
{
    WriterCase writer;
    writer.name = QStringLiteral("recent catalogs");
    writer.arrange = [](WriterWorld &world) {
        sample_world::arrange(world);
        // A byte copy of "Murs.xml", so sample_world::arrange must have written that catalog
        // first.
        write_bytes(world.path(other), read_bytes(world.path(sample_world::catalog)));
        // A JSON array of two absolute paths, the sample catalog first and the copy second. It
        // replaces whatever list the session run by sample_world::arrange left.
        write_bytes(world.path(list), "[\n  \"" + world.path(sample_world::catalog).toUtf8() +
                                          "\",\n  \"" + world.path(other).toUtf8() + "\"\n]");
    };
    writer.act = [&](WriterWorld &world) {
        Mainwindow window(false, true, world.path(sample_world::catalog));
        if (window.start_failed())
            return false;
        world.opened();
        window.main_bar->menu_cat_recent_show();
        CatalogRecent &popup = *window.main_bar->recent_widget;
        // Taken off already when a killed run got that far.
        const QModelIndex remove = cell(popup, QStringLiteral("Autre"), 2);
        if (remove.isValid()) {
            // The click handler is called directly, without a mouse event, so the selection that a
            // real click makes is set by hand beforehand.
            popup.findChild<QTreeView *>(QStringLiteral("hierarchy_recent"))
                ->selectionModel()
                ->select(remove, QItemSelectionModel::ClearAndSelect);
            popup.recent_item_clicked(remove);
        }
        // Closing is what writes the list, so it must come before the check below.
        popup.close();
        return !settings_list(cat_list_file).contains(world.path(other));
    };
    // The paths hold the world's folder, which each run has afresh.
    writer.comparable = [](const QByteArray &bytes) {
        // For example "/run7/sample/C/a.xml" becomes "sample/C/a.xml", with its quotes kept. The
        // pattern cannot cross a quote, so each entry of the list is shortened by itself.
        return QString::fromUtf8(bytes)
            .replace(QRegularExpression(QStringLiteral("\"[^\"]*/sample/")),
                     QStringLiteral("\"sample/"))
            .toUtf8();
    };
    writer.opens_first = true;
    writer.targets = QStringList{list};
    writer.backup_folders = QStringList{sample_world::settings + QStringLiteral("Backup")};
    return writer;
}

// Nothing calls recent_catalogs() but this initializer: the case joins the table while the
// program's globals are being built.
const bool registered = register_writer(recent_catalogs());

} // namespace
