#include "linkloops.h"

#include "elementrows.h"

#include "foundation/itemroles.h"
#include "foundation/workpulse.h"

#include "tree/catalogitem.h"

#include <QSet>

#include <utility>
#include <vector>

LinkLoops::LinkLoops(const QStandardItem *root, const QStringList &link_list,
                     const QStringList &material_with_link_list)
    : m_link_list(link_list), m_holders_upper(material_with_link_list)
{
    if (root)
        index_links(root);
}

int LinkLoops::node(const QString &name)
{
    const auto found = m_ids.constFind(name);
    if (found != m_ids.constEnd())
        return *found;
    const int id = m_names.size();
    m_ids.insert(name, id);
    m_names.append(name);
    m_holders_of.append(QVector<int>());
    return id;
}

void LinkLoops::index_links(const QStandardItem *root)
{
    // Depth first, in tree order, with the pending rows held here rather than on the stack.
    std::vector<std::pair<const QStandardItem *, int>> pending{{root, first_element_row(root)}};
    while (!pending.empty()) {
        auto &[parent, row] = pending.back();
        if (row >= parent->rowCount()) {
            pending.pop_back();
            continue;
        }
        const QStandardItem *holder = parent;
        const QStandardItem *cell = parent->child(row++, col_cat_value);
        if (!CatalogItem::is_element(cell))
            continue;
        WorkPulse::beat();
        if (CatalogItem::is_kind(cell, ItemKind::link)) {
            const int target = node(cell->text());
            const int holder_id = node(holder->text());
            m_holders_of[target].append(holder_id);
        } else {
            pending.emplace_back(cell, first_element_row(cell));
        }
    }
}

// A name reaches no loop when every holder of it reaches none: peeled off from the names held
// by nothing, as in a topological sort; what stays reaches a loop.
void LinkLoops::clear_loop_free()
{
    const int count = m_names.size();
    QVector<QVector<int>> held_by_it(count); // holder -> the names it holds links to
    QVector<int> open(count, 0);             // holders not yet known loop free
    for (int name = 0; name < count; ++name) {
        open[name] = m_holders_of.at(name).size();
        for (int holder : m_holders_of.at(name))
            held_by_it[holder].append(name);
    }
    m_loop_free = QVector<bool>(count, false);
    QVector<int> ready;
    for (int name = 0; name < count; ++name)
        if (open.at(name) == 0)
            ready.append(name);
    while (!ready.isEmpty()) {
        const int name = ready.takeLast();
        m_loop_free[name] = true;
        for (int target : held_by_it.at(name))
            if (--open[target] == 0)
                ready.append(target);
    }

    // A walk that meets a loop-free holder turns back from it at once: its next step is the
    // first holder that reaches a loop, and a name that reaches a loop always has one.
    m_next = QVector<int>(count, -1);
    for (int name = 0; name < count; ++name) {
        if (m_loop_free.at(name))
            continue;
        for (int holder : m_holders_of.at(name)) {
            if (!m_loop_free.at(holder)) {
                m_next[name] = holder;
                break;
            }
        }
    }
    m_entry = QVector<int>(count, -1);
}

int LinkLoops::entry_of(int start)
{
    // Follow the next steps until a name met on this walk (a loop: each of its members enters
    // it at itself) or a name whose entry an earlier walk found.
    QVector<int> path;
    QHash<int, int> position;
    int name = start;
    while (m_entry.at(name) < 0 && !position.contains(name)) {
        position.insert(name, path.size());
        path.append(name);
        name = m_next.at(name);
    }
    int entry = m_entry.at(name);
    int end = path.size();
    if (entry < 0) {
        const int first = position.value(name);
        for (int index = first; index < path.size(); ++index)
            m_entry[path.at(index)] = path.at(index);
        entry = name;
        end = first;
    }
    for (int index = 0; index < end; ++index)
        m_entry[path.at(index)] = entry;
    return m_entry.at(start);
}

QString LinkLoops::loop_text(int entry)
{
    const auto known = m_loop_texts.constFind(entry);
    if (known != m_loop_texts.constEnd())
        return *known;
    QStringList names{m_names.at(entry)};
    for (int name = m_next.at(entry); name != entry; name = m_next.at(name))
        names.append(m_names.at(name));
    names.append(m_names.at(entry));
    const QString text = names.join(QStringLiteral(" -> "));
    m_loop_texts.insert(entry, text);
    return text;
}

QStringList LinkLoops::link_verification()
{
    clear_loop_free();
    const QSet<QString> holders(m_holders_upper.cbegin(), m_holders_upper.cend());
    QStringList loops;
    QSet<QString> started;
    for (const QString &target : qAsConst(m_link_list)) {
        if (started.contains(target) || !holders.contains(target.toUpper()))
            continue;
        started.insert(target);
        const auto id = m_ids.constFind(target);
        if (id == m_ids.constEnd() || m_loop_free.at(*id))
            continue;
        loops.append(loop_text(entry_of(*id)));
    }
    return loops;
}
