#include "formulacontext.h"

#include "document/ui/catalogdatas.h"
#include "host/tarvelodatas.h"

#include <QCoreApplication>

void formula_change_highlighter(CatalogDatas *catalog)
{
    if (catalog == nullptr)
        return;
    if (catalog->tarvelo_datas != nullptr)
        catalog->tarvelo_datas->formula_color = !catalog->tarvelo_datas->formula_color;
    emit catalog->formula_color_change_signal();
}

void formula_size_broadcast(CatalogDatas *catalog, int size)
{
    if (catalog != nullptr)
        emit catalog->formula_size_change_signal(size);
}

QString formula_char_count(const QString &text)
{
    // Code points, so that a character outside the basic plane counts once.
    const int count = text.toUcs4().size();
    const QString word = count < 2 ? QCoreApplication::translate("Formula", "caractère")
                                   : QCoreApplication::translate("Formula", "caractères");
    return QString::number(count) + QLatin1Char(' ') + word;
}
