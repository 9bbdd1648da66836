/*
 * Checks the window that lists the backup copies of a catalog and puts one of them back. A test
 * builds up copies by saving a catalog several times, opens the window on the open document,
 * chooses a row and restores it, then compares the files byte for byte and the messages the user
 * was shown. Saving numbers the copies from the newest, 00, upwards, and restoring exchanges the
 * chosen copy with the catalog. The window takes its folder and name from the document, so a
 * catalog has to be open before the window is built.
 */
#include "catalogstest.h"

#include "catalogs/backuplist.h"
#include "catalogs/backuprestore.h"

#include "foundation/translationfiles.h"
#include "foundation/ui/mycontextmenu.h"
#include "support/languageguard.h"
#include "tree/catalogmodel.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

namespace {

// A file that cannot be opened gives "<missing>" and not an empty array, so that an absent file
// differs from an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QString question = "Voulez-vous vraiment restaurer cette sauvegarde ?\n";

} // namespace

// saved_catalog() comes first, or a test opens a catalog by hand, since window() and restore()
// work on the open document. The folder name then tells which save is meant: shown_folder() reads
// it from the tree on screen, contents() gives what is on disk.
class BackupRestoreTest : public CatalogsTest
{
protected:
    // Opens "cats/Maison.xml" and saves it `saves` times, its one folder renamed "V1", "V2"...
    // before each save, so that every copy differs.
    void saved_catalog(int saves)
    {
        catalog = write_catalog("cats/Maison.xml", "V0");
        document->catalog_load_start(catalog);
        // A failed ASSERT leaves this helper, not the test that called it, which goes on with its
        // next line.
        ASSERT_TRUE(document->catalog_shown());
        for (int save = 1; save <= saves; ++save) {
            view->cat_model()->root()->child(0)->setText(QString("V%1").arg(save));
            // The file being replaced becomes copy 00 and the older copies move up by one. After 5
            // saves the catalog holds V5, copy 00 holds V4, copy 03 holds V1 and copy 04 holds V0.
            ASSERT_TRUE(document->files().catalog_save_action());
        }
        // Whatever messages() returns afterwards comes from the window, not from opening and
        // saving.
        questions.clear();
    }
    QString backup(const QString &name) const
    {
        return environment.root() + "/cats/Backup/" + name;
    }
    QString shown_folder() const { return view->cat_model()->root()->child(0)->text(); }
    // The window of the open catalog; the test owns it.
    std::unique_ptr<BackupRestore> window()
    {
        auto restore = std::make_unique<BackupRestore>(
            document.get(), document->files().catalog_folder, document->files().catalog_name);
        // The unique_ptr deletes the window. With this attribute set, closing it would delete it a
        // second time.
        restore->setAttribute(Qt::WA_DeleteOnClose, false);
        return restore;
    }
    static QTableView *table(BackupRestore &restore)
    {
        return restore.findChild<QTableView *>("table");
    }
    // Selects the row of that index and restores it.
    void restore(const QString &index)
    {
        const std::unique_ptr<BackupRestore> restore = window();
        QStandardItemModel *model = restore->model();
        // findItems() compares the whole text of column 0 by default, so the number is given with
        // its zero: "03", not "3".
        const QList<QStandardItem *> found = model->findItems(index);
        ASSERT_EQ(found.size(), 1);
        table(*restore)->selectRow(found.first()->row());
        restore->backup_restore();
    }

    QString catalog;
};

