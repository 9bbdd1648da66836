/*
 * Checks the file and folder pickers by answering their dialogs from code. A picker runs its
 * dialog inside its constructor, so a test first calls answer(), then constructs the picker, and
 * only then compares what the dialog showed, what the picker returned and what the settings hold.
 * The responder installed by answer() notes the dialog's setup in the fixture's seen_ fields
 * before it selects names or cancels. Two tests install no such responder and drive the real
 * dialog through when_shown. Responders are static and outlive the picker, so they have to be
 * cleared between tests.
 */
#include "foundation/jsontools.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/translationfiles.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/browserfolder.h"
#include "foundation/ui/messagedialog.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"
#include "support/whenshown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString remembered(const QString &key)
{
    const auto value = settings_get(app_setting_file, key);
    return value ? json_text(*value) : QStringLiteral("<none>");
}

// A folder as the dialog's side bar holds it.
QUrl place(const QString &folder)
{
    // cleanPath drops the trailing slash, so ".../F/" and ".../F" give the same URL and can be
    // compared with the side bar's entries.
    return QUrl::fromLocalFile(QDir::cleanPath(folder));
}

// A file that cannot be opened gives the same empty array as an empty file, so absence has to be
// checked with QFile::exists.
QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A user folder with its settings, a folder F holding b.xml and c.csv, and a folder R.
class BrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.make_host_documents();
        environment.load_main_datas();
        // A fatal failure leaves SetUp and GoogleTest then skips the test body, so
        // settings_verifications() does not run with an empty settings path.
        ASSERT_FALSE(app_settings_path.isEmpty());
        settings_verifications();
        // Both folders end in a slash, the form in which the pickers report a folder. The settings
        // hold it without one, hence the chopped(1) in the comparisons.
        folder = environment.make_folder("F") + "/";
        other = environment.make_folder("R") + "/";
        xml_file = environment.write_file("F/b.xml", "<a/>");
        // The extension is in capitals while the tests filter for ".csv", so picking this file
        // through that filter depends on a comparison that ignores case.
        csv_file = environment.write_file("F/c.CSV", "a;b");
    }
    void TearDown() override
    {
        // The responder from answer() captures the fixture by pointer. Left installed, it would
        // write into a destroyed fixture when a later test opens a dialog.
        Browser::set_responder(nullptr);
        MessageDialog::set_save_path_chooser(nullptr);
    }

    // Answers the next dialogs: `choose` looks at the dialog and returns the names to select,
    // none to cancel.
    void answer(const std::function<QStringList(QFileDialog &dialog)> &choose)
    {
        // `choose` is copied into the responder, so a temporary lambda may be passed. The
        // responder stays installed for all following dialogs until another one replaces it.
        Browser::set_responder([this, choose](QFileDialog &dialog) {
            ++shown;
            // absolutePath() has no trailing slash for an ordinary folder; one is added to match
            // `folder` and `other`.
            seen_folder = dialog.directory().absolutePath() + "/";
            seen_places = dialog.sidebarUrls();
            seen_filters = dialog.nameFilters();
            seen_save = dialog.acceptMode() == QFileDialog::AcceptSave;
            // Runs after the recording, so the seen_ fields are filled for a cancelled dialog too.
            const QStringList names = choose(dialog);
            if (names.isEmpty())
                return false;
            // A single name goes in with its full path and may lie outside the folder shown.
            if (names.size() == 1) {
                dialog.selectFile(names.first());
            } else {
                // QFileDialog takes several names as one quoted list, for example "c.CSV" "b.xml"
                // "d.csv". The folders are stripped, so the files must lie in the folder the
                // dialog shows.
                QStringList quoted;
                for (const QString &name : names)
                    quoted.append('"' + QFileInfo(name).fileName() + '"');
                dialog.selectFile(quoted.join(' '));
            }
            return true;
        });
    }

    TestEnvironment environment;
    QString folder;
    QString other;
    QString xml_file;
    QString csv_file;
    int shown = 0;
    // State of the latest dialog before anything was selected; the next dialog overwrites it.
    QString seen_folder;
    QList<QUrl> seen_places;
    QStringList seen_filters;
    bool seen_save = false;
};

