/*
 * Finds an attribute's number from its name or its identifier, using the tables that a derived
 * class supplies. Both searches answer with an empty text on failure, but only the one by
 * identifier logs it.
 */
#include "formuladefinitions.h"

#include "hostlists.h"

#include "foundation/itemroles.h"

#include <QStandardItemModel>

namespace {

constexpr int identifier_length = 36;
constexpr int identifier_dashes = 4;

} // namespace

QString FormulaDefinitions::formula_match_name(const QString &name) const
{
    const QStandardItemModel *model = attribute_model();
    if (model == nullptr || name.isEmpty())
        return QString();
    // The first row wins when names differ only by case. A cell never set is null, so such a row
    // is passed over.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *name_cell = model->item(row, col_attr_name);
        const QStandardItem *number_cell = model->item(row, col_attr_number);
        if (name_cell != nullptr && number_cell != nullptr &&
            name_cell->text().compare(name, Qt::CaseInsensitive) == 0)
            return number_cell->text();
    }
    return QString();
}

QString FormulaDefinitions::formula_get_number_by_uid(const QString &uid) const
{
    // Only the length and the number of dashes are checked, not where the dashes stand.
    if (uid.size() != identifier_length || uid.count(QLatin1Char('-')) != identifier_dashes) {
        host_log(QStringLiteral("formula_get_number_by_uid"),
                 QStringLiteral("error : not an identifier : ") + uid);
        return QString();
    }
    const QString number = number_by_uid(uid);
    if (number.isEmpty())
        host_log(QStringLiteral("formula_get_number_by_uid"),
                 QStringLiteral("error : no attribute : ") + uid);
    return number;
}
