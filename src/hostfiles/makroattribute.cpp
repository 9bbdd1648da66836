/*
 * Builds one read-only cell of an entry; default entries are shown in red bold and carry the
 * "Default" mark that `ktlg_select_master` looks for.
 */
#include "makroattribute.h"

#include "foundation/itemroles.h"

#include <QBrush>
#include <QColor>
#include <QFont>

MakroAttribute::MakroAttribute(const QString &text, const QString &id_val,
                               const QString &catalog_id, bool is_default,
                               const QString &catalog_name_default, int order)
    : QStandardItem(text), id_val(id_val), catalog_id(catalog_id), is_default(is_default),
      catalog_name_default(catalog_name_default)
{
    // Kept as an int so that 2 sorts before 10; as text, "10" would come first.
    setData(order, user_data_number);
    setEditable(false);
    if (is_default) {
        setForeground(QBrush(QColor(QStringLiteral("red"))));
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        setData(QStringLiteral("Default"), type_role);
    }
}