// Walks through the sources of the start folder in their order of precedence: a current path that
// exists, then the remembered folder, then the export folder.
TEST_F(BrowserTest, OpenStartsAtTheCurrentFileAndRemembersTheFolder)
{
    answer([&](QFileDialog &) { return QStringList{csv_file}; });
    // Of the two flags before the settings group, the first asks for a save dialog and the second
    // allows several files.
    BrowserFile picker(nullptr, "Ouvrir", xml_file, QString(), false, false, app_setting_file,
                       "path_catalog_open", true, PickerFilters{{"CSV", {".csv"}}});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(seen_folder, folder);
    EXPECT_EQ(picker.folder_path(), folder);
    // Comes from the current path b.xml without its extension, not from the chosen c.CSV.
    EXPECT_EQ(picker.file_name(), "b");
    EXPECT_FALSE(seen_save);
    EXPECT_EQ(seen_filters, QStringList({"CSV (*.csv)"}));
    EXPECT_TRUE(seen_places.contains(place(app_export_path)));
    // The extension written in capitals passes.
    EXPECT_EQ(picker.result(), csv_file);
    EXPECT_EQ(picker.results_list(), QStringList({csv_file}));
    EXPECT_EQ(remembered("path_catalog_open"), folder.chopped(1));

    // Next time, a current path that does not exist gives way to the remembered folder.
    answer([](QFileDialog &) { return QStringList(); });
    // The setting now names R while the current path lies in F, so a start in R can only come from
    // the setting.
    settings_save_value(app_setting_file, "path_catalog_open", other.chopped(1));
    BrowserFile next(nullptr, "Ouvrir", folder + "nouveau.xml", QString(), false, false,
                     app_setting_file, "path_catalog_open");
    EXPECT_EQ(seen_folder, other);
    // The missing nouveau.xml lends the picker neither its folder nor its name.
    EXPECT_EQ(next.file_name(), "");
    // Cancelled: no result, the group unchanged.
    EXPECT_EQ(next.result(), "");
    EXPECT_TRUE(next.results_list().isEmpty());
    EXPECT_EQ(remembered("path_catalog_open"), other.chopped(1));

    // Nothing given, nothing remembered: the export folder.
    BrowserFile nothing(nullptr, "Ouvrir");
    EXPECT_EQ(seen_folder, app_export_path);
    EXPECT_EQ(nothing.title(), "Ouvrir");
}

// The responder can select names that the dialog's filter would not list, so these cases reach the
// picker's own check of the extension on the returned name.
TEST_F(BrowserTest, ExtensionChecks)
{
    const PickerFilters csv = {{"CSV", {".csv"}}};
    // Open: a file outside the filters gives nothing and remembers nothing.
    answer([&](QFileDialog &) { return QStringList{xml_file}; });
    BrowserFile refused(nullptr, "Ouvrir", QString(), QString(), false, false, app_setting_file,
                        "path_catalog_import", true, csv);
    EXPECT_EQ(refused.result(), "");
    EXPECT_EQ(remembered("path_catalog_import"), "");

    // Save: a typed ".txt" name gives nothing; a name without extension takes the filter's.
    answer([&](QFileDialog &) { return QStringList{folder + "liste.txt"}; });
    BrowserFile typed(nullptr, "Enregistrer", QString(), QString(), true, false, QString(),
                      QString(), true, csv);
    EXPECT_TRUE(seen_save);
    EXPECT_EQ(typed.result(), "");
    answer([&](QFileDialog &) { return QStringList{folder + "liste"}; });
    BrowserFile completed(nullptr, "Enregistrer", QString(), QString(), true, false, QString(),
                          QString(), true, csv);
    EXPECT_EQ(completed.result(), folder + "liste.csv");

    // The default filter admits anything.
    answer([&](QFileDialog &) { return QStringList{xml_file}; });
    BrowserFile any(nullptr, "Ouvrir");
    EXPECT_EQ(seen_filters, QStringList({"Tous (*.*)"}));
    EXPECT_EQ(any.result(), xml_file);
}

TEST_F(BrowserTest, MultipleChoiceKeepsThePassingFilesAndRemembersNothing)
{
    const QString second = environment.write_file("F/d.csv", "x");
    // The mode is checked in here because the dialog exists only while the picker is being
    // constructed. EXPECT is needed, since ASSERT cannot be used in a lambda that returns a value.
    answer([&](QFileDialog &dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
        return QStringList{csv_file, xml_file, second};
    });
    BrowserFile picker(nullptr, "Importer", folder, QString(), false, true, app_setting_file,
                       "path_catalog_import", true, PickerFilters{{"CSV", {".csv"}}});
    EXPECT_EQ(picker.results_list().size(), 2);
    EXPECT_TRUE(picker.results_list().contains(csv_file));
    EXPECT_TRUE(picker.results_list().contains(second));
    // With several files the single result is the last of the list; which of the two files that is
    // stays open.
    EXPECT_EQ(picker.result(), picker.results_list().last());
    EXPECT_EQ(remembered("path_catalog_import"), "");
}

