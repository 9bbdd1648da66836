/*
 * Drives the rule editor window as a user would, against a small rule file on disk. The fixture
 * prepares host data, paths and file before it creates the widget, and answers the message dialogs
 * in the user's place. Tests then open the window, change a field, call the handler that commits
 * it, and look at the model, the change flag and the file. The table is seen through a filter, so
 * a displayed row and a model row are different numbers.
 */
#include "hostfiles/hostfilesforms.h"
#include "hostfiles/voblocation.h"
#include "hostfiles/vobwidget.h"

#include "hostfilestesthelpers.h"
#include "support/testenvironment.h"

#include "foundation/itemroles.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

// Five rules, each with a part in the tests: the fourth has a formula the checker rejects, and the
// fifth uses trade 9, which the table lacks. Four of the trade labels start with "00"; the default
// does not.
const QByteArray rule_file = "//COMPANY=VELDRAMONT\r\n"
                             "#5#12#0#1#@209@=5 ; murs\r\n"
                             "#-1#-1#-1#-1#1\r\n"
                             "#2#3#1#2#2//dalles\r\n"
                             "#2#3#1#2#ABS(1)//faux\r\n"
                             "#9#3#1#2#1//inconnu\r\n";

// Owns all that the widget works on. The widget is declared after the environment, the data and
// the paths, so it is destroyed before them; datas keeps only a plain pointer to paths. The
// strings and the answer are destroyed earlier still, which is why the destructor has to remove
// the responder that uses them.
class VobWidgetTest : public ::testing::Test
{
protected:
    VobWidgetTest()
    {
        environment.make_host_documents();
        environment.load_main_datas();
        datas = std::make_unique<TarveloDatas>(true);
        auto trades = std::make_shared<QStandardItemModel>();
        trades->appendRow({new QStandardItem("5"), new QStandardItem("Maçonnerie")});
        trades->appendRow({new QStandardItem("2"), new QStandardItem("Terrassement")});
        add_attribute(datas->attributes_dict, "209", trades);
        paths = std::make_unique<TarveloPaths>("2026", "2026", QString());
        paths->etc_path = environment.make_folder("Etc") + "/";
        paths->std_path = environment.make_folder("Std") + "/";
        paths->tarvelo_version_int = 2026;
        paths->tarvelo_country = "deu";
        paths->tarvelo_language = "deu";
        paths->loaded = true;
        datas->tarvelo_paths = paths.get();
        path = environment.write_file("Etc/vob_deu.deu", rule_file);
        widget = std::make_unique<VobWidget>(datas.get());
        // Records each dialog and returns answer as it stands at that moment, so a test sets it
        // before the action that asks.
        MessageDialog::set_responder([this](MessageDialog &dialog) {
            messages.append(dialog.message_text());
            details.append(dialog.details_text());
            return answer;
        });
    }
    ~VobWidgetTest() override
    {
        // Closing with pending edits asks a question, so the flag is cleared before the window
        // goes away.
        widget->change_made = false;
        widget->hide();
        MessageDialog::set_responder(nullptr);
    }

    QByteArray file_bytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Rows here are those of the filter, as displayed; use vob_model directly for a position in
    // the full list.
    QString shown(int row, int column) const
    {
        return widget->vob_get_data(row, column, widget->vob_filter);
    }
    void select(int row) { widget->vob_table_select(widget->vob_filter->index(row, 0)); }

    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    std::unique_ptr<TarveloPaths> paths;
    std::unique_ptr<VobWidget> widget;
    QString path;
    QStringList messages;
    QStringList details;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

TEST_F(VobWidgetTest, OpeningLoadsTheRulesSelectsTheFirstAndKeepsTheOriginal)
{
    widget->vob_show();
    ASSERT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->vob_model->rowCount(), 5);
    EXPECT_EQ(widget->row_current, 0);
    EXPECT_EQ(widget->ui->trade_combo->currentText(), shown(0, 0));
    EXPECT_TRUE(widget->ui->trade_combo->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(VobLocation::original_path(path)));
    EXPECT_FALSE(widget->change_made);
    EXPECT_TRUE(widget->windowTitle().contains("vob_deu.deu"));
    EXPECT_TRUE(widget->windowTitle().contains(
        QString::fromUtf8(" -- Éditer fichier de règles de calcul -- ")))
        << widget->windowTitle().toStdString();
    // Row 3 of the model is the ABS(1) rule, since the model holds the rules in file order.
    const QModelIndex faulty = widget->vob_model->index(3, VobWidget::col_vob_formula);
    EXPECT_EQ(faulty.data(formule_ok_role).toString(), "no");
}

