#include "mainwindow/mainwindow.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "document/ui/catalogdatas.h"
#include "formulas/finishing.h"
#include "formulas/formula.h"
#include "formulas/textformule.h"
#include "formulas/widgetautocompletion.h"
#include "foundation/itemroles.h"
#include "hostfiles/hostfilesforms.h"
#include "hostfiles/vobwidget.h"
#include "library/library.h"
#include "mainwindow/actionbar.h"
#include "mainwindow/mainwindowform.h"
#include "models/attributeswidget.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window on the sample host, with its default catalog open.
class FormulaWiringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        editor = main->formula_editor_widget;
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override
    {
        for (QWidget *window :
             {static_cast<QWidget *>(editor), static_cast<QWidget *>(main->attributes_widget),
              static_cast<QWidget *>(main->library_widget),
              static_cast<QWidget *>(main->vob_widget)})
            if (window && window->isVisible())
                window->hide();
        main.reset();
    }

    TextFormule *editor_field() const
    {
        return editor->findChild<TextFormule *>(QStringLiteral("valeur_attr"));
    }
    // The number of the chooser's current row, the one a single-row mode hands back.
    QString chooser_current_number() const
    {
        auto *table =
            main->attributes_widget->findChild<QTableView *>(QStringLiteral("attributes_list"));
        const QModelIndex current = table->currentIndex();
        return current.siblingAtColumn(col_attr_number).data().toString();
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    std::unique_ptr<Mainwindow> main;
    Formula *editor = nullptr;
};

} // namespace

TEST_F(FormulaWiringTest, TheChooserHandsEachModeItsOwnResult)
{
    QPlainTextEdit client;
    client.setPlainText("1+");
    client.moveCursor(QTextCursor::End);
    editor->show_formula(&client, main.get(), QStringLiteral("-1"), false);
    Finishing *finishing = editor->widget_second_oeuvre;
    ASSERT_NE(finishing, nullptr);

    // The editor's attribute button opens the chooser in its mode; the choice is inserted.
    editor->findChild<QPushButton *>(QStringLiteral("attribute_add"))->click();
    ASSERT_TRUE(main->attributes_widget->isVisible());
    const QString number = chooser_current_number();
    ASSERT_FALSE(number.isEmpty());
    const QString finishing_before = finishing->chosen_number();
    ASSERT_TRUE(main->attributes_widget->attributes_save());
    EXPECT_EQ(editor_field()->toPlainText(), "1+@" + number + "@");
    EXPECT_EQ(finishing->chosen_number(), finishing_before) << "a formula choice is not a finish";

    // The finish builder's attribute button opens the chooser in the finishing mode: its choice
    // reaches the builder and leaves the editor's text alone.
    finishing->findChild<QPushButton *>(QStringLiteral("attribute_add"))->click();
    ASSERT_TRUE(main->attributes_widget->isVisible());
    EXPECT_EQ(main->attributes_widget->current_mod, "Finishing");
    const QString finish_number = chooser_current_number();
    ASSERT_TRUE(main->attributes_widget->attributes_save());
    EXPECT_EQ(finishing->chosen_number(), finish_number);
    EXPECT_EQ(editor_field()->toPlainText(), "1+@" + number + "@");

    // Another mode's answer reaches neither.
    main->attributes_widget->attribute_show(QStringLiteral("Search"), main.get());
    ASSERT_TRUE(main->attributes_widget->attributes_save());
    EXPECT_EQ(editor_field()->toPlainText(), "1+@" + number + "@");
    EXPECT_EQ(finishing->chosen_number(), finish_number);
}

