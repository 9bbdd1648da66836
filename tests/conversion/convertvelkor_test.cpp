/*
 * Writes a small library of chapter and works files, reads it from its root file and checks the
 * folders, materials and messages that come out. A line of a chapter file gives a folder, and its
 * key names the file that holds the content of that folder, so one root path leads the reader
 * through the whole set. Several tests therefore build file graphs that would never end or would
 * grow too large: loops, shared files, long chains. In those cases the folder stays in the tree,
 * its content is left out and a message tells why.
 */
#include "readerrun.h"

#include "conversion/convertvelkor.h"
#include "conversion/readermessages.h"

#include "foundation/readlimits.h"

#include "tree/catalogmodel.h"

#include "support/bytesread.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The three lines at the top of each file. They are not read as chapters: a file holding nothing
// else counts as having none.
const QByteArray header = "VELKOR\r\nCatalogue\r\n2024\r\n";

class ConvertVelkorTest : public ::testing::Test
{
protected:
    // Puts the heading lines before the given ones and returns the full path, which is needed for
    // the root file and for messages that quote a path.
    QString file(const QString &name, const QByteArray &lines)
    {
        return host.environment.write_file(QStringLiteral("velkor/") + name, header + lines);
    }
    // The reader is gone when this returns, so the tests may use only what the result holds.
    ReadResult read(const QString &path, bool conversion = false)
    {
        ConvertVelkor reader(host.datas.get(), path, QStringLiteral("Velkor"), conversion);
        return run_reader(reader);
    }

    // gtest builds a new fixture for each test, so each one starts with its own host.
    SampleHost host;
};

TEST_F(ConvertVelkorTest, ChaptersBecomeFoldersAndWorksMaterials)
{
    const QString root =
        file(QStringLiteral("CHAPTERS.KAT"),
             "01 Gros oeuvre\r\n02 Second oeuvre\r\n03\r\n01   Gros  oeuvre\tb\xE2ti\r\n");
    file(QStringLiteral("01.KAT"), "011 Murs\r\n012 Dalles\r\n");
    file(QStringLiteral("011.KAT"), "M1 m\xB2 Mur en briques pleines\r\nM2 m3\r\nM3 U Poteau\r\n");
    // The extension in lower case is found as well. M1 was already read in 011, and the expected
    // tree has nothing from this file after that repeated key: D2 is absent too. In 011, M2 is
    // left out for want of a title.
    file(QStringLiteral("012.kat"), "D1 m3 Dalle pleine\r\nM1 m\xB2 Repris\r\nD2 m3 Jamais\r\n");
    const ReadResult result = read(root);
    ASSERT_TRUE(result.model);
    EXPECT_EQ(result.emitted, QStringList{"loading_completed"});
    EXPECT_EQ(
        tree_lines(result.model->root()),
        (QStringList{
            "Folder 01 [Gros  oeuvre\tbâti]", "  @207 Gros  oeuvre\tbâti", "  Folder 011 [Murs]",
            "    @207 Murs", "    Material M1 [Mur en briques pleines]",
            "      @207 Mur en briques pleines", "      @202 m² [1]", "    Material M3 [Poteau]",
            "      @207 Poteau", "      @202 U [6]", "  Folder 012 [Dalles]", "    @207 Dalles",
            "    Material D1 [Dalle pleine]", "      @207 Dalle pleine", "      @202 m3 [7]",
            "Folder 02 [Second oeuvre]", "  @207 Second oeuvre"}));
    EXPECT_EQ(result.materials, (QStringList{"M1", "M3", "D1"}));
}

TEST_F(ConvertVelkorTest, LoopsOfChaptersAndKeysOutsideTheFolderAreRefused)
{
    const QString root =
        file(QStringLiteral("chapters.KAT"), "04 Boucle\r\n../x Dehors\r\nA/B Dedans\r\n");
    file(QStringLiteral("04.KAT"), "05 Suite\r\n");
    file(QStringLiteral("05.KAT"), "04 Retour\r\nCHAPTERS Racine\r\n");
    const ReadResult result = read(root);
    // A refused chapter keeps its folder and loses only its content. The key CHAPTERS is
    // recognised as the root file although that file is named in lower case here.
    EXPECT_EQ(tree_lines(result.model->root(), false),
              (QStringList{"Folder 04 [Boucle]", "  Folder 05 [Suite]", "    Folder 04 [Retour]",
                           "    Folder CHAPTERS [Racine]", "Folder ../x [Dehors]",
                           "Folder A/B [Dedans]"}));
    ASSERT_EQ(result.errors.size(), 4);
    // Messages follow the descent: those met below 04 come before those of the later root lines.
    EXPECT_EQ(result.errors.at(0), reader_own_parent("04"));
    EXPECT_EQ(result.errors.at(1), reader_own_parent("CHAPTERS"));
    EXPECT_EQ(result.errors.at(2), "Le chapitre « ../x » nomme un fichier hors du dossier du "
                                   "catalogue : il est ignoré.");
    EXPECT_EQ(result.errors.at(3), "Le chapitre « A/B » nomme un fichier hors du dossier du "
                                   "catalogue : il est ignoré.");
}

