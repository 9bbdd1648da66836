#include "foundation/helplinks.h"
#include "foundation/iconlookup.h"
#include "foundation/maindatas.h"
#include "foundation/systemtools.h"
#include "support/openedfiles.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

// The framework builds a new fixture for each test, so the recorded messages are counted from zero
// every time.
class SystemToolsTest : public ::testing::Test
{
protected:
    TestEnvironment environment;
    RecordedMessages messages;
};

TEST_F(SystemToolsTest, ClipboardTakesTextAndSaysSoOnRequest)
{
    // A known text is put in first, so that a refused copy can be told from one that emptied the
    // clipboard.
    QGuiApplication::clipboard()->setText("avant");
    EXPECT_FALSE(copy_to_clipboard(QString(), true));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "avant");
    EXPECT_TRUE(copy_to_clipboard("C:/Catalogues/Maison.xml"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "C:/Catalogues/Maison.xml");
    // Without the second argument the copy succeeds silently. The message checked below comes from
    // the call that passes true.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(copy_to_clipboard("207", true));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).message,
              QString::fromUtf8("207 est désormais dans votre presse-papier !"));
}

TEST_F(SystemToolsTest, OnlyOneOfCtrlAndShiftCopiesThePath)
{
    EXPECT_TRUE(copies_path_instead(Qt::ControlModifier));
    EXPECT_TRUE(copies_path_instead(Qt::ShiftModifier));
    EXPECT_FALSE(copies_path_instead(Qt::ControlModifier | Qt::ShiftModifier));
    // The whole set of modifiers has to match: a test for exactly one of Ctrl and Shift would
    // accept Ctrl with Alt, which must not copy the path.
    EXPECT_FALSE(copies_path_instead(Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(copies_path_instead(Qt::NoModifier));
}

TEST_F(SystemToolsTest, OpeningMissingPathsIsReported)
{
    EXPECT_FALSE(open_file(QString()));
    EXPECT_FALSE(open_file(environment.root() + "/absent.xml"));
    EXPECT_FALSE(open_folder(environment.root() + "/absent/"));
    // The callback takes the place of the message: four calls fail here, three are told to the
    // user and the fourth just raises the counter. It runs before the call returns, so no wait is
    // needed.
    int not_opened = 0;
    EXPECT_FALSE(
        open_folder(environment.root() + "/absent/file.xml", [&not_opened] { ++not_opened; }));
    EXPECT_EQ(not_opened, 1);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages.at(0).message, QString::fromUtf8("Aucun chemin défini."));
    EXPECT_EQ(messages.at(1).message, "Le fichier n'existe pas");
    EXPECT_EQ(messages.at(1).details.toString(), environment.root() + "/absent.xml");
    EXPECT_EQ(messages.at(2).message, "Le dossier n'existe pas");
    EXPECT_EQ(messages.at(2).details.toString(),
              "folder_path : " + environment.root() + "/absent/");
}

// Files, folders and addresses go to the desktop's opener; when it answers that nothing on the
// computer opens them, the user is told which, or the caller does what it chose instead.
TEST_F(SystemToolsTest, WhatNothingOpensIsTold)
{
    const QString file = environment.write_file("liste de prix.csv", "a;b");
    const QString folder = environment.make_folder("Bibliothèques");
    const QString address = "https://example.org/cours";
    {
        OpenedFiles desktop;
        EXPECT_TRUE(open_file(file));
        // Given a file, open_folder opens the folder that contains it, which is why the root is
        // expected below.
        EXPECT_TRUE(open_folder(file));
        EXPECT_TRUE(open_address(address));
        // Each opener runs on its own: they reach the desktop in any order.
        QStringList opened = desktop.paths();
        opened.sort();
        QStringList expected{file, environment.root(), address};
        expected.sort();
        EXPECT_EQ(opened, expected);
        EXPECT_TRUE(messages.isEmpty());
    }
    // A path that is still being opened is not asked for again, so the callback case needs a file
    // of its own.
    const QString other = environment.write_file("autre liste.csv", "a;b");
    OpenedFiles nothing(OpenedFiles::nothing_opens);
    // True means that the opening was started. That nothing could open the file becomes known
    // later.
    EXPECT_TRUE(open_file(file));
    EXPECT_TRUE(open_folder(folder));
    EXPECT_TRUE(open_address(address));
    int not_opened = 0;
    EXPECT_TRUE(open_file(other, [&not_opened] { ++not_opened; }));
    // The counter and the messages are complete only once the background openers have ended.
    ASSERT_TRUE(wait_for_openers());
    EXPECT_EQ(not_opened, 1);
    // The openers answer in the order they end. A folder is named without its closing "/".
    QStringList told;
    for (int at = 0; at < messages.size(); ++at)
        told.append(messages.at(at).message);
    told.sort();
    const QString sentence = "Aucun programme de cet ordinateur n'a pu ouvrir %1.";
    QStringList expected{sentence.arg(file), sentence.arg(folder), sentence.arg(address)};
    expected.sort();
    // Three sentences for four openings: the one with a callback tells the user nothing.
    EXPECT_EQ(told.join('\n').toStdString(), expected.join('\n').toStdString());
}

// The desktop's opener may look for a program for many seconds: the busy pointer shows at once
// that the opening is under way, until the opener answers; a second click meanwhile opens
// nothing more and tells nothing more.
TEST_F(SystemToolsTest, AnOpeningUnderWayShowsAndIsNotAskedTwice)
{
    const QString manual = environment.write_file("Mode d'emploi.pdf", "%PDF-1.4");
    const QString folder = environment.make_folder("Catalogues");
    const auto pointer = [] {
        // Qt gives no cursor when no override is set, which is read here as the ordinary arrow.
        const QCursor *cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    };
    // Answers are held back until release is called, which keeps the openings under way while the
    // pointer and the second click are checked.
    OpenedFiles searching(OpenedFiles::nothing_opens, OpenedFiles::Answer::when_released);
    EXPECT_TRUE(open_manual(manual));
    EXPECT_EQ(pointer(), Qt::BusyCursor);
    // The repeated click still returns true, although it starts nothing.
    EXPECT_TRUE(open_manual(manual));
    EXPECT_TRUE(open_folder(folder));
    // Three calls must lead to two requests. The list is read again after the openers end, so a
    // late third request would be caught too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return searching.asked().size() == 2; }));
    searching.release();
    ASSERT_TRUE(wait_for_openers());
    // Qt stacks override cursors, so this holds only if every one that was set has been restored,
    // also with two openings overlapping.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QStringList asked = searching.asked();
    asked.sort();
    EXPECT_EQ(asked, (QStringList{folder, manual}));
    QStringList told;
    for (int at = 0; at < messages.size(); ++at)
        told.append(messages.at(at).message);
    told.sort();
    // One message for the manual in spite of two clicks, and one for the folder.
    EXPECT_EQ(told.size(), 2) << told.join('\n').toStdString();
}

TEST_F(SystemToolsTest, RunningProcessIsFoundWithItsExactCase)
{
    // The test program itself is the one process certain to be running. Its name needs a
    // lower-case letter for the upper-case check to mean anything.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(process_is_runnig(name));
    EXPECT_FALSE(process_is_runnig(name.toUpper()));
    EXPECT_FALSE(process_is_runnig("no-such-quillory-program"));
}

TEST(HelpLinks, ArticleAddressesAndIdentifiers)
{
    const QString base = help_article_base();
    EXPECT_TRUE(base.startsWith("https://"));
    EXPECT_TRUE(base.endsWith("/Customer/s/article/"));
    // The identifier is trimmed and put in upper case before it goes into the address twice.
    EXPECT_EQ(help_get_full_link(" qly8756 ", "EN"), base + "QLY8756?name=QLY8756&language=en_US");
    EXPECT_EQ(help_get_full_link("QLY8756", "FR"), base + "QLY8756?name=QLY8756&language=fr");
    // An unknown language code falls back to English, whereas an identifier with another prefix
    // gives no address at all.
    EXPECT_EQ(help_get_full_link("QLY8756", "XX"), base + "QLY8756?name=QLY8756&language=en_US");
    EXPECT_EQ(help_get_full_link("ABC8756", "EN"), QString());

    // The short link undoes the full one. An address with a shorter number, without its query or
    // from another site gives an empty text.
    EXPECT_EQ(help_get_short_link(help_get_full_link("QLY8756", "DE")), "QLY8756");
    EXPECT_EQ(help_get_short_link(base + "QLY12?name=QLY12"), QString());
    EXPECT_EQ(help_get_short_link(base + "QLY8756"), QString());
    EXPECT_EQ(help_get_short_link("http://example.org/QLY8756?x"), QString());
}

TEST(IconLookup, NamesResolveInRuleOrder)
{
    TestEnvironment environment;
    const QString saved = app_icon_path;
    // The closing slash is needed because icon names are appended directly to this path.
    app_icon_path = environment.make_folder("icons") + "/";
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(app_icon_path + "maison.jpg"));
    const QString file = environment.root() + "/picture.png";
    ASSERT_TRUE(image.save(file));

    EXPECT_EQ(recherche_image(":/Images/folder.png"), ":/Images/folder.png");
    EXPECT_EQ(recherche_image("material.png"), ":/Images/material.png");
    // A resource that does not exist gives way to the second argument, which is itself resolved to
    // a resource path.
    EXPECT_EQ(recherche_image(":/Images/absent.png", "folder.png"), ":/Images/folder.png");
    // This name has a fixed icon number. The path is returned although the test puts no such file
    // in the folder, and on the next line it wins over the fallback even with an extension given.
    EXPECT_EQ(recherche_image("dossier"), app_icon_path + "icon_36.png");
    EXPECT_EQ(recherche_image("dossier.png", "folder.png"), app_icon_path + "icon_36.png");
    // The name has no extension: the lookup finds the .jpg saved above.
    EXPECT_EQ(recherche_image("maison"), app_icon_path + "maison.jpg");
    EXPECT_EQ(recherche_image(file), file);
    EXPECT_EQ(recherche_image("nothing known", "folder.png"), ":/Images/folder.png");
    // With no rule matching and no fallback, the name comes back unchanged. A value that is not
    // text, with an empty fallback, gives an empty text instead.
    EXPECT_EQ(recherche_image("nothing known"), "nothing known");
    EXPECT_EQ(recherche_image(QVariant(42), QString()), QString());
    EXPECT_EQ(recherche_image(QVariant(), "material.png"), ":/Images/material.png");
    EXPECT_EQ(recherche_image(QString(), "folder.png"), ":/Images/folder.png");
    // The icon path is global, and the folder it points to belongs to this test's environment.
    app_icon_path = saved;
}