TEST_F(FormulaWiringTest, OpeningTheEditorClosesTheLibraryWindow)
{
    Library *library = main->library_widget;
    main->action_bar->hierarchie_bible_afficher();
    ASSERT_TRUE(library->isVisible());
    QPlainTextEdit client;
    editor->show_formula(&client, main.get(), QStringLiteral("-1"), false);
    EXPECT_FALSE(library->isVisible());
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(FormulaWiringTest, TheVobEditorTakesOnlyItsOwnFieldsResult)
{
    VobWidget *vob = main->vob_widget;
    QPlainTextEdit *vob_field = vob->ui->value_attrib;
    ASSERT_NE(qobject_cast<TextFormule *>(vob_field), nullptr);
    // The rule panel as it stands with a rule selected.
    auto *editor_button = vob->findChild<QPushButton *>(QStringLiteral("formula_editor_bt"));
    vob_field->setEnabled(true);
    editor_button->setEnabled(true);
    vob_field->setPlainText("1");

    // The VOB editor's button opens the shared editor on its field, modal to the VOB window.
    editor_button->click();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->value_widget.data(), vob_field);
    EXPECT_EQ(editor->number, "-1");
    EXPECT_EQ(editor->windowModality(), Qt::WindowModal);
    EXPECT_EQ(editor_field()->toPlainText(), "1");
    EXPECT_TRUE(vob->widget_formule_visible);

    // A completion popup left open on the VOB field goes with the editor.
    WidgetAutocompletion *popup = qobject_cast<TextFormule *>(vob_field)->autocompletion;
    ASSERT_NE(popup, nullptr);
    popup->show();
    editor_field()->setPlainText("2*3");
    editor->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(vob_field->toPlainText(), "2*3");
    EXPECT_FALSE(vob->widget_formule_visible) << "the close reached the VOB editor";

    // Another client's result leaves the VOB field as it is.
    QPlainTextEdit other;
    other.setPlainText("4");
    editor->show_formula(&other, main.get(), QStringLiteral("-1"), false);
    editor_field()->setPlainText("5");
    editor->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    EXPECT_EQ(vob_field->toPlainText(), "2*3");
}

TEST_F(FormulaWiringTest, ADoubleClickInTheTreeLetsTheLibraryFollow)
{
    Library *library = main->library_widget;
    main->action_bar->hierarchie_bible_afficher();
    ASSERT_TRUE(library->isVisible());
    library->current_qs = nullptr;
    const QAbstractItemModel *model = main->ui->hierarchy->model();
    ASSERT_GT(model->rowCount(), 0);
    main->action_bar->hierarchie_double_clic(model->index(0, 0));
    EXPECT_EQ(library->current_qs, main->library_current_item());
    EXPECT_NE(library->current_qs, nullptr);
    library->close();
}

TEST_F(FormulaWiringTest, ClosingTheMainWindowClosesTheLibraryAndTheEditorBeforeTheQuestion)
{
    QPlainTextEdit client;
    editor->show_formula(&client, main.get(), QStringLiteral("-1"), false);
    // The library button would close the editor: the window is opened directly.
    main->library_widget->show_library(main->library_current_item(), main.get());
    ASSERT_TRUE(main->library_widget->isVisible());
    ASSERT_TRUE(editor->isVisible());
    main->catalog->mark_modified();
    {
        DialogAnswers cancel(QMessageBox::Cancel);
        EXPECT_FALSE(main->close());
        EXPECT_EQ(cancel.messages, QStringList{"Voulez-vous sauvegarder votre travail ?"});
    }
    EXPECT_FALSE(main->library_widget->isVisible());
    EXPECT_FALSE(editor->isVisible());
}

// The completion list opens and closes by itself while a formula is typed: an Escape meant for
// the list closes the list only, and the editor stays open with the text. The next Escape is
// the editor's own, which asks about the edit.
TEST_F(FormulaWiringTest, AnEscapeMeantForTheCompletionListClosesOnlyTheList)
{
    QPlainTextEdit client;
    client.setPlainText(QStringLiteral("1+2"));
    editor->show_formula(&client, main.get(), QStringLiteral("-1"), false);
    TextFormule *field = editor_field();
    QApplication::setActiveWindow(editor);
    field->setFocus();
    field->moveCursor(QTextCursor::End);
    QTest::keyClicks(field, QStringLiteral("+ra"));
    auto *popup = qobject_cast<WidgetAutocompletion *>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    answers.messages.clear();

    QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
    EXPECT_EQ(field->toPlainText(), "1+2+ra");

    DialogAnswers cancel(QMessageBox::Cancel);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(cancel.messages, QStringList{"Voulez-vous enregistrer les modifications ?"});
    EXPECT_TRUE(editor->isVisible());
}
