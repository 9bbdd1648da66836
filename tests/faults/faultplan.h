#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The rules of the fault layer (faultfs.cpp, whose head describes them) for this process, for
// as long as the plan lives.
class FaultPlan
{
public:
    explicit FaultPlan(const QString &rules);
    ~FaultPlan();
    FaultPlan(const FaultPlan &) = delete;
    FaultPlan &operator=(const FaultPlan &) = delete;

    // How many times a rule acted.
    int fired() const;
};

// How a child process run under the fault layer ended.
struct ChildRun
{
    bool killed = false; // by a kill rule
    bool finished = false;
    int exit_code = -1;
    QString output; // standard output and error
};

// Runs a program to its end with the fault layer loaded and these rules.
ChildRun
run_with_faults(const QString &program, const QStringList &arguments, const QString &rules,
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

// Qt's texts as text in the test's messages.
#include <QByteArray>
#include <ostream>
inline void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texts, std::ostream *stream)
{
    *stream << '{' << texts.join(QStringLiteral(", ")).toStdString() << '}';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *stream)
{
    *stream << '"' << bytes.toStdString() << '"';
}
