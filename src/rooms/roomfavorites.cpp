/*
 * Reads, compares, finds and writes room favourites held as rows of a QStandardItemModel.
 * read_file turns JSON entries into rows through value_from_file and favorite_row; write_file
 * turns rows back into JSON through row_name and row_values. A lookup goes from search through
 * find_favorite to values_same. The favourites live in the models passed in, not here. Row 0 has
 * to be in place before read_file appends, because write_file and find_favorite start at row 1 and
 * would pass over a favourite stored in row 0.
 */
#include "roomfavorites.h"

#include "foundation/formats.h"
#include "foundation/interfacetables.h"
#include "foundation/jsontools.h"
#include "foundation/languages.h"
#include "foundation/logger.h"
#include "foundation/roomdefaults.h"
#include "foundation/roomtables.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

#include <QFile>
#include <QFont>
#include <QStandardItem>
#include <QStandardItemModel>

#include <cmath>
#include <optional>

using json = nlohmann::ordered_json;

namespace RoomFavorites {

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("rooms"), QStringLiteral("RoomFavorites"), function, detail});
}

// Takes a comma or a point as the separator: "1,5" and "1.5" both give 1.5. A text with both, such
// as "1,234.5", becomes "1.234.5" and gives no number.
std::optional<double> number_of(const QString &text)
{
    QString clean = text.trimmed();
    clean.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = clean.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QStandardItem *name_cell(const QString &name, const QString &tooltip)
{
    auto *cell = new QStandardItem(name);
    cell->setFont(interface_font(taille_police));
    cell->setToolTip(tooltip);
    return cell;
}

} // namespace

QString settings_name(const QString &language)
{
    const QString code = language_index(language) >= 0 ? language : QStringLiteral("en");
    return room_config_name(code);
}

QStringList room_codes(const QString &number, const QString &language)
{
    if (number == QLatin1String("231"))
        return translation_231(language);
    if (number == QLatin1String("235"))
        return translation_235(language);
    if (number == QLatin1String("232"))
        return translation_232(language);
    if (number == QLatin1String("233"))
        return translation_233(language);
    return {};
}

bool is_factor(const QString &number)
{
    return number == QLatin1String("266") || number == QLatin1String("264");
}

QString value_from_file(const QString &number, const QString &text, const QString &language)
{
    const QString value = text.trimmed();
    const QStringList codes = room_codes(number, language);
    // The exact test comes first, so if two codes differ only in case, the one written in the file
    // wins over an earlier one in the list.
    if (codes.contains(value))
        return value;
    for (const QString &code : codes) {
        if (code.compare(value, Qt::CaseInsensitive) == 0)
            return code;
    }
    return value;
}

QString creation_tooltips(const QString &label, const QString &name, const QStringList &values)
{
    QStringList lines;
    for (int position = 0; position < room_attributes_list.size(); ++position) {
        lines.append(
            label_value(room_attributes_list.at(position),
                        QStringLiteral("<b>") + values.value(position) + QStringLiteral("</b>")));
    }
    return label_value(label, QStringLiteral("<b>") + name + QStringLiteral("</b>")) +
           QStringLiteral("<br><br>") + lines.join(QStringLiteral("<br>"));
}

// A list shorter than six gives empty cells, so the row has seven cells whatever the length of
// `values`. The cells belong to nobody until a model takes the row.
QList<QStandardItem *> favorite_row(const QString &name, const QStringList &values,
                                    const QString &label)
{
    QList<QStandardItem *> row{name_cell(name, creation_tooltips(label, name, values))};
    for (int position = 0; position < room_value_count; ++position)
        row.append(new QStandardItem(values.value(position)));
    return row;
}

QStringList row_values(const QStandardItemModel *model, int row)
{
    QStringList values;
    if (model == nullptr || row < 0 || row >= model->rowCount())
        return values;
    for (int column = col_231; column < col_nb; ++column) {
        const QStandardItem *cell = model->item(row, column);
        // One missing cell voids the whole row. The empty list then fails the size checks of
        // write_file and values_same, so a partial row is neither written nor matched.
        if (cell == nullptr)
            return {};
        values.append(cell->text());
    }
    return values;
}

QString row_name(const QStandardItemModel *model, int row)
{
    // item() gives null for a row outside the model, so a row of -1 yields an empty name.
    const QStandardItem *cell = model != nullptr ? model->item(row, col_favoris) : nullptr;
    return cell != nullptr ? cell->text() : QString();
}

void read_file(QStandardItemModel *model, const QString &settings_name, const QString &language,
               const QString &label)
{
    if (model == nullptr)
        return;
    json document;
    if (QFile::exists(settings_file_path(settings_name)))
        document = settings_read(settings_name);
    // A missing file leaves `document` null, which is not an object, so it takes the same way to
    // the defaults as an empty object does.
    if (!document.is_object() || document.empty())
        document = get_room_defaut_dict(default_room_version, language);
    for (auto entry = document.begin(); entry != document.end(); ++entry) {
        const QString name = QString::fromStdString(entry.key()).trimmed();
        const json &members = entry.value();
        if (name.isEmpty() || !members.is_object() || members.size() != room_value_count) {
            log_line(QStringLiteral("read_file"), QStringLiteral("entry skipped : ") + name);
            continue;
        }
        QStringList values;
        for (const QString &number : room_attributes_list) {
            const std::string key = number.toStdString();
            // The size test above counts members without looking at their names, so an entry of
            // six may still lack a number; its value is then empty.
            const QString text = members.contains(key) ? json_text(members.at(key)) : QString();
            values.append(value_from_file(number, text, language));
        }
        model->appendRow(favorite_row(name, values, label));
    }
}

