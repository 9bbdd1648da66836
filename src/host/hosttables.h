#pragma once

#include <QStringView>

#include <iterator>

// Fixed names of the host's world.

// Registry key below HKEY_LOCAL_MACHINE under which every host version is installed.
inline constexpr QStringView host_registry_root = u"SOFTWARE\\VELDRAMONT";
// Subkey that marks a version key.
inline constexpr QStringView host_install_root = u"InstallRoot";

// Names a catalog folder may have in the host's Xml folders, in the order they are looked for.
inline constexpr QStringView catalog_folder_names[] = {u"Quillory", u"Catalogs", u"ZUDErazizi"};
// Name given to a catalog folder created in Std: the older name for version 2022 alone.
inline constexpr QStringView catalog_folder_new = u"Quillory";
inline constexpr QStringView catalog_folder_2022 = u"ZUDErazizi";

// Country codes the host accepts in its "Country" setting.
inline constexpr QStringView host_countries[] = {
    u"AUS", u"AUT", u"BEL", u"BRA", u"BUL", u"CAN", u"CHN", u"DEU", u"ENG", u"FRA", u"GRC",
    u"HOL", u"HRV", u"ITA", u"JPN", u"KOR", u"MEX", u"POL", u"PRT", u"RUM", u"RUS", u"SLK",
    u"SPA", u"SVN", u"SWI", u"TCH", u"TRK", u"UNG", u"USA", u"VNM", u"YUG"};
inline constexpr int host_country_count = int(std::size(host_countries));
