#pragma once

#include "foundation/ui/windowsizekeeper.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class BackupRestore;
}

class CatalogDatas;
class MyContextMenu;
class QKeyEvent;
class QPoint;
class QStandardItemModel;

// The window listing the backup copies of the open catalog with the time of each, which
// restores the chosen one: the document exchanges the copy with the catalog file (and the
// display file with its copy of the same save) and reopens the catalog. The catalog takes the
// copy's name and number, so restoring the same number again undoes the restore.
//
// Each use builds a window: it shows itself when it finds copies and frees itself when closed;
// without copies it tells the user and stays hidden, for the caller to free.
class BackupRestore : public QWidget
{
    Q_OBJECT

public:
    BackupRestore(CatalogDatas *catalog, const QString &catalog_folder, const QString &catalog_name,
                  QWidget *qly = nullptr);
    ~BackupRestore() override;

    // Fills the list from the backup folder; false when there is no copy.
    bool backup_model_creation();
    // The menu of the row at a point of the table; null on an empty area or a missing folder.
    std::unique_ptr<MyContextMenu> backup_menu(const QPoint &point);
    void backup_menu_show(const QPoint &point);
    void button_manage();
    // Asks, then restores the selected copy and tells the outcome.
    void backup_restore();
    void retranslate();

    QStandardItemModel *model() const { return backup_model; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void header_set();

    std::unique_ptr<Ui::BackupRestore> ui;
    CatalogDatas *catalog;
    QWidget *qly;
    QString catalog_folder;
    QString catalog_name;
    QStandardItemModel *backup_model;
    // Placed again on the main window's screen at every change of its state.
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::on_every_change,
                            WindowSizeKeeper::Place::beside_anchor, qly};
};
