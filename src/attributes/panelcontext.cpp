/*
 * Answers two questions for the rows from the context's pointers, giving an empty string or null
 * when a pointer along the way is null.
 */
#include "panelcontext.h"

#include "host/tarvelodatas.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

QString PanelContext::host_version() const
{
    return tarvelo != nullptr ? tarvelo->version_tarvelo_current : QString();
}

QStandardItem *PanelContext::shown_root() const
{
    CatalogModel *model = hierarchy != nullptr ? hierarchy->cat_model() : nullptr;
    return model != nullptr ? model->invisibleRootItem() : nullptr;
}
