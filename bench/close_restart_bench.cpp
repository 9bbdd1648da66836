// The close of a big catalog as the user meets it, in fresh processes: the program started with
// the catalog as its argument, its window closed once the catalog is shown, then a new start of
// the program on the same catalog at once, while the first one may still be on its way out.
//
// The program is the real one: its own main (src/app/quillory_main.cpp) built into
// quillory_close_editor with the closer (closer.cpp), which closes the main window as the title
// bar's close button does once its catalog is shown and tells, on stderr, the moments the window
// was shown and was gone, by the machine's steady clock. Both processes run offscreen on the
// sample host in the tests' throw-away environment, every message answered in the log, with the
// single-instance key in the environment's own temporary folder.
//
// The catalogs are the realistic ones of the benchmarks (benchcatalog.h) of 10,000 and 100,000
// materials (BENCH_SIZES=10000,100000 picks others). Figures, for each size and run
// (BENCH_RUNS, 1 when not set: the first run in fresh processes is the point):
// - open: from the start of the process to its main window shown with the catalog;
// - window gone: from the close (the closer's call of QWidget::close) to the window hidden;
// - close: from the window gone to the process's end, as this process sees it; the goal is
//   0.5 s;
// - restart: the second start, begun as soon as the first window was gone: whether its window
//   opened (not refused as "already open"), from its start to its window shown, and its own
//   close.
// The window is closed BENCH_CLOSE_DELAY_MS after it was shown (1000 when not set).

#include "benchsample.h"

#include "foundation/ui/messagedialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Ten minutes for a start, a close or an end; BENCH_PATIENCE_S sets another time.
int patience_ms = 600000;

qint64 now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double seconds(qint64 from_ns, qint64 to_ns)
{
    return from_ns < 0 || to_ns < 0 ? -1 : double(to_ns - from_ns) / 1e9;
}

// One start of the program with the closer, followed through its output and its end.
class Editor : public QObject
{
public:
    Editor(BenchSample &sample, const QString &catalog, int close_delay_ms)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("QT_QPA_PLATFORM", "offscreen");
        variables.insert("QUILLORY_SCRIPTED_ANSWERS", "1");
        variables.insert("TMPDIR", sample.environment.make_folder("tmp"));
        variables.insert("LC_ALL", "fr_FR.UTF-8");
        variables.insert("QUILLORY_BENCH_CLOSE_AFTER_LOAD", QString::number(close_delay_ms));
        m_process.setProcessEnvironment(variables);
        connect(&m_process, &QProcess::readyReadStandardError, this, &Editor::read_moments);
        connect(&m_process, &QProcess::readyReadStandardOutput, this,
                [this] { m_output += QString::fromUtf8(m_process.readAllStandardOutput()); });
        connect(&m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                [this] {
                    ended_ns = now_ns();
                    read_moments();
                    m_output += QString::fromUtf8(m_process.readAllStandardOutput());
                });
        started_ns = now_ns();
        m_process.start(QStringLiteral(CLOSE_EDITOR_EXECUTABLE),
                        {QStringLiteral("catalog=") + catalog, QStringLiteral("no_update")});
    }
    ~Editor() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool ended() const { return ended_ns >= 0; }
    int exit_code() const { return m_process.exitCode(); }
    QString output() const { return m_output; }
    bool refused() const
    {
        return m_output.contains(QStringLiteral("already running")) ||
               m_output.contains(QStringLiteral("Application déjà ouverte"));
    }
    // The messages the program showed (answered in its log), each on a line.
    QString questions() const
    {
        QString found;
        for (const QString &line : m_output.split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("scripted answer")))
                found += QStringLiteral("    ") + line.trimmed() + QLatin1Char('\n');
        return found;
    }

    // Called with each moment the closer tells.
    std::function<void(const QString &)> on_moment;

    qint64 started_ns = -1;
    qint64 shown_ns = -1;
    qint64 asked_ns = -1;
    qint64 gone_ns = -1;
    qint64 ended_ns = -1;
    bool modified = false;
    bool kept = false;

