// The copy the clipboard keeps of rows of the tree: made at a later paste, it holds what the
// rows held when they were copied, as a copy made at that moment would.

#include "treerows.h"

#include "tree/attribute.h"
#include "tree/cellregistry.h"
#include "tree/clipboarddatas.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/material.h"
#include "tree/rowsnapshot.h"

#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"

#include <QBrush>

#include <gtest/gtest.h>

namespace {

// What a copy of a cell holds and shows.
QString described_cell(const QStandardItem *cell)
{
    const CatalogItem *item = CatalogItem::from(cell);
    if (item == nullptr)
        return cell == nullptr ? QStringLiteral("(none)") : QStringLiteral("(other)");
    QStringList shown{QString::number(item->type()),
                      item->text(),
                      item->guid(),
                      item->data(type_role).toString(),
                      QString::number(item->tooltips()),
                      QString::number(item->has_own_flags()),
                      item->data(Qt::ToolTipRole).toString(),
                      item->data(Qt::ForegroundRole).value<QBrush>().color().name(),
                      item->data(formule_ok_role).toString(),
                      item->data(attribute_unknown_role).toString(),
                      item->data(room_index_form_role).toString()};
    if (const auto *folder = dynamic_cast<const Folder *>(item))
        shown.append(folder->icon_path_str());
    if (const auto *material = dynamic_cast<const Material *>(item))
        shown.append(QStringLiteral("links %1 %2")
                         .arg(material->used_by_links_count())
                         .arg(material->linked_look()));
    return shown.join(QLatin1Char('|'));
}

// One line a row, its branch after it, depth first.
void describe(const QList<const QStandardItem *> &row, int depth, QStringList &lines)
{
    QStringList line{QString(depth * 2, QLatin1Char(' '))};
    for (const QStandardItem *cell : row)
        line.append(described_cell(cell));
    lines.append(line.join(QLatin1Char(' ')));
    const QStandardItem *value = row.value(0);
    for (int child = 0; value != nullptr && child < value->rowCount(); ++child) {
        QList<const QStandardItem *> cells;
        for (int column = 0; column < value->columnCount(); ++column)
            cells.append(value->child(child, column));
        describe(cells, depth + 1, lines);
    }
}

QStringList described(const CatalogRow &row)
{
    QStringList lines;
    describe(QList<const QStandardItem *>(row.cbegin(), row.cend()), 0, lines);
    return lines;
}

// A folder "Lot" with its own image: attribute rows, a folder "Sous-lot" and after it a
// material a copy of "Lot" leaves out (a folder holds folders or materials). "Sous-lot" holds a
// material named by two links, its attributes marked (a failed formula, an unknown attribute,
// a room value's file form), with a component and a link; a row whose number cell is no
// catalog cell and a row with its value cell only, which a copy leaves out.
CatalogRow lot_row()
{
    CatalogRow lot =
        with_attributes(folder_row(QStringLiteral("Lot"), QStringLiteral("Gros œuvre")),
                        {{"207", "Gros œuvre"}, {"110", "3"}});
    static_cast<Folder *>(value_of(lot))->set_icon_path_str(QStringLiteral(":/Images/user.png"));
    CatalogRow wall =
        with_attributes(material_row(QStringLiteral("Mur"), QStringLiteral("Voile"), 2),
                        {{"207", "Voile"}, {"202", "m2"}, {"267", "@1@*"}, {"9999", "x"}});
    static_cast<Attribute *>(value_of(wall)->child(2))
        ->set_marks({QStringLiteral("Erreur"), false, false});
    static_cast<Attribute *>(value_of(wall)->child(3))->set_marks({QString(), true, true});
    value_of(wall)->appendRow({new Attribute(QStringLiteral("7")), new Info(QStringLiteral("-1")),
                               new QStandardItem(QStringLiteral("110"))});
    value_of(wall)->QStandardItem::setChild(value_of(wall)->rowCount(), col_cat_value,
                                            new Attribute(QStringLiteral("seul")));
    with_children(wall, {with_attributes(component_row(QStringLiteral("Coffrage"), "c"),
                                         {{"202", "m2"}, {"110", "1"}}),
                         link_row(QStringLiteral("Dalle"), QStringLiteral("d"))});
    with_children(lot, {with_children(folder_row(QStringLiteral("Sous-lot")), {wall}),
                        material_row(QStringLiteral("Isolé"))});
    return lot;
}

// Everything a copy keeps changed on the rows of "Lot", rows added and taken out.
void change_everything(const CatalogRow &lot)
{
    static_cast<Folder *>(value_of(lot))->set_icon_path_str(QString());
    value_of(lot)->child(0, col_cat_value)->setText(QStringLiteral("Second œuvre"));
    lot.at(col_cat_desc)->setText(QStringLiteral("Second œuvre"));
    QStandardItem *sub_lot = value_of(lot)->child(2);
    auto *wall = static_cast<Material *>(sub_lot->child(0));
    wall->setText(QStringLiteral("Mur 2"));
    CatalogItem::from(wall)->set_guid();
    wall->set_material_look(0);
    wall->child(2)->setData(QVariant(), formule_ok_role);
    wall->child(3)->setData(QVariant(), attribute_unknown_role);
    wall->child(3)->setData(QVariant(), room_index_form_role);
    wall->child(1, col_cat_number)->setData(QStringLiteral("Link"), type_role);
    qDeleteAll(wall->takeRow(wall->rowCount() - 1));
    CatalogItem::from(wall)->appendRow(component_row(QStringLiteral("Armatures")));
    CatalogItem::from(sub_lot)->appendRow(material_row(QStringLiteral("Mur 3")));
}

} // namespace