TEST_F(BrowserTest, ExtraPlacesAndUnknownKeys)
{
    answer([&](QFileDialog &) { return QStringList{xml_file}; });
    // The given file b.xml stands for its folder F, which is also given directly, so F would
    // appear twice if duplicates were kept. The missing folder has to be dropped and R kept.
    BrowserFile picker(nullptr, "Ouvrir", QString(), QString(), false, false, app_setting_file,
                       "path_unknown", true, std::nullopt,
                       QStringList{xml_file, folder, environment.root() + "/missing", other});
    // Counted, because contains() would not notice a second entry.
    int folder_places = 0;
    for (const QUrl &url : qAsConst(seen_places)) {
        folder_places += url == place(folder);
        EXPECT_NE(url, place(environment.root() + "/missing"));
    }
    EXPECT_EQ(folder_places, 1);
    EXPECT_TRUE(seen_places.contains(place(other)));
    // Extra places take the position of the export folder, which the first test finds in the side
    // bar when none are given.
    EXPECT_FALSE(seen_places.contains(place(app_export_path)));
    // A key the group does not hold: the choice still comes back, nothing is stored.
    EXPECT_EQ(picker.result(), xml_file);
    EXPECT_EQ(remembered("path_unknown"), "<none>");
}

// The side bar names a place by its folder; two places whose folders bear the same name (the
// host's Etc and Std catalog folders) are told apart by the folder above that differs.
TEST_F(BrowserTest, PlacesOfOneNameAreToldApartInTheSideBar)
{
    // Read from the end, Quillory and Xml are alike in both paths and Etc and Std are the first to
    // differ, so the labels skip Xml.
    const QString etc = environment.make_folder("Etc/Xml/Quillory");
    const QString std = environment.make_folder("Std/Xml/Quillory");
    QStringList names;
    answer([&](QFileDialog &dialog) {
        // "sidebar" is the object name inside Qt's own dialog widget. If it is not found, `names`
        // stays empty and the checks below fail.
        const auto *sidebar = dialog.findChild<QListView *>("sidebar");
        if (sidebar && sidebar->model()) {
            for (int row = 0; row < sidebar->model()->rowCount(); ++row)
                names.append(sidebar->model()->index(row, 0).data().toString());
        }
        return QStringList();
    });
    BrowserFile picker(nullptr, "Ouvrir", QString(), QString(), false, false, QString(), QString(),
                       true, std::nullopt, QStringList{etc, std, other});
    EXPECT_TRUE(names.contains("Quillory (Etc)")) << names.join(", ").toStdString();
    EXPECT_TRUE(names.contains("Quillory (Std)")) << names.join(", ").toStdString();
    // No name twice, also among the places the dialog kept from earlier pickers.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), names.size())
        << names.join(", ").toStdString();
}

TEST_F(BrowserTest, FolderPicker)
{
    answer([&](QFileDialog &dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        return QStringList{other.chopped(1)};
    });
    // The current path is a file, so the picker has to start in the folder that holds it. The
    // choice goes in without a trailing slash, comes back with one and is stored without.
    BrowserFolder picker(nullptr, "Dossier", xml_file, QString(), false, false, app_setting_file,
                         "path_icons");
    EXPECT_EQ(seen_folder, folder);
    EXPECT_EQ(picker.result(), other);
    EXPECT_EQ(remembered("path_icons"), other.chopped(1));

    answer([](QFileDialog &) { return QStringList(); });
    BrowserFolder cancelled(nullptr, "Dossier", QString(), QString(), false, false,
                            app_setting_file, "path_icons");
    EXPECT_EQ(seen_folder, other); // the remembered folder
    EXPECT_EQ(cancelled.result(), "");
}

