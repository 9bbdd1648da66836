#include "translationfiles.h"

#include "logger.h"
#include "maindatas.h"

#include <QFileInfo>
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
