#pragma once

#include <cstddef>

// JSON files come from outside: a document nested thousands of levels deep parses, but every
// copy, comparison or dump of it recurses once per level. Such a document is taken as one that
// does not parse. The program's own files never go past a few levels.
constexpr int json_depth_limit = 64;

// True when no list or map of the text lies more than `limit` levels deep (brackets inside
// strings do not count). Linear, without recursion; says nothing else of the text's validity.
bool json_depth_within(const char *text, std::size_t size, int limit = json_depth_limit);
