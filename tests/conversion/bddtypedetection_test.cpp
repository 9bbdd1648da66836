/*
 * Checks how a dropped or opened path is classified into a kind of database with a title, or
 * refused with a French error text. search_bdd_type() does the work on a fresh BddTypeDetection,
 * and the tests read its bdd_type, bdd_title, file_path and error_message. Local files are written
 * on the spot by small maker functions, web addresses are served by local servers, and a few
 * inputs come from the fixtures folder. The last tests also compare detection with the catalog
 * check and the XML reader, which must agree on the same file.
 */
#include "fixturefiles.h"
#include "localtlsserver.h"

#include "conversion/bddtypedetection.h"
#include "conversion/readermessages.h"
#include "document/catalogfilecheck.h"

#include "foundation/catalogcheck.h"
#include "foundation/databasekinds.h"
#include "foundation/maindatas.h"
#include "foundation/readlimits.h"
#include "foundation/settingsstore.h"
#include "foundation/xmltools.h"
#include "support/languageguard.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextCodec>

#include <functional>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The usual refusal, and the default message of a KindCase.
const QString not_recognised =
    QStringLiteral("Erreur -- Cette base de données n'a pas été reconnue.");

class BddTypeDetectionTest : public ::testing::Test
{
protected:
    // Runs before any detection because detection reaches past its own input: archives are
    // unpacked below app_export_path, and some index files store a setting.
    BddTypeDetectionTest()
    {
        environment.make_host_documents();
        environment.load_main_datas();
        settings_verifications();
        data = environment.make_folder(QStringLiteral("data"));
    }

    // With no content given the file is empty, which is enough for kinds known by name or ending.
    QString file(const QString &name, const QByteArray &content = QByteArray())
    {
        return environment.write_file(QStringLiteral("data/") + name, content);
    }
    // Only composes the path; nothing is created.
    QString path(const QString &name) const { return data + QLatin1Char('/') + name; }

    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    // Detection runs while the user drags a file: it must never tell the user anything itself.
    RecordedMessages messages;
    QString data;
};

// One row of the big table: a file to make and what detection must say about it. Rows that leave
// out the message expect the general refusal.
struct KindCase
{
    QString name;
    // Writes the file at the path it is given and returns false on failure, so that a broken setup
    // stops the test instead of looking like a refusal.
    std::function<bool(const QString &path)> make;
    QString kind; // empty: refused with `message`
    QString title;
    // "%path" in it stands for the file's full path, which is not known until the test runs.
    QString message = not_recognised;
};

