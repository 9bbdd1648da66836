#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the catalog writer asks of the host's attribute definitions of the catalog's host
// version: the editor kind of a number, and the file form of a formula. Kept apart from the
// host data object so that the writer runs from a bare tree as well (conversions, tests).
struct HostAttributeLookup
{
    // The editor kind ("option") of the number's definition; nothing when the host does not
    // define the number.
    std::function<std::optional<QString>(const QString &number)> option;
    // A formula with attribute names replaced by "@number@".
    std::function<QString(const QString &formula)> formula_convert;
};
