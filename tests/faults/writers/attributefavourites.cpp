// The attribute chooser's favourites: the favourite marks (a star button, written when the
// chooser closes) and a favourite group exported to a file of the user's.
#include "../writercase.h"
#include "sampleworld.h"

#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"
#include "mainwindow/mainwindow.h"
#include "models/attributeswidget.h"

#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace {

const QString marks = sample_world::settings_file(QStringLiteral("attribute_config"));
const QString exported = sample_world::documents + QStringLiteral("Exports/Favoris Ouvrage.csv");
// The column whose text is compared with the attribute numbers asked for.
const int number_column = 0;

// The chooser of the window, shown, with the rows of these numbers selected; null when one is
// missing.
AttributesWidget *chooser_with(Mainwindow &window, const QString &group, const QStringList &numbers)
{
    AttributesWidget *chooser = window.attributes_widget;
    chooser->attribute_show(QString(), nullptr, {});
    if (!group.isEmpty()) {
        auto *groups = chooser->findChild<QListWidget *>(QStringLiteral("group_list"));
        const QList<QListWidgetItem *> found = groups->findItems(group, Qt::MatchExactly);
        // Exactly one group must bear the name; with none or several, the caller gets null instead
        // of working on the wrong list.
        if (found.size() != 1)
            return nullptr;
        groups->setCurrentItem(found.first());
    }
    auto *view = chooser->findChild<QTableView *>(QStringLiteral("attributes_list"));
    // Rows left selected by the chooser would otherwise be marked along with the ones asked for.
    view->clearSelection();
    int selected = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex cell = view->model()->index(row, number_column);
        if (!numbers.contains(cell.data().toString()))
            continue;
        view->selectionModel()->select(cell,
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current row without touching the selection, so rows selected earlier
        // in the loop stay selected; the last match ends up current.
        view->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
        ++selected;
    }
    // One row per number is expected: {"207"} needs one match. An empty list matches nothing, 0
    // equals 0, and the chooser comes back with just its group chosen, as the export uses it.
    return selected == numbers.size() ? chooser : nullptr;
}

WriterCase favourite_marks()
{
    WriterCase writer;
    writer.name = QStringLiteral("attribute favourites");
    writer.arrange = sample_world::arrange;
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(sample_world::catalog));
        if (window.start_failed())
            return false;
        // The window has started, so the faults of the run begin here and what the start wrote is
        // not counted against the marks.
        world.opened();
        // Asks the stored settings, not the chooser, so the result tells what was saved and not
        // what the buttons show.
        const auto marked = [] {
            const auto stored = settings_get(attribute_config_file, QStringLiteral("material"));
            return stored && json_text_list(*stored).contains(QStringLiteral("207"));
        };
        // A run killed after the marks were written left 207 marked: marked again, it would
        // be taken away.
        if (marked())
            return true;
        AttributesWidget *chooser = chooser_with(window, QString(), {QStringLiteral("207")});
        if (!chooser)
            return false;
        chooser->findChild<QPushButton *>(QStringLiteral("material_bt"))->click();
        // The click only changes the chooser's marks; closing it writes them, so marked() is asked
        // after the close.
        chooser->close();
        return marked();
    };
    writer.opens_first = true;
    writer.targets = QStringList{marks};
    writer.backup_folders = QStringList{sample_world::settings + QStringLiteral("Backup")};
    return writer;
}

WriterCase favourite_export()
{
    WriterCase writer;
    writer.name = QStringLiteral("attribute favourites export");
    writer.arrange = [](WriterWorld &world) {
        sample_world::arrange(world);
        // An earlier export holding a single number and no comma, which the check at the end of
        // the action can tell from a new one.
        write_bytes(world.path(exported), "110");
    };
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(sample_world::catalog));
        if (window.start_failed())
            return false;
        AttributesWidget *chooser = chooser_with(window, QStringLiteral("Favoris Ouvrage"), {});
        if (!chooser)
            return false;
        const QString path = world.path(exported);
        // Answers the file picker with the file that already exists, so the export replaces it.
        // The path is captured by value, as the responder is kept outside this scope.
        Browser::set_responder([path](QFileDialog &picker) {
            picker.selectFile(path);
            return true;
        });
        chooser->favorite_export();
        // Taken away right after the export, so that no later picker is answered with this path.
        Browser::set_responder(nullptr);
        chooser->close();
        // The earlier "110" fails this test, as it lacks the comma and space; a new export
        // starting with 110 and followed by another number passes.
        return read_bytes(path).startsWith("110, ");
    };
    writer.targets = QStringList{exported};
    return writer;
}

// register_writer returns true each time, so the second call is reached and the two cases enter
// the table in this order.
const bool registered = register_writer(favourite_marks()) && register_writer(favourite_export());

} // namespace
