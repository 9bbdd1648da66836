/*
 * Scans the table in order for the first matching row; a row's `any` accepts whatever content is
 * asked.
 */
#include "nestingrules.h"

const NestingRule *find_nesting_rule(ItemKind asked, FolderContent content, ItemKind added)
{
    for (const NestingRule &rule : nesting_rules) {
        if (rule.asked == asked && rule.added == added &&
            (rule.content == FolderContent::any || rule.content == content))
            return &rule;
    }
    return nullptr;
}