// A short write counts as a failure.
bool write_text(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Like the makers below, returns a function to be called later in the loop. It captures its
// arguments by value, because the temporaries in the table are gone by then.
std::function<bool(const QString &)> text(const QByteArray &content)
{
    return [content](const QString &path) { return write_text(path, content); };
}

// The fields can be replaced to make a table that lacks a column, as notext.dbf does.
std::function<bool(const QString &)> zorv(const QVector<DbfRecordFixture> &records,
                                          QVector<DbfFieldSpec> fields = zorv_fields())
{
    return [records, fields](const QString &path) { return write_dbf(path, fields, records); };
}

std::function<bool(const QString &)> workbook(const QStringList &sheets,
                                              const QVector<XlsxCellSpec> &cells)
{
    return [sheets, cells](const QString &path) { return write_xlsx(path, sheets, cells); };
}

// Builds a spreadsheet in XML whose first row is a plain heading. Detection turns on the second
// row: its style, its first cell and, as the title, its second cell. The rows of the table change
// one of the three at a time.
const QByteArray pendrix_xml(const char *style, const char *first, const char *second)
{
    return QByteArray("<?xml version=\"1.0\"?>\n"
                      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
                      "<Worksheet ss:Name=\"Export\"><Table>"
                      "<Row><Cell><Data ss:Type=\"String\">Kopf</Data></Cell></Row>"
                      "<Row ss:StyleID=\"") +
           style + "\"><Cell><Data ss:Type=\"String\">" + first +
           "</Data></Cell><Cell><Data ss:Type=\"String\">" + second +
           "</Data></Cell></Row></Table></Worksheet></Workbook>";
}

// Writes the records as a table beside the target, reads the bytes back and packs them as VW1.DBF.
std::function<bool(const QString &)> ara_of(const QVector<DbfRecordFixture> &records)
{
    return [records](const QString &path) {
        const QString table = path + QStringLiteral("_table.dbf");
        QFile content(table);
        // Evaluated in this order so that the table is opened only after it was written. If either
        // step fails, the archive is not made.
        const bool ok =
            write_dbf(table, zorv_fields(), records) && content.open(QIODevice::ReadOnly);
        const QByteArray bytes = content.readAll();
        // Closes and deletes the helper table, so just the archive stays in the data folder.
        content.remove();
        return ok && write_zip(path, {{QStringLiteral("VW1.DBF"), bytes}});
    };
}

// Many rows are near twins differing in one trait. A record L turns zorv into zorv_c, but a
// deleted L (deleted.dbf) does not count. The root gimi gives its own kind with a Dossier child
// and the external kind with a Folder child. "Teilleistungsnummer" in the first cell gives the
// Pendrix workbook, and the further heading "INCIDENZA CATEGORIE" makes it a Team System one.
// notroot.dbf fails because its first record is not X. When adding a kind, add the twin that must
// still be refused.
TEST_F(BddTypeDetectionTest, EveryKindOfTheTableIsRecognisedWithItsTitle)
{
    const QByteArray root_x = "X";
    // Titles come from the content where it has one and from the file name otherwise, with the
    // first letter of each word raised and the rest lowered: "PRIX.mxdb" gives "Prix". A letter
    // after a digit counts as a word start, hence "2Nd List". For tables the title is the first
    // record's text, with a slash turned into a blank ("a/b" gives "A B") and the byte E9 read as
    // é. Endings mostly ignore case, but WAFANFX in capitals is refused.
    const KindCase cases[] = {
        {QStringLiteral("velkor.KAT"), text("KAT"), bdd_type_velkor,
         QStringLiteral("Bible externe - Velkor")},
        {QStringLiteral("mur beton.xlsx"),
         workbook({QStringLiteral("Feuil1")}, {{0, 0, QStringLiteral("x")}}), bdd_type_excel,
         QStringLiteral("Mur Beton")},
        {QStringLiteral("lv.xlsx"),
         workbook({QStringLiteral("Leistungen"), QStringLiteral("Zwei")},
                  {{0, 0, QStringLiteral("Teilleistungsnummer")}}),
         bdd_type_pendrix_xlsx, QStringLiteral("Leistungen")},
        {QStringLiteral("prezzi.xlsx"),
         workbook({QStringLiteral("Prezzario")},
                  {{0, 0, QStringLiteral("Teilleistungsnummer")},
                   {0, 6, QStringLiteral("INCIDENZA CATEGORIE\n(%)")}}),
         bdd_type_team_system_xlsx, QStringLiteral("Prezzario")},
        {QStringLiteral("broken.xlsx"), text("not a workbook"), QString(), QString(),
         "Erreur -- " + reader_no_workbook(QStringLiteral("%path"))},
        {QStringLiteral("2nd list.csv"), text("a;b"), bdd_type_excel, QStringLiteral("2Nd List")},
        {QStringLiteral("PRIX.mxdb"), text(""), bdd_type_mxdb, QStringLiteral("Prix")},
        {QStringLiteral("lista.XPWE"), text(""), bdd_type_xpwe, QStringLiteral("Lista")},
        {QStringLiteral("listino.xml"), text("<Documento xmlns=\"six.xsd\"><Voce/></Documento>"),
         bdd_type_team_system_xml, QStringLiteral("Listino")},
        {QStringLiteral("noms.xml"), text("<Documento><Voce/></Documento>"), QString(), QString()},
        {QStringLiteral("export.xml"),
         text(pendrix_xml("PENDRIX_STYLE_H1", "Raumelement", "Rohbau Nord")), bdd_type_pendrix,
         QStringLiteral("Rohbau Nord")},
        {QStringLiteral("style.xml"), text(pendrix_xml("OTHER", "Raumelement", "Rohbau")),
         QString(), QString()},
        {QStringLiteral("first.xml"), text(pendrix_xml("PENDRIX_STYLE_H1", "Raum", "Rohbau")),
         QString(), QString()},
        {QStringLiteral("notitle.xml"), text(pendrix_xml("PENDRIX_STYLE_H1", "Raumelement", "")),
         QString(), QString()},
        {QStringLiteral("mon catalogue.xml"), text("<TarveloCatalog><Node/></TarveloCatalog>"),
         bdd_type_xml, QStringLiteral("Mon Catalogue")},
        {QStringLiteral("empty catalog.xml"), text("<TarveloCatalog><Folder/></TarveloCatalog>"),
         QString(), QString()},
        {QStringLiteral("s.xml"), text("<Synermi><Folder/></Synermi>"), bdd_type_synermi,
         QStringLiteral("Synermi")},
        {QStringLiteral("p.xml"), text("<Pricelist><Folder/></Pricelist>"), bdd_type_extern,
         QStringLiteral("Pricelist")},
        {QStringLiteral("g.xml"), text("<gimi><Dossier/></gimi>"), bdd_type_gimi,
         QStringLiteral("Gimi")},
        {QStringLiteral("gf.xml"), text("<gimi><Folder/></gimi>"), bdd_type_extern,
         QStringLiteral("Gimi")},
        {QStringLiteral("d.xml"), text("<Capmi><Dossier/></Capmi>"), bdd_type_capmi,
         QStringLiteral("Capmi")},
        {QStringLiteral("other.xml"), text("<Other><Item/></Other>"), QString(), QString()},
        {QStringLiteral("bad.xml"), text("<Other><Folder></Other>"), QString(), QString()},
        {QStringLiteral("zorv.dbf"),
         zorv({zorv_record("X", "", "mur b\xE9ton"), zorv_record("E", "", "a")}), bdd_type_zorv,
         QStringLiteral("Mur Béton")},
        {QStringLiteral("zorvt.DBF"),
         zorv({zorv_record("X", "", "a/b"), zorv_record("P", "", "p"), zorv_record("T", "", "t")}),
         bdd_type_zorv, QStringLiteral("A B")},
        {QStringLiteral("comp.dbf"),
         zorv({zorv_record("X", "", "composants"), zorv_record("L", "", "l"),
               zorv_record("E", "", "e")}),
         bdd_type_zorv_c, QStringLiteral("Composants")},
        {QStringLiteral("deleted.dbf"),
         zorv({zorv_record("X", "", "base"), zorv_record("L", "", "l", true),
               zorv_record("E", "", "e")}),
         bdd_type_zorv, QStringLiteral("Base")},
        {QStringLiteral("pravia.dbf"),
         zorv({zorv_record("X", "Projekt", "projet"), zorv_record("E", "", "e")}),
         bdd_type_pravia_e, QStringLiteral("Projet")},
        {QStringLiteral("ajsoft.dbf"), zorv({zorv_record("X", "Pos.", "positions")}),
         bdd_type_pravia_a, QStringLiteral("Positions")},
        {QStringLiteral("notroot.dbf"),
         zorv({zorv_record("E", "Projekt", "x"), zorv_record("X", "", "x")}), QString(), QString()},
        {QStringLiteral("nofolder.dbf"),
         zorv({zorv_record("X", "", "x"), zorv_record("P", "", "p")}), QString(), QString()},
        {QStringLiteral("norecord.dbf"), zorv({}), QString(), QString()},
        {QStringLiteral("notext.dbf"),
         zorv({{{"X"}}, {{"E"}}}, {{"VWTYP", 'C', 1}, {"VWCID", 'C', 4}}), QString(), QString()},
        {QStringLiteral("garbage.dbf"), text("garbage"), QString(), QString()},
        {QStringLiteral("archive.ara"),
         ara_of({zorv_record("X", "", "archive zorv"), zorv_record("T", "", "t")}), bdd_type_zorv,
         QStringLiteral("Archive Zorv")},
        {QStringLiteral("broken.ara"), text("no zip"), QString(), QString()},
        {QStringLiteral("ARTICLES.NDX"), text(""), bdd_type_gimi,
         QStringLiteral("Bible externe - Euriciel - Gimi")},
        {QStringLiteral("cm.fic"), text(""), bdd_type_gimi,
         QStringLiteral("Bible externe - Euriciel - Gimi")},
        {QStringLiteral("other.FIC"), text(""), QString(), QString()},
        {QStringLiteral("mes murs.wafanfx"), text(""), bdd_type_fav, QStringLiteral("Mes Murs")},
        {QStringLiteral("poteaux.stfanfx"), text(""), bdd_type_fav, QStringLiteral("Poteaux")},
        {QStringLiteral("capitals.WAFANFX"), text(""), QString(), QString()},
        {QStringLiteral("letter.doc"), text(""), QString(), QString()},
        {QStringLiteral("base.TXT"), text(""), QString(), QString(),
         QStringLiteral("Erreur -- Ce format de fichier n'est pas pris en charge.\n Si ce fichier "
                        "est un fichier csv, il est nécessaire de changer l'extension.")},
    };
    for (const KindCase &test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        const QString file_path = path(test.name);
        // Made just before its own detection, at the path used for the message as well.
        ASSERT_TRUE(test.make(file_path));
        // A new object for each file, so no kind, title or error carries over from the row before.
        BddTypeDetection detection;
        const bool found = detection.search_bdd_type(file_path);
        // An empty kind in the table means that refusal is expected.
        EXPECT_EQ(found, !test.kind.isEmpty());
        if (found) {
            EXPECT_EQ(detection.bdd_type, test.kind);
            EXPECT_EQ(detection.bdd_title, test.title);
            EXPECT_TRUE(detection.error_message.isEmpty());
        } else {
            // Works on a copy, because replace() changes the text in place and the case is const.
            EXPECT_EQ(
                detection.error_message.toStdString(),
                QString(test.message).replace(QStringLiteral("%path"), file_path).toStdString());
        }
    }
    // Checked after the loop, so it covers the refusals as well as the finds.
    EXPECT_TRUE(messages.isEmpty());
}

// A file whose fault is known is refused for it, as its open tells it: a catalog written in
// UTF-32 (Notepad's "UTF-32" and Python's encoder write the mark), a workbook whose package
// holds one sheet twice.
TEST_F(BddTypeDetectionTest, AFileRefusedForAKnownFaultSaysWhichOne)
{
    const QString catalog =
        QStringLiteral("<TarveloCatalog><Node name=\"Murs\"/></TarveloCatalog>");
    // U+FEFF is put in front, so the file begins with FF FE 00 00. Its first two bytes are also
    // the UTF-16 little-endian mark, which makes the two encodings easy to confuse.
    const QString utf32 =
        file(QStringLiteral("catalogue 32.xml"),
             QTextCodec::codecForName("UTF-32LE")->fromUnicode(QChar(0xFEFF) + catalog));
    BddTypeDetection detection;
    EXPECT_FALSE(detection.search_bdd_type(utf32));
    EXPECT_EQ(detection.error_message.toStdString(),
              "Erreur -- Le fichier est encodé en UTF-32, que l'éditeur ne lit pas : "
              "enregistrez-le en UTF-8 ou en UTF-16.");

    const QString twice = path(QStringLiteral("prix.xlsx"));
    // Copied into the data folder under a usual name; the expected message contains that path.
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(QUILLORY_FIXTURES "/foundation/workbooks/duplicate-sheet-entry.xlsx"),
        twice));
    BddTypeDetection workbook;
    EXPECT_FALSE(workbook.search_bdd_type(twice));
    // The reason matches the one for a workbook that cannot be opened, not the general refusal.
    EXPECT_EQ(workbook.error_message, "Erreur -- " + reader_no_workbook(twice));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BddTypeDetectionTest, RefusalsBeforeAnyFileIsRead)
{
    // An empty path, an ending that is not supported and a folder. The second shows that the
    // ending is judged without regard to case and before anything is fetched; the third ends with
    // a slash and so has no file name.
    const struct
    {
        QString path;
        QString message;
    } cases[] = {
        {QString(), QStringLiteral("Erreur -- Aucun chemin défini.")},
        {QStringLiteral("https://www.synermi.example/base.Txt"),
         QStringLiteral("Erreur -- Ce format de fichier n'est pas pris en charge.\n Si ce fichier "
                        "est un fichier csv, il est nécessaire de changer l'extension.")},
        {data + QLatin1Char('/'), QStringLiteral("Erreur -- Une erreur est survenue.")},
    };
    for (const auto &test : cases) {
        BddTypeDetection detection;
        EXPECT_FALSE(detection.search_bdd_type(test.path));
        EXPECT_EQ(detection.error_message, test.message) << test.path.toStdString();
        // A refusal must not leave a kind behind.
        EXPECT_TRUE(detection.bdd_type.isEmpty());
    }
}

