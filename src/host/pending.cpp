/*
 * Answers both TarveloPaths queries with fixed values: false and an empty string.
 */
#include "tarvelopaths.h"
bool TarveloPaths::get_datas_path()
{
    return false;
}
QString TarveloPaths::get_data_cfg_path(const QString &)
{
    return {};
}