TEST_F(VobWidgetTest, TheFormulaFieldTakesTheWidthOfTheFields)
{
    widget->vob_show();
    select(0);
    // Lets the pending layout work run, as the widths read below are not final before it.
    QApplication::processEvents();
    const Ui::VOB &ui = *widget->ui;
    // The formula field and its buttons fill the column of the fields, as the combo boxes do.
    EXPECT_GE(ui.value_attrib->width() + ui.formula_editor_bt->width() + 20,
              ui.trade_combo->width());
    // A formula of a usual length stands on one line.
    const QString formula = QStringLiteral("_IF_(@209@=5)@229@*@222@");
    EXPECT_GT(ui.value_attrib->viewport()->width(),
              ui.value_attrib->fontMetrics().horizontalAdvance(formula));
}

// A "#" typed into a formula: the bottom save button refuses the file with the rule named, and
// the window stays open with the edit.
TEST_F(VobWidgetTest, SavingARuleTheFileCannotReadBackIsRefusedAndTheWindowStays)
{
    widget->vob_show();
    select(0);
    // Setting the text alone is not the commit; vob_formula_finished takes the edit over. It
    // accepts the "#", and only the save refuses it.
    widget->ui->value_attrib->setPlainText("@209@=5 #@220@");
    ASSERT_TRUE(widget->vob_formula_finished());
    const QByteArray before = file_bytes();
    widget->ui->save_bt->click();
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->change_made);
    EXPECT_EQ(file_bytes(), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), "Le fichier n'a pas été enregistré.");
    EXPECT_TRUE(details.first().contains("« # » dans « Formule »"))
        << details.first().toStdString();
}

TEST_F(VobWidgetTest, EditSaveAndRestore)
{
    widget->vob_show();
    select(0);
    widget->ui->comment_line->setText("nouveau");
    ASSERT_TRUE(widget->vob_comment_changed());
    EXPECT_TRUE(widget->change_made);
    ASSERT_TRUE(widget->vob_save_file_clicked());
    EXPECT_FALSE(widget->change_made);
    EXPECT_TRUE(file_bytes().contains("//nouveau\r\n"));
    EXPECT_TRUE(QFileInfo::exists(environment.root() + "/Etc/Backup/vob_deu.deu"));

    // Loads the copy made when the file was opened back into the table. The flag is set because
    // the table now differs from the file saved just before.
    ASSERT_TRUE(widget->vob_restore_original());
    EXPECT_TRUE(widget->change_made);
    EXPECT_TRUE(file_bytes().contains("//nouveau\r\n")); // on disk only at the next save
    bool found = false;
    for (int row = 0; row < widget->vob_model->rowCount(); ++row)
        found = found ||
                widget->vob_get_data(row, VobWidget::col_vob_comment, widget->vob_model) == "murs";
    EXPECT_TRUE(found);
}

TEST_F(VobWidgetTest, AFailedSaveIsToldAndKeepsTheFileAndTheFlag)
{
    widget->vob_show();
    select(0);
    // These letters have no place in Windows-1252. The field takes them, so the failure shows up
    // only when saving.
    widget->ui->comment_line->setText(QString::fromUtf8("стена"));
    ASSERT_TRUE(widget->vob_comment_changed());
    EXPECT_FALSE(widget->vob_save_file_clicked());
    EXPECT_EQ(file_bytes(), rule_file);
    EXPECT_TRUE(widget->change_made);
    ASSERT_EQ(messages.size(), 1);
    // Closing asks; Ok tries to save again, fails, and the window stays open.
    answer = QMessageBox::Ok;
    EXPECT_FALSE(widget->close());
    EXPECT_TRUE(widget->isVisible());
    answer = QMessageBox::No;
    EXPECT_TRUE(widget->close());
}

TEST_F(VobWidgetTest, SearchesAndFormulaErrorMode)
{
    widget->vob_show();
    widget->ui->search_filter_combo->setCurrentIndex(0);
    // The search text is a regular expression: "^00" matches 005, 002 twice and 009, but not the
    // default. The lone "(" below is an invalid pattern and gives no rows instead of all of them.
    widget->ui->search->setText("^00");
    EXPECT_EQ(widget->vob_filter->rowCount(), 4);
    EXPECT_FALSE(widget->ui->add_bt->isEnabled());
    EXPECT_FALSE(widget->ui->search_formula->isEnabled());
    widget->ui->search->setText("(");
    EXPECT_EQ(widget->vob_filter->rowCount(), 0);
    widget->vob_search_clear();
    EXPECT_EQ(widget->vob_filter->rowCount(), 5);

    // setChecked does not emit clicked, so the handler has to be called by hand after the state is
    // set.
    widget->ui->search_formula->setChecked(true);
    widget->vob_search_formula_clicked();
    ASSERT_EQ(widget->vob_filter->rowCount(), 1);
    EXPECT_FALSE(widget->ui->search->isEnabled());
    EXPECT_FALSE(widget->ui->add_bt->isEnabled());
    // Correcting the only faulty formula ends the mode.
    widget->ui->value_attrib->setPlainText("1");
    // No commit call was needed: the text change alone had the formula checked again, and with no
    // faulty rule left the full list returns.
    EXPECT_FALSE(widget->ui->search_formula->isChecked());
    EXPECT_EQ(widget->vob_filter->rowCount(), 5);
    ASSERT_GE(widget->row_current, 0);
    EXPECT_EQ(shown(widget->row_current, VobWidget::col_vob_formula), "1");

    widget->ui->search_formula->setChecked(true);
    widget->vob_search_formula_clicked();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), "Aucune formule avec erreur trouvée !");
    EXPECT_FALSE(widget->ui->search_formula->isChecked());
}

