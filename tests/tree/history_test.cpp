#include "treerows.h"

#include "tree/cellregistry.h"
#include "tree/history/actionaddattribute.h"
#include "tree/history/actionaddele.h"
#include "tree/history/actionchangeicon.h"
#include "tree/history/actioncutattribute.h"
#include "tree/history/actiondelattribute.h"
#include "tree/history/actiondelele.h"
#include "tree/history/actionmodifyattribute.h"
#include "tree/history/actionmoveele.h"
#include "tree/history/actionsdata.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The element's row taken out of its parent, as an undo of an addition (or a deletion) does.
CatalogRow take_out(const CatalogModel &model, const QString &guid, QString *parent_guid, int *row)
{
    QStandardItem *element = model.get_qs_by_guid(guid);
    QStandardItem *parent = catalog_parent(element);
    if (parent == nullptr)
        return CatalogRow();
    *row = element->row();
    *parent_guid = parent == model.root() ? model.root_guid() : CatalogItem::from(parent)->guid();
    return parent->takeRow(*row);
}

bool put_back(const CatalogModel &model, const QString &parent_guid, int row,
              const HeldCells &cells)
{
    QStandardItem *parent = model.get_qs_by_guid(parent_guid);
    return parent != nullptr && insert_catalog_row(parent, row, cells.cells(), "test", "put_back");
}

// Swaps the values of a modification record with the tree's, as its replay does.
bool swap_values(const CatalogModel &model, ActionModifyAttribute &record)
{
    const auto *owner = CatalogItem::from(model.get_qs_by_guid(record.guid_parent));
    if (owner == nullptr)
        return false;
    for (AttributeModifyData &entry : record.attribute_data) {
        const CatalogRow line = owner->get_attribute_line_by_number(entry.number_current);
        if (line.isEmpty())
            return false;
        const QString value = line.at(0)->text();
        const QString index = line.at(1)->text();
        line.at(0)->setText(entry.value_new);
        line.at(1)->setText(entry.value_index_new);
        entry.value_new = value;
        entry.value_index_new = index;
    }
    return true;
}

// A model with a folder F holding the materials M1 (202 = m3) and M2.
class HistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        held_before = CellRegistry::held_count();
        model = std::make_unique<CatalogModel>();
        folder = with_children(
            with_attributes(folder_row(QStringLiteral("F")), {{"207", ""}}),
            {with_attributes(material_row(QStringLiteral("M1")), {{"207", ""}, {"202", "m3"}}),
             material_row(QStringLiteral("M2"))});
        ASSERT_TRUE(model->appendRow(folder));
    }

    void TearDown() override
    {
        undo_list.action_clear();
        redo_list.action_clear();
        model.reset();
        // Every held cell was freed exactly once: none is left registered.
        EXPECT_EQ(CellRegistry::held_count(), held_before);
    }

    // The n-th element of F (after its description row).
    CatalogItem *element(int n) const
    {
        return CatalogItem::from(
            value_of(folder)->child(value_of(folder)->get_insertion_index() + n));
    }
    int element_count() const { return value_of(folder)->get_children_type_list().size(); }

    // An undo as the document runs it: replayed, then moved to the redo list.
    template <typename Record> Record *newest_undo() const
    {
        return dynamic_cast<Record *>(undo_list.newest());
    }
    void move_to_redo(int id) { redo_list.store_action(undo_list.take_action(id)); }
    void move_to_undo(int id) { undo_list.store_action(redo_list.take_action(id)); }

    // Deletes the n-th element of F and records it.
    int delete_element(int n)
    {
        QString parent_guid;
        int at = -1;
        const QString name = element(n)->text();
        const CatalogRow cells = take_out(*model, element(n)->guid(), &parent_guid, &at);
        const int id = undo_list.action_del_ele(QStringLiteral("Supprimer ") + name, parent_guid,
                                                cells.at(0), at, cells);
        redo_list.action_clear();
        return id;
    }

    int held_before = 0;
    std::unique_ptr<CatalogModel> model;
    CatalogRow folder;
    ActionsData undo_list;
    ActionsData redo_list;
};

} // namespace

