/*
 * Holds the elements as fixed-size records, indexed by node number, and their texts as runs of
 * 16-bit units in large blocks. A run is the name, the description, then a column number and a
 * value for each attribute; it has no index, so reading decodes it from its start in the order it
 * was written. Only the run of the last element can grow, which is why an element's attributes
 * must be added before the next element. Children are kept in separate lists that the parent's
 * record points to by number.
 */
#include "compactrows.h"

#include "platform/largeblock.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

namespace {

// Lengths and column numbers below this take one character, the others two.
constexpr quint32 short_length = 0x8000;

quint32 length_size(quint32 length)
{
    return length < short_length ? 1 : 2;
}

bool is_latin1(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar character) { return character.unicode() < 0x100; });
}

} // namespace

CompactRows::CompactRows()
{
    clear();
}

CompactRows::~CompactRows() = default;

void CompactRows::clear()
{
    // Nothing is allocated here: a reading that ran out of memory clears its rows.
    if (m_records.empty())
        m_records.push_back(new_record_block());
    else
        m_records.resize(1);
    // The top level's record holds the number of its children list, which is void once m_children
    // is cleared.
    m_records.front()[top] = Record();
    m_blocks.clear();
    m_children.clear();
    // Column numbers handed out before are void from here on: a reader has to register its columns
    // again.
    m_columns.clear();
    m_column_index.clear();
    m_count = 0;
}

void CompactRows::BlockFree::operator()(void *block) const
{
    free_large_block(block);
}

CompactRows::RecordBlock CompactRows::new_record_block()
{
    // Every record is written when its element is added, before it is read.
    static_assert(std::is_trivially_copyable<Record>::value, "records are plain data");
    // A whole huge page, its last part unused.
    void *block =
        allocate_large_block(std::max(records_per_block * sizeof(Record), large_block_unit));
    if (block == nullptr)
        throw std::bad_alloc();
    return RecordBlock(static_cast<Record *>(block));
}

CompactRows::Record &CompactRows::record(Node node)
{
    // Node 65,535 is the last record of block 0 and node 65,536 the first of block 1.
    return m_records[node / records_per_block][node % records_per_block];
}

const CompactRows::Record &CompactRows::record(Node node) const
{
    return m_records[node / records_per_block][node % records_per_block];
}

char16_t *CompactRows::reserve(quint32 length)
{
    TextBlock *block = m_blocks.empty() ? nullptr : &m_blocks.back();
    if (block != nullptr && block->capacity - block->used >= length)
        return block->text.get() + block->used;
    // The last element's texts so far go along to the new block: an element's texts are one run.
    Record &last = record(m_count);
    // Only the last element's run can move. Earlier elements keep their block and offset, so their
    // records need no change.
    const bool moving = m_count != top && block != nullptr && last.block == m_blocks.size() - 1;
    const quint32 kept = moving ? block->used - last.offset : 0;
    TextBlock fresh;
    // Twice the need, so that an element with very long texts is not copied again at each
    // addition: 1,000,000 units kept and 100,000 more give a block of 2,200,000.
    fresh.capacity = std::max(text_block_size, 2 * (kept + length));
    // Left uninitialised: every character is written before it is read.
    fresh.text.reset(
        static_cast<char16_t *>(allocate_large_block(size_t(fresh.capacity) * sizeof(char16_t))));
    if (!fresh.text)
        throw std::bad_alloc();
    if (moving) {
        std::memcpy(fresh.text.get(), block->text.get() + last.offset, kept * sizeof(char16_t));
        // The old block now ends where the moved run began. With a run starting at 1,048,000, 500
        // units long and 100 more wanted, 76 units are left: the 500 go to the new block and the
        // old one ends at 1,048,000.
        block->used = last.offset;
        // A block the element had to itself is given back.
        if (block->used == 0) {
            // The emptied entry stays in m_blocks, since records refer to blocks by index.
            block->text.reset();
            block->capacity = 0;
        }
    }
    fresh.used = kept;
    m_blocks.push_back(std::move(fresh));
    if (m_count != top) {
        last.block = quint32(m_blocks.size() - 1);
        last.offset = 0;
    }
    return m_blocks.back().text.get() + m_blocks.back().used;
}

quint32 CompactRows::text_size(quint32 length, bool latin1)
{
    // Two Latin-1 characters share a unit and an odd one takes a whole unit: 5 characters take 3
    // units.
    return latin1 ? (length + 1) / 2 : length;
}

