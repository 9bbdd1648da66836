// What the tree shows as a search of kinds starts and ends, and commands done during the search
// and after it: its rows, which are open, selected and current, and the panel. Through the
// window's commands.

#include "editsession.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/searchbar.h"
#include "search/searchfilterform.h"
#include "search/searchfilterwidget.h"

#include "tree/view/hierarchy.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A folder "Murs" of three materials and a folder "Sols" of two, each material with a
// component.
QByteArray search_fixture()
{
    const auto material = [](const QByteArray &name, const QByteArray &component) {
        return "    <Group name=\"" + name + "\"><GroupDef><Attribute id=\"83\" value=\"" + name +
               "\"/></GroupDef><Position name=\"" + component +
               "\"><PositionDef><Attribute id=\"202\" value=\"u\"/></PositionDef></Position>"
               "</Group>\n";
    };
    return "<?xml version='1.0' encoding='UTF-8'?>\n"
           "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n  <Node name=\"Murs\">\n" +
           material("Mur béton", "Bloc") + material("Mur béton armé", "Treillis") +
           material("Mur bois", "Planche") + "  </Node>\n  <Node name=\"Sols\">\n" +
           material("Sol béton", "Dalle") + material("Sol carrelage", "Carreau") +
           "  </Node>\n</TarveloCatalog>\n";
}

class SearchTreeTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(session.active()); }

    Ui_MainWindow *ui() const { return session.window()->ui.get(); }
    Hierarchy *view() const { return ui()->hierarchy; }

    // The rows the tree shows, one a line, indented by depth: "+" open, "-" closed with an
    // arrow, "*" selected, ">" current.
    std::string shown() const { return rows_of(QModelIndex(), 0).toStdString(); }
    QString rows_of(const QModelIndex &parent, int depth) const
    {
        QString text;
        const QAbstractItemModel *model = view()->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            text += QString(depth * 2, QLatin1Char(' ')) + index.data().toString();
            if (view()->isExpanded(index))
                text += QStringLiteral(" +");
            else if (model->hasChildren(index))
                text += QStringLiteral(" -");
            if (view()->selectionModel()->isSelected(index))
                text += QStringLiteral(" *");
            if (view()->currentIndex() == index)
                text += QStringLiteral(" >");
            text += QLatin1Char('\n');
            if (view()->isExpanded(index))
                text += rows_of(index, depth + 1);
        }
        return text;
    }

    // Opens or closes the row by a click on its arrow.
    void toggle(const QString &name)
    {
        const QModelIndex index = view()->get_qm_filter_by_qs(session.element(name));
        ASSERT_TRUE(index.isValid()) << name.toStdString();
        session.activate();
        view()->scrollTo(index);
        QCoreApplication::processEvents();
        const QRect rect = view()->visualRect(index);
        const QPoint arrow(rect.left() - view()->indentation() / 2, rect.center().y());
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, arrow);
        EditSession::settle();
    }

    void click(const QString &name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(session.click_row(session.element(name), modifiers)) << name.toStdString();
        EditSession::settle();
    }

    // The text typed into the search line and Enter pressed, the kinds other than materials
    // left out in the search's window, and its OK clicked.
    void search_materials(const QString &text)
    {
        QLineEdit *line = ui()->search_line;
        line->setFocus();
        EditSession::type_text(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        SearchFilterWidget *filter = session.window()->search_bar->search_filter_widget;
        ASSERT_TRUE(filter->isVisible());
        Ui::SearchFilter *form = filter->form();
        for (QPushButton *kind :
             {form->search_type_folder, form->search_type_component, form->search_type_link})
            if (kind->isChecked())
                QTest::mouseClick(kind, Qt::LeftButton);
        ASSERT_TRUE(form->search_type_material->isChecked());
        QTest::mouseClick(form->ok, Qt::LeftButton);
        EditSession::settle();
        ASSERT_TRUE(ui()->search_bt->isChecked());
    }

    // The search line emptied key by key.
    void search_end()
    {
        QLineEdit *line = ui()->search_line;
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        EditSession::settle();
        ASSERT_FALSE(ui()->search_bt->isChecked());
    }

    void expect_panel() const
    {
        EXPECT_TRUE(session.panel_mismatches().isEmpty())
            << session.panel_mismatches().join('\n').toStdString();
    }

    EditSession session{search_fixture()};
};

} // namespace

