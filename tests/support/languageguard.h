#pragma once

#include "foundation/apptext.h"
#include "foundation/translationfiles.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

// Sets the interface language for one test and gives the previous one (and the default locale,
// which the main window sets from the language) back afterwards, so that it does not leak into
// the next test. The interface translation is the application's: when a main window switched it
// meanwhile, the one installed before (or none) is put back, with the shared texts.
class LanguageGuard
{
public:
    explicit LanguageGuard(const QString &language)
        : m_saved(app_text.language()), m_translation(installed_translation())
    {
        app_text.set_language(language);
    }
    ~LanguageGuard()
    {
        app_text.set_language(m_saved);
        QTranslator &translator = app_translator();
        if (installed_translation() != m_translation) {
            QCoreApplication::removeTranslator(&translator);
            if (!m_translation.isEmpty() && translator.load(m_translation))
                QCoreApplication::installTranslator(&translator);
            app_text.translate();
        }
        QLocale::setDefault(m_locale);
    }
    LanguageGuard(const LanguageGuard &) = delete;
    LanguageGuard &operator=(const LanguageGuard &) = delete;

private:
    // The file of the application's translator while it is installed, else empty.
    static QString installed_translation()
    {
        QTranslator &translator = app_translator();
        // Removing tells whether it was installed; it then goes back where it was.
        if (!QCoreApplication::removeTranslator(&translator))
            return QString();
        QCoreApplication::installTranslator(&translator);
        return translator.filePath();
    }

    QString m_saved;
    QString m_translation;
    QLocale m_locale;
};
