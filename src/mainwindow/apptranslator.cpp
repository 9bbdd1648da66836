/*
 * Builds the translator on the first call; later calls share it.
 */
#include "apptranslator.h"

#include <QTranslator>

QTranslator &app_translator()
{
    static QTranslator translator;
    return translator;
}