// The search shows the searched kinds among the rows holding the text, open; a hit selected
// before it stays selected. The rows open before it are open again after it, with the row last
// selected during it. A delete and its undo, during the search and after it, show the tree as
// it was.
TEST_F(SearchTreeTest, OpenAndSelectedRowsSurviveASearchAndCommandsWithinAndAfterIt)
{
    toggle("Murs");
    toggle("Mur béton");
    toggle("Sols");
    click("Mur bois");
    click("Sol béton", Qt::ControlModifier);
    EXPECT_EQ(shown(), "Murs +\n"
                       "  Mur béton +\n"
                       "    Bloc\n"
                       "  Mur béton armé -\n"
                       "  Mur bois - *\n"
                       "Sols +\n"
                       "  Sol béton - * >\n"
                       "  Sol carrelage -\n");

    search_materials("béton");
    EXPECT_EQ(shown(), "Murs +\n"
                       "  Mur béton +\n"
                       "  Mur béton armé +\n"
                       "Sols +\n"
                       "  Sol béton + * >\n");
    expect_panel();

    click("Mur béton armé");
    ASSERT_TRUE(session.click(ui()->del_bt));
    EditSession::settle();
    EXPECT_EQ(shown(), "Murs +\n"
                       "  Mur béton + >\n"
                       "Sols +\n"
                       "  Sol béton +\n");
    expect_panel();
    ASSERT_TRUE(session.click(ui()->undo_bt));
    EditSession::settle();
    EXPECT_EQ(shown(), "Murs +\n"
                       "  Mur béton + >\n"
                       "  Mur béton armé + *\n"
                       "Sols +\n"
                       "  Sol béton +\n");
    expect_panel();

    search_end();
    EXPECT_EQ(shown(), "Murs +\n"
                       "  Mur béton + >\n"
                       "    Bloc\n"
                       "  Mur béton armé - *\n"
                       "  Mur bois -\n"
                       "Sols +\n"
                       "  Sol béton -\n"
                       "  Sol carrelage -\n");
    expect_panel();
    EXPECT_TRUE(session.tree_view_mismatches().isEmpty())
        << session.tree_view_mismatches().join('\n').toStdString();

    click("Mur bois");
    ASSERT_TRUE(session.click(ui()->del_bt));
    EditSession::settle();
    EXPECT_EQ(shown(), "Murs +\n"
                       "  Mur béton +\n"
                       "    Bloc\n"
                       "  Mur béton armé - * >\n"
                       "Sols +\n"
                       "  Sol béton -\n"
                       "  Sol carrelage -\n");
    expect_panel();
    ASSERT_TRUE(session.click(ui()->undo_bt));
    EditSession::settle();
    EXPECT_EQ(shown(), "Murs +\n"
                       "  Mur béton +\n"
                       "    Bloc\n"
                       "  Mur béton armé - >\n"
                       "  Mur bois + *\n"
                       "    Planche\n"
                       "Sols +\n"
                       "  Sol béton -\n"
                       "  Sol carrelage -\n");
    expect_panel();
    EXPECT_TRUE(session.tree_view_mismatches().isEmpty())
        << session.tree_view_mismatches().join('\n').toStdString();
}

// The last hit of a folder deleted during a search and put back by its undo: once the search
// ends, the tree shows every row of that folder again, not only the row put back.
TEST_F(SearchTreeTest, AFolderWhoseLastHitCameBackDuringASearchShowsAllItsRowsAfterIt)
{
    toggle("Sols");
    search_materials("béton");
    click("Sol béton");
    ASSERT_TRUE(session.click(ui()->del_bt));
    EditSession::settle();
    ASSERT_TRUE(session.click(ui()->undo_bt));
    EditSession::settle();

    search_end();
    EXPECT_TRUE(session.tree_view_mismatches().isEmpty())
        << session.tree_view_mismatches().join('\n').toStdString();
    EXPECT_EQ(shown(), "Murs -\n"
                       "Sols +\n"
                       "  Sol béton - *\n"
                       "  Sol carrelage -\n");
    expect_panel();
}
