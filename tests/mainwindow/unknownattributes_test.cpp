#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/modifiedmark.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "catalogs/widgetcatalognew.h"
#include "document/ui/catalogdatas.h"
#include "foundation/apptext.h"
#include "foundation/languages.h"
#include "foundation/ui/browser.h"
#include "foundation/ui/mycontextmenu.h"
#include "mainwindow/mainmenu.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/material.h"
#include "tree/view/hierarchy.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString delete_question = "Des attributs n'existent pas";
const QString save_question = "Voulez-vous sauvegarder votre travail ?";

// A catalog whose material carries an attribute the sample host does not define.
QByteArray catalog_with_unknown_attribute()
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n"
           "<TarveloCatalog Region=\"FR\" version=\"1.0\"><Node name=\"Murs\">"
           "<Group name=\"Mur\"><GroupDef><Attribute id=\"83\" value=\"Mur\"/>"
           "<Attribute id=\"4711\" value=\"x\"/></GroupDef></Group></Node>"
           "</TarveloCatalog>\n";
}

int count_of(const QStringList &messages, const QString &text)
{
    return int(messages.filter(text).size());
}

// "Tous supprimer" at the unknown-attribute question is an edit like any other: the catalog is
// modified, and giving it up asks whether to save it.
class UnknownAttributesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        unknown = environment.write_file("Cat/Inconnu.xml", catalog_with_unknown_attribute());
        other = environment.write_file(
            "Cat/Maison.xml", "<?xml version='1.0' encoding='UTF-8'?>\n"
                              "<TarveloCatalog Region=\"FR\" version=\"1.0\"><Node name=\"Sols\"/>"
                              "</TarveloCatalog>\n");
    }
    void TearDown() override
    {
        Browser::set_responder(nullptr);
        main.reset();
    }

    // Whether the attribute panel shows the element of that name (its name row).
    bool panel_shows(const QString &name) const
    {
        const QListWidget *panel = main->ui->attributes_detail;
        for (int row = 0; row < panel->count(); ++row) {
            const QWidget *editor = panel->itemWidget(panel->item(row));
            const auto *field =
                editor != nullptr ? editor->findChild<QLineEdit *>("value_attrib") : nullptr;
            if (field != nullptr && field->text() == name)
                return true;
        }
        return false;
    }

    // Ctrl+O with `path` picked in the file dialog.
    void open_with_keys(const QString &path)
    {
        Browser::set_responder([path](QFileDialog &picker) {
            picker.selectFile(path);
            return true;
        });
        QApplication::setActiveWindow(main.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor(
            [this, path] { return main->catalog->files().catalog_path == path; }, 2000));
    }

    // No attribute 4711 is left in the open catalog.
    bool unknown_rows_gone() const
    {
        const QStandardItem *folder = main->catalog->catalog_model()->root()->child(0);
        const QStandardItem *material = folder ? folder->child(folder->rowCount() - 1) : nullptr;
        return material && !CatalogItem::from(material)->get_attribute_numbers_list().contains(
                               QStringLiteral("4711"));
    }

    // The rows deleted mark the catalog modified: leaving it by Ctrl+O asks whether to save
    // it, and "Non" drops the deletion.
    void expect_deleted_and_asked_about()
    {
        EXPECT_TRUE(unknown_rows_gone());
        EXPECT_TRUE(main->catalog->modified());
        answers.next = {QMessageBox::No};
        open_with_keys(other);
        EXPECT_EQ(main->catalog->files().catalog_path, other);
        EXPECT_EQ(count_of(answers.messages, save_question), 1)
            << answers.messages.join('\n').toStdString();
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    // "Tous supprimer" (Ok) at every question, "Non" at the save question.
    DialogAnswers answers{QMessageBox::Ok};
    QString unknown;
    QString other;
    std::unique_ptr<Mainwindow> main;
};

} // namespace

TEST_F(UnknownAttributesTest, DeletingThemAtCtrlOMarksTheCatalogModified)
{
    main = std::make_unique<Mainwindow>(false, true);
    ASSERT_FALSE(main->start_failed());
    open_with_keys(unknown);
    ASSERT_EQ(main->catalog->files().catalog_path, unknown);
    ASSERT_EQ(count_of(answers.messages, delete_question), 1)
        << answers.messages.join('\n').toStdString();
    expect_deleted_and_asked_about();
}

TEST_F(UnknownAttributesTest, DeletingThemAtStartKeepsTheCatalogModified)
{
    main = std::make_unique<Mainwindow>(false, true, unknown);
    ASSERT_FALSE(main->start_failed());
    ASSERT_EQ(main->catalog->files().catalog_path, unknown);
    ASSERT_EQ(count_of(answers.messages, delete_question), 1)
        << answers.messages.join('\n').toStdString();
    expect_deleted_and_asked_about();
}

