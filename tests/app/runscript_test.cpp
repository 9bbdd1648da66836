// ./run as a newcomer starts it: with stand-ins for CMake, the package query and the editor on
// the path, in a build folder of its own, to see what it configures and what it copies.

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString source_dir = QStringLiteral(QUILLORY_SOURCE_DIR);

bool write_script(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner);
}

QStringList lines_of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

class RunScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const QString stubs = folder.filePath("stubs");
        ASSERT_TRUE(QDir().mkpath(stubs));
        // CMake: each call logged; a configuration leaves what a real one leaves behind.
        ASSERT_TRUE(write_script(stubs + "/cmake", R"(#!/bin/sh
echo "$*" >> "$STUB_LOG"
[ "$1" = "-S" ] || exit 0
build=""; previous=""
for argument in "$@"; do
    [ "$previous" = "-B" ] && build="$argument"
    previous="$argument"
done
mkdir -p "$build/CMakeFiles"
for argument in "$@"; do
    case "$argument" in
    -DCMAKE_BUILD_TYPE=*) echo "CMAKE_BUILD_TYPE:STRING=${argument#-DCMAKE_BUILD_TYPE=}" \
        > "$build/CMakeCache.txt" ;;
    esac
done
: > "$build/build.ninja"
)"));
        // The package query, answering as dpkg-query -W -f='${Package} ${Status}\n' does: every
        // package installed but those of STUB_MISSING, which it never saw. The installer and
        // sudo only write down what they are asked.
        ASSERT_TRUE(write_script(stubs + "/dpkg-query", R"(#!/bin/sh
printf 'dpkg-query %s\n' "$*" >> "$STUB_PACKAGES"
status=0
for argument in "$@"; do
    case "$argument" in
    -*) ;;
    *) case " $STUB_MISSING " in
        *" $argument "*) echo "dpkg-query: no packages found matching $argument" >&2; status=1 ;;
        *) printf '%s install ok installed\n' "$argument" ;;
        esac ;;
    esac
done
exit $status
)"));
        ASSERT_TRUE(
            write_script(stubs + "/apt-get",
                         "#!/bin/sh\nprintf 'apt-get %s\\n' \"$*\" >> \"$STUB_PACKAGES\"\n"));
        ASSERT_TRUE(write_script(stubs + "/sudo", "#!/bin/sh\nexec \"$@\"\n"));
        build = folder.filePath("build");
        ASSERT_TRUE(QDir().mkpath(build + "/bin"));
        ASSERT_TRUE(write_script(build + "/bin/quillory",
                                 "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$STUB_ARGS\"\n"));
        environment = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"QUILLORY_REGISTRY", "USERPROFILE", "BUILD_TYPE", "BUILD_TARGETS", "BUILD_DIR"})
            environment.remove(name);
        environment.insert("PATH", stubs + ":" + environment.value("PATH"));
        environment.insert("BUILD_DIR", build);
        environment.insert("STUB_LOG", log_path());
        environment.insert("STUB_PACKAGES", packages_path());
        environment.insert("STUB_ARGS", folder.filePath("arguments"));
    }

    QString log_path() const { return folder.filePath("cmake.log"); }
    // The package queries and installs of the last run, one a line.
    QString packages_path() const { return folder.filePath("packages.log"); }

    // Runs ./run; the CMake calls it made, "configure" or "--build" each, joined by blanks.
    std::string run(const QStringList &variables = {})
    {
        QFile::remove(log_path());
        QFile::remove(packages_path());
        QProcessEnvironment with = environment;
        for (const QString &variable : variables)
            with.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QProcess process;
        process.setProcessEnvironment(with);
        process.start(source_dir + "/run", {});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        QStringList calls;
        for (const QString &line : lines_of(log_path()))
            calls.append(line.startsWith("-S") ? "configure" : line.section(' ', 0, 0));
        return calls.join(' ').toStdString();
    }

    QTemporaryDir folder;
    QString build;
    QProcessEnvironment environment;
};

} // namespace

// The build folder is configured when it is new, when another build type is asked for, and when
// a file CMake reads changed since; a later start only builds.
TEST_F(RunScriptTest, ConfiguresOnlyWhatIsNewOrChanged)
{
    EXPECT_EQ(run(), "configure --build");
    EXPECT_EQ(run(), "--build");
    EXPECT_EQ(run({"BUILD_TYPE=Debug"}), "configure --build");
    EXPECT_EQ(run(), "configure --build") << "back to Release";
    EXPECT_EQ(run(), "--build");

    // The last configuration older than the repository's CMake files: they changed since.
    const QString stamp = build + "/CMakeFiles/setup-configured";
    QFile marker(stamp);
    ASSERT_TRUE(marker.open(QIODevice::ReadWrite));
    ASSERT_TRUE(marker.setFileTime(QDateTime::fromSecsSinceEpoch(946684800),
                                   QFileDevice::FileModificationTime));
    marker.close();
    EXPECT_EQ(run(), "configure --build");
    EXPECT_EQ(run(), "--build");
}

// Every start asks for the packages in one query, not one query each (which took half a minute
// under load); only the packages missing are installed.
TEST_F(RunScriptTest, AsksForEveryPackageInOneQueryAndInstallsOnlyThoseMissing)
{
    const QStringList packages = lines_of(source_dir + "/scripts/packages.txt");
    ASSERT_TRUE(packages.contains("xvfb") && packages.contains("openbox"));
    const QString query = "dpkg-query -W -f=${Package} ${Status}\\n " + packages.join(' ');
    run();
    EXPECT_EQ(lines_of(packages_path()), QStringList{query});
    run({"STUB_MISSING=openbox xvfb"});
    // In the list's order.
    QStringList missing;
    for (const QString &package : packages) {
        if (package == "xvfb" || package == "openbox")
            missing.append(package);
    }
    EXPECT_EQ(lines_of(packages_path()),
              (QStringList{query, "apt-get update -qq",
                           "apt-get install -y -qq --no-install-recommends " + missing.join(' ')}));
}

// The sample host is copied with its files' times, so that the title bar shows a catalog's own
// last save, not the time of the copy; the first start opens the showcase.
TEST_F(RunScriptTest, TheSampleCopyKeepsItsFilesTimes)
{
    run();
    const QString sample = source_dir + "/sample";
    const QString host = build + "/sample-host";
    int files = 0;
    for (QDirIterator it(sample, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QFileInfo copy(host + "/" + QDir(sample).relativeFilePath(path));
        ASSERT_TRUE(copy.isFile()) << copy.filePath().toStdString();
        EXPECT_EQ(copy.lastModified().toSecsSinceEpoch(),
                  QFileInfo(path).lastModified().toSecsSinceEpoch())
            << copy.filePath().toStdString();
        ++files;
    }
    EXPECT_GT(files, 10);
    EXPECT_EQ(
        lines_of(folder.filePath("arguments")),
        QStringList{"catalog=" + host + "/C/Users/demo/Documents/Catalogues/Vitrine Quillory.xml"});
}