// A file that is there but cannot be read is not called unknown: the reason is given. Only a
// file without read permission makes such a file, and root reads every file.
TEST_F(BddTypeDetectionTest, AFileThatCannotBeReadSaysWhy)
{
    // The permission bits set below do not stop root, so the detection would succeed in reading
    // the file.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const QString locked = file(QStringLiteral("Verrou.KAT"), "h\r\nh\r\nh\r\n");
    // Write permission alone: the file is still found, but opening it for reading fails.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const QString expected = QStringLiteral("Erreur -- Le fichier ne peut pas être lu : ");
    BddTypeDetection detection;
    EXPECT_FALSE(detection.search_bdd_type(locked));
    EXPECT_TRUE(detection.error_message.startsWith(expected))
        << detection.error_message.toStdString();
    // The wording after the prefix comes from the system, so only its presence is checked.
    EXPECT_GT(detection.error_message.size(), expected.size()) << "the reason follows";
    EXPECT_TRUE(detection.bdd_type.isEmpty());
}

// Accepts connections and closes them at once: a web source that never answers with a workbook.
class ClosingServer
{
public:
    // No port is given, so the system picks a free one and parallel runs do not collide.
    ClosingServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it returns null.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                socket->disconnectFromHost();
        });
    }
    // The address says https although the server speaks no TLS: a client loses the connection
    // before any answer. The path is filled in last, so percent signs in it are not taken for
    // place markers.
    QString address(const QString &path) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    QTcpServer m_server;
};