TEST(RowSnapshot, ItsCellsAreWhatACopyMadeWhenItWasTakenHolds)
{
    CatalogModel model;
    const CatalogRow lot = lot_row();
    ASSERT_TRUE(model.appendRow(lot));
    const CatalogRow copy = CatalogModel::clone_line(lot, false);
    ASSERT_EQ(copy.size(), col_cat_count);
    const QStringList copied = described(copy);
    // The copy leaves out what it cannot hold: the test would prove nothing without it.
    ASSERT_EQ(described(lot).size(), copied.size() + 3);
    qDeleteAll(copy);

    const RowSnapshot snapshot(lot);
    EXPECT_EQ(snapshot.first_text(), QStringLiteral("Lot"));
    EXPECT_TRUE(snapshot.is_element_row());
    change_everything(lot);
    const CatalogRow changed_copy = CatalogModel::clone_line(lot, false);
    ASSERT_NE(described(changed_copy), copied);
    qDeleteAll(changed_copy);

    const CatalogRow made = snapshot.cells();
    ASSERT_EQ(made.size(), col_cat_count);
    for (const QStandardItem *cell : made)
        EXPECT_TRUE(is_detached(cell));
    EXPECT_EQ(described(made), copied);
    qDeleteAll(made);
}

TEST(RowSnapshot, RowsACopyRefusesGiveNothing)
{
    const CatalogRow no_info = {new Material(QStringLiteral("M")), new Info(QString()),
                                new QStandardItem(QStringLiteral("83"))};
    const CatalogRow other = {new QStandardItem(QStringLiteral("M")), new Info(QString()),
                              new Info(QString())};
    for (const CatalogRow &row : {no_info, other, CatalogRow(), CatalogRow{no_info.first()}}) {
        EXPECT_TRUE(CatalogModel::clone_line(row, false).isEmpty());
        const RowSnapshot snapshot(row);
        EXPECT_TRUE(snapshot.isEmpty());
        EXPECT_FALSE(snapshot.is_element_row());
        EXPECT_TRUE(snapshot.cells().isEmpty());
    }
    qDeleteAll(no_info);
    qDeleteAll(other);
}

// A clipboard entry of a copy of a live row makes it once, at the first ask for its cells;
// its title is read without it. The values handed over share the copy, freed once.
TEST(RowSnapshot, AClipboardCopyIsMadeOnceForAllItsHolders)
{
    const int held_before = CellRegistry::held_count();
    CatalogModel model;
    const CatalogRow folder =
        with_children(folder_row(QStringLiteral("F")),
                      {with_attributes(material_row(QStringLiteral("Mur")), {{"202", "m2"}})});
    ASSERT_TRUE(model.appendRow(folder));
    const CatalogRow wall = catalog_row_at(value_of(folder), 0);
    {
        ClipboardDatas clipboard(material_code);
        clipboard.append(QStringLiteral("Mur"), ClipboardValue::copy_of(wall));
        const ClipboardDatas handed = clipboard;
        wall.first()->setText(QStringLiteral("Mur renommé"));
        EXPECT_EQ(handed.get_titles_list(true), QStringList{"MUR"});
        EXPECT_EQ(handed.get_real_title(QStringLiteral("Mur")), QStringLiteral("Mur"));
        EXPECT_TRUE(handed.datas().first().value.is_element_row());
        EXPECT_EQ(handed.datas().first().value.size(), col_cat_count);
        EXPECT_EQ(CellRegistry::held_count(), held_before);

        const CatalogRow cells = handed.datas().first().value.cells();
        ASSERT_EQ(cells.size(), col_cat_count);
        EXPECT_EQ(cells.first()->text(), QStringLiteral("Mur"));
        EXPECT_EQ(CatalogItem::from(cells.first())->guid(),
                  CatalogItem::from(wall.first())->guid());
        EXPECT_EQ(clipboard.datas().first().value.cells(), cells);
        EXPECT_EQ(clipboard.datas().first().value.first(), cells.first());
        EXPECT_EQ(CellRegistry::held_count(), held_before + col_cat_count);
        clipboard.clear();
        EXPECT_EQ(handed.datas().first().value.cells(), cells);
    }
    EXPECT_EQ(CellRegistry::held_count(), held_before);
}
