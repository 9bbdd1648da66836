/*
 * Drives the library window as a user would: a test stores a JSON list of libraries, opens the
 * window on it, acts on the tabs or on the management tab, and checks what is shown and what is
 * written back. The list has to be on disk before the window is first shown, since that is when it
 * is read. Closing the window writes the list, and so does switching a library on or off.
 * Questions and warnings end up in `messages`, and `answers` holds the replies prepared for them.
 * Tab 0 is the management tab, so libraries start at tab 1.
 */
#include "librarytest.h"

#include "library/detectioncache.h"
#include "library/libraryforms.h"
#include "library/librarymodify.h"
#include "library/librarytabbar.h"
#include "library/librarytabbase.h"

#include "foundation/databasekinds.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "models/modelstabdel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

using json = nlohmann::ordered_json;

namespace {

// `use` is the stored tab position: 0 for a library that is not in use, otherwise its place after
// the management tab. The strings are converted because the JSON library has no conversion from
// QString.
json entry(const QString &path, const QString &kind, int use)
{
    return json{{"path", path.toStdString()}, {"type", kind.toStdString()}, {"use", use}};
}

} // namespace

// The readers go through the window's tabs and models, so a test compares what the user sees and
// not only what the file holds.
class LibraryWindowTest : public LibraryTest
{
protected:
    // `count` catalogs titled L01, L02 ..., the first `used` in use.
    void write_libraries(int count, int used)
    {
        json document = json::object();
        for (int index = 1; index <= count; ++index) {
            // Padded to two digits, so that index 3 gives L03 and the titles sort in the same
            // order as their numbers.
            const QString title = QStringLiteral("L%1").arg(index, 2, 10, QLatin1Char('0'));
            // Every library in use stores the same position 1. Tests that expect L01, L02, L03 in
            // that order rely on equal positions keeping the order of the file.
            document[title.toStdString()] =
                entry(file("libs/" + title + ".xml"), bdd_type_xml, index <= used ? 1 : 0);
        }
        write_config(document);
    }
    // Includes the management tab as the first item.
    QStringList tooltips() const
    {
        QStringList result;
        for (int index = 0; index < library->tabs()->count(); ++index)
            result.append(library->tabs()->tabToolTip(index));
        return result;
    }
    // Gives the text of the "used" column, "on" or "off" for a listed library, and "none" when no
    // text is found for the title.
    QString use_state(const QString &title)
    {
        const QModelIndex index = manage().find_qm_title(title);
        return LibraryTabManage::find_qm_text(index, LibraryTabManage::used_col).value_or("none");
    }
    // Reads through the filter, so only the rows that the selected category lets pass are
    // returned.
    QStringList visible_titles()
    {
        QStringList result;
        QSortFilterProxyModel *filter = manage().library_filter;
        for (int row = 0; row < filter->rowCount(); ++row)
            result.append(filter->index(row, LibraryTabManage::title_col).data().toString());
        // Sorted so that the result does not depend on the column by which the view is sorted.
        result.sort();
        return result;
    }
};

// The tabs come back where the user left them: in the order of the positions stored as "use",
// a legacy "true" after them in file order.
TEST_F(LibraryWindowTest, TabsOpenInTheirStoredOrderAndUseIsWrittenAsTabPosition)
{
    // The positions are stored out of file order on purpose: B has 1, E has 2 and A has 3, which
    // gives B, E, A. D has only "true", so it comes after them, and C with 0 gets no tab.
    json document = json::object();
    document["A"] = entry(file("a.xml"), bdd_type_xml, 3);
    document["B"] = entry(file("b.xml"), bdd_type_xml, 1);
    document["C"] = entry(file("c.xml"), bdd_type_xml, 0);
    document["D"] = json{
        {"path", file("d.xml").toStdString()}, {"type", bdd_type_xml.toStdString()}, {"use", true}};
    document["E"] = entry(file("e.xml"), bdd_type_xml, 2);
    write_config(document);

    window();
    EXPECT_EQ(tab_texts().join(", ").toStdString(), "Gestion, B, E, A, D");
    EXPECT_EQ(library->tabs()->currentIndex(), 0);
    EXPECT_EQ(tooltips().join(", ").toStdString(), "Gestion (F6), B (F7), E (F8), A (F9), D (F10)");

    library->close();
    // Positions are written back as tab indexes: D opened as the fourth library, so its "true"
    // becomes 4.
    const json written = read_config();
    EXPECT_EQ(written["A"]["use"], 3);
    EXPECT_EQ(written["B"]["use"], 1);
    EXPECT_EQ(written["C"]["use"], 0);
    EXPECT_EQ(written["D"]["use"], 4);
    EXPECT_EQ(written["E"]["use"], 2);
    // Only the numbers change. The entries stay in file order, with A first although B has the
    // first tab, and the ordered JSON type is what makes this visible here.
    EXPECT_EQ(written.begin().key(), "A");
}

