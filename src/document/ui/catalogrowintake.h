#pragma once

#include "document/outofboundsvalues.h"
#include "tree/rowintake.h"

class AttributesDict;

// Rows dropped into the open catalog follow the rules of a paste and of a library add
// (OutOfBoundsValues): the texts an XML file cannot hold are made storable, the elements
// without a code are left out, dates take the catalog's order, and what the rows brought is
// told once after the drop.
class CatalogRowIntake : public RowIntake
{
public:
    // `definitions`: the host's attributes (null: no bounds are checked); `date_region`: the
    // catalog's Region.
    CatalogRowIntake(const AttributesDict *definitions, const QString &date_region);

    bool admit(const CatalogRow &copy) override { return m_brought.make_storable(copy); }
    void links_left_out(const QStringList &names) override { m_links_left_out += names; }
    void finish(const QList<QStandardItem *> &entered) override;

private:
    QStringList m_links_left_out;
    bool m_checks_bounds;
    OutOfBoundsValues m_brought;
};
