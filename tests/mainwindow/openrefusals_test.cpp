#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "dialoganswers.h"
#include "support/killedwrites.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "catalogs/mainbar.h"
#include "document/ui/catalogdatas.h"
#include "foundation/readlimits.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A catalog of `materials` materials in one folder, one element per line: line 3 holds the
// folder, line 3 + n the material n (from 1).
QByteArray catalog_lines(int materials)
{
    QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n"
                       "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                       "  <Node name=\"Murs\">\n";
    for (int material = 1; material <= materials; ++material)
        bytes += "    <Group name=\"Mur " + QByteArray::number(material) +
                 "\"><GroupDef><Attribute id=\"83\" value=\"Mur " + QByteArray::number(material) +
                 "\"/></GroupDef></Group>\n";
    return bytes + "  </Node>\n</TarveloCatalog>\n";
}

// The first `lines` lines of the catalog, the last one cut in its middle.
QByteArray cut_at_line(const QByteArray &catalog, int lines)
{
    int end = 0;
    for (int line = 1; line < lines; ++line)
        end = catalog.indexOf('\n', end) + 1;
    return catalog.left(end + 20);
}

// A catalog with folders nested past the depth every catalog keeps to after its first folder,
// one per line from line 4 (the root counts as the first level).
QByteArray too_deep()
{
    QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n"
                       "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                       "  <Node name=\"Murs\"/>\n";
    for (int level = 0; level < catalog_depth_limit; ++level)
        bytes += "<Node name=\"n" + QByteArray::number(level) + "\">\n";
    for (int level = 0; level < catalog_depth_limit; ++level)
        bytes += "</Node>";
    return bytes + "\n</TarveloCatalog>\n";
}

// The catalog in UTF-32, little-endian, after its byte order mark.
QByteArray in_utf32(const QByteArray &utf8)
{
    QByteArray bytes("\xFF\xFE\0\0", 4);
    for (uint character : QString::fromUtf8(utf8).toUcs4()) {
        for (int byte = 0; byte < 4; ++byte)
            bytes += char(character >> (8 * byte));
    }
    return bytes;
}

// Gives the machine's memory figure back when a case has set one of its own.
struct MemoryFigure
{
    ~MemoryFigure() { set_available_memory(-1); }
};

class OpenRefusalsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
    }

    std::unique_ptr<Mainwindow> window(const QString &catalog_path = QString())
    {
        auto built = std::make_unique<Mainwindow>(false, true, catalog_path);
        EXPECT_FALSE(built->start_failed());
        return built;
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
};

} // namespace