TEST_F(HistoryTest, TheFiftyFirstRecordDropsTheOldest)
{
    QList<int> ids;
    for (int count = 0; count < 51; ++count)
        ids.append(undo_list.action_move_ele(QStringLiteral("move"), element(0)->guid(), 1, 2));
    EXPECT_EQ(undo_list.size(), 50);
    EXPECT_EQ(undo_list.action_get_list(), ids.mid(1));
    EXPECT_EQ(undo_list.action_get_list().last(), ids.last());
    EXPECT_EQ(undo_list.action(ids.first()), nullptr);

    EXPECT_FALSE(undo_list.supprimer_action(ids.first()));
    EXPECT_EQ(undo_list.size(), 50);
    EXPECT_TRUE(undo_list.supprimer_action(ids.at(10)));
    EXPECT_EQ(undo_list.size(), 49);

    // Records moved in from the other list are not trimmed.
    for (int count = 0; count < 3; ++count)
        redo_list.action_move_ele(QStringLiteral("move"), element(0)->guid(), 1, 2);
    for (const int id : redo_list.action_get_list())
        move_to_undo(id);
    EXPECT_EQ(undo_list.size(), 52);
}

TEST_F(HistoryTest, RecordKindsIconsAndTooltips)
{
    undo_list.action_move_ele(QStringLiteral("up"), element(1)->guid(), 2, 5);
    EXPECT_EQ(undo_list.newest()->action_icon_path, move_up_icon);
    undo_list.action_move_ele(QStringLiteral("down"), element(1)->guid(), 5, 2);
    EXPECT_EQ(undo_list.newest()->action_icon_path, move_down_icon);
    EXPECT_EQ(undo_list.newest()->action_tooltips, QStringLiteral("down"));

    undo_list.action_cut_attribute(QStringLiteral("cut"), element(0)->guid(), element(1)->guid(),
                                   {});
    undo_list.action_del_attribute(QStringLiteral("del"), element(0)->guid(), {});
    const QList<ActionInfo *> records = undo_list.action_dict();
    EXPECT_NE(dynamic_cast<ActionCutAttribute *>(records.at(2)), nullptr);
    EXPECT_EQ(dynamic_cast<ActionCutAttribute *>(records.at(3)), nullptr);
    EXPECT_NE(dynamic_cast<ActionDelAttribute *>(records.at(3)), nullptr);

    undo_list.action_modify_attribute(QStringLiteral("name"), QStringLiteral("m2 --> m3"),
                                      element(0)->guid(), {});
    EXPECT_EQ(undo_list.newest()->action_tooltips, QStringLiteral("m2 --> m3"));
    undo_list.action_change_icon(QStringLiteral("icon"), value_of(folder)->guid(),
                                 QStringLiteral(":/Images/folder.png"));
    EXPECT_EQ(newest_undo<ActionChangeIcon>()->icon_new, QStringLiteral(":/Images/folder.png"));
}

TEST_F(HistoryTest, AModificationRecordSwapsValuesBothWays)
{
    // The value was m2 before the edit that made it m3.
    undo_list.action_modify_attribute(
        QStringLiteral("[M1] modification : 202"), QString(), element(0)->guid(),
        {AttributeModifyData(QStringLiteral("202"), QStringLiteral("m2"))});
    auto *record = newest_undo<ActionModifyAttribute>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->attribute_data.first().value_new, QStringLiteral("m2"));

    ASSERT_TRUE(swap_values(*model, *record));
    move_to_redo(record->action_id);
    EXPECT_EQ(element(0)->get_attribute_value_by_number(QStringLiteral("202")),
              QStringLiteral("m2"));
    EXPECT_EQ(record->attribute_data.first().value_new, QStringLiteral("m3"));

    ASSERT_TRUE(swap_values(*model, *record));
    move_to_undo(record->action_id);
    EXPECT_EQ(element(0)->get_attribute_value_by_number(QStringLiteral("202")),
              QStringLiteral("m3"));
    EXPECT_EQ(record->attribute_data.first().value_new, QStringLiteral("m2"));
    EXPECT_EQ(undo_list.newest(), record);
}

TEST_F(HistoryTest, AnAddedElementIsHeldByItsRecordOnlyWhileUndone)
{
    ASSERT_TRUE(value_of(folder)->appendRow(material_row(QStringLiteral("M3"))));
    const QStringList guids = guids_below(value_of(folder));
    undo_list.action_add_ele(QStringLiteral("Ajout Material : M3"), element(2));
    auto *record = newest_undo<ActionAddEle>();
    EXPECT_TRUE(record->qs_list.isEmpty());
    EXPECT_TRUE(record->guid_parent.isEmpty());
    EXPECT_EQ(record->action_icon.cacheKey(), get_icon(material_icon).cacheKey());
    EXPECT_EQ(record->row_current, 3); // after the description row and M1, M2

    // Undo: the row leaves the tree and lives in the record.
    record->qs_list = HeldCells(
        take_out(*model, record->guid_current, &record->guid_parent, &record->row_current));
    move_to_redo(record->action_id);
    EXPECT_EQ(record->qs_list.size(), 3);
    EXPECT_EQ(record->guid_parent, value_of(folder)->guid());
    EXPECT_EQ(element_count(), 2);

    // Redo: the very same cells go back, guids and all.
    ASSERT_TRUE(put_back(*model, record->guid_parent, record->row_current, record->qs_list));
    move_to_undo(record->action_id);
    EXPECT_EQ(guids_below(value_of(folder)), guids);
}

