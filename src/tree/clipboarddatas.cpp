#include "clipboarddatas.h"

#include "foundation/itemroles.h"
#include "foundation/workpulse.h"

#include <algorithm>

namespace {

// The title of an entry that is a three-cell row. The text, not the cell: a copy taken for a
// cut is not made for its title.
std::optional<QString> title_of(const ClipboardDatas::Entry &entry)
{
    if (entry.value.size() != col_cat_count)
        return std::nullopt;
    return entry.value.first_text();
}

// Ids stay unique across every clipboard and clear, so a stale paste menu never names a newer
// entry.
QString next_id()
{
    static quint64 last = 0;
    return QString::number(++last);
}

} // namespace

ClipboardDatas::ClipboardDatas(const QString &type_element) : m_type_element(type_element) {}

QString ClipboardDatas::append(const QString &key, const ClipboardValue &value)
{
    if (key.isEmpty())
        return QString();
    m_datas.append({key, value, next_id()});
    return m_datas.last().id;
}

QStringList ClipboardDatas::keys() const
{
    QStringList keys;
    for (const Entry &entry : m_datas)
        keys.append(entry.key);
    return keys;
}

QStringList ClipboardDatas::get_titles_list(bool upper) const
{
    QStringList titles;
    for (const Entry &entry : m_datas) {
        const std::optional<QString> title = title_of(entry);
        if (title)
            titles.append(upper ? title->toUpper() : *title);
        WorkPulse::beat();
    }
    return titles;
}

int ClipboardDatas::titles_count() const
{
    return int(std::count_if(m_datas.cbegin(), m_datas.cend(),
                             [](const Entry &entry) { return title_of(entry).has_value(); }));
}

QList<const ClipboardValue *> ClipboardDatas::get_values_list() const
{
    QList<const ClipboardValue *> values;
    for (const Entry &entry : m_datas)
        values.append(&entry.value);
    return values;
}

void ClipboardDatas::clear()
{
    // The entries of a whole list added take tenths of a second to let go: one at a time, from
    // the last, each with a beat.
    while (!m_datas.isEmpty()) {
        m_datas.removeLast();
        WorkPulse::beat();
    }
}

bool ClipboardDatas::check_title_exist(const QString &title) const
{
    return find(title, QStringLiteral("0")) != nullptr;
}

const ClipboardDatas::Entry *ClipboardDatas::find(const QString &title, const QString &id) const
{
    const bool any_id = id == QLatin1String("0");
    for (const Entry &entry : m_datas) {
        if (entry.key == title && (any_id || entry.id == id))
            return &entry;
    }
    return nullptr;
}

const ClipboardValue *ClipboardDatas::get_datas_title(const QString &title, const QString &id) const
{
    const Entry *entry = find(title, id);
    return entry != nullptr ? &entry->value : nullptr;
}

QString ClipboardDatas::get_real_title(const QString &title, const QString &id) const
{
    const Entry *entry = find(title, id);
    const std::optional<QString> text =
        entry != nullptr ? entry->value.first_text() : std::optional<QString>();
    return text ? *text : title;
}

QPair<QStandardItem *, int> ClipboardDatas::get_cut_datas(const QString &title) const
{
    const Entry *entry = find(title, QStringLiteral("0"));
    if (entry == nullptr || entry->value.size() < 2)
        return {nullptr, -1};
    const CatalogRow cells = entry->value.cells();
    QStandardItem *element = cells.at(1);
    if (cells.at(0) == nullptr || element == nullptr)
        return {nullptr, -1};
    // The element's own parent: pairing the row with the parent recorded at the cut would
    // name another element once the element moved elsewhere.
    QStandardItem *parent = catalog_parent(element);
    if (parent == nullptr)
        return {nullptr, -1};
    return {parent, element->row()};
}
