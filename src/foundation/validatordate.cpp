#include "validatordate.h"

#include <QStringList>

#include <array>

namespace {

// The longest day, month and year parts; either order of day and month has the same lengths.
constexpr std::array<int, 3> longest_parts = {2, 2, 4};
constexpr int longest_without_separator = 8;

} // namespace

ValidatorDate::ValidatorDate(QObject *parent)
    : CharacterValidator(QStringLiteral("0123456789/"), std::nullopt, std::nullopt, parent)
{
}

bool ValidatorDate::text_ok(const QString &text) const
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() == 1)
        return text.size() <= longest_without_separator;
    if (parts.size() > int(longest_parts.size()))
        return false;
    for (int index = 0; index < parts.size(); ++index) {
        if (parts.at(index).size() > longest_parts[std::size_t(index)])
            return false;
    }
    return true;
}