TEST_F(BddTypeDetectionTest, WebAddressesAreKnownByTheirWords)
{
    // Lives for the whole loop, as the last address needs its port to stay open.
    ClosingServer server;
    // The first address contains both capmi, in the host, and synermi, in the path, and must give
    // Synermi: the order of the search matters. Capitals are accepted. An address without a known
    // word, or a workbook that cannot be fetched, falls back to the external kind with its general
    // title.
    const struct
    {
        QString address;
        QString kind;
        QString title;
    } cases[] = {
        {QStringLiteral("https://capmi.example/synermi/base.xml"), bdd_type_synermi,
         QStringLiteral("Synermi")},
        {QStringLiteral("https://example.org/CAPMI/base.xml"), bdd_type_capmi,
         QStringLiteral("Capmi")},
        {QStringLiteral("https://example.org/progemi.xml"), bdd_type_progemi,
         QStringLiteral("Progemi")},
        {QStringLiteral("https://example.org/library.xml"), bdd_type_extern,
         QStringLiteral("Bible externe")},
        {server.address(QStringLiteral("/prix.xlsx")), bdd_type_extern,
         QStringLiteral("Bible externe")},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.address.toStdString());
        BddTypeDetection detection;
        EXPECT_TRUE(detection.search_bdd_type(test.address));
        EXPECT_EQ(detection.bdd_type, test.kind);
        EXPECT_EQ(detection.bdd_title, test.title);
        // The address is kept as given, since there is no local file to point to.
        EXPECT_EQ(detection.file_path, test.address);
    }
}

