// Every writer of the program (the table of writercase.h) under the faults a user meets: the new
// content refused by a full disk, the backup refused, the folder read-only, and the program
// killed at each rename. Whatever happens, each file the writer replaces holds its earlier or
// its new content, nothing half-written is left beside it, and a failure is told once, with
// the file and the reason.
#include "faultplan.h"
#include "writercase.h"

#include "foundation/maindatas.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Qt's own settings (the places of its file dialogs) are kept on a local disk of their own: the
// world's folders stand for a network share or a stick, where a run killed while Qt writes them
// would leave its lock for the next run to wait on, and their writes are not the writer's steps.
QString qt_settings_folder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

QStringList writer_names()
{
    QStringList names;
    for (const WriterCase &writer : writer_cases())
        names.append(writer.name);
    return names;
}

std::string test_name(const ::testing::TestParamInfo<QString> &info)
{
    QString name = info.param;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
}

// The file systems users save to beyond a local disk, as the fault layer plays them ("{}" the
// world's folder): a network share (SMB, or NFS whose lock service does not answer) that knows
// no rename flags, no links and no locks, and a memory stick (FAT through FUSE) that has no
// links and keeps no permissions or owners. Their answers are the file system's, not faults met.
const struct
{
    const char *name;
    const char *rules;
} file_systems[] = {
    {"network share", "renameflags \"{}/**\" errno=EINVAL fired=no; link \"{}/**\" errno=EPERM "
                      "fired=no; lock \"{}/**\" errno=ENOLCK fired=no"},
    {"stick", "link \"{}/**\" errno=EPERM fired=no; chmod \"{}/**\" errno=ENOSYS fired=no; "
              "chown \"{}/**\" errno=EPERM fired=no"},
};

