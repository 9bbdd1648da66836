#pragma once

#include <QString>

#include <optional>

class AttributeDatas;

// What the host holds as the value of a number attribute: a number of its kind (whole or
// decimal), within the bounds its definition file gives (MinValue, MaxValue; the defaults a
// definition without them gets are no bounds) and, for whole numbers, within the 32 bits the
// host keeps them in. Other kinds hold any text; the empty text is always held.
class ValueBounds
{
public:
    ValueBounds() = default;
    explicit ValueBounds(const AttributeDatas &definition);

    // Whether a whole text is a value of the kind ("12", "-3,5"), bounds aside.
    static bool text_valid(const QString &text, const QString &option);
    // Whether the host holds that value.
    bool accepts(const QString &text) const;
    // Whether anything is checked at all: a number kind.
    bool checks() const { return m_number; }
    // Whether the attribute holds a date, which only a day of the calendar is.
    bool date() const { return m_date; }

    std::optional<double> minimum;
    std::optional<double> maximum;

private:
    QString m_option;
    bool m_number = false;
    bool m_date = false;
};