TEST_F(HistoryTest, CellsHeldByTwoRecordsOutliveTheFirst)
{
    const QString m1 = element(0)->guid();
    const int first = delete_element(0);
    // Undo of the deletion: M1 is back; the record, now in the redo list, still names its cells.
    auto *record = dynamic_cast<ActionDelEle *>(undo_list.action(first));
    ASSERT_TRUE(put_back(*model, record->guid_parent, record->row_current, record->qs_list));
    move_to_redo(first);
    EXPECT_EQ(element(0)->guid(), m1);

    // A new deletion of the same cells empties the redo list: the first record goes, the
    // cells stay with the second.
    delete_element(0);
    EXPECT_EQ(redo_list.size(), 0);
    auto *second = newest_undo<ActionDelEle>();
    ASSERT_EQ(second->qs_list.cells().size(), 3);
    EXPECT_EQ(second->qs_list.cells().at(0)->text(), QStringLiteral("M1"));
    EXPECT_EQ(CatalogItem::from(second->qs_list.cells().at(0))->guid(), m1);
}

TEST_F(HistoryTest, RecordsNamingCellsOfAModelThatIsGoneDoNotTouchThem)
{
    const int id = delete_element(1);
    auto *record = dynamic_cast<ActionDelEle *>(undo_list.action(id));
    ASSERT_TRUE(put_back(*model, record->guid_parent, record->row_current, record->qs_list));
    move_to_redo(id);
    // Another catalog opened before the lists were emptied.
    model.reset();
    EXPECT_TRUE(record->qs_list.cells().isEmpty());
    redo_list.action_clear();
}

TEST_F(HistoryTest, HeldRowsInsideOtherHeldRowsAreFreedOnceWhateverTheOrder)
{
    for (const bool attribute_record_first : {true, false}) {
        ASSERT_TRUE(value_of(folder)->appendRow(
            with_attributes(material_row(QStringLiteral("M9")), {{"207", "d"}, {"202", "m"}})));
        CatalogItem *material = element(element_count() - 1);
        // The attribute row 202 deleted, then its deletion undone: the record still names it.
        const int row = material->get_row_attribute_by_number(QStringLiteral("202"));
        AttributeData data{CatalogItem::from(material->child(row))->guid(), row,
                           HeldCells(material->takeRow(row))};
        const int attribute_id =
            undo_list.action_del_attribute(QStringLiteral("del"), material->guid(), {data});
        data = AttributeData();
        auto *attribute_record = dynamic_cast<ActionDelAttribute *>(undo_list.action(attribute_id));
        const AttributeData &entry = attribute_record->attribute_data.first();
        ASSERT_TRUE(material->insertRow(entry.row_current, entry.qs_list.cells()));
        // Then the whole material deleted: its record holds the attribute row inside it.
        delete_element(element_count() - 1);
        if (attribute_record_first) {
            undo_list.supprimer_action(attribute_id);
            undo_list.action_clear();
        } else {
            const int material_id = undo_list.newest()->action_id;
            undo_list.supprimer_action(material_id);
            EXPECT_TRUE(attribute_record->attribute_data.first().qs_list.cells().isEmpty());
            undo_list.action_clear();
        }
    }
}

// Rows taken out of the tree to go back at once are held only when a holder (a clipboard, a
// record) refers to them: that holder letting go meanwhile does not free them.
TEST(HeldRowsAwhile, OnlyRowsSomeHolderRefersToAreHeldAndOutliveItsLettingGo)
{
    CatalogModel model;
    model.appendRow(folder_row(QStringLiteral("F")));
    QStandardItem *folder = model.item(0);
    folder->appendRow(material_row(QStringLiteral("M1")));
    folder->appendRow(material_row(QStringLiteral("M2")));
    auto clipboard = std::make_unique<HeldCells>(catalog_row_at(folder, 1));
    const QList<CatalogRow> taken = take_catalog_rows(folder, 0, 2);
    ASSERT_EQ(taken.size(), 2);
    const std::vector<HeldCells> held = HeldCells::already_held(taken);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held.front().cells(), taken.at(1));
    clipboard.reset();
    ASSERT_FALSE(held.front().cells().isEmpty());
    ASSERT_TRUE(
        insert_catalog_rows(folder, 0, taken, QStringLiteral("test"), QStringLiteral("back")));
    EXPECT_EQ(folder->child(1)->text(), QStringLiteral("M2"));
}
