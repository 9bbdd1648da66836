/*
 * Lists the backup copies of a catalog in a table and restores the selected one. The constructor
 * fills the model and shows the window only if there is something to list. Each row carries its
 * own data: the path sits in the tooltip of both cells and the time in the date cell, and the
 * menu, the restore and a change of language read them from there. The restore itself is done by
 * the document; the window asks first, closes, then reports the outcome.
 */
#include "backuprestore.h"

#include "backuplist.h"
#include "ui_backuprestore.h"

#include "document/ui/catalogdatas.h"
#include "foundation/apptext.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/systemtools.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace {

constexpr int col_index = 0;
constexpr int col_date = 1;
// The moment of a copy, kept in its date cell to show it again in another language.
constexpr int modified_role = Qt::UserRole + 1;

} // namespace

BackupRestore::BackupRestore(CatalogDatas *catalog, const QString &catalog_folder,
                             const QString &catalog_name, QWidget *qly)
    : QWidget(qly, Qt::Window), ui(std::make_unique<Ui::BackupRestore>()), catalog(catalog),
      qly(qly), catalog_folder(catalog_folder), catalog_name(catalog_name),
      backup_model(new QStandardItemModel(0, 2, this))
{
    ui->setupUi(this);
    bind_button_keys(this);
    get_look_tableview(ui->table);
    ui->table->setModel(backup_model);
    header_set();
    // Returns before WA_DeleteOnClose and show(), so without copies the window is neither shown
    // nor set to free itself.
    if (!backup_model_creation()) {
        MessageDialog(tr("Aucune sauvegarde trouvée."), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), information_icon);
        return;
    }
    // Has to come after setModel, which gives the table a new selection model; a connection to the
    // earlier one would never fire.
    connect(ui->table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BackupRestore::button_manage);
    connect(ui->table, &QWidget::customContextMenuRequested, this,
            &BackupRestore::backup_menu_show);
    connect(ui->ok, &QPushButton::clicked, this, &BackupRestore::backup_restore);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
    // Row 0 was selected before the signal was connected, so the button's first state has to be
    // set by hand.
    button_manage();
    setAttribute(Qt::WA_DeleteOnClose);
    windows_mover.move_center_main(this);
    show();
}

// The Ui class is complete only here, and the unique_ptr needs that to delete it.
BackupRestore::~BackupRestore() = default;

void BackupRestore::header_set()
{
    backup_model->setHorizontalHeaderLabels({tr("Index"), tr("Dernier enregistrement")});
}

void BackupRestore::retranslate()
{
    ui->retranslateUi(this);
    header_set();
    // The dates take the form of the new language; the rows and the choice stay.
    const QString language = app_text.language();
    for (int row = 0; row < backup_model->rowCount(); ++row) {
        QStandardItem *date = backup_model->item(row, col_date);
        date->setText(backup_date_text(date->data(modified_role).toDateTime(), language));
    }
}

bool BackupRestore::backup_model_creation()
{
    // Only the rows are removed: clear() would also drop the column headers set by header_set.
    backup_model->removeRows(0, backup_model->rowCount());
    const QString language = app_text.language();
    const QList<BackupCopy> copies = catalog_backups(catalog_folder, catalog_name);
    for (const BackupCopy &copy : copies) {
        auto *index = new QStandardItem(copy.index);
        auto *date = new QStandardItem(backup_date_text(copy.modified, language));
        date->setData(copy.modified, modified_role);
        // More than a hint: backup_menu and backup_restore read the path of the copy back from
        // this tooltip. Both cells carry it, so a right click works on either column.
        index->setToolTip(copy.path);
        date->setToolTip(copy.path);
        backup_model->appendRow({index, date});
    }
    if (backup_model->rowCount() == 0)
        return false;
    ui->table->resizeColumnToContents(col_index);
    ui->table->selectRow(0);
    ui->table->setCurrentIndex(backup_model->index(0, col_index));
    return true;
}

void BackupRestore::button_manage()
{
    // Follows the selection, so that the restore cannot be started from the button while no row is
    // chosen.
    ui->ok->setEnabled(ui->table->selectionModel()->hasSelection());
}