TEST_F(BddTypeDetectionTest, WorkbooksAtWebAddressesAreClassified)
{
    // Without TLS the https addresses below could not be fetched.
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS library";
    // Makes a workbook with one sheet, Tarifs, and one text in its first cell, and returns its
    // bytes. That text is what separates the two served files.
    const auto workbook_bytes = [this](const QString &name, const QString &a1) {
        const QString workbook_path = path(name);
        write_xlsx(workbook_path, {QStringLiteral("Tarifs")}, {{0, 0, a1}});
        QFile file(workbook_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The keys are the paths as requested, percent signs included.
    LocalTlsServer server(
        {{"/lv/Export.xlsx",
          workbook_bytes(QStringLiteral("a.xlsx"), QStringLiteral("Teilleistungsnummer"))},
         {"/prix/Mur%20beton.XLSX",
          workbook_bytes(QStringLiteral("b.xlsx"), QStringLiteral("Code"))}});
    ASSERT_TRUE(server.ready());
    // Kept in a named variable so that the certificate stays trusted until the test ends; a
    // temporary would be gone after this line.
    const TrustedCertificate trusted(server.certificate());
    // The Pendrix workbook is titled by its sheet, the plain one by the name in the address. That
    // name is not decoded: in "Mur%20beton" the b follows a digit and is raised, giving
    // "Mur%20Beton". The missing file is still accepted, as an external source.
    const struct
    {
        QString path;
        QString kind;
        QString title;
    } cases[] = {
        {QStringLiteral("/lv/Export.xlsx"), bdd_type_pendrix_xlsx, QStringLiteral("Tarifs")},
        {QStringLiteral("/prix/Mur%20beton.XLSX"), bdd_type_excel, QStringLiteral("Mur%20Beton")},
        {QStringLiteral("/missing.xlsx"), bdd_type_extern, QStringLiteral("Bible externe")},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.path.toStdString());
        const QString address = server.address(QStringLiteral("https"), test.path);
        BddTypeDetection detection;
        EXPECT_TRUE(detection.search_bdd_type(address));
        EXPECT_EQ(detection.bdd_type, test.kind);
        EXPECT_EQ(detection.bdd_title, test.title);
    }
}

TEST_F(BddTypeDetectionTest, AnArchiveIsReadThroughItsUnpackedTable)
{
    const QString ara = path(QStringLiteral("Toitures.ara"));
    // The first call builds the maker, the second runs it on the path.
    ASSERT_TRUE(ara_of({zorv_record("X", "", "toitures"), zorv_record("L", "", "l")})(ara));
    BddTypeDetection detection;
    ASSERT_TRUE(detection.search_bdd_type(ara));
    EXPECT_EQ(detection.bdd_type, bdd_type_zorv_c);
    // Afterwards file_path names the unpacked table instead of the archive, so later reading
    // starts from the table.
    EXPECT_EQ(detection.file_path, app_export_path + QStringLiteral("Toitures/VW1.DBF"));
    EXPECT_TRUE(QFile::exists(detection.file_path));
}

TEST_F(BddTypeDetectionTest, AnArchiveRefusedForWhatItUnpacksSaysWhy)
{
    QFile corpus(QStringLiteral(QUILLORY_FIXTURES
                                "/../fuzz/corpus/detection/failed-ara-entries-sharing-bytes.ara"));
    ASSERT_TRUE(corpus.open(QIODevice::ReadOnly));
    // The first byte of the corpus file is not part of the archive and is cut off.
    const QString ara = file(QStringLiteral("Partage.ara"), corpus.readAll().mid(1));
    BddTypeDetection detection;
    EXPECT_FALSE(detection.search_bdd_type(ara));
    // The reason given by the unpacking is passed on behind the usual prefix, in place of the
    // general refusal.
    EXPECT_EQ(detection.error_message, QStringLiteral("Erreur -- ") + archive_overlap_refusal());
    // The archive's folder must not even be created.
    EXPECT_FALSE(QFileInfo::exists(app_export_path + QStringLiteral("Partage")));
}

TEST_F(BddTypeDetectionTest, GimiIndexFilesRememberTheirFolder)
{
    // Empty and recognised by its name; what counts is the folder it lies in.
    const QString index = file(QStringLiteral("gimi/PARA.MMO"));
    BddTypeDetection detection;
    ASSERT_TRUE(detection.search_bdd_type(index));
    // The folder is stored with its final separator and with backslashes: a path ending in
    // /data/gimi/ is kept as one ending in \data\gimi\.
    QString expected = data + QStringLiteral("/gimi/");
    expected.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const auto stored =
        settings_get(QStringLiteral("library_setting"), QStringLiteral("path_gimi"));
    // Must hold before the value is dereferenced below.
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(QString::fromStdString(stored->get<std::string>()), expected);
}

} // namespace

