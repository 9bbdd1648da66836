#pragma once

#include "host/attributedatas.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class AttributesDetailLoader;
class QStandardItem;

// One plain attribute row of the element shown.
struct PanelRecord
{
    QString attrib_number;
    QString attrib_name;
    int attribute_index = -1; // among the element's children
    AttributeDatasPtr attribute_obj;
    QStandardItem *qs_val = nullptr;   // column 0, an Attribute cell
    QStandardItem *qs_index = nullptr; // column 1, an Info cell
};

// Fills the attribute panel for a selection of the catalog tree, through the panel's builders:
// the element's own row (name, code or link), then for one material or component its
// description, the title row and one row per attribute or group in display order, each with
// the editor its definition asks for. The panel must be empty. Reads the tree, never writes it.
class PanelFiller
{
    Q_DECLARE_TR_FUNCTIONS(PanelFiller)

public:
    enum class Outcome
    {
        stopped, // a definition was missing: the command rules are not run
        rules,   // the command rules run, the formula editor stays as it is
        filled   // the attribute rows were built: rules, then the formula editor follows
    };

    explicit PanelFiller(AttributesDetailLoader *loader);

    // `selection` holds catalog elements of one kind, in row order.
    Outcome fill(const QList<QStandardItem *> &selection);
    // Adds the row of one plain attribute of `element`; false when the record is malformed.
    bool attribute_load_list(const PanelRecord &record, QStandardItem *element);
    // Has the loader build, when the event loop is idle, the editors that the rows of a
    // material or component would take; asks nothing, logs nothing, adds no row.
    void stock(QStandardItem *element);

    // Shows the pick-one dialog of the pending attribute sets of 18358.
    std::function<void()> attribute_set_choice;
    // Names the code row refuses for a material (the catalog's material names in upper case),
    // and whether a material is the target of links.
    std::function<QStringList()> forbidden_names;
    std::function<bool(const QString &)> material_linked;
    // Fills the preview of a linked material's components and links below `preview_parent`.
    std::function<bool(const QString &, QStandardItem *)> link_structure;

private:
    Outcome fill_folder(QStandardItem *folder);
    Outcome fill_link(QStandardItem *link);
    Outcome fill_element(QStandardItem *element);
    void log(const QString &function, const QString &detail) const;

    AttributesDetailLoader *m_loader;
};
