/*
 * Replays row moves on a treap whose in-order walk is the current row order, so no move shifts the
 * rows behind it. Nodes are indexes into parallel arrays and stay the original row numbers; only
 * links and subtree sizes change. move() finds a node's row with position(), cuts it out with
 * split() and joins the parts again with merge(), while pull() renews sizes and parent links
 * wherever children changed.
 */
#include "rowmoves.h"

#include <algorithm>

namespace {

// Priorities of the tree's nodes: the same tree from one replay to the next.
std::uint32_t next_priority(std::uint64_t &state)
{
    // The state starts at 0 and unsigned arithmetic wraps, so equal row counts give equal
    // priorities.
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
    return std::uint32_t((mixed ^ (mixed >> 31)) >> 32);
}

} // namespace

RowMoves::RowMoves(int row_count)
{
    const size_t count = size_t(std::max(row_count, 0));
    m_left.assign(count, -1);
    m_right.assign(count, -1);
    m_parent.assign(count, -1);
    m_size.assign(count, 1);
    m_priority.resize(count);
    std::uint64_t state = 0;
    for (std::uint32_t &priority : m_priority)
        priority = next_priority(state);
    // The rows in their order, each hung below the last one of higher priority before it (a
    // Cartesian tree built in one pass).
    std::vector<int> spine;
    // `spine` is the right edge of the tree so far. With priorities 5, 9, 3, node 1 pops node 0
    // and takes it as left child, then node 2 hangs to the right of node 1, the root.
    for (int node = 0; node < int(count); ++node) {
        int last = -1;
        while (!spine.empty() && m_priority[size_t(spine.back())] < m_priority[size_t(node)]) {
            last = spine.back();
            spine.pop_back();
        }
        m_left[size_t(node)] = last;
        if (!spine.empty())
            m_right[size_t(spine.back())] = node;
        spine.push_back(node);
    }
    m_root = spine.empty() ? -1 : spine.front();
    // Sizes and parents from the leaves up: each node after its children.
    std::vector<int> pending;
    // Filled parents first and read backwards, so pull() finds the children's sizes already final.
    std::vector<int> upward;
    upward.reserve(count);
    if (m_root >= 0)
        pending.push_back(m_root);
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        upward.push_back(node);
        for (const int child : {m_left[size_t(node)], m_right[size_t(node)]}) {
            if (child >= 0)
                pending.push_back(child);
        }
    }
    for (auto node = upward.rbegin(); node != upward.rend(); ++node)
        pull(*node);
}

void RowMoves::pull(int node)
{
    const int left = m_left[size_t(node)];
    const int right = m_right[size_t(node)];
    m_size[size_t(node)] = 1 + size_of(left) + size_of(right);
    if (left >= 0)
        m_parent[size_t(left)] = node;
    if (right >= 0)
        m_parent[size_t(right)] = node;
}

void RowMoves::split(int node, int count, int &first, int &rest)
{
    if (node < 0) {
        first = rest = -1;
        return;
    }
    if (size_of(m_left[size_t(node)]) < count) {
        // With 2 rows on the left and `count` 4, the node is the third row and one more comes from
        // its right side. The output reference is the node's own link, rewritten in place.
        split(m_right[size_t(node)], count - size_of(m_left[size_t(node)]) - 1,
              m_right[size_t(node)], rest);
        first = node;
    } else {
        split(m_left[size_t(node)], count, first, m_left[size_t(node)]);
        rest = node;
    }
    pull(node);
}

int RowMoves::merge(int first, int rest)
{
    if (first < 0)
        return rest;
    if (rest < 0)
        return first;
    if (m_priority[size_t(first)] > m_priority[size_t(rest)]) {
        m_right[size_t(first)] = merge(m_right[size_t(first)], rest);
        pull(first);
        return first;
    }
    m_left[size_t(rest)] = merge(first, m_left[size_t(rest)]);
    pull(rest);
    return rest;
}

int RowMoves::position(int node) const
{
    // The rows before a node are its left side and, for each ancestor it lies to the right of,
    // that ancestor with its left side.
    int row = size_of(m_left[size_t(node)]);
    for (int at = node; m_parent[size_t(at)] >= 0; at = m_parent[size_t(at)]) {
        const int parent = m_parent[size_t(at)];
        if (m_right[size_t(parent)] == at)
            row += size_of(m_left[size_t(parent)]) + 1;
    }
    return row;
}

int RowMoves::move(int original, int row)
{
    if (original < 0 || original >= row_count())
        return -1;
    const int from = position(original);
    int before = -1;
    int rest = -1;
    int moved = -1;
    int after = -1;
    // With rows 0 1 2 3, move(0, 2) leaves 1 2 3, splits that after two rows and ends with 1 2 0
    // 3, returning 0.
    split(m_root, from, before, rest);
    split(rest, 1, moved, after);
    int left = merge(before, after);
    if (left >= 0)
        m_parent[size_t(left)] = -1;
    // Among the rows left, at the row named or at the end.
    split(left, std::clamp(row, 0, size_of(left)), before, after);
    m_root = merge(merge(before, moved), after);
    // position() climbs until it meets -1, and the new root may still hold a parent from before
    // the splits.
    m_parent[size_t(m_root)] = -1;
    return from;
}

QVector<int> RowMoves::order() const
{
    QVector<int> rows;
    rows.reserve(row_count());
    std::vector<int> pending;
    for (int node = m_root; node >= 0 || !pending.empty();) {
        if (node >= 0) {
            pending.push_back(node);
            node = m_left[size_t(node)];
            continue;
        }
        node = pending.back();
        pending.pop_back();
        rows.append(node);
        node = m_right[size_t(node)];
    }
    return rows;
}