TEST_F(BrowserTest, TheRealDialogAnswersAndClosesWithoutBlocking)
{
    // Has to be registered before the picker is constructed, because the constructor returns only
    // once the dialog has closed.
    when_shown([&](QWidget *shown) {
        auto *dialog = qobject_cast<QFileDialog *>(shown);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(csv_file);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    BrowserFile picker(nullptr, "Ouvrir", xml_file);
    EXPECT_EQ(picker.result(), csv_file);
}

TEST_F(BrowserTest, MessageDetailsAreSavedThroughTheFilePicker)
{
    // Two dialogs are nested here: this responder presses the save button of the message, which
    // opens a file picker, which the responder from answer() then fills in.
    MessageDialog::set_responder([](MessageDialog &dialog) {
        dialog.msg_save_bt_clicked();
        return QMessageBox::Ok;
    });
    answer([&](QFileDialog &dialog) {
        EXPECT_EQ(dialog.nameFilters(), QStringList({"Fichier TXT (*.txt)"}));
        return QStringList{folder + "details"};
    });
    MessageDialog("Erreur", QString(), QMessageBox::Ok, QMessageBox::Ok, "Ok", QString(), QString(),
                  QString(), information_icon, QStringList{"un", "deux"});
    EXPECT_EQ(seen_folder, app_export_path);
    // Each detail is written as its index from 0, " ==> " and the text, joined by CRLF with none
    // after the last. The picker added ".txt" to the typed "details".
    EXPECT_EQ(file_bytes(folder + "details.txt"), "0 ==> un\r\n1 ==> deux");

    answer([&](QFileDialog &) { return QStringList{folder + "details.csv"}; });
    MessageDialog("Erreur", QString(), QMessageBox::Ok, QMessageBox::Ok, "Ok", QString(), QString(),
                  QString(), information_icon, QStringList{"un"});
    // ".csv" does not pass the TXT filter, so nothing is saved.
    EXPECT_FALSE(QFile::exists(folder + "details.csv"));
    // TearDown does not reset this responder; without this line it would go on answering the
    // message dialogs of later tests.
    MessageDialog::set_responder(nullptr);
}

TEST_F(BrowserTest, TheFileListSpeaksTheInterfacesLanguage)
{
    // An interface language whose sizes read otherwise than the system's.
    const qint64 bytes = 13580;
    QString language;
    // Takes the first language whose size text differs from the system's, otherwise a list still
    // using the system locale would pass unnoticed. On an English system FR already qualifies,
    // with 13,26 against 13.26.
    for (const QString &code : {"FR", "EN", "DE"}) {
        if (QLocale(code.toLower()).formattedDataSize(bytes) !=
            QLocale::system().formattedDataSize(bytes)) {
            language = code;
            break;
        }
    }
    ASSERT_FALSE(language.isEmpty());
    const LanguageGuard guard(language);
    install_qt_translation(language); // as the main window does
    const QString sized = environment.write_file("F/sized.csv", QByteArray(bytes, 'x'));

    QString size_shown;
    QString date_shown;
    QString title_shown;
    when_shown([&](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        ASSERT_NE(dialog, nullptr);
        title_shown = dialog->windowTitle();
        // The object name of the detailed list in Qt's own dialog.
        auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        QAbstractItemModel *model = list->model();
        // The file model fills its rows in the background, so the row is searched anew at each
        // call instead of keeping an index that may have gone stale.
        const auto row_of_file = [&] {
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < model->rowCount(root); ++row)
                if (model->index(row, 0, root).data().toString() == "sized.csv")
                    return model->index(row, 0, root);
            return QModelIndex();
        };
        // qWaitFor keeps the event loop running while it polls, which lets the model load the
        // folder.
        EXPECT_TRUE(QTest::qWaitFor([&] { return row_of_file().isValid(); }));
        const QModelIndex name = row_of_file();
        // In Qt's file model column 1 is the size and column 3 the modification date.
        size_shown = name.siblingAtColumn(1).data().toString();
        date_shown = name.siblingAtColumn(3).data().toString();
        // Ends the dialog so that the picker's constructor can return; it also explains the empty
        // result checked last.
        dialog->reject();
    });
    BrowserFile picker(nullptr, "Importer un fichier CSV", folder, QString(), false, false,
                       QString(), QString(), true, PickerFilters{{"CSV", {".csv"}}});

    const QLocale interface_locale(language.toLower());
    EXPECT_EQ(size_shown, interface_locale.formattedDataSize(bytes));
    EXPECT_EQ(date_shown,
              interface_locale.toString(QFileInfo(sized).lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(title_shown, "Importer un fichier CSV");
    EXPECT_EQ(picker.result(), "");
}
