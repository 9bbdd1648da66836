#include "displaymatcher.h"

#include "catalogtags.h"

#include "foundation/xmltools.h"

namespace {

bool is_true(xmlNodePtr entry, const char *key, bool *present = nullptr)
{
    return xml_attribute(entry, key, present) == QLatin1String(display_true);
}

} // namespace

DisplayMatcher::DisplayMatcher(xmlNodePtr root) : m_root(root) {}

QString DisplayMatcher::key(const xmlChar *tag, const QString &name)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(tag)) + QChar(0) + name;
}

DisplayMatcher::ChildIndex &DisplayMatcher::index_of(xmlNodePtr parent_entry)
{
    auto found = m_index.find(parent_entry);
    if (found != m_index.end())
        return *found;
    ChildIndex index;
    for (xmlNodePtr child = parent_entry->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        bool named = false;
        const QString name = xml_attribute(child, catalog_key::name, &named);
        if (named)
            index[key(child->name, name)].entries.append(child);
    }
    return *m_index.insert(parent_entry, index);
}

xmlNodePtr DisplayMatcher::find_entry(xmlNodePtr parent_entry, const char *tag, const QString &name)
{
    if (!parent_entry)
        return nullptr;
    ChildIndex &index = index_of(parent_entry);
    auto found = index.find(key(BAD_CAST tag, name));
    if (found == index.end() && qstrcmp(tag, catalog_tag::link) == 0)
        found = index.find(key(BAD_CAST catalog_tag::legacy_link, name));
    if (found == index.end())
        return nullptr;
    Candidates &candidates = *found;
    // One entry stands for every row of its name; several are taken in turn.
    if (candidates.entries.size() == 1)
        return candidates.entries.first();
    if (candidates.next_free >= candidates.entries.size())
        return nullptr;
    return candidates.entries.at(candidates.next_free++);
}

bool DisplayMatcher::expanded(xmlNodePtr entry)
{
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