private:
    void read_moments()
    {
        m_errors += QString::fromUtf8(m_process.readAllStandardError());
        int end;
        while ((end = m_errors.indexOf(QLatin1Char('\n'))) >= 0) {
            const QString line = m_errors.left(end);
            m_errors.remove(0, end + 1);
            const QStringList parts = line.split(QStringLiteral(" -- "));
            if (parts.size() < 3 || parts[0] != QLatin1String("bench-close")) {
                m_output += line + QLatin1Char('\n');
                continue;
            }
            const qint64 moment = parts[2].toLongLong();
            if (parts[1] == QLatin1String("window shown"))
                shown_ns = moment;
            else if (parts[1] == QLatin1String("close asked"))
                asked_ns = moment;
            else if (parts[1] == QLatin1String("window gone"))
                gone_ns = moment;
            else if (parts[1] == QLatin1String("window kept"))
                kept = true;
            modified = modified || parts.contains(QStringLiteral("modified"));
            if (on_moment)
                on_moment(parts[1]);
        }
    }

    QProcess m_process;
    QString m_output;
    QString m_errors;
};

// Runs the event loop until the condition holds or the patience runs out.
bool wait_for(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(1);
    QTimer::singleShot(patience_ms, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

void print_editor(const char *label, const Editor &editor)
{
    std::printf("  %-8s open %7.2f s (start to window shown); window gone %6.3f s after the "
                "close; close %6.3f s (window gone to exit, goal 0.5 s: %s); exit code %d%s%s\n",
                label, seconds(editor.started_ns, editor.shown_ns),
                seconds(editor.asked_ns, editor.gone_ns), seconds(editor.gone_ns, editor.ended_ns),
                editor.gone_ns >= 0 && editor.ended_ns >= 0 &&
                        seconds(editor.gone_ns, editor.ended_ns) <= 0.5
                    ? "met"
                    : "MISSED",
                editor.ended() ? editor.exit_code() : -1,
                editor.modified ? "; the catalog was marked modified" : "",
                editor.kept ? "; the window stayed open" : "");
    const QString questions = editor.questions();
    if (!questions.isEmpty())
        std::printf("    messages answered:\n%s", qPrintable(questions));
}

void run_cycle(BenchSample &sample, const QString &path, int run, int close_delay_ms)
{
    std::unique_ptr<Editor> second;
    Editor first(sample, path, close_delay_ms);
    // The new start as soon as the window is gone, without waiting for the first one's end.
    first.on_moment = [&](const QString &moment) {
        if (moment == QLatin1String("window gone") && !second) {
            second = std::make_unique<Editor>(sample, path, close_delay_ms);
        }
    };
    if (!wait_for([&] { return first.ended(); })) {
        std::printf("  run %d: the first start did not end within %d s\n%s\n", run,
                    patience_ms / 1000, qPrintable(first.output()));
        return;
    }
    const bool second_done = second && wait_for([&] { return second->ended(); });
    std::printf(" run %d:\n", run);
    print_editor("first:", first);
    if (!second) {
        std::printf("  no restart: the first window was never gone\n%s",
                    qPrintable(first.output()));
        return;
    }
    const bool opened = !second->refused() && second->shown_ns >= 0;
    std::printf("  restart begun %.3f s after the window was gone, %.3f s before the first "
                "process ended: %s\n",
                seconds(first.gone_ns, second->started_ns),
                seconds(second->started_ns, first.ended_ns),
                opened ? "its window opened" : "ITS WINDOW DID NOT OPEN");
    if (second->refused())
        std::printf("  the restart was refused as \"already open\"\n");
    if (!second_done)
        std::printf("  the restart did not end within %d s\n", patience_ms / 1000);
    print_editor("restart:", *second);
    if (!opened)
        std::printf("%s\n", qPrintable(second->output()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    BenchSample sample;
    MessageDialog::set_responder([](MessageDialog &) { return QMessageBox::Ok; });
    bool given = false;
    int runs = qEnvironmentVariableIntValue("BENCH_RUNS", &given);
    if (!given || runs < 1)
        runs = 1;
    int close_delay_ms = qEnvironmentVariableIntValue("BENCH_CLOSE_DELAY_MS", &given);
    if (!given || close_delay_ms < 0)
        close_delay_ms = 1000;
    const int patience_s = qEnvironmentVariableIntValue("BENCH_PATIENCE_S", &given);
    if (given && patience_s > 0)
        patience_ms = patience_s * 1000;
    QString sizes = qEnvironmentVariable("BENCH_SIZES");
    if (sizes.isEmpty())
        sizes = QStringLiteral("10000,100000");
    for (const QString &size : sizes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int count = size.toInt();
        const QString path = sample.write_catalog(count);
        std::printf("\nCatalog of %d materials, %.1f MiB, %s\n", count,
                    double(QFile(path).size()) / (1024.0 * 1024.0), qPrintable(path));
        std::fflush(stdout);
        for (int run = 1; run <= runs; ++run)
            run_cycle(sample, path, run, close_delay_ms);
    }
    return 0;
}
