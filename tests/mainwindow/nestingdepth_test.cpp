#include "mainwindow/actionbar.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "document/catalogfilecheck.h"
#include "document/ui/catalogdatas.h"
#include "foundation/elementkinds.h"
#include "foundation/readlimits.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/messagelocation.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/catalogrows.h"
#include "tree/dragobject.h"
#include "tree/nestingdepth.h"
#include "tree/view/hierarchy.h"
#include "tree/view/hierarchydrop.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Folders F1 > F2 > ... down to the level given, the last one holding the material "Fond"
// (with its code attribute) one level further down, and beside it the empty folder "Vide".
QByteArray nested_catalog(int folder_levels)
{
    QByteArray body;
    for (int level = 1; level <= folder_levels; ++level)
        body += "<Node name=\"F" + QByteArray::number(level) + "\">";
    body += "<Group name=\"Fond\"><GroupDef><Attribute id=\"83\" value=\"Fond\"/>"
            "</GroupDef></Group>";
    for (int level = folder_levels; level >= 1; --level) {
        body += "</Node>";
        // An empty folder beside the last one, which may take folders.
        if (level == folder_levels)
            body += "<Node name=\"Vide\"/>";
    }
    return "<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog Region=\"FR\" "
           "version=\"1.0\"><Node name=\"------------------- marker -------------------\"/>" +
           body + "</TarveloCatalog>\n";
}

// The deepest tree level of an element.
int deepest_level(const QStandardItem *parent, int level = 0)
{
    int deepest = level;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *child = parent->child(row);
        if (CatalogItem::is_element(child))
            deepest = std::max(deepest, deepest_level(child, level + 1));
    }
    return deepest;
}

// A catalog as deep as a catalog may go: materials and components take two levels more in the
// file than in the tree (their definition and attributes), so the material at tree level
// catalog_depth_limit - 3 has its attributes at the last level the reader takes.
class NestingDepthTest : public ::testing::Test
{
protected:
    static constexpr int material_level = catalog_depth_limit - 3;

    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        path = environment.write_file("Cat/Profond.xml", nested_catalog(material_level - 1));
        ASSERT_EQ(catalog_file_error(path), QString());
        main = std::make_unique<Mainwindow>(false, true, path);
        ASSERT_FALSE(main->start_failed());
        ASSERT_EQ(main->catalog->files().catalog_path, path);
        ASSERT_EQ(deepest_level(model()->root()), material_level);
        answers.messages.clear();
        // A new element goes as the child of the selection; a paste takes no children.
        MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::Yes; });
        MessageExisting::set_responder([](MessageExisting &) { return QMessageBox::No; });
        MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::Yes; });
    }
    void TearDown() override
    {
        MessageLocation::set_responder(nullptr);
        MessageExisting::set_responder(nullptr);
        MessageChildren::set_responder(nullptr);
        main.reset();
    }

    CatalogModel *model() const { return main->catalog->catalog_model(); }
    QStandardItem *element(const QString &name) const
    {
        const QList<QStandardItem *> found =
            model()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    bool select(const QString &name) const
    {
        QStandardItem *item = element(name);
        return item && main->ui->hierarchy->tree_select_list({CatalogItem::from(item)->guid()});
    }
    int refusals() const { return int(answers.messages.filter(NestingDepth::refusal()).size()); }

    // The catalog saved, then read again as an open does.
    void save_and_reopen()
    {
        ASSERT_TRUE(main->catalog->files().catalog_save_action());
        EXPECT_EQ(catalog_file_error(path), QString());
        answers.messages.clear();
        ASSERT_TRUE(main->catalog->catalog_load_if_correct(path, true));
        EXPECT_EQ(main->catalog->files().catalog_path, path);
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    QString path;
    std::unique_ptr<Mainwindow> main;
};

} // namespace

TEST_F(NestingDepthTest, EditsThatWouldNestTooDeepAreRefusedAndTheCatalogStillOpens)
{
    const QString last_folder = "F" + QString::number(material_level - 1);
    const struct
    {
        const char *title;
        std::function<void()> edit;
    } refused[] = {
        {"a component below the deepest material",
         [&] {
             ASSERT_TRUE(select("Fond"));
             main->catalog->elements().elements_add({{"Trop", ""}}, component_code);
         }},
        {"a material below a new deepest folder",
         [&] {
             ASSERT_TRUE(select("Vide"));
             main->catalog->elements().elements_add({{"Dernier", ""}}, folder_code);
             ASSERT_TRUE(select("Dernier"));
             main->catalog->elements().elements_add({{"Trop", ""}}, material_code);
         }},
        {"a folder pasted into its own descendant",
         [&] {
             ASSERT_TRUE(select("F" + QString::number(material_level - 3)));
             main->action_bar->hierarchy_copy();
             ASSERT_TRUE(select(last_folder));
             main->action_bar->hierarchie_coller();
         }},
        {"a folder dropped onto its own descendant",
         [&] {
             const QStandardItem *dragged = element("F" + QString::number(material_level - 2));
             ASSERT_TRUE(dragged);
             const DragObject payload({catalog_row_at(dragged->parent(), dragged->row())},
                                      folder_code);
             main->ui->hierarchy->drop().drop_add_hierarchy(payload, element(last_folder), 0);
         }},
        {"the deepest material moved into a new folder",
         [&] {
             ASSERT_TRUE(select("Fond"));
             main->catalog->elements().material_to_new_folder();
         }},
    };
    for (const auto &test : refused) {
        SCOPED_TRACE(test.title);
        answers.messages.clear();
        test.edit();
        EXPECT_EQ(refusals(), 1) << answers.messages.join('\n').toStdString();
        EXPECT_EQ(deepest_level(model()->root()), material_level);
        EXPECT_EQ(element("Trop"), nullptr);
    }
    // The new folder at the material's level was no refusal: it went in.
    ASSERT_NE(element("Dernier"), nullptr);
    EXPECT_EQ(NestingDepth::level_of(element("Dernier")), material_level);
    save_and_reopen();
    EXPECT_EQ(deepest_level(model()->root()), material_level);
    EXPECT_NE(element("Dernier"), nullptr);
    EXPECT_NE(element("Fond"), nullptr);
}
