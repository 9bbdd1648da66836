#include "nameregistry.h"

#include "workpulse.h"

#include <algorithm>
#include <functional>

namespace {

// Below this many names, one search of the list per name costs less than a pass with a hash.
constexpr int batch_threshold = 8;

// From this many counted names, freeing the counts is a step the busy window follows.
constexpr int counts_freed_in_steps = 16384;

// The row of an entry equal to the text, else -1, searched from both ends of the list at once:
// the names of one command stand together, most often near an end (the latest ones last).
int index_from_ends(const QStringList &list, const QString &text)
{
    for (int front = 0, back = int(list.size()) - 1; front <= back; ++front, --back) {
        if (list.at(front) == text)
            return front;
        if (list.at(back) == text)
            return back;
    }
    return -1;
}

// Where the texts stand together in the list, in their order or the reverse one (the names of
// a run of rows read, or put back, together): the first row of that stretch, else -1. The list
// holds `entry(text)` for each text: the first text's entry is searched, then the run compared.
template <typename Entry, typename Same>
int stretch_of(const QStringList &list, const QStringList &texts, Entry entry, Same same)
{
    const int count = int(texts.size());
    const int forward = index_from_ends(list, entry(texts.first()));
    if (forward >= 0 && forward + count <= list.size() &&
        std::equal(texts.cbegin(), texts.cend(), list.cbegin() + forward, same))
        return forward;
    const int backward = index_from_ends(list, entry(texts.last()));
    if (backward >= 0 && backward + count <= list.size() &&
        std::equal(texts.crbegin(), texts.crend(), list.cbegin() + backward, same))
        return backward;
    return -1;
}

// Whether `upper` is the text in upper case, found without making that upper case while the
// text is plain ASCII, as names mostly are.
bool is_upper_of(const QString &upper, const QString &text)
{
    if (upper.size() != text.size())
        return upper == text.toUpper();
    const QChar *made = upper.constData();
    const QChar *read = text.constData();
    for (int k = 0; k < text.size(); ++k) {
        const ushort c = read[k].unicode();
        if (c >= 0x80)
            return upper == text.toUpper();
        if (made[k].unicode() != (c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c))
            return false;
    }
    return true;
}

} // namespace

NameRegistry &NameRegistry::operator=(const QStringList &names)
{
    m_names = names;
    counts_dropped();
    return *this;
}

void NameRegistry::counts_dropped()
{
    // Freeing the counts of hundreds of thousands of names takes a while (a whole price list
    // deleted): entry by entry, the bar going on. Counts a reader shares are only let go of
    // (erasing would copy them first).
    if (m_counts.isDetached() && m_counts.size() >= counts_freed_in_steps) {
        WorkPulse::Progress progress(m_counts.size());
        for (auto entry = m_counts.begin(); entry != m_counts.end();) {
            entry = m_counts.erase(entry);
            progress.advance();
        }
    }
    m_counts.clear();
    m_held_names = 0;
    m_counted = false;
}

const QHash<QString, int> &NameRegistry::counts() const
{
    if (!m_counted) {
        m_counts.reserve(int(m_names.size()));
        for (const QString &name : m_names) {
            WorkPulse::beat();
            ++m_counts[name];
        }
        m_held_names = int(m_counts.size());
        m_counted = true;
    }
    return m_counts;
}

void NameRegistry::counted_in(const QString &name)
{
    if (m_counted && m_counts[name]++ == 0)
        ++m_held_names;
}

void NameRegistry::counted_out(const QString &name)
{
    if (!m_counted)
        return;
    const auto found = m_counts.find(name);
    if (found == m_counts.end() || found.value() <= 0)
        return;
    if (--found.value() > 0)
        return;
    --m_held_names;
    // Entries at zero wait for their names to come back, up to twice as many as the names
    // held; past that they all go, at a cost shared by the removals that made them.
    if (int(m_counts.size()) - m_held_names > 2 * m_held_names) {
        for (auto entry = m_counts.begin(); entry != m_counts.end();)
            entry = entry.value() == 0 ? m_counts.erase(entry) : std::next(entry);
    }
}

bool NameRegistry::contains(const QString &name) const
{
    return counts().value(name) > 0;
}

int NameRegistry::count(const QString &name) const
{
    return counts().value(name);
}