TEST_F(LibraryWindowTest, MovedTabsRenumberTooltipsAndStoredPositions)
{
    write_libraries(8, 8);
    window();
    ASSERT_EQ(library->tabs()->count(), 9);
    // L01 goes from tab 1 to tab 3, which shifts L02 to 1 and L03 to 2. The tabs from 4 on keep
    // their places.
    library->tab_bar()->moveTab(1, 3);
    library->tab_moved();
    EXPECT_EQ(tab_texts().mid(0, 4), (QStringList{"Gestion", "L02", "L03", "L01"}));
    EXPECT_EQ(library->tabs()->tabToolTip(1), "L02 (F7)");
    EXPECT_EQ(library->tabs()->tabToolTip(3), "L01 (F9)");
    // The keys run from F6 on tab 0 to F12 on tab 6. Tab 7 has no key left, so its tooltip is the
    // bare title.
    EXPECT_EQ(library->tabs()->tabToolTip(7), "L07");
    EXPECT_EQ(library->tabs()->tabToolTip(0), "Gestion (F6)");

    library->close();
    const json written = read_config();
    // The stored numbers follow the new tab indexes, although each of these libraries was stored
    // with 1 before.
    EXPECT_EQ(written["L01"]["use"], 3);
    EXPECT_EQ(written["L02"]["use"], 1);
    EXPECT_EQ(written["L08"]["use"], 8);

    // The next start shows them as they were left, and so does a language switch.
    library.reset();
    // A new window object has nothing but the file to take the order from, so this proves that the
    // positions were stored and not just kept in memory.
    window();
    EXPECT_EQ(tab_texts().mid(0, 4).join(", ").toStdString(), "Gestion, L02, L03, L01");
    library->language_changed();
    // Shown again after the language switch, before the tab order is read.
    library->show_library(nullptr, nullptr);
    EXPECT_EQ(tab_texts().mid(0, 4).join(", ").toStdString(), "Gestion, L02, L03, L01");
}

TEST_F(LibraryWindowTest, TabLimit)
{
    struct Case
    {
        int used;
        bool switched;
    };
    // The limit is checked when a library is switched on, not when the list is read. With 10 in
    // use, L13 becomes the eleventh and is accepted; with 11 it is refused with a message. A
    // stored list with 12 in use still opens all 12 tabs.
    for (const Case item : {Case{10, true}, Case{11, false}, Case{12, false}}) {
        // The rounds share one fixture, so a refusal message from an earlier round would be found
        // again in the next.
        messages.clear();
        write_libraries(13, item.used);
        window();
        EXPECT_EQ(library->tabs()->count(), item.used + 1);
        // L13 is the last of the 13 libraries and is off in each round, so the click is an attempt
        // to switch it on.
        ASSERT_TRUE(select("L13"));
        manage().library_used_clicked();
        EXPECT_EQ(use_state("L13"), item.switched ? "on" : "off") << item.used;
        EXPECT_EQ(
            messages.contains("Vous avez atteint le nombre maximun de bibliothèques externes."),
            !item.switched)
            << item.used;
        // Drops the window so that the next round starts a new one on its own list.
        library.reset();
    }
}

