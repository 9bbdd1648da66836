/*
 * Builds the paste record with a copy of its per-element data.
 */
#include "actionpasteele.h"

#include "foundation/icons.h"

ActionPasteEle::ActionPasteEle(const QString &name, const QList<ActionPasteEleDatas> &paste_datas)
    : ActionInfo(code, name, paste_icon), paste_datas(paste_datas)
{
}
