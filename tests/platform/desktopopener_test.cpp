#include "platform/desktopopener.h"
#include "support/openedfiles.h"
#include "support/testenvironment.h"

#include <QFile>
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

} // namespace

// The answer is the opener's: a program took the target (0), none could (xdg-open's 3 when no
// program is installed for it, 4 when the one found failed), or the opener crashed or is missing.
TEST(DesktopOpener, TellsWhenTheOpenerAnswersThatNothingOpenedTheTarget)
{
    const struct
    {
        const char *body;
        bool opened;
    } cases[] = {
        {"exit 0", true},
        {"echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", false},
        {"exit 4", false},
        {"kill -9 $$", false},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.body);
        TestEnvironment environment;
        const StandInOpener opener(environment, QString::fromLatin1(item.body));
        const QString target = environment.write_file("Mode d'emploi.pdf", "%PDF-1.4");
        int not_opened = 0;
        ASSERT_TRUE(DesktopOpener::open(target, [&not_opened] { ++not_opened; }));
        ASSERT_TRUE(wait_for_openers());
        EXPECT_EQ(not_opened, item.opened ? 0 : 1);
        EXPECT_EQ(opener.asked(), QStringList{"1|" + target});
    }
}

TEST(DesktopOpener, AMissingOpenerCountsAsNothingOpened)
{
    TestEnvironment environment;
    environment.set_variable("PATH", environment.make_folder("no-programs"));
    int not_opened = 0;
    ASSERT_TRUE(DesktopOpener::open(environment.root(), [&not_opened] { ++not_opened; }));
    ASSERT_TRUE(wait_for_openers());
    EXPECT_EQ(not_opened, 1);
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