TEST_F(VobWidgetTest, AddCopyPasteDelete)
{
    widget->vob_show();
    widget->vob_add();
    EXPECT_EQ(widget->vob_model->rowCount(), 6);
    EXPECT_TRUE(widget->change_made);
    select(0);
    ASSERT_TRUE(widget->vob_copy());
    EXPECT_TRUE(widget->ui->paste_bt->isEnabled());
    EXPECT_TRUE(widget->ui->paste_bt->toolTip().startsWith("Métier = "));
    widget->vob_paste();
    EXPECT_EQ(widget->vob_model->rowCount(), 7);

    // Seven rows make the last index 6; once it is deleted, the selection moves up to 5.
    const int last = widget->vob_filter->rowCount() - 1;
    select(last);
    ASSERT_TRUE(widget->vob_delete());
    EXPECT_EQ(widget->row_current, last - 1);

    answer = QMessageBox::Cancel;
    EXPECT_FALSE(widget->vob_delete_all_clicked());
    answer = QMessageBox::Ok;
    ASSERT_TRUE(widget->vob_delete_all_clicked());
    EXPECT_EQ(widget->vob_model->rowCount(), 0);
    EXPECT_EQ(widget->vob_model->headerData(0, Qt::Horizontal).toString(), "Métier");
    EXPECT_FALSE(widget->ui->trade_combo->isEnabled());
    EXPECT_FALSE(widget->ui->delete_all_bt->isEnabled());
}

TEST_F(VobWidgetTest, ComboTextFallsBackToAnEntryThatHoldsIt)
{
    widget->vob_show();
    select(0);
    widget->ui->trade_combo->setEditText("terrass");
    widget->vob_trade_changed();
    // The current row is asked for again, because a new trade can move the rule to another place
    // in the sorted table.
    EXPECT_EQ(shown(widget->row_current, 0), "002 = Terrassement");
    widget->ui->trade_combo->setEditText("");
    widget->vob_trade_changed();
    EXPECT_EQ(shown(widget->row_current, 0), "  -1 = Défaut");

    // A code its table lacks is kept when the focus only passes through.
    widget->ui->search->setText("inconnu");
    widget->ui->search_filter_combo->setCurrentIndex(VobWidget::col_vob_comment);
    ASSERT_EQ(widget->vob_filter->rowCount(), 1);
    select(0);
    EXPECT_EQ(widget->ui->trade_combo->currentText(), "009 = ?");
    widget->vob_trade_changed();
    EXPECT_EQ(shown(0, 0), "009 = ?");
}

TEST_F(VobWidgetTest, SettingsAreCheckedAndWrittenOnClose)
{
    nlohmann::ordered_json stored = settings_read(vob_setting_file);
    stored["splitter"] = 90;
    stored["order"] = 2;
    stored["filter"] = 4;
    stored["save"] = "/nowhere/at/all";
    ASSERT_TRUE(settings_save(vob_setting_file, stored));
    // Settings are read in the constructor, so a second widget is needed to see the stored values.
    // The splitter is limited from 90 to 80, 2 is no Qt sort order and becomes ascending, the
    // missing folder is emptied, and the valid filter 4 is kept.
    VobWidget other(datas.get());
    EXPECT_EQ(other.splitter_ratio, 80);
    EXPECT_TRUE(other.vob_save_folder_str.isEmpty());
    EXPECT_EQ(other.ui->search_filter_combo->currentIndex(), 4);
    EXPECT_EQ(other.ui->vob_table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    widget->vob_show();
    widget->ui->search_filter_combo->setCurrentIndex(2);
    widget->vob_add();
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(widget->close());
    // The settings are written even though Cancel kept the window open; the added rule is there to
    // make closing ask.
    EXPECT_EQ(settings_read(vob_setting_file)["filter"].get<int>(), 2);
}

} // namespace
