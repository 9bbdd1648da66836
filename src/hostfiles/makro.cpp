/*
 * Builds the row that heads one macro kind, with a folder icon and bold text when it has a title.
 */
#include "makro.h"

#include "foundation/itemroles.h"

#include <QFont>
#include <QIcon>

Makro::Makro(const QString &id_val, const QString &title, const QString &order)
    : QStandardItem(title), id_val(id_val), title(title)
{
    setData(order, user_data_number);
    // Setting this flag alone removes the default ones, so the row can be neither selected nor
    // edited.
    setFlags(Qt::ItemIsEnabled);
    if (!title.isEmpty()) {
        setIcon(QIcon(QStringLiteral(":/Images/folder.png")));
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
}