class WriterRuns
{
protected:
    // A world arranged afresh: the earlier files in place and their content noted.
    void arrange()
    {
        // The former environment goes first: it puts back the variables it found, and the new
        // one must not be left with the user's own home (Qt's settings would go there).
        environment.reset();
        environment = std::make_unique<TestEnvironment>();
        ASSERT_EQ(qEnvironmentVariable("HOME"), environment->home());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(qt_settings_folder()));
        // The user's write journal lies in the user's own state folder on a local disk, not on
        // the share or the stick the world stands for; a fresh one for each arrangement.
        journal_home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", QFile::encodeName(journal_home->path()));
        world = WriterWorld();
        world.root = environment->root();
        world.environment = environment.get();
        if (writer->arrange)
            writer->arrange(world);
        world.environment = nullptr;
        earlier.clear();
        for (const QString &target : writer->targets)
            earlier.append(read_bytes(world.path(target)));
    }

    // The run's rules, then the file system's, "{}" standing for the world's folder.
    QString rules_with_file_system(const QString &rules) const
    {
        QString all = rules;
        for (const QString &file_system : {writer->file_system, disk}) {
            if (!file_system.isEmpty())
                all += (all.isEmpty() ? QString() : QStringLiteral(";")) + file_system;
        }
        return all.replace(QStringLiteral("{}"), world.root);
    }

    // The action in this process, under these rules.
    bool act_under(const QString &rules, int *fired)
    {
        load_main_datas();
        WorldMessages messages(world, writer->answer);
        std::unique_ptr<FaultPlan> plan;
        const QString all_rules = rules_with_file_system(rules);
        world.opened = [&plan, &all_rules] {
            if (!plan)
                plan = std::make_unique<FaultPlan>(all_rules);
        };
        if (!writer->opens_first)
            world.opened();
        const bool done = writer->act(world);
        *fired = plan ? plan->fired() : 0;
        world.opened = [] {};
        return done;
    }

    // The action in the child, under these rules from the user's own step on (the file
    // system's rules from the start).
    ChildRun act_in_child(const QString &rules)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("QUILLORY_WRITER_ROOT"), world.root);
        variables.insert(QStringLiteral("QUILLORY_WRITER_FAULTS"), rules_with_file_system(rules));
        variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return run_with_faults(QStringLiteral(QUILLORY_WRITER_CHILD), {writer->name},
                               rules_with_file_system(QString()), variables);
    }

    // The world's folder differs from one arrangement to the next: files that name it are
    // compared with its name taken out.
    QByteArray comparable(QByteArray bytes) const
    {
        bytes.replace(QFile::encodeName(world.root), "{}");
        return writer->comparable ? writer->comparable(bytes) : bytes;
    }

    QStringList target_folders() const
    {
        QStringList folders;
        for (const QString &target : writer->targets) {
            const QString folder = QFileInfo(world.path(target)).absolutePath();
            if (!folders.contains(folder))
                folders.append(folder);
        }
        return folders;
    }

    // The files of interrupted or failed writes beside the targets.
    QStringList leftovers() const
    {
        QStringList found;
        for (const QString &folder : target_folders()) {
            for (const QString &entry :
                 QDir(folder).entryList({QStringLiteral(".*.tmp"), QStringLiteral(".*.commit"),
                                         QStringLiteral("*.??????")},
                                        QDir::Files | QDir::Hidden | QDir::System)) {
                for (const QString &target : writer->targets) {
                    if (entry.contains(QFileInfo(target).fileName()))
                        found.append(folder + QLatin1Char('/') + entry);
                }
            }
        }
        return found;
    }

    // The refused target (all of them without one) holds its earlier content; each other
    // target its earlier content, or the new one when the writer writes each on its own.
    void expect_earlier_files(const std::string &step, const QString &refused = QString()) const
    {
        for (int index = 0; index < writer->targets.size(); ++index) {
            const QString &target = writer->targets.at(index);
            const QByteArray now = read_bytes(world.path(target));
            if (!writer->all_or_nothing && !refused.isEmpty() && target != refused &&
                now != earlier.at(index))
                continue;
            EXPECT_EQ(now.toStdString(), earlier.at(index).toStdString())
                << step << ": " << target.toStdString();
        }
        EXPECT_EQ(leftovers().join(", ").toStdString(), "") << step;
    }

    // Told once, naming one of the targets (or its folder) and the reason; nothing told for a
    // writer whose failures are only logged.
    void expect_told(const QString &reason, const std::string &step) const
    {
        QStringList told = world.told;
        for (const QString &question : writer->questions)
            told.removeAll(question);
        if (!writer->told) {
            EXPECT_EQ(told.join("\n--\n").toStdString(), "") << step;
            return;
        }
        ASSERT_EQ(told.size(), 1) << step << ":\n" << world.told.join("\n--\n").toStdString();
        // The message itself gives the reason and the file, not its folded details.
        const QString text = told.first().section(QLatin1String(WriterWorld::details_mark), 0, 0);
        EXPECT_TRUE(text.contains(reason)) << step << ": " << told.first().toStdString();
        bool named = false;
        for (const QString &target : writer->targets) {
            const QFileInfo info(world.path(target));
            named = named || text.contains(info.fileName()) ||
                    text.contains(QDir(info.absolutePath()).dirName());
        }
        EXPECT_TRUE(named) << step << ": " << told.first().toStdString();
    }

    // Runs the action under each set of rules, in a fresh world, and checks it failed whole.
    // A run's name is the target it refuses, or a folder.
    void expect_failures(const QList<QPair<QString, QString>> &runs, const QString &reason)
    {
        for (const auto &run : runs) {
            const std::string step = run.first.toStdString();
            arrange();
            int fired = 0;
            const bool done = act_under(QString(run.second).replace("{}", world.root), &fired);
            EXPECT_GE(fired, 1) << step << ": the fault was never met";
            EXPECT_FALSE(done) << step;
            expect_earlier_files(step, run.first);
            expect_told(reason, step);
        }
    }

    // Runs the action to its end, then kills it at each call of those operations in turn,
    // each in a fresh world: each target holds its earlier or its new content, and what the
    // next start and the next action make of the files is checked.
    void kill_at_each(const QString &operations, int limit)
    {
        // The new content, from a run to its end.
        arrange();
        const ChildRun reference = act_in_child(QString());
        ASSERT_TRUE(reference.finished && !reference.killed && reference.exit_code == 0)
            << reference.output.toStdString();
        QList<QByteArray> written;
        for (const QString &target : writer->targets)
            written.append(comparable(read_bytes(world.path(target))));

        int kills = 0;
        bool finished = false;
        for (int step = 1; step <= limit; ++step) {
            arrange();
            const ChildRun run = act_in_child(QStringLiteral("%1 \"%2/**\" action=kill nth=%3")
                                                  .arg(operations, world.root)
                                                  .arg(step));
            ASSERT_TRUE(run.finished) << run.output.toStdString();
            if (!run.killed) {
                EXPECT_EQ(run.exit_code, 0) << run.output.toStdString();
                finished = true;
                break;
            }
            ++kills;
            const std::string name =
                "killed at step " + std::to_string(step) + " (" + operations.toStdString() + ")";
            for (int index = 0; index < writer->targets.size(); ++index) {
                const QByteArray now =
                    comparable(read_bytes(world.path(writer->targets.at(index))));
                EXPECT_TRUE(now == comparable(earlier.at(index)) || now == written.at(index))
                    << name << ": " << writer->targets.at(index).toStdString() << " holds "
                    << now.left(300).toStdString() << "\nwhere a run to its end writes "
                    << written.at(index).left(300).toStdString();
            }
            if (writer->next_start) {
                // The next start settles what the killed run left, before anything is written.
                writer->next_start(world);
                EXPECT_EQ(leftovers().join(", ").toStdString(), "") << name << ", next start";
                if (!writer->together.isEmpty()) {
                    bool all_earlier = true;
                    bool all_written = true;
                    for (const QString &target : writer->together) {
                        const int index = writer->targets.indexOf(target);
                        const QByteArray now = comparable(read_bytes(world.path(target)));
                        all_earlier = all_earlier && now == comparable(earlier.at(index));
                        all_written = all_written && now == written.at(index);
                    }
                    EXPECT_TRUE(all_earlier || all_written)
                        << name << ": after the next start, "
                        << writer->together.join(", ").toStdString()
                        << " hold neither their earlier nor their new contents together";
                }
            }
            if (writer->after_kill) {
                writer->after_kill(world);
            } else {
                const ChildRun again = act_in_child(QString());
                EXPECT_EQ(again.exit_code, 0) << name << ": " << again.output.toStdString();
                EXPECT_EQ(leftovers(), QStringList()) << name;
            }
        }
        EXPECT_GE(kills, 1) << "the writer does none of " << operations.toStdString();
        EXPECT_TRUE(finished) << "the action makes more than " << limit << " calls of "
                              << operations.toStdString() << ": the last ones were not met";
    }

    const WriterCase *writer = nullptr;
    // The rules of the file system the world lies on, beyond the writer's own; none for a
    // local disk.
    QString disk;
    LanguageGuard language{QStringLiteral("FR")};
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<QTemporaryDir> journal_home;
    WriterWorld world;
    QList<QByteArray> earlier;
};

