/*
 * Reads a catalog file into an item model, writes the model back and compares the bytes, then
 * checks that failed loads and saves leave model and file as they were. The attribute table is
 * filled before a load, because the loader drops entries whose attribute the host does not define.
 * A save depends on the model alone, so the written file has the host's fixed layout whatever the
 * source looked like.
 */
#include "hostfiles/ktlgfile.h"
#include "hostfiles/makro.h"
#include "hostfiles/makroattribute.h"

#include "hostfilestesthelpers.h"
#include "support/testenvironment.h"

#include "foundation/itemroles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The root and the nesting are not those of a host file: kinds are found by their tag at any
// depth. The entries cover an escaped name, a name replaced on reading, a missing name, an empty
// one and an undefined attribute.
const QByteArray sample_file =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Other Region=\"FR\"><Deep>\n"
    "<MakroTyp id=\"1\">\n"
    "  <MaterialTyp id=\"1\" catalog_id=\"116\" catalog_name=\"Maison &amp; co\"/>\n"
    "  <MaterialTyp id=\"5\" catalog_id=\"111\" catalog_name=\"X\"/>\n"
    "  <MaterialTyp id=\"2\" catalog_id=\"117\" catalog_name=\"Autre\"/>\n"
    "  <MaterialTyp id=\"3\" catalog_id=\"116\"/>\n"
    "  <MaterialTyp id=\"4\" catalog_id=\"1006\" catalog_name=\"\"/>\n"
    "  <MaterialTyp id=\"6\" catalog_id=\"1006\" catalog_name=\"katlg1\"/>\n"
    "</MakroTyp>\n"
    "<MakroTyp id=\"01\"><MaterialTyp id=\"1\" catalog_id=\"116\" catalog_name=\"a\"/></MakroTyp>\n"
    "<MakroTyp id=\"6\"><MaterialTyp id=\"1\" catalog_id=\"1006\" catalog_name=\"?\"/></MakroTyp>\n"
    "<MakroTyp id=\"5\"><MaterialTyp id=\"9\" catalog_id=\"116\" catalog_name=\"b\"/></MakroTyp>\n"
    "</Deep></Other>\n";

class KtlgFileTest : public ::testing::Test
{
protected:
    KtlgFileTest()
    {
        // These are the attributes of entries 1 to 5. 575, the one for entry 6, is left out so
        // that this entry has to be dropped.
        for (const char *number : {"508", "507", "570", "571", "574"})
            add_attribute(attributes, number);
        path = environment.write_file("Usr/Local/ktlg.xml", sample_file);
    }

    // Column 0 holds the attribute and column 1 the catalog. The kind row must exist, and the
    // result is null for an item of another type, so tests check the row counts before they use
    // it.
    const MakroAttribute *entry(int kind_row, int entry_row, int column = 1) const
    {
        return dynamic_cast<const MakroAttribute *>(
            model.item(kind_row, 0)->child(entry_row, column));
    }

    TestEnvironment environment;
    AttributesDict attributes;
    QStandardItemModel model;
    QString path;
};

TEST_F(KtlgFileTest, ReadsKindsAndEntriesThatPassTheTables)
{
    ASSERT_EQ(KtlgFile::ktlg_load(path, model, attributes), KtlgFile::LoadResult::ok);
    // "01" is not kind 1; kinds 6 and 5 stay even when all their entries are skipped.
    ASSERT_EQ(model.rowCount(), 3);
    const auto *kind = dynamic_cast<const Makro *>(model.item(0, 0));
    ASSERT_TRUE(kind);
    // The id stays as written in the file, while the number role of the same item holds "01".
    EXPECT_EQ(kind->id_val, "1");
    EXPECT_EQ(kind->text(), QString::fromUtf8("Élément de construction"));
    EXPECT_EQ(kind->data(user_data_number).toString(), "01");
    // Enabled alone means that a kind can be neither selected nor edited.
    EXPECT_EQ(kind->flags(), Qt::ItemIsEnabled);
    // 3 has no catalog_name for 116, 6 (attribute 575) is not defined by the host.
    ASSERT_EQ(kind->rowCount(), 4);
    EXPECT_EQ(entry(0, 0)->text(), "Maison & co");
    EXPECT_TRUE(entry(0, 0)->is_default);
    EXPECT_EQ(entry(0, 0)->data(type_role).toString(), "Default");
    EXPECT_EQ(entry(0, 0, 0)->text(), "508 -- Attribut 508");
    // Catalog 111 is stored with the name "X" in the sample, but the text shown follows from the
    // id.
    EXPECT_EQ(entry(0, 1)->text(), "TARVELO ZORV");
    EXPECT_FALSE(entry(0, 1)->is_default);
    EXPECT_FALSE(entry(0, 1)->data(type_role).isValid());
    EXPECT_EQ(entry(0, 2)->text(), "Autre");
    EXPECT_EQ(entry(0, 3)->text(), "");
    // Kind 6 has no label and shows a question mark. Kind 5 is known, but its only entry has the
    // id 9 and is skipped.
    EXPECT_EQ(model.item(1, 0)->text(), "?");
    EXPECT_EQ(model.item(2, 0)->rowCount(), 0);
}

