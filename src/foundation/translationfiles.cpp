/*
 * Finds and loads the translations of the program's own texts and of Qt's texts. The two are held
 * by separate translators that live until the program ends: the caller loads and installs the
 * first, while install_qt_translation does both for the second.
 */
#include "translationfiles.h"

#include "logger.h"
#include "maindatas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString translation_folder()
{
    return qly_folder_path.isEmpty() ? QString() : qly_folder_path + QStringLiteral("translation/");
}

QString translation_file(const QString &language)
{
    const QString folder = translation_folder();
    const QString file = folder + language.toLower() + QStringLiteral(".qm");
    if (!language.isEmpty() && QFileInfo(file).isFile())
        return file;
    return folder + QStringLiteral("en.qm");
}

bool load_translation(QTranslator &translator, const QString &language)
{
    const QString file = translation_file(language);
    if (translator.load(file))
        return true;
    logger.print({QStringLiteral("main_datas"), QStringLiteral("load_translation"),
                  QStringLiteral("error : cannot load ") + file});
    return false;
}

QTranslator &app_translator()
{
    static QTranslator translator;
    return translator;
}

bool install_qt_translation(const QString &language)
{
    const QString code = language.toLower();
    // Set before the search, so dates and numbers follow the language even when no Qt translation
    // is found.
    QLocale::setDefault(QLocale(code));

    // Static because the application keeps only a pointer to it. It is removed before each new
    // load, so a language without a translation does not keep the previous one's texts.
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    const QString name = QStringLiteral("qt_") + code;
    for (const QString &folder :
         {translation_folder(), QLibraryInfo::location(QLibraryInfo::TranslationsPath)}) {
        // QTranslator::load falls back to shorter names by itself, so the exact file is required
        // first. The program's folder is tried before Qt's.
        if (code.isEmpty() || folder.isEmpty() ||
            !QFileInfo::exists(QDir(folder).filePath(name + QStringLiteral(".qm"))))
            continue;
        if (translator.load(name, folder) && QCoreApplication::installTranslator(&translator))
            return true;
    }
    logger.print({QStringLiteral("main_datas"), QStringLiteral("install_qt_translation"),
                  QStringLiteral("no Qt translation : ") + name});
    return false;
}
