#pragma once

#include <QValidator>

#include <optional>

// Whole numbers in line edits and editable combo boxes. Only the character just typed is
// checked (digits and "-"); the whole text is read only when bounds are given.
class ValidatorInt : public QValidator
{
    Q_OBJECT

public:
    explicit ValidatorInt(std::optional<qlonglong> min_val = std::nullopt,
                          std::optional<qlonglong> max_val = std::nullopt,
                          QObject *parent = nullptr);

    State validate(QString &text, int &position) const override;

    std::optional<qlonglong> min_val() const { return m_min_val; }
    std::optional<qlonglong> max_val() const { return m_max_val; }

    // True when the value lies within the bounds that are given.
    static bool in_bounds(double value, std::optional<qlonglong> min_val,
                          std::optional<qlonglong> max_val);

private:
    std::optional<qlonglong> m_min_val;
    std::optional<qlonglong> m_max_val;
};
