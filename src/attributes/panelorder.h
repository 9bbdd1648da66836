#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The display order of the attribute panel, as the main window keeps it.
struct OrderState
{
    int order = 0;  // 0 ascending, 1 descending
    int column = 0; // 0 by number (as a whole number), 1 by name
    bool custom = false;
    QStringList custom_list; // numbers shown first, in this order, when `custom` is on
};

// An attribute row of the element, as the panel scan keeps it.
struct PanelAttributeRow
{
    QString number;
    QString name; // of its host definition
    int row = -1; // among the element's children
};

// Which attribute group a panel entry stands for.
enum class PanelGroup
{
    none,
    layer,
    filling,
    room
};

// One editor row of the panel after the element's own rows.
struct PanelEntry
{
    PanelGroup group = PanelGroup::none;
    // A plain row's number, or the group's first number.
    QString number;
    QString name;
    int row = -1;
    // A group: each member present on the element, with its row.
    QMap<QString, int> members;
};

struct PanelPlan
{
    // Row of the description 207, -1 without one; it comes first, with the title row.
    int description_row = -1;
    QList<PanelEntry> entries;
};

// Decides the rows of the panel of one material or component: the description first, each
// attribute group once where its first member goes (a group without its first member is not
// shown), the custom order's numbers in its order, then the others sorted by number or name,
// equal keys keeping the order of their rows.
class PanelOrder
{
public:
    // `rows` in row order, each number once.
    static PanelPlan plan(const QList<PanelAttributeRow> &rows, const OrderState &state);
    // The group a number belongs to, and the group's first number.
    static PanelGroup group_of(const QString &number);
    static QString group_first(PanelGroup group);
};