// openpyxl's workbook whose first sheet is a chart sheet and whose active sheet, the second,
// starts as a Pendrix workbook; the third sheet does not.
TEST_F(BddTypeDetectionTest, TheActiveSheetIsLookedAtWhenAChartSheetComesFirst)
{
    BddTypeDetection detection;
    ASSERT_TRUE(detection.search_bdd_type(
        QStringLiteral(QUILLORY_FIXTURES "/conversion/chart-sheet-first-pendrix.xlsx")));
    // Taking the first sheet would find a chart without cells, and taking the third would give
    // another kind, so this result proves that the active one was read.
    EXPECT_EQ(detection.bdd_type, bdd_type_pendrix_xlsx);
    // The title is a sheet name, as for the other Pendrix workbooks.
    EXPECT_EQ(detection.bdd_title, QString::fromUtf8("Données"));
}

// A byte order mark wins over the declaration when a catalog is opened or dropped: the library
// reads such a catalog alike, with its accents as the mark's encoding gives them.
TEST_F(BddTypeDetectionTest, ACatalogWhoseMarkContradictsItsDeclarationIsRecognised)
{
    // The same catalog with a chosen encoding name in its declaration. The é in the node's name is
    // the letter that a wrong decoding would spoil.
    const auto catalog = [](const char *declared) {
        return QStringLiteral("<?xml version='1.0' encoding='%1'?>\n"
                              "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                              "  <Node name=\"Béton\"/>\n</TarveloCatalog>\n")
            .arg(QLatin1String(declared));
    };
    // Puts the little-endian mark before the text's own 16-bit units, two bytes for each: three
    // units give 2 + 6 = 8 bytes. The units are in the machine's byte order, which has to be
    // little-endian to match the mark.
    const auto utf16 = [](const QString &text) {
        return QByteArray("\xFF\xFE", 2) +
               QByteArray(reinterpret_cast<const char *>(text.utf16()), int(text.size()) * 2);
    };
    // In each case obeying the declaration would fail or garble the text: US-ASCII, for one, has
    // no é.
    const struct
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"utf-8-declaring-utf-16.xml", "\xEF\xBB\xBF" + catalog("UTF-16").toUtf8()},
        {"utf-8-declaring-us-ascii.xml", "\xEF\xBB\xBF" + catalog("US-ASCII").toUtf8()},
        {"utf-16-declaring-windows-1252.xml", utf16(catalog("windows-1252"))},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const QString path = file(QString::fromLatin1(test.name), test.content);
        // The check made on opening a catalog and the detection made on dropping one must accept
        // the same files.
        EXPECT_EQ(catalog_file_verdict(path).kind, catalog_kind_xml_o);
        BddTypeDetection detection;
        EXPECT_TRUE(detection.search_bdd_type(path)) << detection.error_message.toStdString();
        EXPECT_EQ(detection.bdd_type, bdd_type_xml);
        const XmlDocument document = xml_get_root(path, true, false);
        ASSERT_TRUE(document);
        // Skips the white space between the tags, which the parser may keep as text nodes.
        const xmlNodePtr folder = xmlFirstElementChild(document.root());
        ASSERT_NE(folder, nullptr);
        // Returns a copy that the caller must free.
        xmlChar *name = xmlGetProp(folder, BAD_CAST "name");
        // libxml2 hands out UTF-8 whatever the file's encoding was. EXPECT rather than ASSERT lets
        // the test go on to the release below when the names differ.
        EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char *>(name)), "Béton");
        xmlFree(name);
    }
}
