#pragma once

#include "itemkind.h"

// Where an element of one kind may be added, next to (brother) or under (child) an item of
// another kind. A folder holds either folders or materials, so its rules depend on what it
// already holds.

enum class FolderContent
{
    any,       // not a folder: the rule holds whatever the item holds
    folders,   // a folder holding folders
    materials, // a folder holding materials
    nothing,   // a folder holding no element
};

struct NestingRule
{
    ItemKind asked;
    FolderContent content;
    ItemKind added;
    bool brother;
    bool child;
};

// A pair that is not listed allows nothing.
inline constexpr NestingRule nesting_rules[] = {
    {ItemKind::folder, FolderContent::folders, ItemKind::folder, true, true},
    {ItemKind::folder, FolderContent::materials, ItemKind::folder, true, false},
    {ItemKind::folder, FolderContent::materials, ItemKind::material, false, true},
    {ItemKind::folder, FolderContent::nothing, ItemKind::folder, true, true},
    {ItemKind::folder, FolderContent::nothing, ItemKind::material, false, true},
    {ItemKind::material, FolderContent::any, ItemKind::material, true, false},
    {ItemKind::material, FolderContent::any, ItemKind::component, false, true},
    {ItemKind::material, FolderContent::any, ItemKind::link, false, true},
    {ItemKind::component, FolderContent::any, ItemKind::component, true, false},
    {ItemKind::component, FolderContent::any, ItemKind::link, true, false},
    {ItemKind::link, FolderContent::any, ItemKind::component, true, false},
    {ItemKind::link, FolderContent::any, ItemKind::link, true, false},
};

// The rule for adding `added` at an item of kind `asked` holding `content`, or null.
const NestingRule *find_nesting_rule(ItemKind asked, FolderContent content, ItemKind added);