void CompactRows::append_text(QStringView text)
{
    // A null text is kept apart from an empty one, as the writers tell them apart; the mark
    // tells a Latin-1 text from a UTF-16 one too.
    const quint32 length = quint32(text.size());
    const bool latin1 = is_latin1(text);
    // Length plus one, shifted left, with the Latin-1 flag in the low bit. A Latin-1 text of 5
    // characters gives 6 * 2 + 1 = 13, an empty text 3, a null one 0.
    const quint32 mark = text.isNull() ? 0 : ((length + 1) << 1) | (latin1 ? 1 : 0);
    const quint32 size = length_size(mark) + text_size(length, latin1);
    char16_t *at = reserve(size);
    at += write_length(at, mark);
    if (latin1) {
        char *bytes = reinterpret_cast<char *>(at);
        for (const QChar character : text)
            *bytes++ = char(character.unicode());
    } else if (length > 0) {
        std::memcpy(at, text.utf16(), length * sizeof(char16_t));
    }
    // reserve may have added a block, so the last block is looked up afresh here.
    m_blocks.back().used += size;
}

quint32 CompactRows::write_length(char16_t *at, quint32 length)
{
    if (length < short_length) {
        *at = char16_t(length);
        return 1;
    }
    // The high bit of the first unit says that a second one follows: 70,000 (0x11170) is written
    // as 0x8001, 0x1170.
    at[0] = char16_t(short_length | (length >> 16));
    at[1] = char16_t(length & 0xffff);
    return 2;
}

CompactRows::Text CompactRows::read_text(const char16_t *&at)
{
    const quint32 mark = read_length(at);
    // A null text is its mark alone, so `at` already stands on what follows.
    if (mark == 0)
        return {};
    // Undoes the mark of append_text: 13 gives 6 - 1 = 5 characters and the Latin-1 flag.
    const quint32 length = (mark >> 1) - 1;
    const bool latin1 = mark & 1;
    const Text text = latin1 ? Text::latin1(reinterpret_cast<const char *>(at), int(length))
                             : Text::utf16(QStringView(at, qsizetype(length)));
    at += text_size(length, latin1);
    return text;
}

quint32 CompactRows::read_length(const char16_t *&at)
{
    const quint32 first = *at++;
    if (first < short_length)
        return first;
    return ((first & ~short_length) << 16) | quint32(*at++);
}

const char16_t *CompactRows::texts(Node node) const
{
    const Record &element = record(node);
    // The node must be an element held, not the top level; the callers test this first.
    return m_blocks[element.block].text.get() + element.offset;
}

CompactRows::Node CompactRows::add_element(Node parent, ItemKind kind, QStringView name,
                                           QStringView description)
{
    // The new node's own number is m_count + 1, so it is refused as a parent too and no element
    // can end up under itself.
    if (parent > m_count || !is_element_kind(kind)) {
        parent = top;
        kind = ItemKind::folder;
    }
    const Node node = m_count + 1;
    // Nodes are numbered without gaps, so a new block is due exactly when the number reaches a
    // multiple of the block size. It must exist before record(node) is called.
    if (node % records_per_block == 0)
        m_records.push_back(new_record_block());
    Record &parent_record = record(parent);
    if (parent_record.children == 0) {
        m_children.emplace_back();
        // The size after the addition is the list's index plus one, which leaves 0 to mean "no
        // children".
        parent_record.children = quint32(m_children.size());
    }
    // Taken after emplace_back, which may move the lists and would leave an earlier reference
    // dangling.
    std::vector<Node> &siblings = m_children[parent_record.children - 1];
    Record &element = record(node);
    element.parent = parent;
    element.row = quint32(siblings.size());
    element.kind = kind;
    element.attributes = 0;
    element.children = 0;
    siblings.push_back(node);
    // The element's texts start a run of their own at the end of the last block.
    m_count = node;
    // m_count is already the new node, because reserve updates the record of the last element.
    // Asking for no room just creates the first block, so that back() is valid below.
    if (m_blocks.empty())
        reserve(0);
    // Set before the texts are written: reserve reads them to know where the run to be moved
    // starts, and corrects them if it moves it.
    element.block = quint32(m_blocks.size() - 1);
    element.offset = m_blocks.back().used;
    append_text(name);
    append_text(description);
    return node;
}

int CompactRows::column(const QString &number, bool filling_list)
{
    // The same number with and without a filling list makes two columns.
    const QPair<QString, bool> key(number, filling_list);
    const auto found = m_column_index.constFind(key);
    if (found != m_column_index.constEnd())
        return found.value();
    m_columns.append({number, filling_list});
    m_column_index.insert(key, m_columns.size() - 1);
    return m_columns.size() - 1;
}

