#pragma once

#include <QString>
#include <QValidator>

#include <optional>

// Base of the validators that check only the character just typed (the one before the cursor)
// against a set of allowed characters. The whole text is read only when bounds are given: it
// must then give a value within them. They answer Acceptable or Invalid, never Intermediate.
class CharacterValidator : public QValidator
{
    Q_OBJECT

public:
    State validate(QString &text, int &position) const override;

    std::optional<qlonglong> min_val() const { return m_min_val; }
    std::optional<qlonglong> max_val() const { return m_max_val; }

protected:
    CharacterValidator(const QString &allowed_characters, std::optional<qlonglong> min_val,
                       std::optional<qlonglong> max_val, QObject *parent);

    // A rule on the whole text checked before the bounds; none by default.
    virtual bool text_ok(const QString &) const { return true; }
    // The value of the whole text; none when it does not parse.
    virtual std::optional<double> value_of(const QString &) const { return std::nullopt; }

private:
    QString m_allowed_characters;
    std::optional<qlonglong> m_min_val;
    std::optional<qlonglong> m_max_val;
};