QStandardItemModel *copie_model1_to_model2(const QStandardItemModel *source,
                                           QStandardItemModel *target)
{
    if (target == nullptr)
        return target;
    target->removeRows(0, target->rowCount());
    if (source == nullptr || source == target)
        return target;
    for (int row = 0; row < source->rowCount(); ++row) {
        const QStandardItem *name = source->item(row, col_favoris);
        // The name cell is built anew, with the current interface font and only the text and
        // tooltip of the source. The value cells below are cloned, so the two models share no item
        // and edits in one leave the other alone.
        QList<QStandardItem *> cells{name_cell(name != nullptr ? name->text() : QString(),
                                               name != nullptr ? name->toolTip() : QString())};
        for (int column = col_231; column < col_nb; ++column) {
            const QStandardItem *cell = source->item(row, column);
            cells.append(cell != nullptr ? cell->clone() : new QStandardItem());
        }
        target->appendRow(cells);
    }
    return target;
}

bool write_file(const QStandardItemModel *model, const QString &settings_name, QString *error)
{
    if (model == nullptr)
        return false;
    json document = json::object();
    for (int row = 1; row < model->rowCount(); ++row) {
        const QString name = row_name(model, row);
        const QStringList values = row_values(model, row);
        if (name.isEmpty() || values.size() != room_value_count)
            continue;
        json members = json::object();
        for (int position = 0; position < room_value_count; ++position)
            members[room_attributes_list.at(position).toStdString()] = values.at(position);
        // Names are the keys: when two rows carry the same name, the later row's values replace
        // the earlier ones, while the entry keeps its first place in the ordered document.
        document[name.toStdString()] = std::move(members);
    }
    return settings_save(settings_name, document, error);
}

bool factor_same(const QString &left, const QString &right)
{
    const std::optional<double> a = number_of(left);
    const std::optional<double> b = number_of(right);
    // The tolerance absorbs binary rounding, yet is far below the third decimal that factor_text
    // writes. When just one side is a number, the text comparison below gives false, as for "0,5"
    // against an empty text.
    if (a && b)
        return std::fabs(*a - *b) < 1e-9;
    return left.trimmed() == right.trimmed();
}

bool values_same(const QStringList &left, const QStringList &right)
{
    // Also makes the empty list from row_values count as no match.
    if (left.size() != room_value_count || right.size() != room_value_count)
        return false;
    for (int position = 0; position < room_value_count; ++position) {
        const bool factor = position == room_pos_266 || position == room_pos_264;
        if (factor ? !factor_same(left.at(position), right.at(position))
                   : left.at(position) != right.at(position))
            return false;
    }
    return true;
}

int find_favorite(const QStandardItemModel *model, const QStringList &values)
{
    if (model == nullptr)
        return -1;
    // Row 0 is left out because it mirrors the values on screen and would match them without being
    // a favourite.
    for (int row = 1; row < model->rowCount(); ++row) {
        if (values_same(row_values(model, row), values))
            return row;
    }
    return -1;
}

QString factor_text(const QString &text, const QString &version)
{
    const QString trimmed = text.trimmed();
    const std::optional<double> value = number_of(trimmed);
    if (!value)
        return trimmed;
    QString result = QString::number(*value, 'f', 3);
    // A small negative value rounds to minus zero: "-0.0004" becomes "-0.000" and is written
    // "0.000". This test needs the point, so it comes before the comma is put in.
    if (result == QLatin1String("-0.000"))
        result = QStringLiteral("0.000");
    if (uses_decimal_comma(version))
        result.replace(QLatin1Char('.'), QLatin1Char(','));
    return result;
}

QString search(QStandardItemModel *model, const QString &name, int named_row,
               const QStringList &values, const QString &label)
{
    if (!name.isEmpty()) {
        // Leaves before row 0 is touched: a name unknown to the list changes nothing in the model.
        if (named_row < 0)
            return QString();
        // The given name is tried first, so when two favourites hold the same values the one
        // already chosen stays, not the first in the list.
        if (values_same(row_values(model, named_row), values))
            return name;
    }
    const int found = find_favorite(model, values);
    if (found > 0)
        return row_name(model, found);
    // The existing cells are changed in place, which keeps row 0 at its position. Its name cell
    // gets a new tooltip only; the text stays.
    if (model->rowCount() > 0) {
        for (int position = 0; position < room_value_count; ++position) {
            if (QStandardItem *cell = model->item(0, col_231 + position))
                cell->setText(values.value(position));
        }
        if (QStandardItem *cell = model->item(0, col_favoris))
            cell->setToolTip(creation_tooltips(label, QString(), values));
    }
    return QString();
}

} // namespace RoomFavorites
