// What a copy or a cut keeps for its paste: the elements as they were at the copy or the cut,
// whatever the user did to them before pasting. A cut element still in the tree moves as it is
// now; a second paste, or a paste after the cut element was deleted, gives the rows as they
// were cut. Through the window's commands, on the editing sequences' catalog.

#include "editsequence.h"
#include "editsession.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "foundation/itemroles.h"
#include "tree/catalogitem.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString wall = QStringLiteral("Cloison alvéolaire 50");
const QString target = QStringLiteral("Enduits");

class ClipboardCopyTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(session.active()); }

    Ui_MainWindow *ui() const { return session.window()->ui.get(); }

    void click_row(const QString &name)
    {
        QStandardItem *element = session.element(name);
        ASSERT_TRUE(element) << name.toStdString();
        ASSERT_TRUE(session.click_row(element)) << name.toStdString();
        EditSession::settle();
    }

    void click(QPushButton *button)
    {
        ASSERT_TRUE(session.click(button));
        EditSession::settle();
    }

    // The rows below the element, one line a row (depth, kind, its three cells), or "gone".
    static std::string branch(const QStandardItem *element)
    {
        if (element == nullptr)
            return "gone";
        QStringList lines;
        const std::function<void(const QStandardItem *, int)> walk =
            [&](const QStandardItem *parent, int depth) {
                for (int row = 0; row < parent->rowCount(); ++row) {
                    QStringList line{QString::number(depth),
                                     parent->child(row)->data(type_role).toString()};
                    for (int column = 0; column < col_cat_count; ++column)
                        line.append(parent->child(row, column)->text());
                    lines.append(line.join(QLatin1Char('|')));
                    walk(parent->child(row), depth + 1);
                }
            };
        walk(element, 0);
        return lines.join(QLatin1Char('\n')).toStdString();
    }

    // The elements under the target folder, in their order.
    QList<QStandardItem *> pasted() const
    {
        QList<QStandardItem *> elements;
        const QStandardItem *folder = session.element(target);
        for (int row = 0; folder != nullptr && row < folder->rowCount(); ++row) {
            if (CatalogItem::is_element(folder->child(row)))
                elements.append(folder->child(row));
        }
        return elements;
    }

    void paste_on_target()
    {
        click_row(target);
        click(ui()->paste_bt);
    }

    enum class Change
    {
        description,
        component_deleted,
        deleted
    };
    void change(Change change)
    {
        switch (change) {
        case Change::description:
            click_row(wall);
            session.type_into(session.panel_field("207"), "Cloison refaite");
            // Leaving the field keeps what was typed.
            click_row(target);
            break;
        case Change::component_deleted:
            click_row(QStringLiteral("Panneau 50"));
            click(ui()->del_bt);
            break;
        case Change::deleted:
            click_row(wall);
            click(ui()->del_bt);
            break;
        }
    }

    void window_agrees()
    {
        EXPECT_EQ(session.tree_view_mismatches().join('\n').toStdString(), "");
        EXPECT_EQ(session.panel_mismatches().join('\n').toStdString(), "");
    }

    EditSession session{edit_fixture()};
};

} // namespace

TEST_F(ClipboardCopyTest, APasteGivesTheElementsAsTheyWereCopiedOrCut)
{
    const struct
    {
        const char *what;
        bool cut;
        // What the user does to the copied or cut material before the paste.
        Change change;
        // A cut material still in the tree moves, changed: the copy comes with a second paste.
        bool moves;
    } cases[] = {
        {"a copy, its description typed anew", false, Change::description, false},
        {"a copy, one of its components deleted", false, Change::component_deleted, false},
        {"a cut, its description typed anew", true, Change::description, true},
        {"a cut, one of its components deleted", true, Change::component_deleted, true},
        {"a cut, the material deleted", true, Change::deleted, false},
    };
    for (const auto &run : cases) {
        SCOPED_TRACE(run.what);
        session.open(edit_fixture());
        ASSERT_TRUE(pasted().isEmpty());
        const std::string copied = branch(session.element(wall));
        click_row(wall);
        click(run.cut ? ui()->cut_bt : ui()->copy_bt);
        change(run.change);
        const std::string changed = branch(session.element(wall));
        ASSERT_NE(changed, copied);

        paste_on_target();
        ASSERT_EQ(pasted().size(), 1);
        QString moved;
        if (run.moves) {
            EXPECT_EQ(pasted().first()->text(), wall);
            EXPECT_EQ(branch(pasted().first()), changed);
            moved = CatalogItem::from(pasted().first())->guid();
            window_agrees();
            // The cut is over: the second paste gives the copy taken at the cut, beside the
            // moved material.
            paste_on_target();
            ASSERT_EQ(pasted().size(), 2);
        }
        for (const QStandardItem *element : pasted()) {
            if (CatalogItem::from(element)->guid() == moved)
                EXPECT_EQ(branch(element), changed);
            else
                EXPECT_EQ(branch(element), copied);
        }
        window_agrees();
    }
}
