#include "documenttest.h"

#include "../tree/treerows.h"
#include "tree/catalogmodel.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

class SavingTest : public DocumentTest
{
protected:
    // The document shows a model of one folder, as after an open.
    void show_rows()
    {
        model = std::make_unique<CatalogModel>();
        model->appendRow(folder_row("Murs"));
        document->catalog_load_end(model.get());
    }
    std::unique_ptr<CatalogModel> model;
};

} // namespace

TEST_F(SavingTest, NothingToAskWithoutRowsOrChanges)
{
    document->catalog_modif_manage();
    EXPECT_TRUE(document->change_made);
    EXPECT_TRUE(document->catalog_save_ask());
    model = std::make_unique<CatalogModel>();
    document->catalog_load_end(model.get());
    document->catalog_modif_manage();
    EXPECT_TRUE(document->catalog_save_ask());
    EXPECT_TRUE(questions.isEmpty());

    show_rows();
    EXPECT_FALSE(document->change_made);
    EXPECT_TRUE(document->catalog_save_ask());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(SavingTest, SaveQuestionAnswers)
{
    show_rows();
    QSignalSpy search_end(document.get(), &CatalogDatas::formula_error_search_end_signal);

    document->catalog_modif_manage();
    answers = {QMessageBox::Cancel};
    EXPECT_FALSE(document->catalog_save_ask());
    EXPECT_TRUE(document->change_made);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message, "Voulez-vous sauvegarder votre travail?");
    EXPECT_EQ(questions.at(0).buttons, (QStringList{"Ok", "Non", "Annuler"}));
    EXPECT_EQ(search_end.size(), 0);

    answers = {QMessageBox::No};
    EXPECT_TRUE(document->catalog_save_ask());
    EXPECT_FALSE(document->change_made);
    EXPECT_EQ(search_end.size(), 1);
}

TEST_F(SavingTest, SaveCommandWithModifiers)
{
    QSignalSpy settings_only(document.get(), &CatalogDatas::app_save_datas_signal);
    QSignalSpy everything(document.get(), &CatalogDatas::app_save_all_signal);
    QWindow window;
    window.show();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool settings_only;
    } cases[] = {{Qt::Key_unknown, Qt::NoModifier, false},
                 {Qt::Key_Control, Qt::ControlModifier, true},
                 {Qt::Key_Shift, Qt::ShiftModifier, true},
                 {Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier, false},
                 {Qt::Key_Alt, Qt::AltModifier, false}};
    for (const auto &c : cases) {
        settings_only.clear();
        everything.clear();
        if (c.key != Qt::Key_unknown)
            QTest::keyPress(&window, c.key, c.modifiers);
        ASSERT_EQ(QGuiApplication::keyboardModifiers(), c.modifiers);
        document->catalog_save();
        if (c.key != Qt::Key_unknown)
            QTest::keyRelease(&window, c.key, Qt::NoModifier);
        EXPECT_EQ(settings_only.size(), c.settings_only ? 1 : 0) << int(c.modifiers);
        EXPECT_EQ(everything.size(), c.settings_only ? 0 : 1) << int(c.modifiers);
    }
}
