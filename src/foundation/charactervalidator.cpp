/*
 * Checks an edit by the character left of the cursor, then the subclass's text_ok rule, and
 * converts the text with value_of only when a bound is set.
 */
#include "charactervalidator.h"

#include "logger.h"

CharacterValidator::CharacterValidator(const QString &allowed_characters,
                                       std::optional<qlonglong> min_val,
                                       std::optional<qlonglong> max_val, QObject *parent)
    : QValidator(parent), m_allowed_characters(allowed_characters), m_min_val(min_val),
      m_max_val(max_val)
{
}

QValidator::State CharacterValidator::validate(QString &text, int &position) const
{
    // With the cursor at the start there is no typed character to check, so the text passes
    // unread, bounds included.
    if (position <= 0)
        return Acceptable;
    if (position > text.size() || !m_allowed_characters.contains(text.at(position - 1)))
        return Invalid;
    if (!text_ok(text))
        return Invalid;
    if (!m_min_val && !m_max_val)
        return Acceptable;
    // The base value_of gives none, so a subclass that sets a bound must override it.
    const std::optional<double> value = value_of(text);
    if (!value) {
        logger.print({QStringLiteral("tools"), QString::fromLatin1(metaObject()->className()),
                      QStringLiteral("validate"), QStringLiteral("value error : ") + text});
        return Invalid;
    }
    // Bounds are inclusive: with 0 and 10, 10 passes and 10.5 is refused.
    if (m_min_val && *value < static_cast<double>(*m_min_val))
        return Invalid;
    if (m_max_val && *value > static_cast<double>(*m_max_val))
        return Invalid;
    return Acceptable;
}
