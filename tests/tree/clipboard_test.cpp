/*
 * Checks the clipboard with its two sorts of values: copies, which it owns, and references, which
 * name cells still living in a catalog. Entries are stored under a title and get an id that tells
 * equal titles apart; a cut entry answers with the parent and present row of its element. The
 * tests therefore move, replace or destroy elements between storing an entry and asking for it,
 * and count held cells to see when copies are freed.
 */
#include "treerows.h"

#include "tree/cellregistry.h"
#include "tree/clipboarddatas.h"
#include "tree/dragobject.h"

#include "foundation/elementkinds.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

ClipboardValue copy_of(const CatalogRow &row)
{
    // The copy keeps its guids and belongs to the clipboard value, while the row passed in stays
    // with the test, which deletes it.
    return ClipboardValue::copies(CatalogModel::clone_line(row, false));
}

} // namespace

TEST(ClipboardDatas, EmptyKeysAreIgnoredAndIdsTellEqualTitlesApart)
{
    const CatalogRow first = material_row(QStringLiteral("M1"), QStringLiteral("Béton"));
    const CatalogRow second = material_row(QStringLiteral("M2"), QStringLiteral("Béton"));
    ClipboardDatas clipboard(material_code);
    // An empty key gives back an empty id and stores nothing.
    EXPECT_TRUE(clipboard.append(QString(), copy_of(first)).isEmpty());
    EXPECT_EQ(clipboard.len_datas(), 0);

    const QString title = QStringLiteral("M - Béton");
    const QString first_id = clipboard.append(title, copy_of(first));
    const QString second_id = clipboard.append(title, copy_of(second));
    EXPECT_NE(first_id, second_id);
    EXPECT_NE(first_id, QStringLiteral("0"));
    EXPECT_EQ(clipboard.keys(), (QStringList{title, title}));
    EXPECT_TRUE(clipboard.check_title_exist(title));
    EXPECT_FALSE(clipboard.check_title_exist(QStringLiteral("M")));

    // Without an id the first entry under the title answers; with one, exactly that entry does.
    EXPECT_EQ(clipboard.get_datas_title(title)->first()->text(), QStringLiteral("M1"));
    EXPECT_EQ(clipboard.get_datas_title(title, second_id)->first()->text(), QStringLiteral("M2"));
    EXPECT_EQ(clipboard.get_datas_title(QStringLiteral("other")), nullptr);
    // The real title is the text of the stored element, M2, and not the title of the entry. A
    // title that is not stored comes back unchanged.
    EXPECT_EQ(clipboard.get_real_title(title, second_id), QStringLiteral("M2"));
    EXPECT_EQ(clipboard.get_real_title(QStringLiteral("unknown")), QStringLiteral("unknown"));
    EXPECT_EQ(clipboard.get_values_list().size(), 2);

    // Ids are never reused, so a menu built before a clear names nothing afterwards.
    clipboard.clear();
    const QString third_id = clipboard.append(title, copy_of(first));
    EXPECT_NE(third_id, first_id);
    EXPECT_EQ(clipboard.get_datas_title(title, first_id), nullptr);
    qDeleteAll(first);
    qDeleteAll(second);
}

TEST(ClipboardDatas, TitlesListTakesOnlyThreeCellRows)
{
    CatalogModel model;
    const CatalogRow folder =
        with_children(folder_row(QStringLiteral("F")), {material_row(QStringLiteral("Mur"))});
    ASSERT_TRUE(model.appendRow(folder));
    const CatalogRow other = material_row(QStringLiteral("Dalle"));
    ClipboardDatas copies(material_code);
    copies.append(QStringLiteral("Dalle"), copy_of(other));
    // Holds two cells, the parent and the element, as cut entries do. It is no full row, so "Mur"
    // is missing from the lists and from the count.
    copies.append(QStringLiteral("Mur"),
                  ClipboardValue::references({folder.at(0), value_of(folder)->child(0)}));
    EXPECT_EQ(copies.get_titles_list(true), QStringList{"DALLE"});
    EXPECT_EQ(copies.get_titles_list(), QStringList{"Dalle"});
    EXPECT_EQ(copies.titles_count(), 1);
    qDeleteAll(other);
}