void CompactRows::add_attribute(int column, QStringView value)
{
    // With no element yet, or a column that is not registered, the value is dropped silently.
    if (m_count == top || column < 0 || column >= m_columns.size())
        return;
    const quint32 id = quint32(column);
    char16_t *at = reserve(length_size(id));
    // The column is counted as used before the value is appended: if the value does not fit,
    // reserve moves the column along with the rest of the run.
    m_blocks.back().used += write_length(at, id);
    append_text(value);
    // Raised last, so that readers do not count an attribute whose value could not be written for
    // lack of memory.
    ++record(m_count).attributes;
}

void CompactRows::add_attribute(const QString &number, QStringView value, bool filling_list)
{
    add_attribute(column(number, filling_list), value);
}

CompactRows::Node CompactRows::parent(Node node) const
{
    return node == top || node > m_count ? top : record(node).parent;
}

int CompactRows::row(Node node) const
{
    // The top level has no position, hence -1; so has a node not held.
    return node == top || node > m_count ? -1 : int(record(node).row);
}

int CompactRows::child_count(Node node) const
{
    if (node > m_count)
        return 0;
    const quint32 list = record(node).children;
    return list == 0 ? 0 : int(m_children[list - 1].size());
}

CompactRows::Node CompactRows::child(Node node, int row) const
{
    // Returning top is unambiguous, as it is nobody's child.
    if (node > m_count || row < 0)
        return top;
    const quint32 list = record(node).children;
    if (list == 0 || row >= int(m_children[list - 1].size()))
        return top;
    return m_children[list - 1][size_t(row)];
}

ItemKind CompactRows::kind(Node node) const
{
    return node == top || node > m_count ? ItemKind::folder : record(node).kind;
}

CompactRows::Text CompactRows::name(Node node) const
{
    if (node == top || node > m_count)
        return {};
    const char16_t *at = texts(node);
    return read_text(at);
}

CompactRows::Text CompactRows::description(Node node) const
{
    if (node == top || node > m_count)
        return {};
    const char16_t *at = texts(node);
    // The name is decoded only to move `at` to the description.
    read_text(at);
    return read_text(at);
}

int CompactRows::attribute_count(Node node) const
{
    return node == top || node > m_count ? 0 : int(record(node).attributes);
}

QVector<CompactRows::Attribute> CompactRows::attributes(Node node) const
{
    QVector<Attribute> found;
    found.reserve(attribute_count(node));
    // The values found are views into the text blocks, not copies; clear() makes them void.
    visit_attributes(node, [&found](const Attribute &attribute) {
        found.append(attribute);
        return true;
    });
    return found;
}

QString CompactRows::attribute_value(Node node, QStringView number) const
{
    QString value;
    visit_attributes(node, [&value, number](const Attribute &attribute) {
        // Goes on to the next attribute; false below stops at the first match. The search is
        // linear in the element's attributes.
        if (attribute.number != number)
            return true;
        value = attribute.value.toString();
        return false;
    });
    return value;
}

qint64 CompactRows::memory_use() const
{
    qint64 bytes = qint64(m_records.size()) * records_per_block * qint64(sizeof(Record));
    // Whole capacities are counted, filled or not; a block given back has capacity 0 and adds
    // nothing.
    for (const TextBlock &block : m_blocks)
        bytes += qint64(block.capacity) * qint64(sizeof(char16_t));
    for (const std::vector<Node> &children : m_children)
        bytes += qint64(children.capacity()) * qint64(sizeof(Node));
    return bytes;
}

qint64 CompactRows::expected_memory(qint64 elements, qint64 attributes, qint64 text_bytes)
{
    // An element's record and its place in its parent's list (which grows by doubling), the
    // lengths of its name and description, the column and length of each attribute value.
    const qint64 per_element =
        qint64(sizeof(Record)) + 2 * qint64(sizeof(Node)) + 2 * qint64(sizeof(char16_t));
    // One unit for the column and one for the length, so 3,000 attributes add 12,000 bytes. Texts
    // from 16,383 characters on need a second unit for their length, which is not counted here.
    const qint64 per_attribute = 2 * qint64(sizeof(char16_t));
    return elements * per_element + attributes * per_attribute + text_bytes;
}

qint64 CompactRows::text_bytes(QStringView text)
{
    // Five Latin-1 characters give 6 bytes, five others 10.
    return qint64(text_size(quint32(text.size()), is_latin1(text))) * qint64(sizeof(char16_t));
}
