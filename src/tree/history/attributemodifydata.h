#pragma once

#include <QString>

// One changed attribute value. value_new and value_index_new hold what the next replay writes
// (at recording, the value before the edit); the replay stores there what it overwrote.
struct AttributeModifyData
{
    AttributeModifyData(const QString &number_current, const QString &value_new,
                        const QString &value_index_new = QStringLiteral("-1"),
                        const QString &guid_desc = QString())
        : number_current(number_current), value_new(value_new), value_index_new(value_index_new),
          guid_desc(guid_desc)
    {
    }

    // The code attribute's number stands for the element's own name.
    QString number_current;
    QString value_new;
    QString value_index_new;
    // For the description 207: the guid of the element row's description cell.
    QString guid_desc;
};