// Return at the question answers with the button that keeps the catalog as it is, "Annuler":
// the attribute stays, and no settings dialog opens.
TEST_F(UnknownAttributesTest, ReturnAtTheQuestionKeepsThem)
{
    MessageDialog::set_responder(nullptr);
    // The question comes once the catalog is read, after the window's first events.
    QString pressed;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *question = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
        if (!question)
            return;
        poll.stop();
        if (auto *button = qobject_cast<QPushButton *>(question->focusWidget()))
            pressed = button->text();
        QTest::keyClick(question, Qt::Key_Return);
    });
    poll.start(20);
    main = std::make_unique<Mainwindow>(false, true, unknown);
    ASSERT_EQ(main->catalog->files().catalog_path, unknown);
    EXPECT_EQ(pressed.toStdString(), "Annuler");
    EXPECT_FALSE(unknown_rows_gone());
    EXPECT_FALSE(main->catalog->modified());
    QApplication::processEvents();
    EXPECT_FALSE(main->new_catalog_widget->isVisible());
}

TEST_F(UnknownAttributesTest, KeepingThemLeavesTheCatalogUnmodified)
{
    answers.next = {QMessageBox::Cancel};
    main = std::make_unique<Mainwindow>(false, true, unknown);
    ASSERT_EQ(main->catalog->files().catalog_path, unknown);
    EXPECT_FALSE(unknown_rows_gone());
    EXPECT_FALSE(main->catalog->modified());
}

// The showcase open, the user keeps its unknown attribute and switches the interface language
// through the main menu several times: the catalog is read again in each language, but the
// answer given stands for it (no second question) and, nothing being edited, no save question
// comes either.
TEST_F(UnknownAttributesTest, ALanguageSwitchKeepsTheAnswerAndAsksNoSave)
{
    const QString sample = environment.install_sample();
    environment.load_main_datas();
    const QString showcase = sample + "/C/Users/demo/Documents/Catalogues/Vitrine Quillory.xml";
    answers.next = {QMessageBox::Cancel};
    main = std::make_unique<Mainwindow>(false, true, showcase);
    ASSERT_EQ(main->catalog->files().catalog_path, showcase);
    ASSERT_EQ(count_of(answers.messages, delete_question), 1)
        << answers.messages.join('\n').toStdString();
    main->show();
    MainMenu menus(main.get());
    for (const char *code : {"DE", "EN", "RU", "FR"}) {
        SCOPED_TRACE(code);
        answers.messages.clear();
        const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
        QAction *entry = nullptr;
        for (QAction *action : menu->actions())
            if (action->menu() && action->menu()->actions().size() == int(std::size(languages)))
                for (QAction *language : action->menu()->actions())
                    if (language->text() == languages[language_index(code)].title.toString())
                        entry = language;
        ASSERT_TRUE(entry);
        entry->trigger();
        EXPECT_EQ(app_text.language().toStdString(), code);
        EXPECT_EQ(main->catalog->files().catalog_path, showcase);
        EXPECT_FALSE(main->catalog->modified());
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
    }
    // Kept, as the user answered.
    const QList<QStandardItem *> wall = main->catalog->catalog_model()->findItems(
        QStringLiteral("Cloison plaques de plâtre 72/48"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(wall.size(), 1);
    EXPECT_TRUE(CatalogItem::from(wall.first())->get_attribute_numbers_list().contains("4711"));
}

// Nothing that leaves the catalog as it was marks it modified, so that leaving it asks nothing:
// selecting an element (one holding an unknown attribute too), clicking a row twice then F3,
// opening and closing a row, a delete question cancelled or answered "Non", a delete whose
// every element is refused for its links. A real edit still marks it.
TEST_F(UnknownAttributesTest, WhatChangesNothingLeavesTheCatalogUnmodified)
{
    const QString linked = environment.write_file(
        "Cat/Lie.xml",
        "<?xml version='1.0' encoding='UTF-8'?>\n"
        "<TarveloCatalog Region=\"FR\" version=\"1.0\"><Node name=\"Murs\">"
        "<Group name=\"Mur\"><GroupDef><Attribute id=\"83\" value=\"Mur\"/>"
        "<Attribute id=\"4711\" value=\"x\"/></GroupDef></Group></Node>"
        "<Node name=\"Sols\"><Group name=\"Dalle\"><GroupDef><Attribute id=\"83\" "
        "value=\"Dalle\"/></GroupDef><Link name=\"Mur\"/></Group>"
        "<Group name=\"Chape\"><GroupDef><Attribute id=\"83\" value=\"Chape\"/></GroupDef>"
        "</Group></Node></TarveloCatalog>\n");
    answers.next = {QMessageBox::Cancel}; // the unknown attributes are kept
    main = std::make_unique<Mainwindow>(false, true, linked);
    ASSERT_EQ(main->catalog->files().catalog_path, linked);
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    Hierarchy *view = main->ui->hierarchy;
    // A row that opens slides into place, and the view takes no click while it slides.
    view->setAnimated(false);
    const auto row_of = [this, view](const QString &name) {
        QStandardItem *item = nullptr;
        for (QStandardItem *found : main->catalog->catalog_model()->elements_named(name)) {
            if (!CatalogItem::is_kind(found, ItemKind::link))
                item = found;
        }
        const QModelIndex index = view->get_qm_filter_by_qs(item);
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            view->expand(parent);
        QApplication::processEvents();
        view->scrollTo(index);
        QApplication::processEvents();
        return view->visualRect(index).center();
    };
    const auto unchanged = [this](const char *what) {
        QApplication::processEvents();
        EXPECT_FALSE(main->catalog->modified()) << what;
        ASSERT_TRUE(catalog_saved(*main->catalog));
    };
    ASSERT_TRUE(catalog_saved(*main->catalog));

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row_of("Mur"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel_shows("Mur"); }, 10000));
    unchanged("a click on the element holding an unknown attribute");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row_of("Dalle"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel_shows("Dalle"); }, 10000));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row_of("Dalle"));
    QTest::keyClick(main.get(), Qt::Key_F3);
    unchanged("a row clicked twice, then F3");
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row_of("Sols"));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row_of("Sols"));
    unchanged("a row closed and opened again");

    const auto select = [this, view](const QString &name) {
        const QStandardItem *item = main->catalog->catalog_model()->elements_named(name).value(0);
        ASSERT_TRUE(view->tree_select_list({CatalogItem::from(item)->guid()}));
    };
    select("Murs");
    ASSERT_TRUE(catalog_saved(*main->catalog));
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::No}) {
        answers.next = {answer};
        main->ui->del_bt->click();
        unchanged("the delete question declined");
    }
    answers.next = {QMessageBox::Ok};
    main->ui->del_bt->click();
    EXPECT_EQ(count_of(answers.messages, "encore utilisé en tant que lien"), 1)
        << answers.messages.join('\n').toStdString();
    EXPECT_FALSE(main->catalog->catalog_model()->elements_named("Murs").isEmpty());
    unchanged("a delete refused for its links");

    const int questions = count_of(answers.messages, save_question);
    EXPECT_TRUE(main->catalog->files().catalog_save_ask());
    EXPECT_EQ(count_of(answers.messages, save_question), questions);

    // A delete that takes something is a change.
    select("Chape");
    answers.next = {QMessageBox::Ok};
    main->ui->del_bt->click();
    EXPECT_TRUE(main->catalog->catalog_model()->elements_named("Chape").isEmpty());
    EXPECT_TRUE(main->catalog->modified());
}

