#pragma once

#include "tree/itemkind.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVector>

#include <memory>
#include <vector>

// The elements a database reader read for a library tab, kept compact: each folder, material,
// component or link as its kind, its place among its parent's children and one run of UTF-16
// text holding its name, description and attribute values, instead of a tree cell per value.
// A price list of millions of rows then takes about its file's size; the catalog rows of an
// element are made from it by CompactRowMaker when they are needed. A text whose characters are
// all Latin-1, as most price lists' are, is kept one byte a character.
//
// Elements are added in reading order: an element, then its attribute values, then the next
// element, each under a parent added before it (or the top level). Text and elements are held
// in blocks that never move, so that the texts read stay valid while elements are added.
class CompactRows
{
public:
    using Node = quint32;
    // The level above the top-level elements.
    static constexpr Node top = 0;

    // A text held: Latin-1 characters or UTF-16 ones; null is kept apart from empty.
    class Text
    {
    public:
        Text() = default;
        static Text latin1(const char *text, int length) { return Text(text, length); }
        static Text utf16(QStringView text) { return Text(text); }

        bool isNull() const { return m_latin1 ? false : m_utf16.isNull(); }
        bool isEmpty() const { return size() == 0; }
        int size() const { return m_latin1 ? m_length : int(m_utf16.size()); }
        QString toString() const
        {
            return m_latin1 ? QString::fromLatin1(m_latin1, m_length) : m_utf16.toString();
        }
        // Calls `visit` with the text as a QLatin1String or a QStringView; its result.
        template <typename Visit> auto visit(const Visit &visit) const
        {
            return m_latin1 ? visit(QLatin1String(m_latin1, m_length)) : visit(m_utf16);
        }
        friend bool operator==(const Text &text, QStringView other)
        {
            return text.visit([other](auto held) { return held == other; });
        }
        friend bool operator!=(const Text &text, QStringView other) { return !(text == other); }

    private:
        Text(const char *text, int length) : m_latin1(text), m_length(length) {}
        explicit Text(QStringView text) : m_utf16(text) {}

        const char *m_latin1 = nullptr;
        int m_length = 0;
        QStringView m_utf16;
    };

    // One attribute value of an element.
    struct Attribute
    {
        // The column of the number (see column()).
        int column = 0;
        QStringView number;
        Text value;
        // The value is picked from the host's filling list that the element's 118 names.
        bool filling_list = false;
    };

    CompactRows();
    ~CompactRows();
    CompactRows(const CompactRows &) = delete;
    CompactRows &operator=(const CompactRows &) = delete;

    // --- Adding

    // The element under `parent` (top, or an element added before); its node. A kind that is
    // no element kind, or a parent not yet added, is taken as a folder under the top level.
    Node add_element(Node parent, ItemKind kind, QStringView name, QStringView description);
    // The column of an attribute number: readers of tables register their columns once.
    int column(const QString &number, bool filling_list = false);
    // An attribute value of the element added last, in the order its rows go.
    void add_attribute(int column, QStringView value);
    void add_attribute(const QString &number, QStringView value, bool filling_list = false);
    // Forgets every element: a reading that stops leaves nothing.
    void clear();

    // --- Reading

    // Elements held, the top level not counted.
    quint32 element_count() const { return m_count; }
    bool is_empty() const { return m_count == 0; }
    // Whether the node is the top level or an element held.
    bool contains(Node node) const { return node <= m_count; }
    Node parent(Node node) const;
    // The node's position among its parent's children.
    int row(Node node) const;
    int child_count(Node node) const;
    // The child at `row`, or top when there is none.
    Node child(Node node, int row) const;
    ItemKind kind(Node node) const;
    Text name(Node node) const;
    Text description(Node node) const;
    int attribute_count(Node node) const;
    QVector<Attribute> attributes(Node node) const;
    // Calls `visit(const Attribute &)` for each attribute value of the node, in order, while
    // it returns true.
    template <typename Visit> void visit_attributes(Node node, const Visit &visit) const;
    // The first value of that number, null when the node has none.
    QString attribute_value(Node node, QStringView number) const;
    int column_count() const { return m_columns.size(); }

    // Bytes the store holds.
    qint64 memory_use() const;
    // Bytes it takes for that many elements holding that many attribute values, whose texts take
    // `text_bytes` in all (see text_bytes()): what a reading is weighed by before its rows are
    // read.
    static qint64 expected_memory(qint64 elements, qint64 attributes, qint64 text_bytes);
    // Bytes the characters of a text take here: one a character for a Latin-1 text (rounded up
    // to a whole UTF-16 unit), two for any other.
    static qint64 text_bytes(QStringView text);

private:
    struct Record
    {
        Node parent = 0;
        quint32 row = 0;
        quint32 block = 0;  // text block of the element's texts
        quint32 offset = 0; // their start in the block
        quint32 attributes = 0;
        quint32 children = 0; // 1 + index of the children list; 0 without children
        ItemKind kind = ItemKind::folder;
    };
    // Records and texts are filled as the rows are read: their blocks are large blocks (huge
    // pages).
    struct BlockFree
    {
        void operator()(void *block) const;
    };
    using RecordBlock = std::unique_ptr<Record[], BlockFree>;
    static RecordBlock new_record_block();
    struct TextBlock
    {
        std::unique_ptr<char16_t[], BlockFree> text;
        quint32 capacity = 0;
        quint32 used = 0;
    };
    struct Column
    {
        QString number;
        bool filling_list = false;
    };

    static constexpr int records_per_block = 1 << 16;
    static constexpr quint32 text_block_size = 1 << 20;

    Record &record(Node node);
    const Record &record(Node node) const;
    // Room for `length` more characters at the end of the last element's texts, moving them
    // to a new block when the block is full.
    char16_t *reserve(quint32 length);
    void append_text(QStringView text);
    // The characters a text takes in a block: a Latin-1 text two to a character.
    static quint32 text_size(quint32 length, bool latin1);
    // Writes a length or column (one character, or two from 0x8000 on); the characters written.
    static quint32 write_length(char16_t *at, quint32 length);
    // Reads a length or column written by write_length at `at`, moving `at` past it.
    static quint32 read_length(const char16_t *&at);
    // Reads a text written by append_text at `at`, moving `at` past it.
    static Text read_text(const char16_t *&at);
    const char16_t *texts(Node node) const;

    std::vector<RecordBlock> m_records;
    std::vector<TextBlock> m_blocks;
    std::vector<std::vector<Node>> m_children;
    QVector<Column> m_columns;
    QHash<QPair<QString, bool>, int> m_column_index;
    quint32 m_count = 0;
};

template <typename Visit> void CompactRows::visit_attributes(Node node, const Visit &visit) const
{
    if (node == top || node > m_count)
        return;
    const char16_t *at = texts(node);
    read_text(at);
    read_text(at);
    const int count = int(record(node).attributes);
    for (int index = 0; index < count; ++index) {
        const int id = int(read_length(at));
        const Column &column = m_columns.at(id);
        const Attribute attribute{id, QStringView(column.number), read_text(at),
                                  column.filling_list};
        if (!visit(attribute))
            return;
    }
}
