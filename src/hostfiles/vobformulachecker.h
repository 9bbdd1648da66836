#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TarveloDatas;

// The checker of VOB condition formulas: numbers, attributes, quoted texts and operators,
// no function names or other words.
class VobFormulaChecker
{
public:
    using NameTest = std::function<bool(const QString &name)>;
    using SyntaxCheck = std::function<QStringList(const QString &formula)>;

    // `known_number`: the host defines that attribute number; `known_name`: the host finds an
    // attribute of that name; `syntax`: the host's attribute syntax messages.
    VobFormulaChecker(NameTest known_number, NameTest known_name, SyntaxCheck syntax);
    // The checker over the host data (its attribute table and formula services).
    static VobFormulaChecker of_host(const TarveloDatas *datas);

    // The messages, empty for a valid formula.
    QStringList check(const QString &formula) const;
    // "- " before each message, one a line; empty for a valid formula.
    static QString error_text(const QStringList &messages);

private:
    NameTest m_known_number;
    NameTest m_known_name;
    SyntaxCheck m_syntax;
};
