#pragma once

// Element and attribute names of the catalog file and of its display file.

namespace catalog_tag {
// Catalog file.
inline constexpr char root[] = "TarveloCatalog";
inline constexpr char links[] = "Links";
inline constexpr char link_def[] = "LinkDef";
inline constexpr char node[] = "Node";
inline constexpr char group[] = "Group";
inline constexpr char group_def[] = "GroupDef";
inline constexpr char position[] = "Position";
inline constexpr char position_def[] = "PositionDef";
inline constexpr char link[] = "Link";
inline constexpr char attribute[] = "Attribute";
// Display file.
inline constexpr char display_root[] = "Quillorie";
// Link entries of older display files.
inline constexpr char legacy_link[] = "link";
} // namespace catalog_tag

namespace catalog_key {
inline constexpr char name[] = "name";
inline constexpr char comment[] = "comment";
inline constexpr char id[] = "id";
inline constexpr char value[] = "value";
inline constexpr char region[] = "Region";
// Display file.
inline constexpr char expanded[] = "expanded";
inline constexpr char selected[] = "selected";
inline constexpr char icon[] = "icon";
// Older display files.
inline constexpr char legacy_expanded[] = "deplier";
inline constexpr char legacy_icon[] = "icone_dossier";
} // namespace catalog_key

// The only value of a display flag; an absent flag means false.
inline constexpr char display_true[] = "True";
// Between a folder's name and its description in the catalog file's `name`.
inline constexpr char folder_description_separator[] = " -- ";