TEST_F(BackupRestoreTest, ListHoldsTheCopiesOfThisCatalogOnly)
{
    environment.make_folder("cats/Backup");
    // The number is exactly two digits after " - ", which leaves out "3" and "123". "Maison -
    // 00.xml" is left out too, as 00 stands for "Maison.xml", which has no number. The others fail
    // by their extension, their missing dash or another catalog's name, even one that begins with
    // "Maison".
    for (const char *name :
         {"Maison.xml", "Maison - 01.xml", "Maison - 12.xml", "Maison - 3.xml", "Maison - 123.xml",
          "Maison - 00.xml", "Maison - 02.txt", "Maisonnette.xml", "Maisonnette - 04.xml",
          "Maison 05.xml", "Autre - 06.xml"})
        environment.write_file(QString("cats/Backup/") + name, "x");
    const QList<BackupCopy> copies = catalog_backups(environment.root() + "/cats/", "Maison");
    QStringList indexes;
    for (const BackupCopy &copy : copies)
        indexes << copy.index + " " + copy.path.section('/', -1);
    EXPECT_EQ(indexes, (QStringList{"00 Maison.xml", "01 Maison - 01.xml", "12 Maison - 12.xml"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(catalog_backups(environment.root() + "/absent/", "Maison").isEmpty());
}

TEST_F(BackupRestoreTest, DatesFollowTheInterfaceLanguage)
{
    const QDateTime time(QDate(2025, 3, 7), QTime(14, 5, 9));
    // The day, month and hour below ten keep their leading zero. French and English share one
    // form, German puts dots in the date.
    EXPECT_EQ(backup_date_text(time, "FR"), "07/03/2025 14:05:09");
    EXPECT_EQ(backup_date_text(time, "EN"), "07/03/2025 14:05:09");
    EXPECT_EQ(backup_date_text(time, "DE"), "07.03.2025 14:05:09");
}

// The window stays open through a change of the interface language: its dates take the new
// language's form with its other texts.
TEST_F(BackupRestoreTest, DatesFollowALanguageChangeWhileTheWindowIsOpen)
{
    saved_catalog(3);
    const std::unique_ptr<BackupRestore> restore = window();
    QStandardItemModel *model = restore->model();
    ASSERT_EQ(model->rowCount(), 3);
    // Row 1 is the copy numbered 01. The expected text is built from the time of the file itself,
    // as the saves happen while the test runs.
    const QDateTime modified = QFileInfo(backup("Maison - 01.xml")).lastModified();
    ASSERT_EQ(model->item(1, 1)->text(), backup_date_text(modified, "FR"));
    table(*restore)->selectRow(1);

    const LanguageGuard german("DE");
    restore->retranslate();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->item(1, 1)->text(), backup_date_text(modified, "DE"));
    // The path in the tooltip shows that the row still stands for the same copy once its texts are
    // rewritten.
    EXPECT_EQ(model->item(1, 1)->toolTip(), backup("Maison - 01.xml"));
    // The row the user had chosen stays chosen.
    EXPECT_EQ(table(*restore)->selectionModel()->selectedRows().value(0).row(), 1);
}

TEST_F(BackupRestoreTest, ThirtySavesShowTwentySixRowsNewestFirst)
{
    saved_catalog(30);
    const std::unique_ptr<BackupRestore> restore = window();
    EXPECT_TRUE(restore->isVisible());
    QStandardItemModel *model = restore->model();
    // Copies are kept from 00 to 25, so 30 saves leave 26 of them. The row number equals the copy
    // number.
    ASSERT_EQ(model->rowCount(), 26);
    EXPECT_EQ(model->item(0, 0)->text(), "00");
    EXPECT_EQ(model->item(25, 0)->text(), "25");
    EXPECT_EQ(model->item(0, 0)->toolTip(), backup("Maison.xml"));
    EXPECT_EQ(model->item(3, 1)->toolTip(), backup("Maison - 03.xml"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Dernier enregistrement");
    // The first row is chosen.
    EXPECT_EQ(table(*restore)->selectionModel()->selectedRows().value(0).row(), 0);
    auto *ok = restore->findChild<QPushButton *>("ok");
    EXPECT_TRUE(ok->isEnabled());
    // Without a chosen row there is nothing to restore, so the button goes off with the selection.
    table(*restore)->clearSelection();
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(BackupRestoreTest, WithoutCopiesTheUserIsToldAndNoWindowShows)
{
    catalog = write_catalog("seul/Seul.xml");
    document->catalog_load_start(catalog);
    questions.clear();
    // The catalog was opened but not saved, so it has no copy yet. The message comes while the
    // window is being built.
    const std::unique_ptr<BackupRestore> restore = window();
    EXPECT_FALSE(restore->isVisible());
    EXPECT_EQ(messages(), QStringList{"Aucune sauvegarde trouvée."});
}

TEST_F(BackupRestoreTest, WithoutCopiesTheUserIsToldInTheInterfaceLanguage)
{
    catalog = write_catalog("seul/Seul.xml");
    document->catalog_load_start(catalog);
    questions.clear();
    QTranslator english;
    ASSERT_TRUE(load_translation(english, QStringLiteral("EN")));
    // The translator has to be in place before the window is built, because the message is made
    // during construction. It is taken out again before the check, which reads the recorded text.
    QCoreApplication::installTranslator(&english);
    const std::unique_ptr<BackupRestore> restore = window();
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(messages(), QStringList{"No backup found."});
}

TEST_F(BackupRestoreTest, RestoringTheSameCopyTwiceGivesBackTheCatalog)
{
    saved_catalog(5);
    // At this point the catalog holds V5 and copy 03 holds V1.
    const QByteArray before = contents(catalog);
    const QByteArray display_before = contents(document->files().catalog_setting_display_file);
    const QByteArray copy = contents(backup("Maison - 03.xml"));
    ASSERT_EQ(shown_folder(), "V5");

    restore("03");
    EXPECT_EQ(messages(), (QStringList{question, "Le catalogue a été restauré.\nPour annuler cette "
                                                 "restauration, vous devez restaurer la sauvegarde "
                                                 "n° 03"}));
    EXPECT_EQ(contents(catalog), copy);
    // The replaced catalog takes the place of the copy under the same number. That is why the
    // message can offer number 03 as the way back, and why a second restore undoes the first.
    EXPECT_EQ(contents(backup("Maison - 03.xml")), before);
    EXPECT_EQ(shown_folder(), "V1");
    EXPECT_FALSE(QFile::exists(backup("Maison - 03.xml.bak")));

    questions.clear();
    restore("03");
    EXPECT_EQ(contents(catalog), before);
    // The display settings file has to come back along with the catalog.
    EXPECT_EQ(contents(document->files().catalog_setting_display_file), display_before);
    EXPECT_EQ(contents(backup("Maison - 03.xml")), copy);
    EXPECT_EQ(shown_folder(), "V5");
}

TEST_F(BackupRestoreTest, DeclinedQuestionChangesNothing)
{
    saved_catalog(2);
    const QByteArray before = contents(catalog);
    // The answer given to the next question, in place of the default one.
    answers = {QMessageBox::Cancel};
    restore("01");
    EXPECT_EQ(messages(), QStringList{question});
    EXPECT_EQ(contents(catalog), before);
}

TEST_F(BackupRestoreTest, VanishedCopyIsReportedAndTheCatalogStays)
{
    saved_catalog(2);
    const QByteArray before = contents(catalog);
    const std::unique_ptr<BackupRestore> restore = window();
    // The file goes once the window has listed it, so row 1 still names it. The restore() helper
    // would not do here, as it builds its window afresh.
    ASSERT_TRUE(QFile::remove(backup("Maison - 01.xml")));
    table(*restore)->selectRow(1);
    restore->backup_restore();
    ASSERT_EQ(questions.size(), 2);
    // The reason in the message itself, in a sentence naming the copy.
    EXPECT_EQ(questions.at(1).message,
              "Une erreur est survenue.\nLa sauvegarde " + backup("Maison - 01.xml") +
                  " n'a pas pu être restaurée : Le fichier ou le dossier n'existe pas.");
    EXPECT_EQ(contents(catalog), before);
    EXPECT_EQ(contents(backup("Maison.xml")).isEmpty(), false);
}

TEST_F(BackupRestoreTest, ContextMenuOfARowWhoseFileWasDeletedOffersTheFolderOnly)
{
    saved_catalog(2);
    const std::unique_ptr<BackupRestore> restore = window();
    QTableView *view = table(*restore);
    const auto entries = [&](int row) {
        // backup_menu() takes a point in the coordinates of the table's viewport, which is what
        // visualRect() gives.
        const QPoint point = view->visualRect(restore->model()->index(row, 1)).center();
        const std::unique_ptr<MyContextMenu> menu = restore->backup_menu(point);
        QStringList texts;
        if (menu) {
            for (const QAction *action : menu->actions())
                texts << (action->isSeparator() ? "--" : action->text());
        }
        return texts;
    };
    // The first entry is skipped here and below; the comparison starts at the second.
    EXPECT_EQ(entries(0).mid(1), (QStringList{"Ouvrir le dossier", "--", "Ouvrir le fichier",
                                              "Copier le chemin dans le presse-papier"}));
    ASSERT_TRUE(QFile::remove(backup("Maison - 01.xml")));
    EXPECT_EQ(entries(1).mid(1), QStringList{"Ouvrir le dossier"});
    // This point lies near the bottom of the viewport, under the two rows. Where there is no row
    // there is no menu.
    EXPECT_TRUE(restore->backup_menu(QPoint(5, view->viewport()->height() - 2)) == nullptr);
}

// A copy damaged since it was made is told as any catalog that cannot be opened, once.
TEST_F(BackupRestoreTest, DamagedCopyIsToldOnceWithItsReason)
{
    saved_catalog(2);
    const QByteArray before = contents(catalog);
    QFile copy(backup("Maison - 01.xml"));
    // WriteOnly empties the file first, so nothing of the former copy remains behind the new text.
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog>\n<Node name=\"V1\">\n");
    // Closing writes out the buffered text, which restore() then reads from disk.
    copy.close();
    restore("01");
    ASSERT_EQ(messages().join('|').toStdString(),
              (question + "|Le catalogue ne peut pas être ouvert.").toStdString());
    // The details name the copy that is damaged, not the catalog it was to replace.
    EXPECT_EQ(questions.at(1).details,
              backup("Maison - 01.xml") +
                  " : Le fichier s'arrête à la ligne 3, avant la fin du catalogue.");
    EXPECT_EQ(contents(catalog), before);
    EXPECT_EQ(shown_folder(), "V2");
}
