/*
 * Tests the dialog that adds a library or changes one, through the management tab that opens it. A
 * source comes from the file picker, a typed address or a drop; it is checked, sets the kind and
 * the title, and enables OK. save() then emits a signal that makes the management tab update its
 * list. Pickers and detectors are replaced by functions, so no user is needed.
 */
#include "librarytest.h"

#include "library/detectioncache.h"
#include "library/libraryforms.h"
#include "library/librarymodify.h"

#include "foundation/databasekinds.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QSignalSpy>
#include <QThread>
#include <QUrl>

using json = nlohmann::ordered_json;

// Starts each test with one file library, "Prix", and one web library, "Web", neither of them in
// use, and with the window open.
class LibraryModifyTest : public LibraryTest
{
protected:
    void SetUp() override
    {
        // The base has to be set up first, because file() and write_config() are used right after
        // it, and the list must be stored before window() reads it.
        LibraryTest::SetUp();
        json document = json::object();
        listed = file("listed/Prix.xml");
        document["Prix"] =
            json{{"path", listed.toStdString()}, {"type", "Tarvelo - Quillory"}, {"use", 0}};
        document["Web"] =
            json{{"path", "https://example.invalid/web.xml"}, {"type", "Extern"}, {"use", 0}};
        write_config(document);
        window();
        // The dialog belongs to the management tab. This pointer is only borrowed and must not be
        // used once the window is gone.
        dialog = manage().widget_library_modify;
    }
    void TearDown() override
    {
        // The picker and the responder are static and would outlive the test, with references to
        // its local variables. They are removed before the next test can call them.
        LibraryModify::set_picker(nullptr);
        Browser::set_responder(nullptr);
        // The pointer is still null if the setup stopped before the dialog was reached.
        if (dialog)
            dialog->close();
        LibraryTest::TearDown();
    }
    void show_add() { manage().library_add_clicked(); }
    // The result of the last check is shown as the tooltip of the verification mark, and is read
    // from there.
    QString verification() const { return dialog->ui->verification->toolTip(); }

    QString listed;
    LibraryModify *dialog = nullptr;
};

TEST_F(LibraryModifyTest, TitleChecks)
{
    struct Case
    {
        bool modification;
        QString text;
        QString result;
    };
    const QString ok = "C'est tout bon !";
    // Outer spaces and case are ignored, so " WEB " collides with "Web". When "Prix" itself is
    // modified, its own title is free for it, even in capitals, but the title of another library
    // is not.
    const Case cases[] = {
        {false, "   ", "Vous ne pouvez pas laisser le titre vide."},
        {false, "prix", "Ce titre est déjà utilisé."},
        {false, " WEB ", "Ce titre est déjà utilisé."},
        {false, "Autre", ok},
        {true, "PRIX", ok},
        {true, "Web", "Ce titre est déjà utilisé."},
    };
    for (const Case &item : cases) {
        if (item.modification)
            manage().library_modify_tab("Prix");
        else
            show_add();
        // Set after the dialog has been opened, so that the check runs in the mode of this case.
        dialog->ui->title->setText(item.text);
        EXPECT_EQ(verification(), item.result) << item.text.toStdString();
        dialog->close();
    }
}

