/*
 * Drives the models window and its parts as a user would: model tabs, the tab bar, the edit and
 * delete popups, import and export, and saving to the settings file. Each test gets a new window
 * built over the chooser fixture's data. Tests either work on a standalone tab or write a settings
 * file, open the window with model_personnaliser and then look at the tabs, the recorded messages
 * and the file after a save. The settings file must be written before the window opens, because
 * opening is what loads it.
 */
#include "modelstest.h"

#include "models/models.h"
#include "models/modelstab.h"
#include "models/modelstabbar.h"
#include "models/modelstabdel.h"
#include "models/modelstabmodify.h"
#include "models/modelstabwidget.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/textfiles.h"
#include "foundation/translationfiles.h"
#include "tree/proxies/numericsortproxymodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using json = nlohmann::ordered_json;

namespace {

// Searches the whole tree below the parent by object name and gives null when nothing fits. Most
// callers use the result unchecked, so renaming a widget in the program makes its tests crash
// here, not fail neatly.
template <typename T> T *child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromUtf8(name));
}

// The literals are read as UTF-8, which the accented names compared below need.
QStringList texts(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *value : values)
        list.append(QString::fromUtf8(value));
    return list;
}

// Adds the models window to ChooserTest, whose data, chooser and message list the tests use
// directly.
class ModelsWindowTest : public ChooserTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the window is built from its data and chooser.
        ChooserTest::SetUp();
        models = std::make_unique<Models>(datas.get(), chooser.get());
    }

    void TearDown() override
    {
        if (models) {
            // Closing a window with unsaved changes asks whether to save them. The flags of the
            // window and of its tabs are cleared first, so that a test which leaves changes behind
            // ends without that question.
            models->change_made = false;
            for (int index = 0; index < onglet()->count(); ++index) {
                // The count includes the "+" tab, so an index without a model tab is passed over.
                if (ModelsTab *tab = models->model_tab(index))
                    tab->modification_en_cours = false;
            }
            models->hide();
        }
        // The window was given raw pointers to the data and the chooser, so it must go before the
        // base fixture is torn down.
        models.reset();
        ChooserTest::TearDown();
    }

    // Replaces the whole settings file. When opening fails, only this helper returns; the calling
    // test goes on with what was there.
    void write_config(const char *text)
    {
        QFile file(settings_file_path(model_config_file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // A standalone tab over the sample host.
    std::unique_ptr<ModelsTab> make_tab(const QStringList &numbers)
    {
        // The tab is never added to the window's tab widget, so the loop in TearDown does not
        // reach it. The test owns it and destroys it before TearDown runs.
        return std::make_unique<ModelsTab>(models.get(), datas.get(), chooser.get(),
                                           QStringLiteral("Test"), material_icon,
                                           QStringLiteral("Material"), numbers);
    }

    // Gives the keys in file order. This relies on the ordered JSON type: the default nlohmann
    // type would sort them, and a saved tab order could not be checked.
    static QStringList config_keys()
    {
        QStringList keys;
        const json config =
            json_parse(read_file_to_text(settings_file_path(model_config_file)).toUtf8());
        for (auto it = config.begin(); it != config.end(); ++it)
            keys.append(QString::fromStdString(it.key()));
        return keys;
    }

    // The cast is unchecked: the widget named "onglet" has to be a ModelsTabWidget.
    ModelsTabWidget *onglet() const
    {
        return static_cast<ModelsTabWidget *>(child<QTabWidget>(models.get(), "onglet"));
    }

    QTemporaryDir folder;
    std::unique_ptr<Models> models;
};

TEST_F(ModelsWindowTest, TabLoadingKeepsOnlyShownNumbers)
{
    // A single member is enough to load its group, and the result has the group's own order, not
    // the order given: 346 yields 141 first.
    EXPECT_EQ(make_tab(texts({"346"}))->creation_liste_model(),
              texts({"141", "349", "346", "345", "347"}));
    EXPECT_EQ(make_tab(texts({"207", "0", "120", "83"}))->creation_liste_model(), texts({"120"}));
    // The fixed order first, then the order of adding.
    EXPECT_EQ(make_tab(texts({"202", "120", "141"}))->creation_liste_model(),
              texts({"141", "349", "346", "345", "347", "202", "120"}));
}

// Names sort in a model tab as in the chooser, as the interface language does: "Épaisseur
// d'isolant" before "Utilisation", not after it by code point.
TEST_F(ModelsWindowTest, NamesSortAsTheInterfaceLanguageDoes)
{
    // Names compared once before the language is set, as before a change of language: Qt's
    // own comparison keeps the locale of its first use.
    QLocale::setDefault(QLocale::c());
    make_tab(texts({"233"}))->attributes_filter->sort(ModelsTab::col_opt_nom, Qt::AscendingOrder);
    install_qt_translation(app_text.language()); // as the program sets its language
    // Gives seven rows: the six numbers of the room group that 233 belongs to, and 301.
    const auto tab = make_tab(texts({"233", "301"}));
    tab->attributes_filter->sort(ModelsTab::col_opt_nom, Qt::AscendingOrder);
    QStringList names;
    // Rows are read through the filter model, since the sort changes its order and not that of the
    // attributes beneath.
    for (int row = 0; row < tab->attributes_filter->rowCount(); ++row)
        names.append(tab->attributes_filter->index(row, ModelsTab::col_opt_nom).data().toString());
    // 233 brings the other room attributes with it.
    EXPECT_EQ(names, texts({"Épaisseur d'isolant", "Facteur DIN277",
                            "Facteur pour calcul de la surface habitable", "Pourtour de la salle",
                            "Type de surface de base", "Type de surface Din277", "Utilisation"}));

    // The chooser, over the same attributes.
    chooser->search_filter->sort(col_attr_name, Qt::AscendingOrder);
    // The chooser lists more attributes than the tab, so the others are skipped and only the
    // relative order of the seven names is compared.
    QStringList shown;
    for (int row = 0; row < chooser->search_filter->rowCount(); ++row) {
        const QString name = chooser->search_filter->index(row, col_attr_name).data().toString();
        if (names.contains(name))
            shown.append(name);
    }
    EXPECT_EQ(shown, names);
}

TEST_F(ModelsWindowTest, DeletingAGroupMemberDeletesTheGroup)
{
    // The tab opens with eleven rows: 120, four of the filling group and six of the room group.
    // Selecting just one row of each group must still remove ten.
    auto tab = make_tab(texts({"120", "111", "232"}));
    QTableView *view = child<QTableView>(tab.get(), "liste_items");
    // The indexes have to come from the view's own model, because the selection model accepts no
    // others.
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString number = model->index(row, 0).data().toString();
        // Select without Clear adds to the selection, so the row found first stays selected when
        // the second is reached.
        if (number == QLatin1String("111") || number == QLatin1String("232"))
            view->selectionModel()->select(model->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    tab->supprimer();
    EXPECT_EQ(tab->creation_liste_model(), texts({"120"}));
    EXPECT_TRUE(tab->modification_en_cours);
}

struct RoundTrip
{
    const char *name;
    QStringList numbers;
    // Expected file content: one line, with a comma and a blank between numbers and no line end.
    const char *file_text;
};

TEST_F(ModelsWindowTest, ExportThenImportGivesTheSameList)
{
    // The groups case shows that the file follows the tab's order, not the order of loading: 120
    // is given first but written last, after the five layer and four filling numbers.
    const RoundTrip cases[] = {
        {"one attribute", texts({"120"}), "120"},
        {"several", texts({"120", "202"}), "120, 202"},
        {"groups", texts({"120", "141", "118"}),
         "141, 349, 346, 345, 347, 118, 111, 252, 336, 120"},
    };
    for (const RoundTrip &test : cases) {
        auto source = make_tab(test.numbers);
        const QString path = folder.filePath(QString::fromUtf8(test.name) + QStringLiteral(".csv"));
        ASSERT_TRUE(source->favoris_ecriture(source->creation_liste_model(), path)) << test.name;
        EXPECT_EQ(read_file_to_text(path), QString::fromUtf8(test.file_text)) << test.name;

        // The target starts with 202, which two of the three cases lack, so a reading that added
        // to the table would give a different list.
        auto target = make_tab(texts({"202"}));
        EXPECT_TRUE(target->favoris_lecture(path)) << test.name;
        EXPECT_EQ(target->creation_liste_model(), source->creation_liste_model()) << test.name;
        EXPECT_TRUE(target->modification_en_cours) << test.name;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ModelsWindowTest, ImportToleratesEndsAndReplacesTheTable)
{
    const QString path = folder.filePath(QStringLiteral("ends.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The byte order mark stands in its own literal because a hex escape takes every hex digit
    // that follows: joined, \xBF would swallow the digits of 202. The content also has a repeated
    // number and a trailing separator, both to be ignored.
    file.write("\xEF\xBB\xBF"
               "202, 120, 202, \n");
    // Closing flushes the text, which favoris_lecture then reads by path.
    file.close();
    auto tab = make_tab(texts({"141"}));
    EXPECT_TRUE(tab->favoris_lecture(path));
    // The group of 141 is gone, and the file's order is not kept: 202 came first in it, yet 120
    // leads.
    EXPECT_EQ(tab->creation_liste_model(), texts({"120", "202"}));
}

TEST_F(ModelsWindowTest, ImportWithoutUsableNumberWarnsAndKeepsTheTable)
{
    // Each text fails for its own reason: numbers that a tab does not accept, no number at all, a
    // comma without the blank that separates numbers, and a number the host does not define.
    const char *contents[] = {"207, 0", "abc", "120,202", "99999"};
    for (const char *content : contents) {
        const QString path = folder.filePath(QStringLiteral("bad.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        // Cleared in each round so that the comparison below proves exactly one message per file.
        messages.clear();
        // A new tab per text starts with its change flag down, so the flag checked below can only
        // come from this import.
        auto tab = make_tab(texts({"120", "202"}));
        EXPECT_FALSE(tab->favoris_lecture(path)) << content;
        EXPECT_EQ(tab->creation_liste_model(), texts({"120", "202"})) << content;
        EXPECT_FALSE(tab->modification_en_cours) << content;
        EXPECT_EQ(messages, QStringList{QStringLiteral("Aucun élément n'a été trouvé")}) << content;
    }
}

TEST_F(ModelsWindowTest, ExportOfAnEmptyModelWarns)
{
    auto tab = make_tab(QStringList());
    // The empty table is noticed before anything else is asked, so the warning is the only message
    // recorded.
    tab->favoris_exporter();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Aucun élément à exporter.")});
}

TEST_F(ModelsWindowTest, CopyAndPasteBetweenTabs)
{
    auto source = make_tab(texts({"120", "141"}));
    QTableView *view = child<QTableView>(source.get(), "liste_items");
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == QLatin1String("345"))
            view->selectionModel()->select(model->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Copying takes the selected row as it is: the clipboard holds 345 alone, without the rest of
    // its group.
    source->model_copy_attribute();
    EXPECT_EQ(models->model_clipboard, texts({"345"}));

    models->model_personnaliser();
    ModelsTab *target = models->model_tab(0);
    // Tab 0 is the built-in Ouvrage model, which holds 120 and 202. Stopping here on null avoids
    // calling through it below.
    ASSERT_NE(target, nullptr);
    // Refreshes the buttons so that the paste button reflects the filled clipboard before it is
    // checked.
    target->gestion_bouton();
    EXPECT_TRUE(child<QPushButton>(target, "paste_bt")->isEnabled());
    target->model_paste_attribute();
    // Pasting, unlike copying, completes the group: 345 brings all five layer numbers, which go
    // ahead of the 120 and 202 already there.
    EXPECT_EQ(target->creation_liste_model(),
              texts({"141", "349", "346", "345", "347", "120", "202"}));
}

TEST_F(ModelsWindowTest, OpeningShowsBuiltInTabsAndTheChosenOne)
{
    models->model_personnaliser(QStringLiteral("Component"));
    // Two models and the "+" tab. The title list leaves the "+" tab out, so its size is one less
    // than the count.
    EXPECT_EQ(onglet()->count(), 3);
    EXPECT_EQ(models->liste_onglets, texts({"Ouvrage", "Composant"}));
    EXPECT_EQ(onglet()->currentIndex(), 1);
    EXPECT_FALSE(models->change_made);
    models->hide();

    // The two titles differ only in case, which is enough for them to clash: the later one gets a
    // numbered ending.
    write_config(R"({"Mine": {"type": "Material", "attributes": ["110"]},
                     "mine": {"type": "Material", "attributes": ["110"]}})");
    // A stored index past the end falls back to the last model: with four models 9 becomes 3, not
    // 4, which is the "+" tab.
    ASSERT_TRUE(settings_save_value(model_setting_file, QStringLiteral("tab_index"), 9));
    models->model_personnaliser();
    EXPECT_EQ(models->liste_onglets, texts({"Ouvrage", "Composant", "Mine", "mine - 1"}));
    EXPECT_EQ(onglet()->currentIndex(), 3);
    EXPECT_EQ(onglet()->tabToolTip(2), QStringLiteral("Mine (F8)"));
    EXPECT_TRUE(onglet()->tabToolTip(4).isEmpty());
    models->hide();

    // A title given on opening wins over the stored index.
    models->model_personnaliser(QString(), QStringLiteral("Mine"));
    EXPECT_EQ(onglet()->currentIndex(), 2);
}

TEST_F(ModelsWindowTest, FunctionKeysSelectExistingModelTabs)
{
    write_config(R"({"A": {"type": "Material"}, "B": {"type": "Component"}})");
    models->model_personnaliser();
    // F6 stands for tab 0, so F9 is tab 3. F10 would be tab 4, the "+" tab, and must leave the
    // selection alone.
    QTest::keyClick(models.get(), Qt::Key_F9);
    EXPECT_EQ(onglet()->currentIndex(), 3);
    QTest::keyClick(models.get(), Qt::Key_F10);
    EXPECT_EQ(onglet()->currentIndex(), 3);
    QTest::keyClick(models.get(), Qt::Key_F6);
    EXPECT_EQ(onglet()->currentIndex(), 0);
}

TEST_F(ModelsWindowTest, MovedTabsAreSavedInTheirNewOrder)
{
    write_config(
        R"({"A": {"type": "Material"}, "B": {"type": "Material"}, "C": {"type": "Component"}})");
    models->model_personnaliser();
    // Moves C from 4 to 2 without a mouse. The signal that a drag sends at its end is therefore
    // emitted by hand, after the move, so that the window brings its title list and tooltips into
    // line.
    onglet()->tabBar()->moveTab(4, 2);
    emit onglet()->models_bar()->move_signal(4, 2);
    EXPECT_EQ(models->liste_onglets, texts({"Ouvrage", "Composant", "C", "A", "B"}));
    EXPECT_TRUE(models->change_made);
    EXPECT_EQ(onglet()->tabToolTip(2), QStringLiteral("C (F8)"));
    models->model_save();
    EXPECT_FALSE(models->isVisible());
    // The built-in models are saved under Material and Component, not under the titles shown, so
    // the file does not depend on the interface language.
    EXPECT_EQ(config_keys(), texts({"Material", "Component", "C", "A", "B"}));
    const json config = settings_read(model_config_file);
    EXPECT_EQ(config["C"]["type"], "Component");
    // The file holds the bare icon name; the resource path seen in the program is put together on
    // reading.
    EXPECT_EQ(config["Material"]["icon"], "material.png");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ModelsWindowTest, FailedWriteKeepsTheWindowOpenAndModified)
{
    models->model_personnaliser();
    models->onglet_ajouter();
    // Adding a model opens the edit popup, which plays no part here.
    models->model_tab_modify->hide();
    ASSERT_TRUE(models->change_made);
    // A folder in place of the file: the store cannot replace it.
    const QString path = settings_file_path(model_config_file);
    ASSERT_TRUE(QFile::remove(path));
    // The folder inside keeps the blocking one from being empty, so a plain removal of an empty
    // folder cannot clear the way either.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/blocked")));

    // Told once, with the file and the reason.
    const QString failure =
        "Le fichier " + path + " n'a pas pu être écrit : Le chemin désigne un dossier.";
    models->model_save();
    EXPECT_EQ(messages, QStringList{failure});
    EXPECT_TRUE(models->isVisible());
    EXPECT_TRUE(models->change_made);

    // Closing and answering Ok to the question does not lose the changes either.
    messages.clear();
    // Runs the same failing save through the question on closing, so two messages are expected:
    // the question, then the failure. The window must refuse to close, because the changes exist
    // nowhere else.
    models->close();
    EXPECT_EQ(messages, QStringList({"Voulez-vous enregistrer les modifications ?", failure}));
    EXPECT_TRUE(models->isVisible());
    EXPECT_EQ(models->liste_onglets.size(), 3);

    // With the obstacle gone, the same save succeeds from what the window kept, including the
    // added model.
    ASSERT_TRUE(QDir(path).removeRecursively());
    messages.clear();
    models->model_save();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(models->isVisible());
    EXPECT_EQ(config_keys(), texts({"Material", "Component", "Modèle"}));
}

TEST_F(ModelsWindowTest, DeclinedSaveKeepsTheModelsAndTheStoredIndex)
{
    // Records each question and answers No, so closing the window declines the save.
    MessageDialog::set_responder([this](MessageDialog &dialog) {
        messages.append(dialog.message_text());
        return QMessageBox::No;
    });
    write_config(R"({"A": {"type": "Material"}})");
    const QByteArray before = read_file_to_text(settings_file_path(model_config_file)).toUtf8();
    models->model_personnaliser();
    onglet()->setCurrentIndex(2);
    // Deletes A, the last model, while it is current. The tab that moves into index 2 is the "+"
    // tab, so the selection has to go back to 1.
    models->onglet_suppression_action(2);
    // The "+" tab never becomes current.
    EXPECT_EQ(onglet()->currentIndex(), 1);
    models->model_clipboard = texts({"120"});
    models->close();
    EXPECT_EQ(read_file_to_text(settings_file_path(model_config_file)).toUtf8(), before);
    const json setting = settings_read(model_setting_file);
    // The window closed on tab 1, yet 0 is stored: a declined save leaves the index alone. The
    // clipboard is stored all the same.
    EXPECT_EQ(setting["tab_index"], 0);
    EXPECT_EQ(setting["clipboard"], json::array({"120"}));
}

TEST_F(ModelsWindowTest, EditPopupChecksTheTitle)
{
    ModelsTabModify *popup = models->model_tab_modify;
    // The last argument lists the titles in use, the edited one included. Mine is therefore
    // accepted below while Other is refused.
    popup->model_modifier_personnaliser(QStringLiteral("Mine"), material_icon,
                                        QStringLiteral("component"),
                                        texts({"Ouvrage", "Composant", "Mine", "Other"}));
    EXPECT_TRUE(child<QCheckBox>(popup, "composant")->isChecked());
    EXPECT_TRUE(child<QPushButton>(popup, "bt_enregistrer")->isEnabled());
    // An empty reason marks an accepted title. Case matters differently per rule: COMPOSANT is
    // refused like Composant, but "sans attribut" and "other" pass although they differ from a
    // refused title only in case.
    const struct
    {
        const char *title;
        const char *reason;
    } cases[] = {
        {"", "Vous ne pouvez pas laisser le titre vide."},
        {"   ", "Vous ne pouvez pas laisser le titre vide."},
        {"Sans attribut", "Ce titre est protégé."},
        {"COMPOSANT", "Ce titre est protégé."},
        {"Material", "Ce titre est protégé."},
        {"Other", "Ce titre est déjà utilisé."},
        {"other", ""},
        {"sans attribut", ""},
        {"Mine", ""},
    };
    for (const auto &test : cases) {
        child<QLineEdit>(popup, "onglet_texte")->setText(QString::fromUtf8(test.title));
        // The check must succeed exactly when no reason is expected, and the same reason must
        // appear as the save button's tooltip.
        EXPECT_EQ(popup->verification(), *test.reason == '\0') << test.title;
        EXPECT_EQ(child<QPushButton>(popup, "bt_enregistrer")->toolTip(),
                  QString::fromUtf8(test.reason))
            << test.title;
    }
    // The standard icon follows the type.
    child<QCheckBox>(popup, "ouvrage")->click();
    EXPECT_EQ(popup->icone_actuel, material_icon);
    child<QCheckBox>(popup, "composant")->click();
    EXPECT_EQ(popup->icone_actuel, component_icon);

    // The spy has to exist before the save, since it records only later signals.
    QSignalSpy applied(popup, &ModelsTabModify::appliquer_modifications);
    child<QLineEdit>(popup, "onglet_texte")->setText(QStringLiteral("Mine "));
    popup->enregistrer();
    ASSERT_EQ(applied.size(), 1);
    // Argument 1 is the title, passed on with its trailing blank; argument 3 is the type in lower
    // case.
    EXPECT_EQ(applied[0][1].toString(), QStringLiteral("Mine "));
    EXPECT_EQ(applied[0][3].toString(), QStringLiteral("component"));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(ModelsWindowTest, TabBarButtonsAndSizes)
{
    write_config(R"({"A": {"type": "Material"}, "B": {"type": "Material"}})");
    models->model_personnaliser();
    ModelsTabBar *bar = onglet()->models_bar();
    // The built-in models show a close button that is disabled, while the "+" tab at index 4 has
    // none at all.
    EXPECT_FALSE(bar->tabButton(0, QTabBar::RightSide)->isEnabled());
    EXPECT_FALSE(bar->tabButton(1, QTabBar::RightSide)->isEnabled());
    EXPECT_EQ(bar->tabButton(4, QTabBar::RightSide), nullptr);
    EXPECT_EQ(bar->tabRect(4).width(), 40);
    EXPECT_GE(bar->tabRect(2).width(), 110);

    // After the move, the button at index 2 belongs to the tab that was at 3. Its click must
    // report 2, so the position is worked out at the click and not remembered from when the button
    // was made.
    bar->moveTab(3, 2);
    QSignalSpy deleted(bar, &ModelsTabBar::del_signal);
    auto *close_b = qobject_cast<QAbstractButton *>(bar->tabButton(2, QTabBar::RightSide));
    ASSERT_NE(close_b, nullptr);
    close_b->click();
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted[0][0].toInt(), 2);
    // The click also opened the delete question, which is put away here.
    models->model_tab_del->hide();
}

TEST_F(ModelsWindowTest, DeletePopupConfirmsOnlyByItsButtonOrEnter)
{
    ModelsTabDel *popup = models->model_tab_del;
    QSignalSpy confirmed(popup, &ModelsTabDel::validation_supprimer);
    popup->del_ask_show(3);
    QTest::keyClick(popup, Qt::Key_Delete);
    // Hides the popup in case the key left it open, so the next question starts afresh. Neither
    // hiding nor Escape may count as a yes.
    popup->hide();
    popup->del_ask_show(4);
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_TRUE(confirmed.isEmpty());
    popup->del_ask_show(5);
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_EQ(confirmed.size(), 1);
    // The confirmation carries the index of the latest question, not that of the two abandoned
    // ones.
    EXPECT_EQ(confirmed[0][0].toInt(), 5);
    EXPECT_FALSE(popup->isVisible());
}

} // namespace

namespace {

// Sends one mouse event straight to the widget and returns once it has been handled. The point is
// in the widget's own coordinates, and the buttons are those held after the event: the left one
// for a press or a move, none for a release.
void mouse(QWidget *widget, QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST_F(ModelsWindowTest, DragStaysBetweenTheFixedTabsAndThePlusTab)
{
    write_config(
        R"({"A": {"type": "Material"}, "B": {"type": "Material"}, "C": {"type": "Material"}})");
    models->model_personnaliser();
    ModelsTabBar *bar = onglet()->models_bar();
    // Watches from before the first press, so that the attempt on the fixed tab is covered too.
    QSignalSpy moved(bar, &ModelsTabBar::move_signal);

    // A fixed tab does not move.
    const QPoint fixed = bar->tabRect(0).center();
    mouse(bar, QEvent::MouseButtonPress, fixed, Qt::LeftButton);
    mouse(bar, QEvent::MouseMove, fixed + QPoint(300, 0), Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonRelease, fixed + QPoint(300, 0), Qt::NoButton);
    EXPECT_EQ(onglet()->tabText(0), QStringLiteral("Ouvrage"));
    EXPECT_TRUE(moved.isEmpty());

    // A user model dragged far left stops short of tab 1, then goes right.
    const QPoint start = bar->tabRect(2).center();
    mouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Aims at the far left edge, over tab 0. The models must still start after the two built-in
    // ones.
    mouse(bar, QEvent::MouseMove, QPoint(2, start.y()), Qt::LeftButton);
    // Index 5 is the "+" tab, after two built-in and three user models. It is hidden and the fixed
    // tabs are disabled only while the drag lasts; the checks after the release make sure both are
    // undone.
    EXPECT_FALSE(bar->isTabVisible(5));
    EXPECT_FALSE(bar->isTabEnabled(0));
    EXPECT_EQ(onglet()->tabText(1), QStringLiteral("Composant"));
    // The centre of tab 3 plus half its width is its right edge, far enough for A to change places
    // with B.
    const QPoint target = bar->tabRect(3).center() + QPoint(bar->tabRect(3).width() / 2, 0);
    // Small steps of 5 pixels let the bar see the tab pass its neighbour, as with a hand on the
    // mouse.
    for (int x = start.x(); x <= target.x(); x += 5)
        mouse(bar, QEvent::MouseMove, QPoint(x, start.y()), Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonRelease, target, Qt::NoButton);
    EXPECT_TRUE(bar->isTabVisible(5));
    EXPECT_TRUE(bar->isTabEnabled(0));
    EXPECT_EQ(onglet()->tabText(0), QStringLiteral("Ouvrage"));
    EXPECT_EQ(onglet()->tabText(1), QStringLiteral("Composant"));
    EXPECT_TRUE(onglet()->tabText(5).isEmpty());
    // Many moves, one signal: it comes at the release and starts from 2, where the drag began. A
    // then stands after B.
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0][0].toInt(), 2);
    EXPECT_EQ(models->liste_onglets, texts({"Ouvrage", "Composant", "B", "A", "C"}));
}

TEST_F(ModelsWindowTest, ClickOnThePlusTabAddsAModelAndOpensTheEditPopup)
{
    models->model_personnaliser();
    // Let the window become active first: a later activation closes popups.
    QTest::qWaitForWindowActive(models.get(), 10000);
    ModelsTabBar *bar = onglet()->models_bar();
    // Without user models the "+" tab is at index 2, the place the new model takes.
    const QPoint plus = bar->tabRect(2).center();
    mouse(bar, QEvent::MouseButtonPress, plus, Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonRelease, plus, Qt::NoButton);
    // The model is added once the bar has finished its own handling of the press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return models->model_tab_modify->isVisible(); }, 10000));
    EXPECT_EQ(models->liste_onglets, texts({"Ouvrage", "Composant", "Modèle"}));
    EXPECT_EQ(onglet()->currentIndex(), 2);
    EXPECT_TRUE(models->model_tab_modify->isVisible());
    EXPECT_EQ(child<QLineEdit>(models->model_tab_modify, "onglet_texte")->text(),
              QStringLiteral("Modèle"));
    // Closing the popup without saving its fields does not take the added model back: the window
    // still counts as changed.
    models->model_tab_modify->close();
    EXPECT_TRUE(models->change_made);
}

} // namespace

namespace {

TEST_F(ModelsWindowTest, TheDeleteQuestionFollowsTheLanguage)
{
    QTranslator english;
    ASSERT_TRUE(load_translation(english, QStringLiteral("EN")));
    QCoreApplication::installTranslator(&english);
    models->retranslate();
    // The widgets keep the text given to them by retranslate, so the English words are still there
    // after the translator is removed. The second call brings the French back.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(child<QPushButton>(models->model_tab_del, "bt_supprimer")->text(),
              QStringLiteral("Delete"));
    EXPECT_EQ(child<QPushButton>(models->model_tab_modify, "bt_enregistrer")->text(),
              QStringLiteral("Save"));
    models->retranslate();
    EXPECT_EQ(child<QPushButton>(models->model_tab_del, "bt_supprimer")->text(),
              QStringLiteral("Supprimer"));
}

} // namespace

// A models file that cannot be read is told, with the file and why, and left as it is: the
// window does not open on the built-in models alone, so that no save writes them over it.
TEST_F(ModelsWindowTest, ADamagedModelsFileIsToldAndLeftAlone)
{
    const char *damaged[] = {
        R"({"Murs": {"type": "Material", "attributes": ["110"]},})", // a typo
        R"([{"Murs": {"type": "Material"}}])",                       // no object
    };
    for (const char *text : damaged) {
        // Adds the text being tried to any failure message of this round.
        SCOPED_TRACE(text);
        write_config(text);
        messages.clear();
        models->model_personnaliser();
        // Exactly one message, and first() below needs the list not to be empty.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().contains(settings_file_path(model_config_file)))
            << messages.first().toStdString();
        EXPECT_TRUE(messages.first().contains("laissé tel quel")) << messages.first().toStdString();
        EXPECT_FALSE(models->isVisible());
        // Saving from a window that refused to open must not write either: the file is compared
        // with the damaged text, character for character.
        models->model_save();
        EXPECT_EQ(read_file_to_text(settings_file_path(model_config_file)), QString(text));
    }
}

// Numbers the host on hand does not define are not shown, but a save keeps them in their
// models: they belong to another host version.
TEST_F(ModelsWindowTest, ASaveKeepsTheNumbersTheHostDoesNotDefine)
{
    // In model A only 202 is shown; 99999 and 84 are held back.
    write_config(R"({"Material": {"type": "material", "attributes": ["120", "99999"]},
                     "A": {"type": "Material", "attributes": ["99999", "202", "84"]}})");
    models->model_personnaliser();
    ASSERT_EQ(models->liste_onglets, texts({"Ouvrage", "Composant", "A"}));
    EXPECT_EQ(models->model_tab(2)->creation_liste_model(), texts({"202"}));
    models->model_save();
    ASSERT_FALSE(models->isVisible());
    const json config = settings_read(model_config_file);
    EXPECT_EQ(config["Material"]["attributes"], json::array({"120", "99999"}));
    // The shown numbers are written first and the held-back ones after them in their old order, so
    // 99999, 202, 84 becomes 202, 99999, 84.
    EXPECT_EQ(config["A"]["attributes"], json::array({"202", "99999", "84"}));

    // A list imported in place of the model's replaces them too.
    models->model_personnaliser(QString(), QStringLiteral("A"));
    const QString path = folder.filePath("liste.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("110, 84");
    file.close();
    ASSERT_TRUE(models->model_tab(2)->favoris_lecture(path));
    models->model_save();
    // An import drops the held-back numbers: 99999 goes, and so does 84, although the imported
    // file names it too, because the host does not define it.
    EXPECT_EQ(settings_read(model_config_file)["A"]["attributes"], json::array({"110"}));
}

// The number lists exported by a model tab and by the chooser's favourite groups: a file that
// cannot be written is told once, with the file and the reason.
TEST_F(ModelsWindowTest, AnExportThatCannotBeWrittenIsToldWithTheFileAndTheReason)
{
    // A file where the folder should be.
    const QString blocker = folder.filePath("pas un dossier");
    {
        // The inner scope closes the file before its path is used as if it were a folder.
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString path = blocker + "/Murs.csv";
    const QString failure = "Le fichier " + path +
                            " n'a pas pu être écrit : Un élément du chemin n'est pas un dossier.";
    auto tab = make_tab(texts({"120"}));
    EXPECT_FALSE(tab->favoris_ecriture(tab->creation_liste_model(), path));
    EXPECT_EQ(messages, QStringList{failure});
    messages.clear();
    // The chooser's export must give the same single message as the tab's, hence the list emptied
    // in between.
    EXPECT_FALSE(chooser->favorite_export_action(texts({"120"}), path));
    EXPECT_EQ(messages, QStringList{failure});
}
