// What the tree shows after commands on many rows and after their undo and redo: which rows are
// selected, open and current, where the view is scrolled, how wide the value column is, and
// when the view measures its rows. Through the window's buttons, clicks and keys.

#include "editsession.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "foundation/itemroles.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

namespace {

// A folder "Autre" of four materials, then a folder "Lot" of 40 materials whose names differ in
// length; each material holds a component, which shows under it when it is open.
QByteArray sight_fixture()
{
    QByteArray catalog =
        "<?xml version='1.0' encoding='UTF-8'?>\n"
        "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n  <Node name=\"Autre\">\n";
    const auto material = [](const QByteArray &name) {
        return "    <Group name=\"" + name + "\"><GroupDef><Attribute id=\"83\" value=\"" + name +
               "\"/></GroupDef><Position name=\"Bloc de " + name +
               "\"><PositionDef><Attribute id=\"202\" "
               "value=\"u\"/></PositionDef></Position></Group>\n";
    };
    for (int i = 1; i <= 4; ++i)
        catalog += material("Autre " + QByteArray::number(i));
    catalog += "  </Node>\n  <Node name=\"Lot\">\n";
    for (int i = 1; i <= 40; ++i) {
        QByteArray name = "Lot " + QByteArray::number(i);
        if (i % 7 == 3)
            name += " cloison de distribution en carreaux de plâtre" + QByteArray(i % 5, '+');
        catalog += material(name);
    }
    return catalog + "  </Node>\n</TarveloCatalog>\n";
}

// Notes each measure of a row of the value column, which the view takes when it lays itself
// out and when it fits the column, among the model's changes of rows.
class MeasureLog : public QStyledItemDelegate
{
public:
    MeasureLog(QStringList &log, QObject *parent) : QStyledItemDelegate(parent), m_log(log) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (m_log.isEmpty() || m_log.last() != QLatin1String("measure"))
            m_log.append(QStringLiteral("measure"));
        return QStyledItemDelegate::sizeHint(option, index);
    }

private:
    QStringList &m_log;
};

// Counts the view's layouts: with rows of one height, each layout measures the first row's
// cells, and nothing else measures the description column.
class LayoutCount : public QStyledItemDelegate
{
public:
    LayoutCount(int &count, QObject *parent) : QStyledItemDelegate(parent), m_count(count) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++m_count;
        return QStyledItemDelegate::sizeHint(option, index);
    }

private:
    int &m_count;
};

// "Lot 12 cloison..." is "L12", "Autre 3" is "A3"; runs of following numbers are joined
// ("L3-L6").
QString short_names(const QList<QStandardItem *> &items)
{
    QStringList names;
    QString run_prefix;
    int run_first = -1;
    int run_last = -1;
    const auto close_run = [&] {
        if (run_first < 0)
            return;
        names.append(run_prefix + QString::number(run_first) +
                     (run_last > run_first
                          ? QStringLiteral("-") + run_prefix + QString::number(run_last)
                          : QString()));
        run_first = -1;
    };
    for (const QStandardItem *item : items) {
        const QStringList words = item->text().split(QLatin1Char(' '));
        bool numbered = false;
        const int number = words.value(1).toInt(&numbered);
        if (!numbered) {
            close_run();
            names.append(item->text());
            continue;
        }
        const QString prefix = words.first().left(1);
        if (run_first >= 0 && prefix == run_prefix && number == run_last + 1) {
            run_last = number;
            continue;
        }
        close_run();
        run_prefix = prefix;
        run_first = run_last = number;
    }
    close_run();
    return names.join(QLatin1Char(','));
}

class CommandSightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(session.active());
        ui = session.window()->ui.get();
        view = ui->hierarchy;
        // Wide enough for the value column to fit the longest name, unless asked otherwise.
        if (wide) {
            session.window()->resize(1600, 1000);
            EditSession::settle();
        }
        view->setItemDelegateForColumn(col_cat_value, new MeasureLog(log, view));
        view->setItemDelegateForColumn(col_cat_desc, new LayoutCount(layouts, view));
        const auto changed = [this] { log.append(QStringLiteral("change")); };
        CatalogModel *model = session.model();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, view, changed);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, changed);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, view, changed);
        for (int lot : {5, 12, 14, 35})
            open_row(element(lot));
    }

    QStandardItem *element(int lot) const
    {
        for (QStandardItem *found : session.elements())
            if (found->text() == QStringLiteral("Lot %1").arg(lot) ||
                found->text().startsWith(QStringLiteral("Lot %1 ").arg(lot)))
                return found;
        return nullptr;
    }

    // Opens the element's row by the key a user presses on it.
    void open_row(const QStandardItem *row)
    {
        ASSERT_TRUE(session.click_row(row));
        session.press(Qt::Key_Right);
        EditSession::settle();
    }

    // A click on the first, a shift-click on the last.
    void select_lots(int first, int last)
    {
        ASSERT_TRUE(session.click_row(element(first)));
        ASSERT_TRUE(session.click_row(element(last), Qt::ShiftModifier));
        EditSession::settle();
    }

    // A click on the first of every other material from Lot 1 on, Control+clicks on the others:
    // open materials stand between them.
    void select_every_other_lot()
    {
        ASSERT_TRUE(session.click_row(element(1)));
        for (int lot = 3; lot <= 39; lot += 2)
            ASSERT_TRUE(session.click_row(element(lot), Qt::ControlModifier));
        EditSession::settle();
    }

    // A button's click, its effects followed; the log holds what it did.
    void command(QAbstractButton *button)
    {
        log.clear();
        layouts = 0;
        ASSERT_TRUE(session.click(button));
        EditSession::settle();
    }

    // The selected rows, the current one, the open elements, the scroll position and the value
    // column's width, as text.
    QString sight() const
    {
        QList<QStandardItem *> open;
        for (QStandardItem *item : session.elements()) {
            const QModelIndex row = view->get_qm_filter_by_qs(item);
            if (row.isValid() && view->isExpanded(row))
                open.append(item);
        }
        QStandardItem *current =
            view->get_qs_by_qm(view->currentIndex().siblingAtColumn(col_cat_value));
        return QStringLiteral("selected %1; current %2; open %3; scrolled %4; width %5")
            .arg(short_names(session.selection()),
                 current != nullptr ? short_names({current}) : QString(), short_names(open))
            .arg(view->verticalScrollBar()->value())
            .arg(view->columnWidth(col_cat_value));
    }

    // Whether the view measured rows between the model's first and last change of the command.
    bool measured_in_between() const
    {
        const int first_change = int(log.indexOf(QStringLiteral("change")));
        const int last_change = int(log.lastIndexOf(QStringLiteral("change")));
        const int measure = int(log.indexOf(QStringLiteral("measure"), first_change));
        return first_change >= 0 && measure >= 0 && measure < last_change;
    }

    // Lets the value column fit the longest name.
    bool wide = true;
    EditSession session{sight_fixture()};
    Ui_MainWindow *ui = nullptr;
    Hierarchy *view = nullptr;
    QStringList log;
    int layouts = 0;
};

// The window as it opens: the longest names are wider than the value column may be.
class NarrowCommandSightTest : public CommandSightTest
{
protected:
    void SetUp() override
    {
        wide = false;
        CommandSightTest::SetUp();
    }
};

} // namespace

