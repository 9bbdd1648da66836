/*
 * Answers which element of the display XML belongs to a catalog row and reads the flags and icon
 * text kept on it. A lookup under a parent without an index first scans the children in place,
 * comparing names as UTF-8 bytes; when that scan cannot decide, an index of the parent is built
 * and kept, and later lookups there go through it. Nodes serve as hash keys and are held as plain
 * pointers, so the XML tree must stay alive and unchanged while the matcher is in use.
 */
#include "displaymatcher.h"

#include "catalogtags.h"

#include "foundation/xmltools.h"

namespace {

bool is_true(xmlNodePtr entry, const char *key, bool *present = nullptr)
{
    return xml_attribute(entry, key, present) == QLatin1String(display_true);
}

// Up to this many names, a parent's entries are searched in turn.
constexpr int small_index = 8;

} // namespace

DisplayMatcher::DisplayMatcher(xmlNodePtr root) : m_root(root) {}

DisplayMatcher::ChildIndex &DisplayMatcher::index_of(xmlNodePtr parent_entry)
{
    auto found = m_index.find(parent_entry);
    if (found != m_index.end())
        return *found;
    ChildIndex &index = m_index[parent_entry];
    int count = 0;
    for (xmlNodePtr child = parent_entry->children; child; child = child->next)
        count += child->type == XML_ELEMENT_NODE ? 1 : 0;
    if (count == 0)
        return index;
    index.list.reserve(count);
    for (xmlNodePtr child = parent_entry->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        bool named = false;
        const QString name = xml_attribute(child, catalog_key::name, &named);
        if (!named)
            continue;
        Candidates *same = candidates(index, reinterpret_cast<const char *>(child->name), name);
        if (!same) {
            index.list.append({child->name, name, {}, 0});
            same = &index.list.last();
            // An empty by_name tells candidates() to walk the list, so the hash must hold either
            // nothing or the whole list. The ninth group therefore enters all nine at once, and
            // each later one adds only itself.
            if (!index.by_name.isEmpty())
                index.by_name.insert(name, index.list.size() - 1);
            else if (index.list.size() > small_index)
                for (int position = 0; position < index.list.size(); ++position)
                    index.by_name.insert(index.list.at(position).name, position);
        }
        same->entries.append(child);
    }
    return index;
}

xmlNodePtr DisplayMatcher::single_entry(xmlNodePtr parent_entry, const char *tag,
                                        const QByteArray &name, bool &decided)
{
    // Most entries (a material's components and links) have few children, each named once:
    // those are compared in place, without an index of their own.
    decided = false;
    int children = 0;
    int matches = 0;
    xmlNodePtr match = nullptr;
    for (xmlNodePtr child = parent_entry->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (++children > small_index)
            return nullptr;
        if (!xmlStrEqual(child->name, BAD_CAST tag))
            continue;
        bool named = false;
        const QByteArray child_name = raw_name(child, named);
        if (named && child_name == name) {
            ++matches;
            match = child;
        }
    }
    // Several entries of the name are handed out in turn: the index keeps count.
    if (matches > 1)
        return nullptr;
    decided = true;
    return match;
}

// Gives the name's bytes without a copy when the attribute is one plain text node, so the result
// points into the XML tree and must not outlive it. Other shapes, such as an empty value or one
// with entity references, go through xml_attribute. An attribute in a namespace is not taken for
// the name.
QByteArray DisplayMatcher::raw_name(xmlNodePtr entry, bool &named)
{
    for (xmlAttrPtr attribute = entry->properties; attribute; attribute = attribute->next) {
        if (attribute->ns || !xmlStrEqual(attribute->name, BAD_CAST catalog_key::name))
            continue;
        named = true;
        const xmlNode *text = attribute->children;
        if (text && !text->next && text->type == XML_TEXT_NODE && text->content)
            return QByteArray::fromRawData(
                reinterpret_cast<const char *>(text->content),
                int(qstrlen(reinterpret_cast<const char *>(text->content))));
        return xml_attribute(entry, catalog_key::name).toUtf8();
    }
    named = false;
    return QByteArray();
}

xmlNodePtr DisplayMatcher::find_entry(xmlNodePtr parent_entry, const char *tag, const QString &name)
{
    if (!parent_entry)
        return nullptr;
    if (!m_index.contains(parent_entry)) {
        const QByteArray utf8 = name.toUtf8();
        bool decided = false;
        xmlNodePtr entry = single_entry(parent_entry, tag, utf8, decided);
        // The older tag is scanned only after a sure miss under the current one. That second scan
        // sets `decided` anew: if it meets two legacy entries of the name, the index takes over.
        if (decided && !entry && qstrcmp(tag, catalog_tag::link) == 0)
            entry = single_entry(parent_entry, catalog_tag::legacy_link, utf8, decided);
        if (decided)
            return entry;
    }
    ChildIndex &index = index_of(parent_entry);
    Candidates *found = DisplayMatcher::candidates(index, tag, name);
    // The older tag is used only when the current one has no entry of this name at all; entries
    // already handed out still count, so running out of them does not lead to the older ones.
    if (!found && qstrcmp(tag, catalog_tag::link) == 0)
        found = DisplayMatcher::candidates(index, catalog_tag::legacy_link, name);
    if (!found)
        return nullptr;
    Candidates &candidates = *found;
    // One entry stands for every row of its name; several are taken in turn.
    if (candidates.entries.size() == 1)
        return candidates.entries.first();
    // With three entries of one name, three calls return them in turn and leave next_free at 3; a
    // fourth call gets null.
    if (candidates.next_free >= candidates.entries.size())
        return nullptr;
    return candidates.entries.at(candidates.next_free++);
}

DisplayMatcher::Candidates *DisplayMatcher::candidates(ChildIndex &index, const char *tag,
                                                       const QString &name)
{
    const auto matches = [tag, &name](const Candidates &candidates) {
        return xmlStrEqual(candidates.tag, BAD_CAST tag) && candidates.name == name;
    };
    if (index.by_name.isEmpty()) {
        for (Candidates &candidates : index.list) {
            if (matches(candidates))
                return &candidates;
        }
        return nullptr;
    }
    for (auto found = index.by_name.find(name); found != index.by_name.end() && found.key() == name;
         ++found) {
        Candidates &candidates = index.list[found.value()];
        if (matches(candidates))
            return &candidates;
    }
    return nullptr;
}

bool DisplayMatcher::expanded(xmlNodePtr entry)
{
    // `present` tells a missing attribute from one that is not true: an entry whose current key
    // says "False" is collapsed, whatever the older key says.
    bool present = false;
    const bool value = is_true(entry, catalog_key::expanded, &present);
    return present ? value : is_true(entry, catalog_key::legacy_expanded);
}

bool DisplayMatcher::selected(xmlNodePtr entry)
{
    return is_true(entry, catalog_key::selected);
}

QString DisplayMatcher::icon_text(xmlNodePtr entry)
{
    bool present = false;
    const QString text = xml_attribute(entry, catalog_key::icon, &present);
    return present ? text : xml_attribute(entry, catalog_key::legacy_icon);
}