TEST_F(LibraryWindowTest, LegacyMissingAndGimiEntries)
{
    // One entry for each fate: an old spelling of a kind, a local file that is gone, a Gimi file
    // that exists, one that does not, and a web address.
    json document = json::object();
    document["Old"] = entry(file("old.xml"), "Tarvelo - Quillorie", 0);
    document["Gone"] = entry(environment.root() + "/gone.xml", bdd_type_xml, 1);
    document["Gimi"] = entry(file("gimi/TABLE.FIC"), bdd_type_gimi, 0);
    document["Gimi gone"] = entry(environment.root() + "/none.fic", bdd_type_gimi, 0);
    document["Web"] = entry("https://example.invalid/list.xml", bdd_type_extern, 0);
    write_config(document);

    window();
    // Two Gimi entries are stored, yet the user gets a single message.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(
        "Attention : Le format de fichier Fic de GIMI n'est plus pris en charge."));
    library->close();
    const json written = read_config();
    // Old and Web remain. "Gone" is dropped although it was in use, because its local file is
    // missing, while the address stays in the list without such a file. "Old" is written back with
    // the present spelling of its kind.
    EXPECT_EQ(written.size(), 2u);
    EXPECT_EQ(written["Old"]["type"], "Tarvelo - Quillory");
    EXPECT_TRUE(written.contains("Web"));
}

TEST_F(LibraryWindowTest, DamagedListIsKeptAndReported)
{
    // The text breaks off inside the first entry, so it cannot be parsed as JSON.
    const QByteArray damaged = "{\"A\": {\"path\": ";
    write_config_bytes(damaged);
    window();
    ASSERT_EQ(messages.size(), 1);
    library->close();
    QFile kept(config_path());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Closing normally writes the list. After a failed read it must not, or an empty list would
    // replace what the user could still repair by hand.
    EXPECT_EQ(kept.readAll(), damaged);
    // A copy is also put in the "Backup" folder beside the list, and the message has to name that
    // copy so that the user can find it.
    const QStringList copies = QDir(QFileInfo(config_path()).absolutePath() + "/Backup")
                                   .entryList({"library_config - damaged*"});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(messages.first().contains(copies.first()));

    // Once the user changes the list, it is written.
    window();
    manage().library_add_action("New", file("new.xml"), bdd_type_xml);
    library->close();
    EXPECT_TRUE(read_config().contains("New"));
}

TEST_F(LibraryWindowTest, NeverShownWindowLeavesTheListAlone)
{
    // The path does not exist, so a list that was read and written back would lose this entry.
    // Comparing the raw bytes shows any such write.
    const QByteArray stored =
        "{\"A\": {\"path\": \"/nowhere.xml\", \"type\": \"Excel\", \"use\": 1}}";
    write_config_bytes(stored);
    // The window is built here but not shown, so the list has not been read. A reset at this point
    // must not store the still empty model over the file.
    window(false);
    library->tabs_reset_all();
    QFile kept(config_path());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), stored);
}

TEST_F(LibraryWindowTest, EightCategories)
{
    json document = json::object();
    // Each library is titled with its own kind, so the titles left visible by a category are
    // directly the kinds that it covers.
    const QStringList kinds = {
        bdd_type_xml,     bdd_type_fav,          bdd_type_velkor, bdd_type_zorv,   bdd_type_zorv_c,
        bdd_type_pendrix, bdd_type_pendrix_xlsx, bdd_type_excel,  bdd_type_extern, bdd_type_mxdb};
    for (const QString &kind : kinds)
        document[kind.toStdString()] =
            entry(file("k/" + QString(kind).remove(' ') + ".xml"), kind, 0);
    write_config(document);
    window();

    QStandardItemModel *categories = manage().category_model;
    ASSERT_EQ(categories->rowCount(), 8);
    const QStringList labels = {"Toutes",
                                "Tarvelo - Quillory",
                                "Tarvelo - Favoris",
                                "Tarvelo - Velkor",
                                "Tarvelo - Zorv",
                                "Pendrix",
                                "Excel",
                                "Autres"};
    // One list for each category row, in the order of `labels`. The Pendrix workbook kind is
    // expected twice, under "Pendrix" and under "Excel", and the last row gathers the kinds that
    // have no category of their own.
    const QList<QStringList> shown = {
        QStringList(kinds),
        {bdd_type_xml},
        {bdd_type_fav},
        {bdd_type_velkor},
        {bdd_type_zorv, bdd_type_zorv_c},
        {bdd_type_pendrix, bdd_type_pendrix_xlsx},
        {bdd_type_excel, bdd_type_pendrix_xlsx},
        {bdd_type_extern, bdd_type_mxdb},
    };
    auto *view = manage().ui->category;
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(categories->item(row)->text(), labels.at(row));
        view->setCurrentIndex(categories->index(row, 0));
        // The titles come back sorted, so the expected kinds are sorted the same way before they
        // are compared.
        QStringList expected = shown.at(row);
        expected.sort();
        EXPECT_EQ(visible_titles(), expected) << labels.at(row).toStdString();
    }
}

