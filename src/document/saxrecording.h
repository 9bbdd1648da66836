#pragma once

#include <libxml/parser.h>

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

// The element events of one parse of a file, kept to be played back: the check that comes
// before a catalog is opened parses the whole file, and the read plays the check's events back
// instead of parsing the file a second time (which also reads exactly the file that was checked).
//
// What the catalog's readers use is kept: element names and their attributes without a
// namespace. A value is kept as the parser means it: where the parser handed over a copy of its
// own (ended by a zero), in which an ampersand stays written "&#38;", the ampersand is restored,
// and every value is played back as one the parser did not copy.
class SaxRecording
{
public:
    // A SAX2 element start: the attributes are five pointers each (name, prefix, URI, value,
    // value end). Never throws (it runs inside the parser): when memory runs out, the recording
    // gives up and the read parses the file itself.
    void start(const xmlChar *name, int attribute_count, const xmlChar **attributes) noexcept;
    void end() noexcept;
    // Plays every event in order into the handler's startElementNs and endElementNs.
    void replay(const xmlSAXHandler &handler, void *context) const;
    // Whether there are events to play back: none when the file was too big to keep.
    bool usable() const { return !m_events.empty() && !m_given_up; }
    // Room for the events of a file of that many bytes, to spare the growing.
    void reserve_for(qint64 file_size) noexcept;

private:
    void keep_start(const xmlChar *name, int attribute_count, const xmlChar **attributes);
    // Drops what was kept: the read will parse the file.
    void give_up() noexcept;
    // Names are kept once each: the parser hands the same name as the same pointer.
    const xmlChar *own_name(const xmlChar *name);

    struct Event
    {
        const xmlChar *name; // null for an element end
        std::uint32_t first_attribute;
        std::uint32_t attribute_count;
    };
    struct Attribute
    {
        const xmlChar *name;
        std::uint32_t value; // offset in m_values
        std::uint32_t length;
    };
    // The last names seen, by the parser's pointer: a file has few names, met millions of times.
    struct NameSlot
    {
        const xmlChar *parser_name = nullptr;
        const xmlChar *own = nullptr;
    };

    std::vector<Event> m_events;
    std::vector<Attribute> m_attributes;
    // The values one after the other, each followed by a byte that is not a zero.
    std::vector<xmlChar> m_values;
    std::array<NameSlot, 64> m_recent_names{};
    std::unordered_map<const xmlChar *, const xmlChar *> m_own_names;
    std::deque<std::string> m_names;
    bool m_given_up = false;
};