class Writers : public WriterRuns, public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        writer = writer_case(GetParam());
        ASSERT_NE(writer, nullptr);
    }
};

// Each writer on each file system beyond a local disk.
class WritersBeyondALocalDisk : public WriterRuns,
                                public ::testing::TestWithParam<std::tuple<QString, int>>
{
protected:
    void SetUp() override
    {
        writer = writer_case(std::get<0>(GetParam()));
        ASSERT_NE(writer, nullptr);
        disk = QString::fromUtf8(file_systems[std::get<1>(GetParam())].rules);
    }
};

std::string disk_test_name(const ::testing::TestParamInfo<std::tuple<QString, int>> &info)
{
    QString name = std::get<0>(info.param) + QLatin1Char('_') +
                   QString::fromUtf8(file_systems[std::get<1>(info.param)].name);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
}

} // namespace

TEST_P(Writers, NewContentRefusedByAFullDisk)
{
    if (!writer->writes_content)
        GTEST_SKIP() << "no new content: the action exchanges names";
    QList<QPair<QString, QString>> runs;
    for (const QString &target : writer->targets) {
        const QFileInfo info(QStringLiteral("{}/") + target);
        runs.append(
            {target,
             QStringLiteral("write \"%1/.%2.*.tmp\" after=10").arg(info.path(), info.fileName())});
    }
    expect_failures(runs, QCoreApplication::translate("files", "Le disque est plein."));
}