void NameRegistry::append(const QString &name)
{
    m_names.append(name);
    counted_in(name);
}

void NameRegistry::append(const QStringList &names)
{
    m_names.append(names);
    for (const QString &name : names)
        counted_in(name);
}

void NameRegistry::append_missing(const QStringList &names)
{
    counts();
    m_names.reserve(int(m_names.size() + names.size()));
    for (const QString &name : names) {
        WorkPulse::beat();
        int &count = m_counts[name];
        if (count == 0) {
            m_names.append(name);
            count = 1;
            ++m_held_names;
        }
    }
}

bool NameRegistry::removeOne(const QString &name)
{
    if (!m_names.removeOne(name))
        return false;
    counted_out(name);
    return true;
}

void NameRegistry::erase_stretch(int first, int count)
{
    if (m_counted) {
        // Most of the list leaving (a command on a whole price list): the names left are
        // counted again at the next question, for less than looking up each name leaving.
        if (count > int(m_names.size()) - count) {
            counts_dropped();
        } else {
            for (int row = first; row < first + count; ++row)
                counted_out(m_names.at(row));
        }
    }
    if (m_names.isDetached()) {
        m_names.erase(m_names.begin() + first, m_names.begin() + first + count);
        return;
    }
    // A reader holds a copy of the list (a panel checking titles): the entries left make a
    // list of their own, where erasing would first copy the whole list to change it.
    QStringList kept;
    kept.reserve(int(m_names.size()) - count);
    for (int row = 0; row < first; ++row)
        kept.append(m_names.at(row));
    for (int row = first + count; row < m_names.size(); ++row)
        kept.append(m_names.at(row));
    m_names.swap(kept);
}

void NameRegistry::remove_each(const QStringList &names)
{
    if (names.size() < batch_threshold) {
        for (const QString &name : names)
            removeOne(name);
        return;
    }
    // Names that stand together leave at once, without a table of them.
    const auto itself = [](const QString &name) { return name; };
    if (const int first = stretch_of(m_names, names, itself, std::equal_to<QString>());
        first >= 0) {
        erase_stretch(first, int(names.size()));
        return;
    }
    QHash<QString, int> pending;
    for (const QString &name : names) {
        WorkPulse::beat();
        ++pending[name];
    }
    const auto taken = std::remove_if(m_names.begin(), m_names.end(), [&](const QString &entry) {
        WorkPulse::beat();
        const auto found = pending.find(entry);
        if (found == pending.end() || found.value() == 0)
            return false;
        --found.value();
        counted_out(entry);
        return true;
    });
    m_names.erase(taken, m_names.end());
}

void NameRegistry::remove_upper_of(const QStringList &names)
{
    if (names.size() >= batch_threshold) {
        const auto upper = [](const QString &name) { return name.toUpper(); };
        const auto upper_of = [](const QString &name, const QString &entry) {
            return is_upper_of(entry, name);
        };
        if (const int first = stretch_of(m_names, names, upper, upper_of); first >= 0) {
            erase_stretch(first, int(names.size()));
            return;
        }
    }
    QStringList uppers;
    uppers.reserve(names.size());
    for (const QString &name : names) {
        WorkPulse::beat();
        uppers.append(name.toUpper());
    }
    remove_each(uppers);
}

void NameRegistry::replace_all(const QString &old_name, const QString &new_name)
{
    if (old_name == new_name)
        return;
    // Copies: the names given may be entries of the list.
    const QString old_copy = old_name;
    const QString new_copy = new_name;
    for (QString &entry : m_names) {
        if (entry == old_copy) {
            counted_out(old_copy);
            entry = new_copy;
            counted_in(new_copy);
        }
    }
}

bool NameRegistry::replace_first(const QString &old_name, const QString &new_name)
{
    const int index = int(m_names.indexOf(old_name));
    if (index < 0)
        return false;
    const QString new_copy = new_name;
    counted_out(old_name);
    m_names[index] = new_copy;
    counted_in(new_copy);
    return true;
}

void NameRegistry::truncate(int size)
{
    if (size < 0 || size >= m_names.size())
        return;
    erase_stretch(size, int(m_names.size()) - size);
}

void NameRegistry::clear()
{
    m_names.clear();
    counts_dropped();
}
