/*
 * Runs a fresh BddTypeDetection on each call and repacks its outcome: the findings on success,
 * only the error text otherwise.
 */
#include "databasedetection.h"

#include "conversion/bddtypedetection.h"

DatabaseDetection detect_database(const QString &path)
{
    BddTypeDetection detection;
    if (!detection.search_bdd_type(path))
        return {false, QString(), QString(), QString(), detection.error_message};
    return {true, detection.bdd_type, detection.bdd_title, detection.file_path, QString()};
}
