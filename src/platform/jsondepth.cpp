/*
 * Walks the text once with a running bracket depth and two string flags, stopping at the first
 * bracket beyond the limit.
 */
#include "jsondepth.h"

bool json_depth_within(const char *text, std::size_t size, int limit)
{
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (std::size_t index = 0; index < size; ++index) {
        const char character = text[index];
        if (in_string) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (character == '\\')
                escaped = true;
            else if (character == '"')
                in_string = false;
            continue;
        }
        switch (character) {
        case '"':
            in_string = true;
            break;
        case '[':
        case '{':
            // With a limit of 2, "[[" passes and a third "[" fails.
            if (++depth > limit)
                return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}
