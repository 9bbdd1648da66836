/*
 * Builds the host data for version 2025, setting the catalog and attribute paths to the standard
 * ones before tarvelo_loading() runs.
 */
#include "sampledatas.h"

std::unique_ptr<TarveloDatas> sample_std_datas()
{
    auto datas = std::make_unique<TarveloDatas>(true);
    datas->version_tarvelo_current = QStringLiteral("2025");
    if (datas->load_all_paths()) {
        datas->catalog_user_path = datas->tarvelo_paths->std_path;
        datas->user_attributes_xml_path = datas->tarvelo_paths->std_xml_path;
    }
    datas->tarvelo_loading();
    return datas;
}
