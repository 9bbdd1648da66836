/*
 * Ties the layer's global rules to the life of an object, and runs programs with the layer
 * preloaded and its rules passed in the environment.
 */
#include "faultplan.h"

#include "faultfs.h"

#include <QProcess>

#include <gtest/gtest.h>

FaultPlan::FaultPlan(const QString &rules)
{
    EXPECT_EQ(faultfs_configure(rules.toUtf8().constData()), 1) << rules.toStdString();
}

FaultPlan::~FaultPlan()
{
    faultfs_configure("");
}

int FaultPlan::fired() const
{
    return faultfs_fired();
}

ChildRun run_with_faults(const QString &program, const QStringList &arguments, const QString &rules,
                         QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUILLORY_FAULTFS_LIBRARY));
    environment.insert(QStringLiteral("QUILLORY_FAULTS"), rules);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ChildRun run;
    if (!process.waitForFinished(90000)) {
        // Reached after 90 seconds, or when the program could not start. The result keeps finished
        // and killed false and exit_code -1, so a child ended here is not mistaken for one ended
        // by a kill rule.
        process.kill();
        process.waitForFinished();
        run.output = QString::fromUtf8(process.readAll());
        return run;
    }
    run.output = QString::fromUtf8(process.readAll());
    run.finished = true;
    run.killed = process.exitStatus() == QProcess::CrashExit;
    run.exit_code = process.exitCode();
    return run;
}
