#pragma once

#include <QVector>

#include <cstdint>
#include <vector>

// The rows of one parent moved within it one after the other, each taken from the row it has
// at its turn and put at the row its move names among the rows left: where each stood at its
// turn and the order they end in, worked out without moving a row, in log n steps a move. Rows
// are named by the row they had before the first move. Thousands of moves within a parent of
// thousands of rows so cost what their rows cost, not each move what the parent holds.
class RowMoves
{
public:
    explicit RowMoves(int row_count);

    int row_count() const { return int(m_size.size()); }
    // Moves the row that stood at `original` before the first move to `row` (past the last row
    // left once it is out: at the end); the row it stood at when its turn came.
    int move(int original, int row);
    // The rows, named by their rows before the first move, in their order now.
    QVector<int> order() const;

private:
    int size_of(int node) const { return node < 0 ? 0 : m_size[size_t(node)]; }
    // Sets the size of `node` from its children and makes it their parent.
    void pull(int node);
    // Splits the tree `node` into its first `count` rows and the others.
    void split(int node, int count, int &first, int &rest);
    int merge(int first, int rest);
    // The row `node` stands at now.
    int position(int node) const;

    // A tree of the rows in their order (a treap): each node a row, its left side the rows
    // before it, its priority above its children's.
    std::vector<int> m_left;
    std::vector<int> m_right;
    std::vector<int> m_parent;
    std::vector<int> m_size;
    std::vector<std::uint32_t> m_priority;
    int m_root = -1;
};
