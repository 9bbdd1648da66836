#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Help of one outside function of the formula language.
struct FunctionHelp
{
    QString args;    // the argument list
    QString content; // the description or the definition's text
};

// Functions by name, kept in the order they were added; the first entry of a name wins.
class FunctionTable
{
public:
    // False, and nothing changes, when the name is already taken.
    bool insert(const QString &name, const FunctionHelp &help);
    bool contains(const QString &name) const;
    // The help of a name; empty texts for a name not in the table.
    FunctionHelp value(const QString &name) const;
    // The names in the order they were added.
    const QStringList &names() const;
    int size() const;
    bool isEmpty() const;
    void clear();

private:
    QStringList m_names;
    QHash<QString, FunctionHelp> m_helps;
};