TEST_F(KtlgFileTest, WritesTheHostFormEscapedAndRereadsTheSame)
{
    ASSERT_EQ(KtlgFile::ktlg_load(path, model, attributes), KtlgFile::LoadResult::ok);
    const QString target = environment.root() + "/favori.xml";
    ASSERT_TRUE(KtlgFile::ktlg_save(target, model, 2025, false));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Root, region and layout are the host's, not those of the source, whose region was FR.
    // Entries 3 and 6 are gone, the ampersand is escaped again, and catalogs 111 and 117 are
    // written without the name the model shows.
    const QByteArray expected =
        "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
        "<CatalogData xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" Region=\"DE\">\n"
        "  <CurrentVersion>1.1</CurrentVersion>\n"
        "  <MakroDef>\n"
        "    <MakroTyp id=\"1\">\n"
        "      <MaterialTyp id=\"1\" catalog_id=\"116\" catalog_name=\"Maison &amp; co\"/>\n"
        "      <MaterialTyp id=\"5\" catalog_id=\"111\" catalog_name=\"\"/>\n"
        "      <MaterialTyp id=\"2\" catalog_id=\"117\" catalog_name=\"\"/>\n"
        "      <MaterialTyp id=\"4\" catalog_id=\"1006\" catalog_name=\"\"/>\n"
        "    </MakroTyp>\n"
        "    <MakroTyp id=\"6\">\n"
        "      <MaterialTyp id=\"1\" catalog_id=\"1006\" catalog_name=\"?\"/>\n"
        "    </MakroTyp>\n"
        "    <MakroTyp id=\"5\"/>\n"
        "  </MakroDef>\n"
        "</CatalogData>\n";
    EXPECT_EQ(written.toStdString(), expected.toStdString());
    // No backup for a new file.
    EXPECT_FALSE(QFileInfo::exists(environment.root() + "/Backup"));

    QStandardItemModel again;
    ASSERT_EQ(KtlgFile::ktlg_load(target, again, attributes), KtlgFile::LoadResult::ok);
    // Item models have no comparison of their own, so the two are compared through the bytes they
    // would be saved as.
    EXPECT_EQ(KtlgFile::ktlg_bytes(again, 2025), KtlgFile::ktlg_bytes(model, 2025));
}

TEST_F(KtlgFileTest, CurrentVersionOnlyAfter2024)
{
    ASSERT_EQ(KtlgFile::ktlg_load(path, model, attributes), KtlgFile::LoadResult::ok);
    // The version is compared as a number, so 99 counts as older than 2024 here, although it sorts
    // above it as text. -1 behaves like an old version too.
    for (const int version : {2024, 99, -1})
        EXPECT_FALSE(KtlgFile::ktlg_bytes(model, version).contains("CurrentVersion")) << version;
    EXPECT_TRUE(KtlgFile::ktlg_bytes(model, 2027).contains("CurrentVersion"));
}

TEST_F(KtlgFileTest, MissingUnparsableOrEmptyFilesLeaveTheModel)
{
    // The first load fills three kinds, which the failing loads below must leave in place.
    ASSERT_EQ(KtlgFile::ktlg_load(path, model, attributes), KtlgFile::LoadResult::ok);
    const QString broken = environment.write_file("broken.xml", "<CatalogData><MakroDef>");
    const QString empty =
        environment.write_file("empty.xml", "<CatalogData><MakroDef/></CatalogData>");
    EXPECT_EQ(KtlgFile::ktlg_load(environment.root() + "/none.xml", model, attributes),
              KtlgFile::LoadResult::unreadable);
    EXPECT_EQ(KtlgFile::ktlg_load(broken, model, attributes), KtlgFile::LoadResult::unreadable);
    // Well-formed XML without a kind has its own result, apart from files that are missing or
    // cannot be parsed.
    EXPECT_EQ(KtlgFile::ktlg_load(empty, model, attributes), KtlgFile::LoadResult::no_makro);
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(KtlgFileTest, SaveBacksUpAndAReadOnlyFolderFailsWithoutDamage)
{
    ASSERT_EQ(KtlgFile::ktlg_load(path, model, attributes), KtlgFile::LoadResult::ok);
    // Saving over an existing file first puts a copy into a Backup folder beside it.
    ASSERT_TRUE(KtlgFile::ktlg_save(path, model, 2024, false));
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(path).absolutePath() + "/Backup/ktlg.xml"));

    // A folder that cannot be written (as root, permissions do not hold: a file in the way).
    EXPECT_FALSE(KtlgFile::ktlg_save(path + "/in_a_file.xml", model, 2024, false));
    // Root may write whatever the permission bits say, so the locked folder would prove nothing.
    if (::geteuid() == 0)
        return;
    const QString folder = environment.make_folder("locked");
    const QString locked = environment.write_file("locked/ktlg.xml", sample_file);
    // Without write permission on the folder, no file can be created or renamed in it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(KtlgFile::ktlg_save(locked, model, 2024, false));
    // Write permission is given back so that the folder's content can be removed afterwards.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), sample_file);
}

} // namespace