// A catalog that cannot be opened is told alike whichever way the user opens it: the same
// message naming the file, and the same translated reason, with its line where it has one.
// The command line then opens the catalog it falls back on.
TEST_F(OpenRefusalsTest, EveryWayOfOpeningTellsTheSameReason)
{
    MemoryFigure memory;
    const QByteArray sound = catalog_lines(40);
    QByteArray not_well_formed = sound;
    not_well_formed.replace("</GroupDef></Group>\n    <Group name=\"Mur 21\"",
                            "</GroupDef></Groupe>\n    <Group name=\"Mur 21\"");
    const struct
    {
        const char *name;
        QByteArray content;
        QString reason;
        std::function<void(const QString &path)> arrange;
        // A file that does not even start as a catalog is refused while it is dragged, an empty
        // one excepted.
        bool dropped;
    } cases[] = {
        {"empty", "", "Le fichier semble être vide, désolé", nullptr, true},
        {"blank", " \r\n\t\n", "Le fichier semble être vide, désolé", nullptr, true},
        {"cut short", cut_at_line(sound, 30),
         "Le fichier s'arrête à la ligne 30, avant la fin du catalogue.", nullptr, true},
        {"not well-formed", not_well_formed,
         "Le fichier n'est pas un XML bien formé : balise de fin « </Groupe> » au lieu de "
         "« </Group> » à la ligne 23.",
         nullptr, true},
        {"UTF-32", in_utf32(sound),
         "Le fichier est encodé en UTF-32, que l'éditeur ne lit pas : enregistrez-le en UTF-8 "
         "ou en UTF-16.",
         nullptr, true},
        {"too deep", too_deep(),
         "Le catalogue imbrique ses éléments sur plus de 256 niveaux à la ligne 259 : il ne "
         "peut pas être lu.",
         nullptr, true},
        {"too large", sound,
         "Le fichier est trop volumineux : 1025 Mo, quand le programme en lit au plus 1024 Mo.",
         [](const QString &path) {
             // Sparse: nothing of it is written to disk.
             QFile(path).resize(xml_file_size_limit + 1);
         },
         true},
        {"too large for the memory", sound,
         "Ouvrir ce catalogue demanderait environ 128 Mo de mémoire, quand cet ordinateur en a "
         "100 Mo de disponibles : il peut ouvrir des catalogues d'au plus 6 Mo.",
         [](const QString &path) {
             QFile(path).resize(qint64(8) << 20);
             set_available_memory(qint64(100) << 20);
         },
         true},
    };

    const auto main = window();
    const QString opened = main->catalog->files().catalog_path;
    ASSERT_FALSE(opened.isEmpty());
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));

    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        set_available_memory(-1);
        const QString path = environment.write_file("Catalogues/Abîmé.xml", test.content);
        if (test.arrange)
            test.arrange(path);
        const QString told = path + " : " + test.reason;
        const auto expect_told = [&](const char *way) {
            EXPECT_EQ(answers.messages.join('\n').toStdString(),
                      "Le catalogue ne peut pas être ouvert.")
                << way;
            EXPECT_EQ(answers.details.join('\n').toStdString(), told.toStdString()) << way;
            answers.messages.clear();
            answers.details.clear();
        };
        answers.messages.clear();
        answers.details.clear();

        {
            const auto started = window(path);
            expect_told("command line");
            EXPECT_EQ(started->catalog->files().catalog_path, opened)
                << "the catalog it falls back on";
        }

        Browser::set_responder([&path](QFileDialog &dialog) {
            dialog.selectFile(path);
            return true;
        });
        QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
        Browser::set_responder(nullptr);
        expect_told("Ctrl+O");

        main->main_bar->catalog_open_file(path);
        expect_told("recent list");

        EXPECT_FALSE(main->verification_drop(path, true));
        if (test.dropped) {
            EXPECT_TRUE(main->verification_drop(path, false));
            expect_told("drop");
        } else {
            EXPECT_FALSE(main->verification_drop(path, false));
            EXPECT_TRUE(answers.messages.isEmpty());
        }

        bool restore_told = false;
        EXPECT_NE(main->catalog->files().backup_restore_action(path, "00", &restore_told), "");
        EXPECT_TRUE(restore_told);
        expect_told("restore");

        EXPECT_EQ(main->catalog->files().catalog_path, opened);
        EXPECT_TRUE(main->catalog->catalog_shown());
    }
}

// The catalog asked for at start is told in the interface language before another one opens.
TEST_F(OpenRefusalsTest, ACatalogGivenAtStartIsToldInTheInterfaceLanguage)
{
    LanguageGuard german{"DE"};
    ASSERT_TRUE(settings_save_value(app_setting_file, "language", "DE"));
    const QString path =
        environment.write_file("Catalogues/Abîmé.xml", cut_at_line(catalog_lines(40), 30));
    const auto started = window(path);
    EXPECT_EQ(answers.messages.join('\n').toStdString(), "Der Katalog kann nicht geöffnet werden.");
    EXPECT_EQ(answers.details.join('\n').toStdString(),
              (path + ": Die Datei endet in Zeile 30, vor dem Ende des Katalogs.").toStdString());
    EXPECT_NE(started->catalog->files().catalog_path, path);
    EXPECT_FALSE(started->catalog->files().catalog_path.isEmpty());
}

// A restore killed between two renames left the last catalog's content under the copy's name
// followed by ".bak", where the restore list does not show it. The next start finishes the
// exchange and opens that catalog, not another one.
TEST_F(OpenRefusalsTest, AStartFinishesARestoreCutShort)
{
    const QString path = environment.root() + "/Catalogues/Maison.xml";
    const QByteArray former = catalog_lines(2);
    const QByteArray restored = catalog_lines(1);
    const QString copy = environment.write_file("Catalogues/Backup/Maison - 02.xml", restored);
    journal_killed_write(environment.write_file("Catalogues/Backup/Maison - 02.xml.bak", former),
                         WriteJournal::FileRole::exchange);
    ASSERT_TRUE(settings_save_value(app_setting_file, "path_catalog", path));
    const auto started = window();
    EXPECT_EQ(started->catalog->files().catalog_path, path);
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
    const auto content = [](const QString &file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    };
    EXPECT_EQ(content(path), restored);
    EXPECT_EQ(content(copy), former);
    EXPECT_FALSE(QFile::exists(copy + ".bak"));
}
