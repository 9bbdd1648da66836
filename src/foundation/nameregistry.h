#pragma once

#include <QHash>
#include <QStringList>

#include <initializer_list>

// One name registry of the open catalog (see catalognames.h): the names in the order they
// came, a name possibly more than once, with how many times each is held. Whether a name is
// held and how often are answered without reading the list, and adding names already held is
// found without it too: a command on thousands of materials asks that of thousands of names in
// a registry of a hundred thousand.
//
// The counts are made at the first question and kept in step from then on: a reader filling
// the list pays nothing more for them, nor does a registry that is never asked. A name that
// leaves keeps its entry at zero, so that thousands of names deleted and put back by an undo
// cost neither freeing nor making an entry each; the entries at zero are dropped once they
// outnumber twice the names held.
class NameRegistry
{
public:
    NameRegistry() = default;
    NameRegistry(std::initializer_list<QString> names) : m_names(names) {}
    NameRegistry &operator=(const QStringList &names);

    const QStringList &names() const { return m_names; }
    // Read as the list it keeps, by the readers that take a list.
    operator const QStringList &() const { return m_names; }

    int size() const { return int(m_names.size()); }
    bool isEmpty() const { return m_names.isEmpty(); }
    const QString &at(int index) const { return m_names.at(index); }
    const QString &last() const { return m_names.last(); }
    QStringList mid(int position, int length = -1) const { return m_names.mid(position, length); }
    int indexOf(const QString &name) const { return int(m_names.indexOf(name)); }
    QStringList::const_iterator begin() const { return m_names.cbegin(); }
    QStringList::const_iterator end() const { return m_names.cend(); }
    QStringList::const_iterator cbegin() const { return m_names.cbegin(); }
    QStringList::const_iterator cend() const { return m_names.cend(); }
    bool operator==(const QStringList &names) const { return m_names == names; }
    bool operator!=(const QStringList &names) const { return m_names != names; }

    bool contains(const QString &name) const;
    int count(const QString &name) const;

    void append(const QString &name);
    void append(const QStringList &names);
    // Appends each of the names not held yet, once, in the order given.
    void append_missing(const QStringList &names);
    // Removes one entry equal to the name; false when none is held.
    bool removeOne(const QString &name);
    // Removes one entry equal to each name (the same name twice removes two entries), reading
    // the list once however many names are given. Which of equal entries leaves does not
    // matter: the registries are names with their counts.
    void remove_each(const QStringList &names);
    // The same for the upper case of each name, found without making it while the names stand
    // together in the list.
    void remove_upper_of(const QStringList &names);
    // Every entry equal to `old_name` becomes `new_name`.
    void replace_all(const QString &old_name, const QString &new_name);
    // The first entry equal to `old_name` becomes `new_name`; false when none is held.
    bool replace_first(const QString &old_name, const QString &new_name);
    // Keeps the first `size` entries (all of them when there are fewer).
    void truncate(int size);
    void clear();

private:
    const QHash<QString, int> &counts() const;
    void counted_in(const QString &name);
    void counted_out(const QString &name);
    // Removes `count` entries from the row `first` on.
    void erase_stretch(int first, int count);

    QStringList m_names;
    // Forgets the counts, made again at the next question.
    void counts_dropped();

    // How many times each name is held, once asked; kept in step while m_counted. Names no
    // longer held may stay at zero.
    mutable QHash<QString, int> m_counts;
    // How many entries of m_counts are above zero.
    mutable int m_held_names = 0;
    mutable bool m_counted = false;
};