TEST_F(LibraryWindowTest, AddingShowsTheCategoryOfTheNewRow)
{
    json document = json::object();
    document["Z"] = entry(file("z.dbf"), bdd_type_zorv, 0);
    write_config(document);
    window();
    // Row 4 is "Tarvelo - Zorv", which would hide an Excel library. Adding one therefore moves the
    // view to row 6, "Excel", and selects the new row.
    manage().ui->category->setCurrentIndex(manage().category_model->index(4, 0));
    manage().library_add_action("Prix", file("prix.xlsx"), bdd_type_excel);
    EXPECT_EQ(manage().current_category(), 6);
    EXPECT_EQ(manage().ui->library->currentIndex().data().toString(), "Prix");

    // Under "Toutes" the new row is visible anyway, so the category stays where the user put it.
    manage().ui->category->setCurrentIndex(manage().category_model->index(0, 0));
    manage().library_add_action("Prix 2", file("prix2.xlsx"), bdd_type_excel);
    EXPECT_EQ(manage().current_category(), 0);

    // The csv kind is not one that the list accepts, so this call adds no row.
    manage().library_add_action("Bad", file("bad.csv"), bdd_type_csv);
    EXPECT_FALSE(manage().find_qm_title("Bad").isValid());
}

TEST_F(LibraryWindowTest, ResetDropsTabsAndTheNextShowReadsAgain)
{
    json document = json::object();
    document["A"] = entry(file("a.xml"), bdd_type_xml, 1);
    write_config(document);
    window();
    // Leaves the management tab, so that the check for index 0 after the next show has something
    // to prove.
    library->tabs()->setCurrentIndex(1);
    library->tabs_reset_all();
    EXPECT_FALSE(library->isVisible());
    // The management tab is taken out too, not just the libraries. The next show puts it back in
    // first place.
    EXPECT_EQ(library->tabs()->count(), 0);
    EXPECT_FALSE(manage().initialize_ok);
    EXPECT_EQ(manage().library_model->rowCount(), 0);

    // The third argument is the mode: it has to reach the library tabs built by this call, and
    // "Replace" makes the window modal for the whole application.
    library->show_library(nullptr, nullptr, "Replace");
    EXPECT_EQ(tab_texts(), (QStringList{"Gestion", "A"}));
    EXPECT_EQ(library->tabs()->currentIndex(), 0);
    EXPECT_EQ(library->library_tab(1)->current_mode, "Replace");
    EXPECT_EQ(library->windowModality(), Qt::ApplicationModal);
}

TEST_F(LibraryWindowTest, DeleteOnlyLibrariesNotInUse)
{
    json document = json::object();
    document["On"] = entry(file("on.xml"), bdd_type_xml, 1);
    document["Off"] = entry(file("off.xml"), bdd_type_xml, 0);
    write_config(document);
    window();
    ASSERT_TRUE(select("On"));
    EXPECT_FALSE(manage().ui->library_del->isEnabled());
    // The slot is called directly, past the disabled button: it must refuse by itself, and without
    // asking a question.
    manage().library_delete_clicked();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(manage().find_qm_title("On").isValid());

    ASSERT_TRUE(select("Off"));
    EXPECT_TRUE(manage().ui->library_del->isEnabled());
    // One "No" is prepared and the first call uses it up, so the row stays. The second call has no
    // prepared answer left, and the deletion goes through.
    answers = {QMessageBox::No};
    manage().library_delete_clicked();
    EXPECT_EQ(messages, QStringList{"Voulez-vous supprimer la bibliothèque ?"});
    EXPECT_TRUE(manage().find_qm_title("Off").isValid());
    manage().library_delete_clicked();
    EXPECT_FALSE(manage().find_qm_title("Off").isValid());
}

