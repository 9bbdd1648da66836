#include "platform/desktopopener.h"
#include "support/openedfiles.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// An opener of our own first on PATH: `body` is its shell script, after a line that writes down
// how many arguments it got and each of them.
class StandInOpener
{
public:
    StandInOpener(TestEnvironment &environment, const QString &body)
        : m_log(environment.root() + QStringLiteral("/asked"))
    {
        const QString folder = environment.make_folder(QStringLiteral("opener"));
        QFile script(folder + QStringLiteral("/xdg-open"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '%1'\n%2\n")
                         .arg(m_log, body)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.set_variable("PATH", folder + QLatin1Char(':') + qgetenv("PATH"));
    }

    // "count|first argument" for each call, in order.
    QStringList asked() const
    {
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QString m_log;
};

// The opener's times for one test, given back when it ends.
class OpenerTimes
{
public:
    OpenerTimes(int refusal_ms, int under_way_ms)
    {
        DesktopOpener::set_times(refusal_ms, under_way_ms);
    }
    ~OpenerTimes()
    {
        DesktopOpener::set_times(DesktopOpener::default_refusal_ms,
                                 DesktopOpener::default_under_way_ms);
    }
    OpenerTimes(const OpenerTimes &) = delete;
    OpenerTimes &operator=(const OpenerTimes &) = delete;
};

} // namespace

// The answer is the opener's: a program took the target (0), none could (xdg-open's 3 when no
// program is installed for it, 4 when the one found failed), or the opener crashed or is missing.
// Without a desktop session xdg-open runs the program it found and ends with that program's
// code when the user closes it, long after the opening: a failure code then is no refusal, but
// for the 3 of "no method available", which comes only once every way was tried.
TEST(DesktopOpener, TellsOnlyTheOpenersOwnRefusalThatNothingOpenedTheTarget)
{
    const struct
    {
        const char *body;
        bool opened_when_quick;
        bool opened_when_late;
    } cases[] = {
        {"exit 0", true, true},
        {"echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", false, false},
        {"exit 4", false, true},
        {"exit 1", false, true},
        {"kill -9 $$", false, true},
    };
    for (const auto &item : cases) {
        for (const bool late : {false, true}) {
            SCOPED_TRACE(std::string(item.body) + (late ? ", late" : ", quick"));
            // Late: the opener ends after the time of its own refusals.
            const OpenerTimes times(late ? 0 : DesktopOpener::default_refusal_ms,
                                    DesktopOpener::default_under_way_ms);
            TestEnvironment environment;
            const StandInOpener opener(environment, QString::fromLatin1(item.body));
            const QString target = environment.write_file("Mode d'emploi.pdf", "%PDF-1.4");
            int not_opened = 0;
            ASSERT_TRUE(DesktopOpener::open(target, [&not_opened] { ++not_opened; }));
            ASSERT_TRUE(wait_for_openers());
            const bool opened = late ? item.opened_when_late : item.opened_when_quick;
            EXPECT_EQ(not_opened, opened ? 0 : 1);
            EXPECT_EQ(opener.asked(), QStringList{"1|" + target});
        }
    }
}

TEST(DesktopOpener, AMissingOpenerCountsAsNothingOpened)
{
    const OpenerTimes late(0, DesktopOpener::default_under_way_ms);
    TestEnvironment environment;
    environment.set_variable("PATH", environment.make_folder("no-programs"));
    int not_opened = 0;
    ASSERT_TRUE(DesktopOpener::open(environment.root(), [&not_opened] { ++not_opened; }));
    ASSERT_TRUE(wait_for_openers());
    EXPECT_EQ(not_opened, 1);
}

// While a target's opening is under way, asking for it again (a second click on the same entry)
// starts no second opener, which would tell its failure a second time; other targets go on.
// The opening settles, before its failure is told, when its opener answers.
TEST(DesktopOpener, ASecondAskWhileTheOpeningIsUnderWayIsTheSameOpening)
{
    TestEnvironment environment;
    const QString release = environment.root() + QStringLiteral("/release");
    const StandInOpener opener(
        environment,
        QStringLiteral("while [ ! -e '%1' ]; do sleep 0.02; done; exit 3").arg(release));
    const QString manual = environment.write_file("Mode d'emploi.pdf", "%PDF-1.4");
    const QString other = environment.write_file("library - xml.pdf", "%PDF-1.4");
    QStringList happened;
    const auto ask = [&happened](const QString &target) {
        const QString name = QFileInfo(target).fileName();
        return DesktopOpener::open(
            target, [&happened, name] { happened.append("not opened " + name); },
            [&happened, name] { happened.append("settled " + name); });
    };
    ASSERT_TRUE(ask(manual));
    EXPECT_TRUE(DesktopOpener::under_way(manual));
    EXPECT_FALSE(DesktopOpener::under_way(other));
    EXPECT_TRUE(ask(manual));
    ASSERT_TRUE(ask(other));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.asked().size() == 2; }));
    EXPECT_EQ(DesktopOpener::running(), 2);
    environment.write_file("release", QByteArray());
    ASSERT_TRUE(wait_for_openers());
    EXPECT_FALSE(DesktopOpener::under_way(manual));
    QStringList asked = opener.asked();
    asked.sort();
    EXPECT_EQ(asked, (QStringList{"1|" + manual, "1|" + other}));
    // Each opener answers when it ends, in any order; each settles before it is told.
    for (const QString name : {"Mode d'emploi.pdf", "library - xml.pdf"}) {
        EXPECT_EQ(happened.count("settled " + name), 1) << happened.join(", ").toStdString();
        EXPECT_EQ(happened.count("not opened " + name), 1) << happened.join(", ").toStdString();
        EXPECT_LT(happened.indexOf("settled " + name), happened.indexOf("not opened " + name));
    }
    // Once answered, a new ask starts the opener again.
    ASSERT_TRUE(ask(manual));
    ASSERT_TRUE(wait_for_openers());
    EXPECT_EQ(opener.asked().size(), 3);
}

