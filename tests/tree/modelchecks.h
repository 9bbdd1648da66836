#pragma once

#include <QAbstractItemModelTester>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Qt's model tester over the models a test drives, its complaints kept for the test to check:
// the tester only logs them ("qt.modeltest"). One at a time, since it installs a message handler.
class ModelChecks
{
public:
    ModelChecks();
    ~ModelChecks();
    ModelChecks(const ModelChecks &) = delete;
    ModelChecks &operator=(const ModelChecks &) = delete;

    // Checks every change of `model` from now on.
    void watch(QAbstractItemModel *model);
    // Ends the checks; the complaints, joined by line ends (empty when none).
    QString end();

private:
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
    QtMessageHandler m_former_handler = nullptr;
    bool m_ended = false;
};