TEST_F(LibraryWindowTest, SwitchingUseOpensAndClosesTabs)
{
    json document = json::object();
    document["A"] = entry(file("a.xml"), bdd_type_xml, 0);
    document["Gestion"] = entry(file("g.xml"), bdd_type_xml, 0);
    write_config(document);
    window();
    ASSERT_TRUE(select("A"));
    manage().library_used_clicked();
    EXPECT_EQ(tab_texts(), (QStringList{"Gestion", "A"}));
    // The list is written at the switch itself; the window has not been closed yet.
    EXPECT_EQ(read_config()["A"]["use"], 1);

    // The close button asks, then the library is switched off.
    library->tab_delete_confirm_show(1);
    EXPECT_TRUE(library->widget_library_del->isVisible());
    // Stands for the click that confirms. It closes the tab and also turns the library off in the
    // management list, so that the two stay in step.
    library->widget_library_del->validation();
    EXPECT_EQ(tab_texts(), QStringList{"Gestion"});
    EXPECT_EQ(use_state("A"), "off");

    // A library titled like the management tab gets no tab and cannot remove it.
    ASSERT_TRUE(select("Gestion"));
    manage().library_used_clicked();
    EXPECT_EQ(use_state("Gestion"), "on");
    manage().library_used_clicked();
    EXPECT_EQ(use_state("Gestion"), "on");
    EXPECT_EQ(tab_texts(), QStringList{"Gestion"});
}

namespace {

// The title a tab shows, cut as the bar paints it (initStyleOption is protected: reached as the
// bar's own member).
QString painted_title(const QTabBar *bar, int index)
{
    // This type is never instantiated. It serves only to make the protected method nameable from
    // here.
    struct BarAccess : QTabBar
    {
        using QTabBar::initStyleOption;
    };
    // The using declaration names the method of the base class, so the pointer has the type of a
    // QTabBar member and can be called on any bar, even one that is not a BarAccess.
    void (QTabBar::*init)(QStyleOptionTab *, int) const = &BarAccess::initStyleOption;
    // The option receives the title already shortened to the tab's width, while tabText() still
    // returns it whole.
    QStyleOptionTab option;
    (bar->*init)(&option, index);
    return option.text;
}

} // namespace

// Libraries of one supplier share the start of their titles: the tabs keep their starts and
// ends, cut in the middle, and the whole title is in the tooltip.
TEST_F(LibraryWindowTest, TabTitlesAreCutInTheMiddle)
{
    // Eight long titles leave too little room for each tab, which is what forces the cut.
    const QStringList regions = {"Nord",   "Sud",   "Est",      "Loire",
                                 "Centre", "Alpes", "Bretagne", "Corse"};
    json document = json::object();
    for (const QString &region : regions)
        document[("Prix-Fournisseurs " + region).toStdString()] =
            entry(file("libs/" + region + ".xml"), bdd_type_xml, 1);
    write_config(document);
    window();
    ASSERT_EQ(library->tabs()->count(), regions.size() + 1);
    QTabBar *bar = library->tab_bar();
    QStringList shown;
    // Starts behind the management tab. The libraries have equal positions and open in file order,
    // so tab 1 is "Nord", which is region 0.
    for (int index = 1; index < bar->count(); ++index) {
        const QString title = "Prix-Fournisseurs " + regions.at(index - 1);
        const QString painted = painted_title(bar, index);
        SCOPED_TRACE(title.toStdString() + " shown as " + painted.toStdString());
        EXPECT_EQ(bar->tabText(index), title);
        // U+2026 is the ellipsis character that Qt puts in place of the removed part.
        EXPECT_TRUE(painted.contains(QChar(0x2026)));
        EXPECT_TRUE(painted.startsWith("Pr"));
        // "Prix-Fournisseurs Nord" has to begin with "Pr" and end with "rd", whatever is lost
        // between them.
        EXPECT_EQ(painted.right(2).toStdString(), title.right(2).toStdString());
        EXPECT_TRUE(bar->tabToolTip(index).startsWith(title));
        shown.append(painted);
    }
    // A set drops duplicates, so equal sizes mean that no two tabs look the same. Loire and Centre
    // both end in "re", so two letters at the end would not be enough to tell them apart.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size())
        << shown.join(" | ").toStdString();
}

