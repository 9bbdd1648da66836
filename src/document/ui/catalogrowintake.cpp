#include "catalogrowintake.h"

#include "catalogdatas.h"

#include "document/paste/ui/elementpastemessages.h"

CatalogRowIntake::CatalogRowIntake(const AttributesDict *definitions, const QString &date_region)
    : m_checks_bounds(definitions != nullptr), m_brought(definitions, date_region)
{
}

void CatalogRowIntake::finish(const QList<QStandardItem *> &entered)
{
    // Under the names the copies bear in the catalog: a copied material is often renamed.
    if (m_checks_bounds) {
        for (const QStandardItem *element : entered)
            m_brought.check_element(element, true);
    }
    CatalogDatas::out_of_bounds_tell(m_brought);
    ElementPasteMessages::links_without_material(m_links_left_out);
}