// An opener still running past the under-way time is taken as running the program it found
// (xdg-open without a desktop session waits for it): the opening settles, and a new ask opens
// the target again, in a new window of that program.
TEST(DesktopOpener, AnOpeningSettlesWhenItsTimePasses)
{
    const OpenerTimes times(DesktopOpener::default_refusal_ms, 0);
    TestEnvironment environment;
    const QString release = environment.root() + QStringLiteral("/release");
    const StandInOpener opener(
        environment,
        QStringLiteral("while [ ! -e '%1' ]; do sleep 0.02; done; exit 0").arg(release));
    const QString manual = environment.write_file("Mode d'emploi.pdf", "%PDF-1.4");
    int settled = 0;
    ASSERT_TRUE(DesktopOpener::open(manual, {}, [&settled] { ++settled; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled == 1; }));
    EXPECT_FALSE(DesktopOpener::under_way(manual));
    EXPECT_EQ(DesktopOpener::running(), 1);
    ASSERT_TRUE(DesktopOpener::open(manual, {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.asked().size() == 2; }));
    environment.write_file("release", QByteArray());
    ASSERT_TRUE(wait_for_openers());
    EXPECT_EQ(settled, 1);
}

// The window goes on while the opener works: the answer comes when the opener ends, not when
// it is started.
TEST(DesktopOpener, NeverWaitsForTheOpener)
{
    TestEnvironment environment;
    const QString release = environment.root() + QStringLiteral("/release");
    const StandInOpener opener(
        environment,
        QStringLiteral("while [ ! -e '%1' ]; do sleep 0.05; done; exit 3").arg(release));
    bool not_opened = false;
    ASSERT_TRUE(DesktopOpener::open(environment.root(), [&not_opened] { not_opened = true; }));
    bool event_handled = false;
    QTimer::singleShot(0, [&event_handled] { event_handled = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return event_handled && !opener.asked().isEmpty(); }));
    EXPECT_EQ(DesktopOpener::running(), 1);
    EXPECT_FALSE(not_opened);
    environment.write_file("release", QByteArray());
    ASSERT_TRUE(wait_for_openers());
    EXPECT_TRUE(not_opened);
}

// A target reaches the opener as one argument, whatever it holds; one that could be read as an
// option or that is no path nor address is not handed over.
TEST(DesktopOpener, HandsOverOnePathOrAddressAsOneArgument)
{
    TestEnvironment environment;
    const StandInOpener opener(environment, QStringLiteral("exit 0"));
    const QString odd = environment.write_file("dossier 'a' $HOME; -x/liste \"1\".csv", "a;b");
    const QString address = QStringLiteral("https://example.org/aide?nom=a b&langue=fr");
    for (const QString &target : {odd, address})
        EXPECT_TRUE(DesktopOpener::open(target, {})) << target.toStdString();
    for (const char *refused : {"", "--help", "-e", "liste.csv", "dossier/liste.csv"})
        EXPECT_FALSE(DesktopOpener::open(QString::fromUtf8(refused), {})) << refused;
    ASSERT_TRUE(wait_for_openers());
    // The two openers run side by side: either may answer first.
    QStringList asked = opener.asked();
    asked.sort();
    QStringList expected{"1|" + odd, "1|https://example.org/aide?nom=a%20b&langue=fr"};
    expected.sort();
    EXPECT_EQ(asked, expected);
}