// The close button of a library tab says what it does: the library is no longer used, and
// stays in the list of the management tab.
TEST_F(LibraryWindowTest, TheCloseButtonAsksToStopUsingTheLibrary)
{
    json document = json::object();
    document["Prix fournisseur"] = entry(file("a.xml"), bdd_type_xml, 1);
    write_config(document);
    window();
    auto *close_button =
        qobject_cast<QAbstractButton *>(library->tab_bar()->tabButton(1, QTabBar::RightSide));
    // The cast gives null when the tab has no button on that side, so the test stops here and does
    // not click through a null pointer.
    ASSERT_NE(close_button, nullptr);
    close_button->click();
    QWidget *question = library->widget_library_del;
    ASSERT_TRUE(question->isVisible());
    // The children are found by their object names, which have to stay the same in the form.
    // findChild() returns null for a name it does not find.
    auto *text = question->findChild<QLabel *>("titre");
    auto *confirm = question->findChild<QPushButton *>("bt_supprimer");
    ASSERT_TRUE(text && confirm);
    EXPECT_EQ(text->text().toStdString(),
              "Ne plus utiliser la bibliothèque « Prix fournisseur » ?\nElle reste dans la "
              "liste de l'onglet « Gestion », d'où vous pourrez l'utiliser de nouveau.");
    EXPECT_EQ(confirm->text().toStdString(), "Ne plus utiliser");
    // The library stays listed, so the question must not speak of deleting it.
    EXPECT_FALSE(text->text().contains("supprimer"));

    confirm->click();
    EXPECT_FALSE(question->isVisible());
    EXPECT_EQ(tab_texts(), QStringList{"Gestion"});
    EXPECT_EQ(use_state("Prix fournisseur"), "off");
    // Confirming has already stored the change: 0 is in the file while the window is still open.
    EXPECT_EQ(read_config()["Prix fournisseur"]["use"], 0);
}

TEST_F(LibraryWindowTest, RenamingALibraryInUseRenamesItsTab)
{
    json document = json::object();
    document["A"] = entry(file("a.xml"), bdd_type_xml, 1);
    write_config(document);
    window();
    // The arguments are the kind, the path, the new title and then the old one. The path is the
    // library's own, so the title is all that changes, and the open tab takes it over without
    // losing its place or its key.
    manage().library_modify_action(bdd_type_xml, manage().find_bdd_path_file("A"), "Renamed", "A");
    EXPECT_EQ(tab_texts(), (QStringList{"Gestion", "Renamed"}));
    EXPECT_EQ(library->tabs()->tabToolTip(1), "Renamed (F7)");
}

TEST_F(LibraryWindowTest, ManagementTabHasNoWorkingCloseButton)
{
    json document = json::object();
    document["A"] = entry(file("a.xml"), bdd_type_xml, 1);
    write_config(document);
    window();
    auto *first =
        qobject_cast<QAbstractButton *>(library->tab_bar()->tabButton(0, QTabBar::RightSide));
    ASSERT_NE(first, nullptr);
    // The first tab does have a button, but a disabled one, so a click on it cannot ask for the
    // management tab to be closed.
    EXPECT_FALSE(first->isEnabled());
    // No tab has the index -1, so this value would show that the signal did not arrive.
    int asked = -1;
    QObject::connect(library->tab_bar(), &LibraryTabBar::del_signal,
                     [&asked](int index) { asked = index; });
    qobject_cast<QAbstractButton *>(library->tab_bar()->tabButton(1, QTabBar::RightSide))->click();
    EXPECT_EQ(asked, 1);
}

TEST_F(LibraryWindowTest, AddProposesTheNextFreeTitle)
{
    json document = json::object();
    // Titles are compared without regard to case: the capitals already take "Bible externe 01", so
    // the dialog proposes 02.
    document["BIBLE EXTERNE 01"] = entry(file("a.xml"), bdd_type_xml, 0);
    write_config(document);
    window();
    manage().library_add_clicked();
    LibraryModify *dialog = manage().widget_library_modify;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->ui->title->text(), "Bible externe 02");
    // A title alone is not enough: no source has been chosen yet.
    EXPECT_FALSE(dialog->ui->ok->isEnabled());
    dialog->close();
}

