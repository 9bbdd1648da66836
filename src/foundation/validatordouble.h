#pragma once

#include <QValidator>

#include <optional>

// Decimal numbers, written with "," or "." (one separator at most). Only the character just
// typed is checked; the whole text is read only when bounds (whole numbers) are given.
class ValidatorDouble : public QValidator
{
    Q_OBJECT

public:
    explicit ValidatorDouble(std::optional<qlonglong> min_val = std::nullopt,
                             std::optional<qlonglong> max_val = std::nullopt,
                             QObject *parent = nullptr);

    State validate(QString &text, int &position) const override;

private:
    std::optional<qlonglong> m_min_val;
    std::optional<qlonglong> m_max_val;
};
