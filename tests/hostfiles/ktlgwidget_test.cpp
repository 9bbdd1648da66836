/*
 * Drives the quick panel and the full editor by calling their button handlers directly, then
 * compares the model, the file on disk and the messages shown. Each test opens the file through
 * the quick panel first, since the later steps work on the model and path loaded there. Dialogs
 * are answered by the fixture, which also keeps their texts.
 */
#include "hostfiles/hostfilesforms.h"
#include "hostfiles/ktlgwidget.h"
#include "hostfiles/makroattribute.h"

#include "hostfilestesthelpers.h"
#include "support/testenvironment.h"

#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"

#include <QFile>
#include <QFileInfo>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// Kinds 1 and 5 have two entries each, so a default can be told from its neighbour. Kinds 4 and 6
// are in the model but not in the filtered view.
const QByteArray host_file =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<CatalogData Region=\"DE\"><MakroDef>\n"
    "<MakroTyp id=\"1\"><MaterialTyp id=\"1\" catalog_id=\"1006\" catalog_name=\"katlg1\"/>"
    "<MaterialTyp id=\"5\" catalog_id=\"1006\" catalog_name=\"katlg1\"/></MakroTyp>\n"
    "<MakroTyp id=\"5\"><MaterialTyp id=\"1\" catalog_id=\"1006\" catalog_name=\"katlg5\"/>"
    "<MaterialTyp id=\"5\" catalog_id=\"1006\" catalog_name=\"katlg5\"/></MakroTyp>\n"
    "<MakroTyp id=\"4\"><MaterialTyp id=\"1\" catalog_id=\"116\" catalog_name=\"x\"/></MakroTyp>\n"
    "<MakroTyp id=\"6\"><MaterialTyp id=\"1\" catalog_id=\"116\" catalog_name=\"y\"/></MakroTyp>\n"
    "</MakroDef></CatalogData>\n";

class KtlgWidgetTest : public ::testing::Test
{
protected:
    KtlgWidgetTest()
    {
        environment.make_host_documents();
        environment.load_main_datas();
        // Built after the environment is filled, because the constructor already searches the
        // host.
        datas = std::make_unique<TarveloDatas>(true);
        // 508 and 507 belong to the entries 1 and 5, the only ones the file uses.
        for (const char *number : {"508", "507"})
            add_attribute(datas->attributes_dict, number);
        path = environment.write_file("Usr/Local/ktlg.xml", host_file);
        widget = std::make_unique<KtlgWidget>(datas.get());
        // The answer is read when a dialog opens, so a test can change it between two calls.
        MessageDialog::set_responder([this](MessageDialog &dialog) {
            messages.append(dialog.message_text());
            return answer;
        });
    }
    ~KtlgWidgetTest() override
    {
        // The responder refers to this fixture and has to go first. From then on nobody answers a
        // dialog, so the save button, which marks pending changes, is turned off before the editor
        // is hidden.
        MessageDialog::set_responder(nullptr);
        widget->light_widget->hide();
        widget->ui->save_bt->setEnabled(false);
        widget->hide();
    }

    QByteArray file_text() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Walks the model, not the filter, so the names of hidden kinds are included, in file order.
    QStringList catalog_names() const
    {
        QStringList names;
        for (int row = 0; row < widget->ktlg_model->rowCount(); ++row)
            for (int child = 0; child < widget->ktlg_model->item(row)->rowCount(); ++child)
                names.append(widget->ktlg_model->item(row)->child(child, 1)->text());
        return names;
    }

