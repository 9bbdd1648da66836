/*
 * Gives widgets their common selection colours, fonts, captions and badges. The palette functions
 * take a copy of the widget's palette, change a few roles and set it back, so the other colours
 * stay. The number and type functions search a small table, where the first match wins and a
 * default follows the loop. The functions that take a plain QWidget for its palette or font need a
 * non-null one.
 */
#include "looks.h"

#include "foundation/formats.h"
#include "foundation/interfacetables.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <array>
#include <limits>

namespace {

const QColor selection_colour(0xBA, 0xD0, 0xE7);

const QString badge_green = QStringLiteral("QLabel{border: 2px solid #416596;border-radius: 5px; "
                                           "color: #416596;background-color:#c4ffc4;}");
const QString badge_orange = QStringLiteral("QLabel{border: 2px solid #416596;border-radius: 5px; "
                                            "color: #416596;background-color:#f0be82;}");
const QString badge_host =
    QStringLiteral("QLabel{border: 2px solid #416596; border-radius: 5px; color: #416596}");

// Attribute number ranges, lower bound included, upper bound excluded.
struct NumberRange
{
    long long from;
    long long below;
    const char *tooltip;
    const QString *style;
};

// The ranges leave gaps: numbers below 2000 and from 12000 to 54999 match none and get the default
// badge of set_appearance_number.
const std::array<NumberRange, 3> number_ranges = {{
    {2000, 12000, QT_TRANSLATE_NOOP("tools", "Attribut utilisateur"), &badge_green},
    {55000, 99000, QT_TRANSLATE_NOOP("tools", "Attribut Import"), &badge_green},
    {99000, std::numeric_limits<long long>::max(), QT_TRANSLATE_NOOP("tools", "Attribut inconnu"),
     &badge_orange},
}};

// Editor kinds and the caption of their value-type button, first match wins.
struct TypeCaption
{
    const char *kind;
    const char *caption;
    const char *tooltip;
};

constexpr std::array<TypeCaption, 2> type_captions = {{
    {"Nombre entier", "123", QT_TRANSLATE_NOOP("tools", "Nombre entier")},
    {"Nombre décimal", "0,0", QT_TRANSLATE_NOOP("tools", "Nombre décimal")},
}};

QString translate(const char *text)
{
    return QCoreApplication::translate("tools", text);
}

} // namespace

// Gives the inactive colour group the active selection colours, so a selected row looks the same
// when its window is not the active one. The colours stay those of the widget's own palette; only
// the point size of the font changes.
QPalette changer_selection_apparence(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    widget->setPalette(palette);
    QFont font = widget->font();
    font.setPointSize(taille_police);
    widget->setFont(font);
    return palette;
}

// Unlike changer_selection_apparence, this puts a fixed colour in place of the palette's own and
// leaves the font alone.
QPalette changer_apparence_selection(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, selection_colour);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, selection_colour);
    palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
    widget->setPalette(palette);
    return palette;
}

void changer_police(QWidget *widget, int point_size)
{
    // Starting from the widget's font keeps its other traits, such as bold or italic.
    QFont font = widget->font();
    font.setFamily(interface_font(point_size).family());
    font.setPointSize(point_size);
    widget->setFont(font);
}

void get_look_tableview(QWidget *widget)
{
    changer_apparence_selection(widget);
    changer_police(widget, taille_police);
}

void get_look_treeview(QWidget *widget)
{
    get_look_tableview(widget);
}

void get_look_combobox(QComboBox *combo)
{
    if (!combo)
        return;
    QPalette palette = combo->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, selection_colour);
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
        palette.setColor(group, QPalette::Window, Qt::white);
    }
    combo->setPalette(palette);
    // The popup list is a widget with a palette of its own, so it is given the colours as well.
    if (combo->view())
        combo->view()->setPalette(palette);
    // Only an editable combo box has a line edit.
    if (combo->lineEdit())
        changer_police(combo->lineEdit(), taille_police);
}

void combobox_for_long_list(QComboBox *combo)
{
    if (!combo)
        return;
    // The width then follows the minimum contents length instead of a measure of every entry.
    // show_long_list calls this before it sets the model, so a long list is not measured on
    // arrival either.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // One line per entry, all alike: the first entry's size stands for all.
    if (auto *list = qobject_cast<QListView *>(combo->view()))
        list->setUniformItemSizes(true);
}

QPalette set_appearance_button(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    widget->setPalette(palette);
    return palette;
}

void style_sheet_set(QWidget *widget, const QString &style)
{
    // Setting a style sheet makes Qt work out the widget's style again even when the text is the
    // same; the comparison spares that on repeated calls.
    if (widget != nullptr && widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

void set_appearance_number(QLabel *label)
{
    if (!label)
        return;
    bool is_number = false;
    // Text that is not a whole number, the empty one included, clears is_number and so falls
    // through to the default badge. " 2500 " is read as 2500 and gets the user badge, 12000 lies
    // just past that range and gets the default, and 99000 is the first to get the orange one.
    const long long number = label->text().trimmed().toLongLong(&is_number);
    for (const NumberRange &range : number_ranges) {
        if (is_number && number >= range.from && number < range.below) {
            label->setToolTip(translate(range.tooltip));
            style_sheet_set(label, *range.style);
            return;
        }
    }
    label->setToolTip(translate(QT_TRANSLATE_NOOP("tools", "Attribut Tarvelo")));
    style_sheet_set(label, badge_host);
}

void set_appearence_type(QAbstractButton *button, const QString &editor_kind)
{
    if (!button)
        return;
    for (const TypeCaption &caption : type_captions) {
        // The kind may stand anywhere in the text. Both sides are compared as Unicode, which the
        // accent in "Nombre décimal" needs; a text with neither kind, or an empty one, ends at
        // "ABC".
        if (editor_kind.contains(QString::fromUtf8(caption.kind))) {
            button->setText(QString::fromUtf8(caption.caption));
            button->setToolTip(translate(caption.tooltip));
            return;
        }
    }
    button->setText(QStringLiteral("ABC"));
    button->setToolTip(translate(QT_TRANSLATE_NOOP("tools", "Texte")));
}

void set_text_fitted(QLabel *label, const QString &text)
{
    if (!label)
        return;
    // The label's width, raised to its minimum and capped at its maximum, less the margin and
    // indent on both sides and 2 pixels more. A negative indent, Qt's default, counts as 0: with a
    // width of 150 between 50 and 200 and a margin of 2, the room is 150 - 4 - 0 - 2 = 144.
    const int room = qMin(label->maximumWidth(), qMax(label->width(), label->minimumWidth())) -
                     2 * label->margin() - 2 * qMax(0, label->indent()) - 2;
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, room));
    label->setText(shown);
    // Only a shortened text goes into the tooltip, where it can be read whole; otherwise the
    // tooltip is not touched.
    if (shown != text)
        label->setToolTip(text);
}