// The cut's paste, the copies, a delete here and there, and the undo and redo of each: the
// rows placed or put back are selected and open, with the current row, the scroll position and
// the value column's width the window showed before.
TEST_F(CommandSightTest, RowsPlacedOrPutBackAreSelectedOpenAndInSightAsBefore)
{
    QStringList seen;
    const auto note = [&](const char *step) {
        seen.append(QLatin1String(step) + QStringLiteral(": ") + sight());
        EXPECT_EQ(session.panel_mismatches(), QStringList()) << step;
    };
    select_lots(3, 30);
    command(ui->cut_bt);
    ASSERT_TRUE(session.click_row(session.element(QStringLiteral("Autre 2"))));
    command(ui->paste_bt);
    note("cut's paste");
    command(ui->undo_bt);
    note("undo");
    command(ui->redo_bt);
    note("redo");
    command(ui->undo_bt);

    select_lots(3, 30);
    command(ui->del_bt);
    note("delete");
    command(ui->undo_bt);
    note("undo");
    command(ui->redo_bt);
    note("redo");
    command(ui->undo_bt);

    ASSERT_TRUE(session.click_row(session.element(QStringLiteral("Autre 1"))));
    ASSERT_TRUE(session.click_row(session.element(QStringLiteral("Autre 3")), Qt::ShiftModifier));
    session.press(Qt::Key_C, Qt::ControlModifier);
    EditSession::settle();
    select_lots(2, 9);
    command(ui->paste_bt);
    note("copies");
    command(ui->undo_bt);
    note("undo");
    command(ui->redo_bt);
    note("redo");

    ASSERT_TRUE(session.click_row(element(4)));
    for (int lot : {11, 20, 36})
        ASSERT_TRUE(session.click_row(element(lot), Qt::ControlModifier));
    command(ui->del_bt);
    note("delete here and there");
    command(ui->undo_bt);
    note("undo");
    command(ui->redo_bt);
    note("redo");
    command(ui->undo_bt);

    select_every_other_lot();
    command(ui->cut_bt);
    ASSERT_TRUE(session.click_row(session.element(QStringLiteral("Autre 2"))));
    command(ui->paste_bt);
    note("cut's paste here and there");
    command(ui->undo_bt);
    note("undo");
    command(ui->redo_bt);
    note("redo");

    const QStringList expected = {
        QStringLiteral("cut's paste: selected L3-L30; current A2; open Autre,L3-L30,Lot,L35; "
                       "scrolled 834; width 555"),
        QStringLiteral(
            "undo: selected L3-L30; current A2; open Autre,Lot,L3-L30,L35; scrolled 0; width 555"),
        QStringLiteral("redo: selected L3-L30; current A2; open Autre,L3-L30,Lot,L35; scrolled "
                       "834; width 555"),
        QStringLiteral(
            "delete: selected L31; current L2; open Autre,Lot,L35; scrolled 0; width 555"),
        QStringLiteral("undo: selected L3-L30; current L2; open Autre,Lot,L3-L30,L35; scrolled "
                       "834; width 555"),
        QStringLiteral(
            "redo: selected L31; current L2; open Autre,Lot,L31,L35; scrolled 0; width 555"),
        QStringLiteral("copies: selected "
                       "A5,A8,A11,A14,A17,A20,A23,A26-A28,A24-A25,A21-A22,A18-A19,A15-A16,A12-A13,"
                       "A9-A10,A6-A7; current L9; open "
                       "Autre,Lot,A5,A8,A11,A14,A17,A20,A23,A26-A28,A24-A25,A21-A22,A18-A19,A15-"
                       "A16,A12-A13,A9-A10,A6-A7,L3-L31,L35; scrolled 175; width 555"),
        QStringLiteral(
            "undo: selected L3; current L9; open Autre,Lot,L3-L31,L35; scrolled 0; width 555"),
        QStringLiteral("redo: selected "
                       "A5,A8,A11,A14,A17,A20,A23,A26-A28,A24-A25,A21-A22,A18-A19,A15-A16,A12-A13,"
                       "A9-A10,A6-A7; current L9; open "
                       "Autre,Lot,A5,A8,A11,A14,A17,A20,A23,A26-A28,A24-A25,A21-A22,A18-A19,A15-"
                       "A16,A12-A13,A9-A10,A6-A7,L3-L31,L35; scrolled 175; width 555"),
        QStringLiteral(
            "delete here and there: selected L5; current L35; open "
            "Autre,Lot,A5,A8,A11,A14,A17,A20,A23,A26-A28,A24-A25,A21-A22,A18-A19,A15-A16,A12-A13,"
            "A9-A10,A6-A7,L3,L5-L10,L12-L19,L21-L31,L35; scrolled 879; width 555"),
        QStringLiteral("undo: selected L4,L11,L20,L36; current L3; open "
                       "Autre,Lot,A5,A8,A11,A14,A17,A20,A23,A26-A28,A24-A25,A21-A22,A18-A19,A15-"
                       "A16,A12-A13,A9-A10,A6-A7,L3-L31,L35-L36; scrolled 1934; width 555"),
        QStringLiteral(
            "redo: selected L5; current L3; open "
            "Autre,Lot,A5,A8,A11,A14,A17,A20,A23,A26-A28,A24-A25,A21-A22,A18-A19,A15-A16,A12-A13,"
            "A9-A10,A6-A7,L3,L5-L10,L12-L19,L21-L31,L35; scrolled 879; width 555"),
        QStringLiteral(
            "cut's paste here and there: selected "
            "L1,L3,L5,L7,L9,L11,L13,L15,L17,L19,L21,L23,L25,L27,L29,L31,L33,L35,L37,L39; current "
            "A2; open "
            "Autre,L1,L3,L5,L7,L9,L11,L13,L15,L17,L19,L21,L23,L25,L27,L29,L31,L33,L35,L37,L39,Lot,"
            "A5,A8,A11,A14,A17,A20,A23,A26-A28,A24-A25,A21-A22,A18-A19,A15-A16,A12-A13,A9-A10,A6-"
            "A7,L4,L6,L8,L10,L12,L14,L16,L18,L20,L22,L24,L26,L28,L30,L36; scrolled 505; width 555"),
        QStringLiteral("undo: selected "
                       "L1,L3,L5,L7,L9,L11,L13,L15,L17,L19,L21,L23,L25,L27,L29,L31,L33,L35,L37,L39;"
                       " current A2; open "
                       "Autre,Lot,L1,A5,A8,A11,A14,A17,A20,A23,A26-A28,A24-A25,A21-A22,A18-A19,A15-"
                       "A16,A12-A13,A9-A10,A6-A7,L3-L31,L33,L35-L37,L39; scrolled 0; width 555"),
        QStringLiteral(
            "redo: selected "
            "L1,L3,L5,L7,L9,L11,L13,L15,L17,L19,L21,L23,L25,L27,L29,L31,L33,L35,L37,L39; current "
            "A2; open "
            "Autre,L1,L3,L5,L7,L9,L11,L13,L15,L17,L19,L21,L23,L25,L27,L29,L31,L33,L35,L37,L39,Lot,"
            "A5,A8,A11,A14,A17,A20,A23,A26-A28,A24-A25,A21-A22,A18-A19,A15-A16,A12-A13,A9-A10,A6-"
            "A7,L4,L6,L8,L10,L12,L14,L16,L18,L20,L22,L24,L26,L28,L30,L36; scrolled 505; width 555"),
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (int step = 0; step < expected.size(); ++step)
        EXPECT_EQ(seen.at(step).toStdString(), expected.at(step).toStdString());
}

// Rows here and there cut and pasted elsewhere: the undo puts them back among open rows, which
// leave the folder for a moment and come back open. The view is laid out once for the command,
// once its rows are all in place, not also when the open rows come back.
TEST_F(CommandSightTest, AnUndoOrRedoPuttingRowsBackAmongOpenOnesLaysTheViewOutOnce)
{
    select_every_other_lot();
    command(ui->cut_bt);
    ASSERT_TRUE(session.click_row(session.element(QStringLiteral("Autre 2"))));
    command(ui->paste_bt);
    for (QAbstractButton *button : {ui->undo_bt, ui->redo_bt, ui->undo_bt}) {
        command(button);
        EXPECT_EQ(layouts, 1) << button->objectName().toStdString();
        EXPECT_FALSE(measured_in_between())
            << button->objectName().toStdString() << ": " << log.join(' ').toStdString();
    }
    EXPECT_EQ(session.selection().size(), 20);
}

// Where the longest name in sight is wider than the value column may be, each sizing of the
// column undoes the last: one fits it to the name, the next narrows it to its limit. An undo or
// a redo whose rows come back among open ones sizes it as often as when each return sized it at
// once, though the view is laid out once.
TEST_F(NarrowCommandSightTest, TheValueColumnIsSizedAsOftenWhenRowsComeBackAmongOpenOnes)
{
    const auto limit = [this] { return view->header()->width() - 50; };
    ASSERT_TRUE(session.click_row(element(4)));
    for (int lot : {11, 20, 36})
        ASSERT_TRUE(session.click_row(element(lot), Qt::ControlModifier));
    command(ui->del_bt);
    EXPECT_EQ(view->columnWidth(col_cat_value), limit());
    for (QAbstractButton *button : {ui->undo_bt, ui->redo_bt}) {
        command(button);
        EXPECT_GT(view->columnWidth(col_cat_value), limit()) << button->objectName().toStdString();
    }
}