TEST_F(LibraryWindowTest, DropsAreDetectedOnceAndNeverAskDuringTheDrag)
{
    json document = json::object();
    document["Listed"] = entry(file("listed.xml"), bdd_type_xml, 0);
    write_config(document);
    window();
    int calls = 0;
    // Replaces the real detection with a counting one that recognises just the ".kat" ending, so
    // the test depends on no real file format.
    manage().detection_cache->set_detector([&calls](const QString &path) {
        ++calls;
        DetectionResult result;
        result.recognised = path.endsWith(".kat");
        result.kind = bdd_type_velkor;
        result.title = "Bible externe - Velkor";
        result.file_path = path;
        result.error_message = "Erreur -- Cette base de données n'a pas été reconnue.";
        return result;
    });
    const QString velkor = file("v.kat");
    const QString other = file("v.txt");
    // A drag asks again and again while the pointer moves. Ten questions about two paths must lead
    // to two detections, so refusals are remembered as well as successes.
    for (int event = 0; event < 5; ++event) {
        EXPECT_TRUE(manage().drop_check_valide_bdd(velkor, false));
        EXPECT_FALSE(manage().drop_check_valide_bdd(other, false));
    }
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(messages.isEmpty());

    // The second argument tells the drop itself from a drag that is still going on. The refusal is
    // queued and appears once events are processed, not inside the call.
    EXPECT_FALSE(manage().drop_check_valide_bdd(other, true));
    EXPECT_TRUE(messages.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(messages, QStringList{"Erreur -- Cette base de données n'a pas été reconnue."});

    // A recognised drop is added under the title that was detected, but it is not put in use.
    EXPECT_TRUE(manage().drop_check_valide_bdd(velkor, true));
    EXPECT_EQ(use_state("Bible externe - Velkor"), "off");
    // A listed file is selected, not added again.
    manage().ui->category->setCurrentIndex(manage().category_model->index(3, 0));
    // Category 3 shows only the Velkor kind and so hides "Listed". To select that row, the
    // category has to change as well.
    EXPECT_FALSE(manage().drop_check_valide_bdd(manage().find_bdd_path_file("Listed"), true));
    EXPECT_EQ(manage().ui->library->currentIndex().data().toString(), "Listed");
    // Neither the drops nor the file that was already listed cost another detection.
    EXPECT_EQ(calls, 2);
}

TEST_F(LibraryWindowTest, ClosingStoresTheWindowAndListSettings)
{
    json document = json::object();
    document["B"] = entry(file("b.xml"), bdd_type_xml, 0);
    document["A"] = entry(file("a.xml"), bdd_type_xml, 0);
    write_config(document);
    window();
    library->resize(640, 480);
    // The view is given a sort and a selection, so that closing has something to store besides the
    // size.
    manage().ui->library->sortByColumn(LibraryTabManage::title_col, Qt::DescendingOrder);
    ASSERT_TRUE(select("A"));
    library->close();
    const json settings = settings_read(library_setting_file);
    EXPECT_EQ(settings["width"], 640);
    EXPECT_EQ(settings["height"], 480);
    // 1 is the value of Qt::DescendingOrder; the 1 below it is the index of the title column.
    EXPECT_EQ(settings["order"], 1);
    EXPECT_EQ(settings["order_col"], 1);
    EXPECT_EQ(settings["title"], "A");
    EXPECT_EQ(settings["ismaximized_on"], false);

    library.reset();
    // The new window has to restore the selected title and the sort order from the stored
    // settings.
    window();
    EXPECT_EQ(manage().ui->library->currentIndex().data().toString(), "A");
    EXPECT_EQ(manage().ui->library->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

namespace {

// `buttons` is the set of buttons held during the event: the left one for a press or a move, none
// for a release. Delivery is synchronous, so an event on the stack is enough.
void send_mouse(QWidget *widget, QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(LibraryWindowTest, TabDragsKeepTheManagementTabFirst)
{
    write_libraries(1, 1);
    window();
    LibraryTabBar *bar = library->tab_bar();
    int moves = 0;
    QObject::connect(bar, &LibraryTabBar::move_signal, [&moves] { ++moves; });
    // Two tabs: a library tab cannot be dragged at all.
    const QPoint start = bar->tabRect(1).center();
    send_mouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // One pixel from the left edge lies over the management tab, the place a library must not
    // take.
    send_mouse(bar, QEvent::MouseMove, QPoint(1, start.y()), Qt::LeftButton);
    send_mouse(bar, QEvent::MouseButtonRelease, QPoint(1, start.y()), Qt::NoButton);
    EXPECT_EQ(tab_texts(), (QStringList{"Gestion", "L01"}));
    EXPECT_EQ(moves, 0);
    library.reset();

    write_libraries(3, 3);
    window();
    // The earlier bar went away with its window, and so did the connection to it. Both have to be
    // made again.
    bar = library->tab_bar();
    QObject::connect(bar, &LibraryTabBar::move_signal, [&moves] { ++moves; });
    const QPoint last = bar->tabRect(3).center();
    send_mouse(bar, QEvent::MouseButtonPress, last, Qt::LeftButton);
    // Over the management tab: refused, and the management tab is disabled while dragging.
    send_mouse(bar, QEvent::MouseMove, bar->tabRect(0).center(), Qt::LeftButton);
    EXPECT_FALSE(bar->isTabEnabled(0));
    send_mouse(bar, QEvent::MouseButtonRelease, bar->tabRect(0).center(), Qt::NoButton);
    // The release must enable the management tab again, or the user could no longer reach it after
    // a drag.
    EXPECT_TRUE(bar->isTabEnabled(0));
    EXPECT_EQ(tab_texts().first(), "Gestion");
}

TEST_F(LibraryWindowTest, FunctionKeysSelectTabsThatExist)
{
    write_libraries(2, 2);
    window();
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(library.get(), &event);
    };
    // F6 stands for tab 0, so F8 selects tab 2. F12 would be tab 6, which does not exist with two
    // libraries, and the selection stays as it was.
    press(Qt::Key_F8);
    EXPECT_EQ(library->tabs()->currentIndex(), 2);
    press(Qt::Key_F12);
    EXPECT_EQ(library->tabs()->currentIndex(), 2);
    press(Qt::Key_F6);
    EXPECT_EQ(library->tabs()->currentIndex(), 0);
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(manage().widget_library_modify->isVisible());
    manage().widget_library_modify->close();
    press(Qt::Key_Escape);
    EXPECT_FALSE(library->isVisible());
}

namespace {

// A tab that counts what the window asks of it.
class CountingTab : public LibraryTabBase
{
public:
    using LibraryTabBase::LibraryTabBase;
    void mode_manage() override { ++modes; }
    void loading_model() override { ++loads; }
    // Rows count as present from the first load on, as they would in a tab whose tree has been
    // filled.
    bool tree_has_rows() const override { return loads > 0; }
    int modes = 0;
    int loads = 0;
};

} // namespace

TEST_F(LibraryWindowTest, PluggedTabsAreReadOnceWhenFirstShown)
{
    write_libraries(2, 2);
    // Not shown yet, because the factory has to be in place before the tabs are built.
    window(false);
    library->set_tab_factory([](Library *, const QString &kind, const QString &path,
                                const QString &title) -> LibraryTabBase * {
        return new CountingTab(kind, path, title);
    });
    QStandardItem item("Murs");
    library->show_library(&item, nullptr);
    // The cast gives null if a tab was not made by the factory above.
    auto *first = dynamic_cast<CountingTab *>(library->library_tab(1));
    auto *second = dynamic_cast<CountingTab *>(library->library_tab(2));
    ASSERT_TRUE(first && second);
    // The item passed to show_library() is set on the tab at once, but nothing is loaded while the
    // tab stays hidden.
    EXPECT_EQ(first->current_qs, &item);
    EXPECT_EQ(first->loads, 0);
    // Leaving the tab and coming back must not load it a second time.
    library->tabs()->setCurrentIndex(1);
    library->tabs()->setCurrentIndex(0);
    library->tabs()->setCurrentIndex(1);
    EXPECT_EQ(first->loads, 1);
    EXPECT_EQ(second->loads, 0);

    QStandardItem other("Dalles");
    // Building and showing may already have called mode_manage(), so the count is taken here and
    // only the difference is checked. The second tab is not the current one, yet it has to follow
    // the new selection.
    const int modes = second->modes;
    library->hierarchy_selection_changed(&other);
    EXPECT_EQ(second->current_qs, &other);
    EXPECT_EQ(second->modes, modes + 1);

    library->close();
    // With the window closed, a change of the current tab must not start a load.
    library->tabs()->setCurrentIndex(2);
    EXPECT_EQ(second->loads, 0);
}