TEST(ClipboardDatas, CutEntriesFollowTheirElement)
{
    CatalogModel model;
    const CatalogRow folder =
        with_children(with_attributes(folder_row(QStringLiteral("F")), {{"207", ""}}),
                      {material_row(QStringLiteral("M1")), material_row(QStringLiteral("M2")),
                       material_row(QStringLiteral("M3"))});
    ASSERT_TRUE(model.appendRow(folder));
    CatalogItem *parent = value_of(folder);
    // Row 0 holds attribute 207, so M1 is in row 1.
    QStandardItem *cut = parent->child(1);
    ClipboardDatas clipboard(material_code);
    clipboard.append(QStringLiteral("M1"), ClipboardValue::references({parent, cut}));
    EXPECT_EQ(clipboard.get_cut_datas(QStringLiteral("M1")), qMakePair<QStandardItem *>(parent, 1));

    // Moved two rows down the way the commands move rows: taken out and put back.
    const CatalogRow taken = parent->takeRow(1);
    ASSERT_TRUE(parent->insertRow(3, taken));
    // With M1 taken out, 207, M2 and M3 fill rows 0 to 2 and it goes back in at 3. The row has to
    // be worked out when asked: the 1 from the time of the cut would now name M2.
    EXPECT_EQ(clipboard.get_cut_datas(QStringLiteral("M1")), qMakePair<QStandardItem *>(parent, 3));
    EXPECT_EQ(clipboard.get_cut_datas(QStringLiteral("M2")),
              qMakePair<QStandardItem *>(nullptr, -1));

    // A top-level element's parent is the model's root.
    clipboard.append(QStringLiteral("F"), ClipboardValue::references({model.root(), folder.at(0)}));
    EXPECT_EQ(clipboard.get_cut_datas(QStringLiteral("F")),
              qMakePair<QStandardItem *>(model.root(), 0));
}

TEST(ClipboardDatas, ReferencesDieWithTheirModel)
{
    auto model = std::make_unique<CatalogModel>();
    const CatalogRow folder =
        with_children(folder_row(QStringLiteral("F")), {material_row(QStringLiteral("M"))});
    ASSERT_TRUE(model->appendRow(folder));
    ClipboardDatas clipboard(material_code);
    clipboard.append(QStringLiteral("M"),
                     ClipboardValue::references({folder.at(0), value_of(folder)->child(0)}));
    const DragObject drag({folder}, folder_code);
    EXPECT_EQ(drag.row_list().first().size(), 3);

    // Destroying the model deletes its cells while the clipboard and the drag still refer to them.
    // Both must then answer with nothing instead of a dangling pointer, and the real title falls
    // back to the title of the entry.
    model.reset(); // a catalog opened in its place
    EXPECT_EQ(clipboard.get_cut_datas(QStringLiteral("M")),
              qMakePair<QStandardItem *>(nullptr, -1));
    EXPECT_EQ(clipboard.get_real_title(QStringLiteral("M")), QStringLiteral("M"));
    // The list still has its one entry, but the row in it is now empty.
    EXPECT_TRUE(drag.row_list().first().isEmpty());
    EXPECT_EQ(drag.ele_type(), folder_code);
}

TEST(ClipboardDatas, ReferencesFindARowReplacedByACopyWithTheSameGuids)
{
    CatalogModel model;
    const CatalogRow folder =
        with_children(folder_row(QStringLiteral("F")), {material_row(QStringLiteral("M"))});
    ASSERT_TRUE(model.appendRow(folder));
    QStandardItem *original = value_of(folder)->child(0);
    const ClipboardValue reference = ClipboardValue::references({original});
    // Copied with the same guids while the original is still in place, so that the copy can take
    // over its role.
    const CatalogRow copy = CatalogModel::clone_line(catalog_row_at(value_of(folder), 0), false);
    CatalogRow removed = value_of(folder)->takeRow(0);
    ASSERT_TRUE(value_of(folder)->appendRow(copy));
    // The original still exists here but is no longer in the model, so the reference must already
    // lead to the copy; deleting the original changes nothing.
    EXPECT_EQ(reference.first(), copy.at(0));
    qDeleteAll(removed);
    EXPECT_EQ(reference.first(), copy.at(0));
}

TEST(ClipboardDatas, CopiesAreOwnedByTheClipboardAndFreedOnce)
{
    // Other cells may be held already, so the checks below compare with this number and not with
    // 0.
    const int held_before = CellRegistry::held_count();
    const CatalogRow source = with_attributes(material_row(QStringLiteral("M")), {{"202", "m"}});
    {
        ClipboardDatas clipboard(material_code);
        clipboard.append(QStringLiteral("M"), copy_of(source));
        // Handing the clipboard over (as the library window's signal does) shares the copies.
        const ClipboardDatas handed = clipboard;
        // Only gives up this clipboard's share; the copies live on because the handed one still
        // holds them.
        clipboard.clear();
        EXPECT_EQ(handed.get_datas_title(QStringLiteral("M"))->cells().size(), 3);
        // The three cells of the copied row. Neither the source nor the cells of the attribute
        // under the copy add to the count.
        EXPECT_EQ(CellRegistry::held_count(), held_before + 3);
    }
    // The last clipboard went away with the block and freed the copies; the source was never part
    // of them and is deleted separately.
    EXPECT_EQ(CellRegistry::held_count(), held_before);
    qDeleteAll(source);
}
