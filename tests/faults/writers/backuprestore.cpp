// The backup restore (main menu, "Restaurer une sauvegarde"): the catalog and the chosen copy
// exchange their names, and so do the display file and its copy of the same save. Nothing new
// is written; the exchange is checked on a file system that exchanges two names in one step
// and on one that cannot.
#include "../writercase.h"

#include "catalogs/backuprestore.h"
#include "document/ui/catalogdatas.h"
#include "foundation/maindatas.h"
#include "mainwindow/mainwindow.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

const QString folder = QStringLiteral("sample/C/Users/demo/Documents/Catalogues/");
const QString catalog = folder + QStringLiteral("Murs.xml");
const QString display = folder + QStringLiteral("QLY_settings/Murs_display.ini");
const QString copy = folder + QStringLiteral("Backup/Murs - 01.xml");
const QString display_copy = folder + QStringLiteral("QLY_settings/Backup/Murs_display - 01.ini");

// The targets' contents as arranged: the catalog and its display file, then their copies.
QList<QByteArray> &arranged()
{
    static QList<QByteArray> contents;
    return contents;
}

QByteArray catalog_bytes(const QByteArray &folder_name)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n"
           "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
           "  <Node name=\"" +
           folder_name + "\"/>\n</TarveloCatalog>\n";
}

const QString restored_text = QStringLiteral(
    "Le catalogue a été restauré.\nPour annuler cette restauration, vous devez restaurer la "
    "sauvegarde n° 01");

// The copy 01 restored through the main menu's window, as the user does it.
bool restore_copy(WriterWorld &world)
{
    Mainwindow window(false, true, world.path(catalog));
    if (window.start_failed())
        return false;
    window.backup_restore_show();
    BackupRestore *restore = nullptr;
    for (BackupRestore *shown : window.findChildren<BackupRestore *>()) {
        if (shown->isVisible())
            restore = shown;
    }
    if (!restore)
        return false;
    const QList<QStandardItem *> rows = restore->model()->findItems(QStringLiteral("01"));
    if (rows.size() != 1)
        return false;
    restore->findChild<QTableView *>()->selectRow(rows.first()->row());
    const int told = world.told.size();
    restore->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    // The question, then the outcome.
    return world.told.size() == told + 2 && world.told.last() == restored_text;
}

// What the next start makes of the files a killed restore left: the last catalog opens, each
// file holds one of the two contents of its pair, and no exchange is left half done.
void next_start(WriterWorld &world)
{
    load_main_datas();
    world.told.clear();
    WorldMessages messages(world, QMessageBox::Ok);
    Mainwindow window(false, true, QString());
    EXPECT_EQ(window.catalog->files().catalog_path, world.path(catalog));
    const QList<QByteArray> &before = arranged();
    const QList<QByteArray> pairs[] = {
        {read_bytes(world.path(catalog)), read_bytes(world.path(copy))},
        {read_bytes(world.path(display)), read_bytes(world.path(display_copy))}};
    for (int pair = 0; pair < 2; ++pair) {
        const QList<QByteArray> former{before.at(pair), before.at(pair + 2)};
        const QList<QByteArray> restored{before.at(pair + 2), before.at(pair)};
        EXPECT_TRUE(pairs[pair] == former || pairs[pair] == restored)
            << (pair == 0 ? "catalog: " : "display: ") << pairs[pair].join("\n--\n").toStdString();
    }
    for (const QString &backups :
         {folder + QStringLiteral("Backup"), folder + QStringLiteral("QLY_settings/Backup")}) {
        EXPECT_EQ(QDir(world.path(backups)).entryList({QStringLiteral("*.bak")}, QDir::Files),
                  QStringList())
            << backups.toStdString();
    }
    EXPECT_EQ(world.told, QStringList());
}

WriterCase backup_restore()
{
    WriterCase writer;
    writer.name = QStringLiteral("backup restore");
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        write_bytes(world.path(catalog), catalog_bytes("Avant"));
        // A save gives the catalog its display file; the copy 01 and its display copy are of
        // one earlier save.
        world.environment->load_main_datas();
        {
            Mainwindow window(false, true, world.path(catalog));
            window.catalog->files().catalog_save_action();
        }
        write_bytes(world.path(copy), catalog_bytes("Apres"));
        write_bytes(world.path(display_copy),
                    read_bytes(world.path(display)).replace("Avant", "Apres"));
        arranged() = {read_bytes(world.path(catalog)), read_bytes(world.path(display)),
                      read_bytes(world.path(copy)), read_bytes(world.path(display_copy))};
    };
    writer.act = restore_copy;
    // The copies change too: each takes the content its file had.
    writer.targets = QStringList{catalog, display, copy, display_copy};
    writer.all_or_nothing = false;
    writer.writes_content = false;
    writer.questions =
        QStringList{QStringLiteral("Voulez-vous vraiment restaurer cette sauvegarde ?\n")};
    writer.after_kill = next_start;
    // Each arrangement saves the catalog anew: the last-save marker holds the time of that save.
    writer.comparable = [](const QByteArray &bytes) {
        return QString::fromUtf8(bytes)
            .remove(QRegularExpression(QStringLiteral("Dernier enregistrement : [^\"]*")))
            .toUtf8();
    };
    return writer;
}

// On a file system that cannot exchange two names in one step.
WriterCase backup_restore_without_exchange()
{
    WriterCase writer = backup_restore();
    writer.name = QStringLiteral("backup restore without exchange");
    writer.file_system = QStringLiteral("exchange \"{}/**\" errno=EINVAL fired=no");
    return writer;
}

const bool registered =
    register_writer(backup_restore()) && register_writer(backup_restore_without_exchange());

} // namespace
