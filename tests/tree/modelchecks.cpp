/*
 * Gathers the warnings of Qt's model testers in one list shared by the whole process, emptied at
 * each construction, so its text stays readable after the checks end.
 */
#include "modelchecks.h"

namespace {

QStringList failures;

void keep_failures(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && QLatin1String(context.category) == QLatin1String("qt.modeltest"))
        failures.append(message);
}

} // namespace

ModelChecks::ModelChecks()
{
    failures.clear();
    m_former_handler = qInstallMessageHandler(keep_failures);
}

ModelChecks::~ModelChecks()
{
    end();
}

void ModelChecks::watch(QAbstractItemModel *model)
{
    m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning));
}

QString ModelChecks::end()
{
    if (!m_ended) {
        // Testers go before the handler, so none can still report once the former one is back.
        m_testers.clear();
        qInstallMessageHandler(m_former_handler);
        m_ended = true;
    }
    return failures.join(QLatin1Char('\n'));
}