TEST_P(Writers, BackupRefused)
{
    if (writer->backup_folders.isEmpty())
        GTEST_SKIP() << "no backups";
    const QString reason = QCoreApplication::translate("files", "Le disque est plein.");
    for (const QString &folder : writer->backup_folders) {
        const QString rules =
            QStringLiteral("write,mkdir \"{}/%1/**\"; mkdir \"{}/%1\"").arg(folder);
        if (!writer->backup_optional) {
            expect_failures({{folder, rules}}, reason);
            continue;
        }
        // The write goes on, and the refused backup is told.
        const std::string step = folder.toStdString();
        arrange();
        int fired = 0;
        EXPECT_TRUE(act_under(QString(rules).replace("{}", world.root), &fired)) << step;
        EXPECT_GE(fired, 1) << step << ": the fault was never met";
        EXPECT_EQ(leftovers().join(", ").toStdString(), "") << step;
        expect_told(reason, step);
    }
}

TEST_P(Writers, ReadOnlyFolder)
{
    arrange();
    QList<QPair<QString, QString>> runs;
    for (const QString &folder : target_folders()) {
        const QString relative = QDir(world.root).relativeFilePath(folder);
        runs.append({relative, QStringLiteral("dir \"{}/%1/*\" errno=EACCES").arg(relative)});
    }
    expect_failures(runs, QCoreApplication::translate("files", "L'accès est refusé."));
}

// Files of the user's beside the targets are no business of the writer's, whatever their
// names: a copy kept as "<file>.backup", an "<file>.AVANT1", a "<file>.README".
TEST_P(Writers, UserFilesBesideTheTargetsStay)
{
    if (writer->own_folder)
        GTEST_SKIP() << "the targets' folder is the program's own";
    arrange();
    QStringList placed;
    for (const QString &target : writer->targets) {
        for (const char *suffix : {".backup", ".AVANT1", ".README"}) {
            const QString path = world.path(target) + QLatin1String(suffix);
            write_bytes(path, "the user's");
            placed.append(path);
        }
    }
    int fired = 0;
    EXPECT_TRUE(act_under(QString(), &fired));
    for (const QString &path : placed)
        EXPECT_EQ(read_bytes(path), "the user's") << path.toStdString();
}

// Files hold their format, never the interface's typography: a file written with the French
// interface holds no no-break space and no guillemet, where the world held none before.
TEST_P(Writers, WrittenFilesHoldNoInterfaceTypography)
{
    arrange();
    int fired = 0;
    ASSERT_TRUE(act_under(QString(), &fired)) << world.told.join("\n--\n").toStdString();
    for (const QString &target : writer->targets) {
        const QString now = QString::fromUtf8(read_bytes(world.path(target)));
        for (const QChar sign : {QChar(0x00a0), QChar(0x00ab), QChar(0x00bb)}) {
            const int at = now.indexOf(sign);
            EXPECT_LT(at, 0) << target.toStdString() << " holds U+" << std::hex << sign.unicode()
                             << ": " << now.mid(std::max(0, at - 60), 120).toStdString();
        }
    }
}

TEST_P(Writers, KilledAtEachRename)
{
    kill_at_each(QStringLiteral("rename,link"), 40);
}

// Killed at every step that changes a folder: the files made, renamed, linked and removed.
TEST_P(WritersBeyondALocalDisk, KilledAtEachStep)
{
    kill_at_each(QStringLiteral("create,rename,link,unlink"), 80);
}

INSTANTIATE_TEST_SUITE_P(Every, Writers, ::testing::ValuesIn(writer_names()), test_name);
INSTANTIATE_TEST_SUITE_P(Every, WritersBeyondALocalDisk,
                         ::testing::Combine(::testing::ValuesIn(writer_names()),
                                            ::testing::Range(0, int(std::size(file_systems)))),
                         disk_test_name);