// Selecting a material shows its panel and changes nothing, whether links name it or not: its
// title row refreshes the link count it shows, and a count that is what it was marks nothing.
TEST_F(UnknownAttributesTest, SelectingALinkedOrAPlainMaterialLeavesTheCatalogUnmodified)
{
    const QString linked = environment.write_file(
        "Cat/Lie.xml",
        "<?xml version='1.0' encoding='UTF-8'?>\n"
        "<TarveloCatalog Region=\"FR\" version=\"1.0\"><Node name=\"Murs\">"
        "<Group name=\"Mur\"><GroupDef><Attribute id=\"83\" value=\"Mur\"/></GroupDef></Group>"
        "</Node><Node name=\"Sols\"><Group name=\"Dalle\"><GroupDef><Attribute id=\"83\" "
        "value=\"Dalle\"/></GroupDef><Link name=\"Mur\"/></Group>"
        "<Group name=\"Chape\"><GroupDef><Attribute id=\"83\" value=\"Chape\"/></GroupDef>"
        "</Group></Node></TarveloCatalog>\n");
    main = std::make_unique<Mainwindow>(false, true, linked);
    ASSERT_EQ(main->catalog->files().catalog_path, linked);
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    Hierarchy *view = main->ui->hierarchy;
    // A row that opens slides into place, and the view takes no click while it slides.
    view->setAnimated(false);
    for (const QString name : {"Mur", "Chape", "Mur"}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(catalog_saved(*main->catalog));
        QStandardItem *item = nullptr;
        for (QStandardItem *found : main->catalog->catalog_model()->elements_named(name)) {
            if (!CatalogItem::is_kind(found, ItemKind::link))
                item = found;
        }
        ASSERT_TRUE(item);
        // The link count is shown from the opening on, a LinkDef or not.
        EXPECT_EQ(static_cast<Material *>(item)->linked_look(), name == "Mur");
        const QModelIndex index = view->get_qm_filter_by_qs(item);
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            view->expand(parent);
        QApplication::processEvents();
        view->scrollTo(index);
        QApplication::processEvents();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(index).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel_shows(name); }, 10000));
        QApplication::processEvents();
        EXPECT_FALSE(main->catalog->modified());
    }
    EXPECT_TRUE(main->catalog->files().catalog_save_ask());
    EXPECT_EQ(count_of(answers.messages, save_question), 0);
}
