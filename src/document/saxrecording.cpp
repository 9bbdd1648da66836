/*
 * Turns the parser's SAX2 callbacks into three flat tables and plays them back as if the parse
 * were running again. Each start event points at a run of attributes, and each attribute at a
 * stretch of one shared value buffer, so no element needs an allocation of its own. Running out of
 * memory or passing the offset limit drops the whole recording, and later callbacks then return at
 * once. The pointers given out during a replay reach into these tables, so they last only as long
 * as the recording is kept unchanged.
 */
#include "saxrecording.h"

#include "foundation/workpulse.h"

#include <cstring>
#include <new>

namespace {

const char copied_ampersand[] = "&#38;";
// The terminating zero is left out, which makes five characters.
constexpr std::size_t copied_ampersand_size = sizeof copied_ampersand - 1;
// Follows each kept value, so that no value looks like one of the parser's own copies.
constexpr xmlChar value_end = '"';
// Above this, an offset in the values might not hold in 32 bits after the next element.
constexpr std::size_t value_limit = 0xC0000000u;
// Caps the reservation, not the recording: at this size, room for 11,184,810 events, as many
// attributes and 128 MiB of values.
constexpr qint64 reserved_file_size = 256 * 1024 * 1024;

} // namespace

void SaxRecording::reserve_for(qint64 file_size) noexcept
{
    // A catalog's elements average some twenty-five bytes, and values fill less than half the
    // file. Beyond a few hundred megabytes the tables grow as they go.
    const auto size = std::size_t(qBound<qint64>(0, file_size, reserved_file_size));
    try {
        m_events.reserve(size / 24);
        m_attributes.reserve(size / 24);
        m_values.reserve(size / 2);
    } catch (const std::bad_alloc &) {
        // Then the tables grow as they go.
    }
}

// The map is keyed by address, so a recording serves one parse: another could hold a different
// name at the same address.
const xmlChar *SaxRecording::own_name(const xmlChar *name)
{
    if (name == nullptr)
        return nullptr;
    // Two names that share a slot push each other out and fall back on the map.
    NameSlot &slot =
        m_recent_names[(reinterpret_cast<std::uintptr_t>(name) >> 3) % m_recent_names.size()];
    if (slot.parser_name == name)
        return slot.own;
    const xmlChar *own = nullptr;
    const auto found = m_own_names.find(name);
    if (found != m_own_names.end()) {
        own = found->second;
    } else {
        // A deque leaves its strings in place as it grows; in a vector they would move, and
        // pointers already stored in events could dangle.
        m_names.emplace_back(reinterpret_cast<const char *>(name));
        own = reinterpret_cast<const xmlChar *>(m_names.back().c_str());
        m_own_names.emplace(name, own);
    }
    slot = {name, own};
    return own;
}

void SaxRecording::start(const xmlChar *name, int attribute_count,
                         const xmlChar **attributes) noexcept
{
    if (m_given_up)
        return;
    // Offsets are 32 bits: values beyond that are not kept.
    if (m_values.size() > value_limit) {
        give_up();
        return;
    }
    try {
        keep_start(name, attribute_count, attributes);
    } catch (const std::bad_alloc &) {
        give_up();
    }
}

void SaxRecording::give_up() noexcept
{
    m_given_up = true;
    // Swapping with an empty vector returns the memory, where clear() would keep the capacity.
    std::vector<Event>().swap(m_events);
    std::vector<Attribute>().swap(m_attributes);
    std::vector<xmlChar>().swap(m_values);
}

void SaxRecording::keep_start(const xmlChar *name, int attribute_count, const xmlChar **attributes)
{
    const auto first = std::uint32_t(m_attributes.size());
    for (int index = 0; index < attribute_count; ++index) {
        const xmlChar **fields = attributes + 5 * index;
        // A prefixed name is another attribute, its prefix declared or not.
        if (fields[1] != nullptr || fields[2] != nullptr)
            continue;
        const xmlChar *begin = fields[3];
        const xmlChar *end = fields[4];
        const auto offset = std::uint32_t(m_values.size());
        if (begin != nullptr && end > begin) {
            // A copied "A&#38;B" is stored as "A&B", with length 3. A value still in the parser's
            // input ends at its closing quote and is taken as it stands.
            if (*end == 0) {
                for (const xmlChar *read = begin; read < end;) {
                    if (std::size_t(end - read) >= copied_ampersand_size &&
                        std::memcmp(read, copied_ampersand, copied_ampersand_size) == 0) {
                        m_values.push_back('&');
                        read += copied_ampersand_size;
                    } else {
                        m_values.push_back(*read++);
                    }
                }
            } else {
                m_values.insert(m_values.end(), begin, end);
            }
        }
        // Stored before the end byte is added, so the length leaves that byte out. An empty or
        // null value gets length 0.
        m_attributes.push_back(
            {own_name(fields[0]), offset, std::uint32_t(m_values.size()) - offset});
        m_values.push_back(value_end);
    }
    m_events.push_back({own_name(name), first, std::uint32_t(m_attributes.size()) - first});
}

void SaxRecording::end() noexcept
{
    if (m_given_up)
        return;
    try {
        m_events.push_back({nullptr, 0, 0});
    } catch (const std::bad_alloc &) {
        give_up();
    }
}

void SaxRecording::replay(const xmlSAXHandler &handler, void *context) const
{
    std::vector<const xmlChar *> fields;
    const xmlChar *values = m_values.data();
    // The busy window tells how far the read is.
    WorkPulse::Progress progress(qint64(m_events.size()));
    std::size_t played = 0;
    for (const Event &event : m_events) {
        if ((++played & 4095) == 0)
            progress.set_done(qint64(played));
        if (event.name == nullptr) {
            // The element's name is not passed, so a handler has to keep track of what is open by
            // itself.
            if (handler.endElementNs)
                handler.endElementNs(context, nullptr, nullptr, nullptr);
            continue;
        }
        if (!handler.startElementNs)
            continue;
        // One buffer serves every start event; the handler must copy the pointers it wants to
        // keep.
        fields.resize(5 * std::size_t(event.attribute_count));
        for (std::uint32_t index = 0; index < event.attribute_count; ++index) {
            const Attribute &attribute = m_attributes[event.first_attribute + index];
            const xmlChar **field = fields.data() + 5 * index;
            field[0] = attribute.name;
            field[1] = nullptr;
            field[2] = nullptr;
            field[3] = values + attribute.value;
            field[4] = values + attribute.value + attribute.length;
        }
        handler.startElementNs(context, event.name, nullptr, nullptr, 0, nullptr,
                               int(event.attribute_count), 0, fields.data());
    }
}