    TestEnvironment environment;
    // Members are destroyed in reverse order: the widget goes before the TarveloDatas it points
    // to.
    std::unique_ptr<TarveloDatas> datas;
    std::unique_ptr<KtlgWidget> widget;
    QString path;
    QStringList messages;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

TEST_F(KtlgWidgetTest, OpeningSelectsTheDefaultsAndHidesUnnamedKinds)
{
    ASSERT_TRUE(widget->ktlg_light_show(path, "Maison"));
    EXPECT_TRUE(widget->light_widget->isVisible());
    EXPECT_FALSE(widget->isVisible());
    EXPECT_EQ(widget->ktlg_filter->rowCount(), 2); // kind 4 hidden
    EXPECT_EQ(widget->ktlg_model->rowCount(), 4);
    const QList<MakroAttribute *> selected = widget->selected_entries();
    // One default for each of the two kinds shown.
    ASSERT_EQ(selected.size(), 2);
    for (const MakroAttribute *entry : selected)
        EXPECT_TRUE(entry->is_default);
    EXPECT_TRUE(widget->ui->current_bt->isEnabled());
    EXPECT_FALSE(widget->ktlg_light_show(environment.root() + "/none.xml", "Maison"));
}

TEST_F(KtlgWidgetTest, QuickCurrentWritesOnlyTheDefaultsAfterABackup)
{
    ASSERT_TRUE(widget->ktlg_light_show(path, "Maison"));
    ASSERT_TRUE(widget->ktlg_light_current_clicked());
    // The default is entry 1 for kind 1 but entry 5 for kind 5, so "Maison" lands first and
    // fourth. The other entries keep their names.
    EXPECT_EQ(catalog_names(), QStringList({"Maison", "katlg1", "katlg5", "Maison", "x", "y"}));
    EXPECT_TRUE(file_text().contains("catalog_name=\"Maison\""));
    EXPECT_TRUE(QFileInfo::exists(environment.root() + "/Usr/Local/Backup/ktlg.xml"));
    EXPECT_EQ(messages, QStringList({"Modification effectuée"}));

    ASSERT_TRUE(widget->ktlg_light_default_clicked());
    // Both defaults return to their katlg names. The reset also reaches the hidden kind 4, where
    // "x" becomes "katlg1", while kind 6 keeps "y".
    EXPECT_EQ(catalog_names(),
              QStringList({"katlg1", "katlg1", "katlg5", "katlg5", "katlg1", "y"}));
}

TEST_F(KtlgWidgetTest, OtherDatabaseIsSavedWithoutNameAndReadBack)
{
    ASSERT_TRUE(widget->ktlg_light_show(path, "Maison"));
    widget->ktlg_light_options_clicked();
    // Selects only what the filter shows, which is why "x" and "y" are unchanged at the end.
    widget->ktlg_select_all();
    widget->ktlg_set_catalog_name("VANTREL", "115");
    EXPECT_TRUE(widget->ui->save_bt->isEnabled());
    ASSERT_TRUE(widget->ktlg_save_xml_current());
    EXPECT_FALSE(widget->ui->save_bt->isEnabled());
    EXPECT_TRUE(file_text().contains("catalog_id=\"115\" catalog_name=\"\""));
    // The file holds 115 with an empty name, so "VANTREL" can only come back through the id.
    ASSERT_TRUE(widget->ktlg_load_current_file());
    EXPECT_EQ(catalog_names(), QStringList({"VANTREL", "VANTREL", "VANTREL", "VANTREL", "x", "y"}));
}

TEST_F(KtlgWidgetTest, AFailedWriteIsToldAndKeepsTheEditorOpen)
{
    ASSERT_TRUE(widget->ktlg_light_show(path, "Maison"));
    widget->ktlg_light_options_clicked();
    widget->ktlg_curent_clicked();
    // The new target lies below a regular file, so it cannot be created, not even by root.
    widget->file_path = path + "/cannot.xml";
    answer = QMessageBox::Ok;
    EXPECT_FALSE(widget->ktlg_save_ask());
    EXPECT_FALSE(messages.isEmpty());
    // The button stays enabled after the failure, so the change is still pending and can be saved
    // again.
    EXPECT_TRUE(widget->ui->save_bt->isEnabled());
    EXPECT_FALSE(widget->ktlg_light_current_clicked());
    EXPECT_TRUE(widget->ui->save_bt->isEnabled());
    // Cancel returns false like a failed save, so the caller stays where it is. No returns true
    // without writing.
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(widget->ktlg_save_ask());
    answer = QMessageBox::No;
    EXPECT_TRUE(widget->ktlg_save_ask());
    // Reads the original path, not the redirected one, and shows that none of the attempts touched
    // the file.
    EXPECT_EQ(file_text(), host_file);
}

} // namespace