std::unique_ptr<MyContextMenu> BackupRestore::backup_menu(const QPoint &point)
{
    const QModelIndex index = ui->table->indexAt(point);
    if (!index.isValid())
        return nullptr;
    const QString path = backup_model->itemFromIndex(index)->toolTip();
    const QString folder = QFileInfo(path).absolutePath();
    if (path.isEmpty() || !QFileInfo(folder).isDir())
        return nullptr;
    auto menu = std::make_unique<MyContextMenu>();
    menu->add_title(windowTitle());
    menu->add_action(get_icon(open_icon), tr("Ouvrir le dossier"),
                     [folder] { open_folder(folder); });
    // The copy may have been removed since the list was filled. The folder can still be opened
    // then, but the entries that need the file are left out.
    if (QFileInfo(path).isFile()) {
        menu->addSeparator();
        menu->add_action(get_icon(open_icon), tr("Ouvrir le fichier"), [path] { open_file(path); });
        menu->add_action(get_icon(copy_icon), tr("Copier le chemin dans le presse-papier"),
                         [path] { copy_to_clipboard(path); });
    }
    return menu;
}

void BackupRestore::backup_menu_show(const QPoint &point)
{
    const std::unique_ptr<MyContextMenu> menu = backup_menu(point);
    // The point is in viewport coordinates, as indexAt expects, hence the mapping through the
    // viewport. exec() returns once the menu is closed, so the local pointer keeps it alive long
    // enough.
    if (menu)
        menu->exec(ui->table->viewport()->mapToGlobal(point));
}

void BackupRestore::backup_restore()
{
    // selectedRows gives one index for each fully selected row. Anything but a single row ends
    // here, before the user is asked.
    const QModelIndexList rows = ui->table->selectionModel()->selectedRows(col_index);
    if (rows.size() != 1)
        return;
    // Cancel is the default button, so confirming by habit does not replace the catalog. Any
    // answer other than Ok leaves the window open and the files untouched.
    const MessageDialog question(
        tr("Voulez-vous vraiment restaurer cette sauvegarde ?") + QStringLiteral("<br>"), QString(),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, QStringLiteral("Ok"), QString(),
        QString(), tr("Annuler"), information_icon);
    if (question.response() != QMessageBox::Ok)
        return;
    const QStandardItem *item = backup_model->item(rows.first().row(), col_index);
    const QString path = item->toolTip();
    const QString index = item->text();
    // The closed window is freed later: nothing below reads its members.
    CatalogDatas *document = catalog;
    close();
    bool told = false;
    QString display_failure;
    // With no document the text takes the same path as a failed restore: it is logged, then shown,
    // since told is still false.
    const QString error =
        document ? document->files().backup_restore_action(path, index, &told, &display_failure)
                 : tr("Aucun catalogue n'est ouvert.");
    // An empty error means that the catalog was restored. A text in display_failure then only
    // turns the confirmation into a warning, and both messages name the number to restore again to
    // undo it.
    if (error.isEmpty()) {
        const QString undo =
            tr("Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1")
                .arg(index);
        // The catalog is restored all the same: the message says what was not.
        if (!display_failure.isEmpty()) {
            // The message is built with <br> tags, so the failure text is escaped: a "<" or "&" in
            // it would otherwise be read as markup.
            MessageDialog(tr("Le catalogue a été restauré, mais pas son fichier d'affichage.") +
                              QStringLiteral("<br>") + display_failure.toHtmlEscaped() +
                              QStringLiteral("<br>") + undo,
                          QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                          QString(), QString(), QString(), warning_icon);
            return;
        }
        MessageDialog(tr("Le catalogue a été restauré.") + QStringLiteral("<br>") + undo, QString(),
                      QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                      QString(), valid_icon);
        return;
    }
    // Logged in every failure case, even when told suppresses the message below.
    logger.print({QStringLiteral("catalogs"), QStringLiteral("BackupRestore"),
                  QStringLiteral("backup_restore"), error});
    // Set through the pointer passed to backup_restore_action; when true, no second message is
    // shown for the same failure.
    if (told)
        return;
    // The reason in the message itself, not folded away.
    MessageDialog(tr("Une erreur est survenue.") + QLatin1Char('\n') + error, QString(),
                  QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                  QString(), error_icon);
}

// Escape closes the window without restoring anything; other keys get the default handling alone.
void BackupRestore::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape)
        close();
}
