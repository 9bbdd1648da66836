/*
 * Offers ready-made variants of a text in a popup menu and emits the one chosen. The sections
 * table pairs each caption with a function from text to text, and fill_menu turns the sections
 * asked for into menu entries. formatting_show stores the two source texts, fills the menu, places
 * it beside the button and blocks until it closes. The entries read the stored texts through the
 * widget, so it must outlive the menu.
 */
#include "formatting.h"

#include "foundation/icons.h"
#include "foundation/textcase.h"
#include "mycontextmenu.h"
#include "popupplacement.h"

#include <QCoreApplication>

#include <array>

namespace {

// Which stored text a section works on: m_current_text for text, m_current_code for code.
enum class Source
{
    text,
    code
};
using Change = QString (*)(const QString &);

QString unchanged(const QString &text)
{
    return text;
}

struct Entry
{
    const char *title;
    Change change;
};

// The array has room for five entries and `size` says how many are filled; the slots beyond it
// hold a null function and must not be called. The icon is held by address and read when the menu
// is built, so the table does not depend on the order in which static objects are constructed.
struct Section
{
    const char *title;
    const QString *icon;
    Source source;
    std::array<Entry, 5> entries;
    int size;
};

// The order matters: fill_menu decides by index which sections are shown. The captions are only
// marked for translation here and looked up each time a menu is filled, so a new language shows at
// the next popup. The search section also reads the code text, so a caller passes the searched
// value as current_code.
const std::array<Section, 3> sections = {{
    {QT_TRANSLATE_NOOP("Formatting", "Format"),
     &attribute_editable_icon,
     Source::text,
     {{{QT_TRANSLATE_NOOP("Formatting", "Mettre en Majuscule"), text_upper},
       {QT_TRANSLATE_NOOP("Formatting", "Mettre en Minuscule"), text_lower},
       {QT_TRANSLATE_NOOP("Formatting", "Inverser Majuscule et Minuscule"), text_swap_case},
       {QT_TRANSLATE_NOOP("Formatting", "Mettre la 1ère lettre en Majuscule"), text_capitalize},
       {QT_TRANSLATE_NOOP("Formatting", "Mettre les 1ères lettres en Majuscule"), text_title}}},
     5},
    {QT_TRANSLATE_NOOP("Formatting", "Code"),
     &text_copy_icon,
     Source::code,
     {{{QT_TRANSLATE_NOOP("Formatting", "Reprendre le texte de l'attribut 'Code'"), unchanged},
       {QT_TRANSLATE_NOOP("Formatting", "Reprendre le texte de l'attribut 'Code' en Majuscule"),
        text_upper},
       {QT_TRANSLATE_NOOP("Formatting", "Reprendre le texte de l'attribut 'Code' en Minuscule"),
        text_lower}}},
     3},
    {QT_TRANSLATE_NOOP("Formatting", "Recherche"),
     &text_copy_icon,
     Source::code,
     {{{QT_TRANSLATE_NOOP("Formatting", "Reprendre la valeur recherchée"), unchanged},
       {QT_TRANSLATE_NOOP("Formatting", "Reprendre la valeur recherchée en Majuscule"), text_upper},
       {QT_TRANSLATE_NOOP("Formatting", "Reprendre la valeur recherchée en Minuscule"),
        text_lower}}},
     3},
}};

constexpr int offset_plain = 300;
constexpr int offset_code = 368;
constexpr int offset_search = 333;

QString translate(const char *text)
{
    return QCoreApplication::translate("Formatting", text);
}

} // namespace

Formatting::Formatting()
{
    setObjectName(QStringLiteral("Formatting"));
}

int Formatting::menu_offset(bool show_code, bool show_search)
{
    // The search section decides first: with both sections shown the offset is 333, not 368.
    if (show_search)
        return offset_search;
    return show_code ? offset_code : offset_plain;
}

QPoint Formatting::menu_position(QWidget *button, bool show_code, bool show_search)
{
    const QPoint corner = find_global_point(button);
    const int width = button ? button->width() : 0;
    // The button's width moves the reference from its corner to its right edge. With the corner at
    // x 1000, a width of 30 and the plain menu, x is 1000 - (300 - 30) = 730, which is 300 left of
    // 1030. A null button counts as 0 wide.
    return corner - QPoint(menu_offset(show_code, show_search) - width, 0);
}

void Formatting::fill_menu(MyContextMenu &menu, bool show_code, bool show_search)
{
    // One flag per section, in the order of the sections table; a new section needs its flag here.
    const bool shown[] = {true, show_code, show_search};
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (!shown[index])
            continue;
        const Section &section = sections.at(index);
        menu.add_title(translate(section.title));
        for (int row = 0; row < section.size; ++row) {
            const Entry entry = section.entries.at(row);
            const bool from_code = section.source == Source::code;
            const QString &source = from_code ? m_current_code : m_current_text;
            // The result is taken from the texts stored when the entry is chosen.
            menu.add_action(
                get_icon(*section.icon), translate(entry.title),
                [this, entry, from_code] {
                    emit save_modif_formatage(
                        entry.change(from_code ? m_current_code : m_current_text));
                    hide();
                },
                entry.change(source));
        }
    }
}

void Formatting::formatting_show(QWidget *current_parent, const QString &current_code,
                                 const QString &current_text, bool show_code, bool show_search)
{
    // Stored before the menu is filled, because fill_menu already computes each entry's result
    // from them.
    m_current_code = current_code;
    m_current_text = current_text;
    MyContextMenu menu;
    fill_menu(menu, show_code, show_search);
    menu.exec(menu_position(current_parent, show_code, show_search));
}
