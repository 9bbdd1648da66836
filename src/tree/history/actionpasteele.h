#pragma once

#include "actioninfo.h"
#include "actionpasteeledatas.h"

#include <QList>

// A paste of elements. Kept for completeness: no command records it and no replay handles it.
class ActionPasteEle : public ActionInfo
{
public:
    static inline const QString code = QStringLiteral("paste_ele");

    ActionPasteEle(const QString &name, const QList<ActionPasteEleDatas> &paste_datas);

    QList<ActionPasteEleDatas> paste_datas;
};