TEST_F(LibraryModifyTest, ClosedAtOnceEmitsNothing)
{
    QSignalSpy added(dialog, &LibraryModify::save_add);
    QSignalSpy changed(dialog, &LibraryModify::save_modifications);
    show_add();
    EXPECT_EQ(dialog->windowTitle(), "Ajouter une bibliothèque externe");
    EXPECT_EQ(dialog->ui->ok->text(), "Ajouter");
    EXPECT_FALSE(dialog->ui->ok->isEnabled());
    // Called directly, past the disabled button: without a source, save() must not emit either
    // signal.
    dialog->save();
    dialog->close();
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(LibraryModifyTest, PickedFileGivesKindTitleAndFolder)
{
    const QString csv = file("prices/Tarifs 2026.csv", "A;B\n1;2\n");
    LibraryModify::set_picker([csv](LibraryModify &) { return csv; });
    QSignalSpy added(dialog, &LibraryModify::save_add);
    show_add();
    // The typed title is replaced when a file is picked, because the title then comes from the
    // file.
    dialog->ui->title->setText("Typed first");
    dialog->browser_show();
    // A csv file is handled as the Excel kind, since the list does not accept csv as a kind of its
    // own.
    EXPECT_EQ(dialog->bdd_type, bdd_type_excel);
    EXPECT_EQ(dialog->ui->path->text(), csv);
    EXPECT_NE(dialog->ui->title->text(), "Typed first");
    EXPECT_TRUE(dialog->ui->ok->isEnabled());
    // The folder of the picked file is remembered under the key for its kind, with a slash at the
    // end.
    EXPECT_EQ(json_text(settings_read(library_setting_file)["path_excel"]),
              QFileInfo(csv).absolutePath() + "/");
    // Read before saving, to compare the signal with what the dialog proposed.
    const QString title = dialog->ui->title->text();
    dialog->save();
    ASSERT_EQ(added.count(), 1);
    // The signal carries the title, the path and the kind, in this order.
    EXPECT_EQ(added.first().at(0).toString(), title);
    EXPECT_EQ(added.first().at(2).toString(), bdd_type_excel);
    EXPECT_TRUE(manage().find_qm_title(title).isValid());
}

// The file picker starts in the user's documents, where libraries lie, until a library was
// picked; then in that library's folder.
TEST_F(LibraryModifyTest, FilePickerStartsInTheDocumentsThenWhereTheLastLibraryWasPicked)
{
    const QString csv = file("prices/Tarifs 2026.csv", "A;B\n1;2\n");
    QStringList starts;
    // Takes the place of the user in the real file dialog: it notes the starting folder, selects
    // the file and returns true to accept.
    Browser::set_responder([&](QFileDialog &picker) {
        starts.append(picker.directory().absolutePath() + "/");
        picker.selectFile(csv);
        return true;
    });
    show_add();
    dialog->browser_show();
    EXPECT_EQ(dialog->ui->path->text(), csv);
    dialog->close();
    show_add();
    dialog->browser_show();
    ASSERT_FALSE(tarvelo_docs.isEmpty());
    // The first start is the documents folder, the second is the folder of the file picked before.
    // A slash was added to each noted folder to match the stored form.
    EXPECT_EQ(starts.join('\n').toStdString(),
              (tarvelo_docs + '\n' + QFileInfo(csv).absolutePath() + "/").toStdString());
}

// A file of a kind the picker does not list, typed in or picked among all files, is told why it
// is refused: a ".txt" list is to be renamed ".csv".
TEST_F(LibraryModifyTest, APickedTextFileIsToldToBeRenamed)
{
    // The content looks like a csv list, but the ending decides: ".txt" is refused.
    const QString text = file("prices/Tarifs 2026.txt", "83;207\nA;B\n");
    Browser::set_responder([text](QFileDialog &picker) {
        picker.selectFile(text);
        return true;
    });
    show_add();
    dialog->browser_show();
    EXPECT_EQ(messages.join('\n').toStdString(),
              "Erreur -- Ce format de fichier n'est pas pris en charge.\n Si ce fichier est un "
              "fichier csv, il est nécessaire de changer l'extension.");
    // A refused file must leave no trace in the dialog, otherwise it could be saved.
    EXPECT_TRUE(dialog->ui->path->text().isEmpty());
    EXPECT_FALSE(dialog->ui->ok->isEnabled());
}

TEST_F(LibraryModifyTest, ListedSourcesAreRefused)
{
    show_add();
    // Comes from the list, so it is refused as a duplicate with the title of the library that
    // already has it.
    EXPECT_FALSE(dialog->check_valide_bdd(listed, true, true));
    EXPECT_EQ(messages, QStringList{"Prix existe déjà"});
    dialog->close();

    // Its own file again, in modification mode: the default path is the folder.
    messages.clear();
    manage().library_modify_tab("Prix");
    EXPECT_EQ(dialog->windowTitle(), "Modifier les paramètres");
    EXPECT_FALSE(dialog->check_valide_bdd(listed, true, true));
    EXPECT_EQ(messages, QStringList{"Prix existe déjà"});
    dialog->close();

    // The own address of a web library is accepted silently.
    messages.clear();
    manage().library_modify_tab("Web");
    // Opening a web library selects the address side of the dialog.
    EXPECT_TRUE(dialog->ui->url_radio->isChecked());
    EXPECT_TRUE(dialog->check_valide_bdd("https://example.invalid/web.xml", true, true));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LibraryModifyTest, DropsOfSeveralOrUnknownFilesAreRefusedSilently)
{
    show_add();
    const auto drag = [this](const QList<QUrl> &urls) {
        QMimeData mime;
        mime.setUrls(urls);
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The event starts out as ignored, so "accepted" afterwards can only be the answer of the
        // dialog.
        event.ignore();
        QCoreApplication::sendEvent(dialog, &event);
        return event.isAccepted();
    };
    const QString csv = file("one.csv", "A\n");
    const QString text = file("one.txt", "A\n");
    // The csv file would be accepted alone, as the last drag shows. It is refused here because it
    // comes with a second file.
    EXPECT_FALSE(drag({QUrl::fromLocalFile(csv), QUrl::fromLocalFile(text)}));
    EXPECT_FALSE(drag({QUrl::fromLocalFile(text)}));
    EXPECT_FALSE(drag({QUrl("https://example.invalid/a.xml")}));
    EXPECT_TRUE(drag({QUrl::fromLocalFile(csv)}));
    EXPECT_TRUE(messages.isEmpty());
    // Entering with a good file only announces that a drop is possible; the path is not filled
    // yet.
    EXPECT_TRUE(dialog->ui->path->text().isEmpty());
}

TEST_F(LibraryModifyTest, LibraryInUseOnlyChangesItsTitle)
{
    ASSERT_TRUE(select("Prix"));
    // Switches "Prix" on first. Its source then has to stay fixed while the tab is open, and only
    // the title can change.
    manage().library_used_clicked();
    manage().library_modify_tab("Prix");
    EXPECT_FALSE(dialog->ui->file_radio->isEnabled());
    EXPECT_FALSE(dialog->ui->url_radio->isEnabled());
    EXPECT_FALSE(dialog->ui->path->isEnabled());
    EXPECT_FALSE(dialog->ui->browser->isEnabled());
    int picked = 0;
    LibraryModify::set_picker([&picked](LibraryModify &) {
        ++picked;
        return QString();
    });
    // The button is disabled, so the method is called directly. It has to refuse by itself,
    // without opening a picker.
    dialog->browser_show();
    EXPECT_EQ(picked, 0);

    QSignalSpy changed(dialog, &LibraryModify::save_modifications);
    dialog->ui->title->setText("Prix 2026");
    dialog->save();
    ASSERT_EQ(changed.count(), 1);
    // Arguments 2 and 3 are the new title and the old one. The old title is what identifies the
    // library to rename.
    EXPECT_EQ(changed.first().at(2).toString(), "Prix 2026");
    EXPECT_EQ(changed.first().at(3).toString(), "Prix");
    EXPECT_EQ(tab_texts(), (QStringList{"Gestion", "Prix 2026"}));
}

TEST_F(LibraryModifyTest, TypedAddressesAreDetectedAwayFromTheWindow)
{
    const QThread *gui = QThread::currentThread();
    QStringList detected;
    bool on_gui = false;
    dialog->detection_cache->set_detector([&](const QString &path) {
        // Stays true once any call has run on the GUI thread, so one wrong call among several is
        // enough to fail the check.
        on_gui = on_gui || QThread::currentThread() == gui;
        detected.append(path);
        DetectionResult result;
        result.recognised = path.startsWith("https");
        result.kind = bdd_type_extern;
        result.title = "Bible externe";
        result.file_path = path;
        result.error_message = "Erreur -- Cette base de données n'a pas été reconnue.";
        return result;
    });
    show_add();
    dialog->ui->url_radio->click();
    // An address is checked while it is being typed, so unfinished text must not bring up a
    // message.
    dialog->ui->path->setText("http");
    // wait() lets the detection finish, and processEvents() then delivers its result to the
    // dialog. Both are needed before the dialog or the captured variables are read.
    dialog->detection_cache->wait();
    QCoreApplication::processEvents();
    dialog->ui->path->setText("https://example.invalid/list.xml");
    dialog->detection_cache->wait();
    QCoreApplication::processEvents();
    // The second round covers a detection that starts only while the events of the first are being
    // handled.
    dialog->detection_cache->wait();
    QCoreApplication::processEvents();
    EXPECT_FALSE(on_gui);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(detected.contains("https://example.invalid/list.xml"));
    EXPECT_EQ(dialog->bdd_type, bdd_type_extern);
    EXPECT_EQ(dialog->ui->title->text(), "Bible externe");
    EXPECT_TRUE(dialog->ui->ok->isEnabled());

    // Typed again, the address is answered from what was found.
    dialog->ui->path->setText("https://example.invalid/list.xm");
    dialog->detection_cache->wait();
    QCoreApplication::processEvents();
    dialog->ui->path->setText("https://example.invalid/list.xml");
    dialog->detection_cache->wait();
    QCoreApplication::processEvents();
    // The address was left and typed again, but the detector saw it once. The remembered result
    // still has to enable OK.
    EXPECT_EQ(detected.count("https://example.invalid/list.xml"), 1);
    EXPECT_TRUE(dialog->ui->ok->isEnabled());
}

TEST_F(LibraryModifyTest, OnlyCheckedSourcesAreSavedAndWithTheirOwnKind)
{
    // Recognises ".xlsx" files and https addresses, each with its own kind and title, so that a
    // mix-up between the two sources would show.
    dialog->detection_cache->set_detector([](const QString &path) {
        DetectionResult result;
        result.recognised = path.startsWith("https") || path.endsWith(".xlsx");
        result.kind = path.endsWith(".xlsx") ? bdd_type_excel : bdd_type_extern;
        result.title = path.endsWith(".xlsx") ? "Tarifs" : "Bible externe";
        result.file_path = path;
        result.error_message = "Erreur -- Cette base de données n'a pas été reconnue.";
        return result;
    });
    const QString csv = file("prices/Tarifs.xlsx", "A\n");
    LibraryModify::set_picker([csv](LibraryModify &) { return csv; });
    QSignalSpy added(dialog, &LibraryModify::save_add);
    show_add();
    dialog->browser_show();
    EXPECT_TRUE(dialog->ui->ok->isEnabled());

    // A recognised address, then a text that is not one: OK goes off.
    dialog->ui->url_radio->click();
    dialog->ui->path->setText("https://example.invalid/list.xml");
    dialog->detection_cache->wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->bdd_type, bdd_type_extern);
    dialog->ui->path->setText("ftp://example.invalid/list.xml");
    dialog->detection_cache->wait();
    QCoreApplication::processEvents();
    // The refused address must also cancel the earlier success, or OK would save a source that was
    // not checked. The reason is given as a tooltip on the path.
    EXPECT_FALSE(dialog->ui->ok->isEnabled());
    EXPECT_FALSE(dialog->ui->path->toolTip().isEmpty());

    // Back to the file: it is saved as the workbook kind it was detected as.
    dialog->ui->file_radio->click();
    // Each side keeps its own source: the picked file is back without another pick.
    EXPECT_EQ(dialog->ui->path->text(), csv);
    dialog->ui->title->setText("Tarifs 2026");
    dialog->save();
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.first().at(1).toString(), csv);
    // The last kind detected on the address side was Extern. It must not be saved with the file.
    EXPECT_EQ(added.first().at(2).toString(), bdd_type_excel);
    EXPECT_TRUE(messages.isEmpty());
}
