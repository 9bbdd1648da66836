#pragma once

#include "foundation/apptext.h"

#include <QLocale>
#include <QString>

// Sets the interface language for one test and gives the previous one (and the default locale,
// which the main window sets from the language) back afterwards, so that it does not leak into
// the next test.
class LanguageGuard
{
public:
    explicit LanguageGuard(const QString &language) : m_saved(app_text.language())
    {
        app_text.set_language(language);
    }
    ~LanguageGuard()
    {
        app_text.set_language(m_saved);
        QLocale::setDefault(m_locale);
    }
    LanguageGuard(const LanguageGuard &) = delete;
    LanguageGuard &operator=(const LanguageGuard &) = delete;

private:
    QString m_saved;
    QLocale m_locale;
};