TEST_F(ConvertVelkorTest, MissingOrEmptyRootFilesGiveAnEmptyTree)
{
    const QString empty = file(QStringLiteral("chapters.kat"), "");
    const ReadResult no_data = read(empty);
    EXPECT_EQ(no_data.model->rowCount(), 0);
    EXPECT_EQ(no_data.errors, QStringList{"Le fichier " + empty +
                                          " ne contient aucun chapitre : le catalogue Velkor est "
                                          "vide ou endommagé."});

    // The path of a folder is given where a file is expected.
    const QString folder = host.environment.make_folder(QStringLiteral("nothing"));
    const ReadResult missing = read(folder);
    EXPECT_EQ(missing.model->rowCount(), 0);
    ASSERT_EQ(missing.errors.size(), 1);
    EXPECT_TRUE(missing.errors.first().startsWith("Le fichier " + folder))
        << joined(missing.errors);
}

TEST_F(ConvertVelkorTest, FoldersCarryTheirTooltipOnlyWhenConverting)
{
    const QString root = file(QStringLiteral("chapters.KAT"), "01 Chapitre\r\n");
    file(QStringLiteral("01.KAT"), "011 Murs\r\n");
    file(QStringLiteral("011.KAT"), "M1 m2 Mur\r\n");
    for (const bool conversion : {false, true}) {
        const ReadResult result = read(root, conversion);
        const QStandardItem *folder = result.model->item(0, 0);
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(!folder->toolTip().isEmpty(), conversion);
        // Row 0 of a folder is its @207 line, so its first child element is in row 1. The same
        // step is made twice, from 01 to 011 and from there to M1.
        const QStandardItem *material = folder->child(1, 0)->child(1, 0);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->text(), "M1");
        // Unlike the folder, the material has its tooltip in both modes.
        EXPECT_FALSE(material->toolTip().isEmpty());
    }
}

// Two chapter files per level, each listing both files of the next level: the tree doubled at
// every level (a few kilobytes of files standing for millions of folders). Each chapter file
// now gives its content once in a reading, as a file listing itself gives none.
TEST_F(ConvertVelkorTest, ChapterFilesListedAgainAreReadOnce)
{
    // Without the single reading, the folders would number 2 + 4 + ... + 32768 = 65534 for these
    // 14 levels.
    const int levels = 14;
    // Keys of three characters name works files: these have four.
    const auto key = [](const char *side, int level) {
        // Adding 1000 keeps the number at four digits, so no level can give a key of three
        // characters.
        return side + QString::number(1000 + level);
    };
    const QString root = file(QStringLiteral("chapters.KAT"), "A1000 Gauche\r\nB1000 Droite\r\n");
    for (int level = 0; level < levels; ++level) {
        const QByteArray next =
            (key("A", level + 1) + " Gauche\r\n" + key("B", level + 1) + " Droite\r\n").toUtf8();
        for (const char *side : {"A", "B"})
            file(key(side, level) + QStringLiteral(".KAT"), next);
    }
    const ReadResult result = read(root);
    const QStringList folders = tree_lines(result.model->root(), false);
    // Each file's two chapters once, and the two chapters of each file listed again, empty.
    EXPECT_EQ(folders.size(), 2 + 4 * levels);
    // Levels 1 to 13 are each listed by both files of the level above, and the second listing of
    // each file is reported: 2 * 13 = 26. Level 14 has no files, so nothing is read again there.
    EXPECT_EQ(result.errors.filter("déjà lu pour un autre chapitre").size(), 2 * levels - 2)
        << joined(result.errors);
}

// A library file is read whole: one past the bound of text files is refused unread, with the
// size message, and the rest of the library is read.
TEST_F(ConvertVelkorTest, FilesPastTheTextBoundAreRefusedUnread)
{
    const QString root = file(QStringLiteral("chapters.KAT"), "01 Chapitre\r\n");
    file(QStringLiteral("01.KAT"), "011 Murs\r\n012 Dalles\r\n");
    const QString huge = file(QStringLiteral("011.KAT"), "M1 m2 Mur\r\n");
    QFile sparse(huge);
    ASSERT_TRUE(sparse.resize(text_file_size_limit + 1)); // no disk is used
    file(QStringLiteral("012.KAT"), "D1 m3 Dalle\r\n");
    // Taken after the files are written, so that only the reading is measured.
    const qint64 before = process_bytes_read();
    const ReadResult result = read(root);
    // One mebibyte leaves room for the small files, but not for the large one.
    EXPECT_LT(process_bytes_read() - before, 1 << 20);
    EXPECT_EQ(tree_lines(result.model->root(), false),
              (QStringList{"Folder 01 [Chapitre]", "  Folder 011 [Murs]", "  Folder 012 [Dalles]",
                           "    Material D1 [Dalle]"}));
    EXPECT_EQ(result.errors, QStringList{file_size_refusal(huge, text_file_size_limit)});
}

// A chain of chapter files, each listing the next, built a tree no catalog holds.
TEST_F(ConvertVelkorTest, ChaptersDeeperThanACatalogGoesAreLeftOut)
{
    const int levels = 300;
    const QString root = file(QStringLiteral("chapters.KAT"), "C1000 Chapitre\r\n");
    for (int level = 0; level < levels; ++level)
        file(QStringLiteral("C%1.KAT").arg(1000 + level),
             "C" + QByteArray::number(1000 + level + 1) + " Chapitre\r\n");
    const ReadResult result = read(root);
    EXPECT_EQ(element_depth(result.model->root()), tree_depth_limit - 1);
    // One message is given for the whole chain, not one for each chapter left out.
    EXPECT_EQ(result.errors.filter("plus de 253 niveaux").size(), 1) << joined(result.errors);
}

} // namespace
