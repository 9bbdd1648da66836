#pragma once

#include <QString>

#include <functional>

// The plain-language sentence that explains one VOB rule, as rich text.
class VobTranslation
{
public:
    // `readable`: the readable form of a formula (rich text, no paragraph of its own).
    static QString sentence(const QString &object, const QString &trade, const QString &unit,
                            const QString &formula,
                            const std::function<QString(const QString &)> &readable);
};
