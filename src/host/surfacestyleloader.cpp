/*
 * Finds the surface style definition file and reads it into a two-column tree and a flat list.
 * tarvelo_style_loading() empties both models, adds the "none" row, gets the path from
 * tarvelo_style_get_path() and walks the lines backwards, carrying the current number and group
 * until a name line completes a style. tarvelo_style_add_item() then writes that style to both
 * models. Groups are kept outside the tree until the walk ends, and join it if they have children.
 */
#include "surfacestyleloader.h"

#include "hostlists.h"

#include "foundation/elementkinds.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/languages.h"
#include "foundation/textfiles.h"

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QStandardItemModel>

namespace {

const QString tag_block = QStringLiteral("<fs>");
const QString tag_number = QStringLiteral("<nr>");
const QString tag_number_end = QStringLiteral("</nr>");
const QString tag_name = QStringLiteral("<wname>");
const QString tag_name_end = QStringLiteral("</wname>");
const QString tag_group = QStringLiteral("<grp>");
const QString tag_group_end = QStringLiteral("</grp>");

// The text between `open` and the following `close` (or the line's end).
QString between(const QString &line, const QString &open, const QString &close)
{
    const int start = line.indexOf(open);
    if (start < 0)
        return QString();
    const int from = start + open.size();
    const int end = line.indexOf(close, from);
    return (end < 0 ? line.mid(from) : line.mid(from, end - from)).trimmed();
}

QString without(QString line, const QString &open, const QString &close)
{
    // Removes the tags wherever they stand and keeps the rest, so a missing end tag does no harm.
    // This suits lines with a single pair of tags; between() serves the others.
    return line.remove(open).remove(close).trimmed();
}

bool is_group_definition(const QString &line)
{
    // The tags must follow each other without blanks, both at the start of the line and between
    // number and name.
    return line.startsWith(tag_group + tag_number) && line.contains(tag_number_end + tag_name) &&
           line.endsWith(tag_name_end + tag_group_end);
}

QString style_file_name(QStringView code)
{
    // arg() fills both places: the code "xyz" gives "facestyle_xyz.xyz".
    return QStringLiteral("facestyle_%1.%1").arg(code);
}

} // namespace

QString SurfaceStyleLoader::tarvelo_style_get_path(const DefinitionFolders &folders,
                                                   const QString &language)
{
    const QString name = QStringLiteral("facestyle.sty");
    QString path =
        DefinitionFolders::first_file({{folders.catalog, name}, {folders.std_path, name}});
    if (!path.isEmpty())
        return path;
    // A language that is not in the table gives a negative index, and the search goes on with the
    // loop below, where the first file found in any language is taken.
    const int own = language_index(language);
    if (own >= 0) {
        path = DefinitionFolders::find_file(folders.etc_path,
                                            style_file_name(languages[own].host_code));
        if (!path.isEmpty())
            return path;
    }
    for (const Language &entry : languages) {
        path = DefinitionFolders::find_file(folders.etc_path, style_file_name(entry.host_code));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

bool SurfaceStyleLoader::tarvelo_style_loading(const DefinitionFolders &folders,
                                               const QString &language, QStandardItemModel *style,
                                               QStandardItemModel *style_view)
{
    if (!style || !style_view)
        return false;
    // Both models are reset before the file is looked for, so a failed load still leaves the empty
    // choice, and not the styles of the former catalog.
    enumeration_reset(style, true);
    style_view->removeRows(0, style_view->rowCount());
    QList<QStandardItem *> none{
        new QStandardItem(get_icon(none_icon), host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Aucun"))),
        new QStandardItem(enumeration_blank_key)};
    for (QStandardItem *item : none) {
        set_style_qs(item, true);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    style_view->appendRow(none);

    // Without a current version no file is looked for, and the load ends as it does for an empty
    // file.
    const QString path = folders.current ? tarvelo_style_get_path(folders, language) : QString();
    const QStringList lines = path.isEmpty() ? QStringList() : read_file_to_list(path);
    if (lines.isEmpty()) {
        host_log(QStringLiteral("tarvelo_style_loading"),
                 QStringLiteral("no style file : ") + path);
        return false;
    }

    // The walk runs from the last line up: the group definitions close the file, and a style's
    // number and group lines follow its name.
    QList<QStandardItem *> groups; // in the order met
    QHash<QString, QStandardItem *> group_by_number;
    QString number;
    QStandardItem *parent = nullptr;
    // Take a block that names "Oak", with number 12 and group 3. Going up, the number line comes
    // first and sets `number` to 12 and `parent` to group 3; the name line then adds "Oak" with
    // both; the opening tag of the block comes last and clears them for the block above.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        // This test comes first because a group definition also holds the number, name and group
        // tags that the later tests look for.
        if (is_group_definition(line)) {
            const QString group_number = between(line, tag_group + tag_number, tag_number_end);
            auto *group = set_style_qs(
                new QStandardItem(get_icon(folder_icon), between(line, tag_name, tag_name_end)),
                false, true);
            group->setFlags(Qt::ItemIsEnabled);
            groups.append(group);
            group_by_number.insert(group_number, group);
        } else if (line.contains(tag_number) && line.contains(tag_group)) {
            QString compact = line;
            // Blanks are removed so that the number and the group may be spaced apart; the number
            // must still come right before the group, or the line is logged and skipped.
            compact.remove(QLatin1Char(' '));
            if (!compact.contains(tag_number_end + tag_group)) {
                host_log(QStringLiteral("tarvelo_style_loading"),
                         QStringLiteral("bad group line : ") + line);
                continue;
            }
            number = between(compact, tag_number, tag_number_end);
            const QString group_number = between(compact, tag_group, tag_group_end);
            // An unknown group leaves `parent` as it was. It is null at the start of a block, so
            // such a style goes to the top level.
            if (QStandardItem *group = group_by_number.value(group_number))
                parent = group;
            else
                host_log(QStringLiteral("tarvelo_style_loading"),
                         QStringLiteral("unknown group : ") + group_number);
        } else if (line.contains(tag_number)) {
            if (line.contains(tag_name)) {
                // Number and name on one line: each is read from its own tags.
                number = between(line, tag_number, tag_number_end);
                tarvelo_style_add_item(between(line, tag_name, tag_name_end), number, parent, style,
                                       style_view);
            } else {
                number = without(line, tag_number, tag_number_end);
            }
        } else if (line.contains(tag_name)) {
            tarvelo_style_add_item(without(line, tag_name, tag_name_end), number, parent, style,
                                   style_view);
        } else if (line.contains(tag_block)) {
            number.clear();
            parent = nullptr;
        }
    }

    for (QStandardItem *group : groups) {
        // No model owns a group yet, so an empty one has to be deleted here, while appendRow()
        // hands the others to the tree. Styles without a group were added during the walk and
        // therefore stand above the groups.
        if (group->rowCount() == 0) {
            delete group;
            continue;
        }
        auto *number_cell = new QStandardItem();
        number_cell->setFlags(Qt::ItemIsEnabled);
        style_view->appendRow({group, number_cell});
    }
    return true;
}

void SurfaceStyleLoader::tarvelo_style_add_item(const QString &name, const QString &number,
                                                QStandardItem *qs_parent, QStandardItemModel *style,
                                                QStandardItemModel *style_view)
{
    QList<QStandardItem *> row{new QStandardItem(get_icon(style_icon), name),
                               new QStandardItem(number)};
    for (QStandardItem *item : row) {
        set_style_qs(item, true);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (name == missing_value_name)
            item->setBackground(QBrush(QColor(missing_value_background)));
    }
    // Without a tree nothing would take over the new items, so they are deleted.
    if (!style_view)
        qDeleteAll(row);
    else if (qs_parent)
        qs_parent->appendRow(row);
    else
        style_view->appendRow(row);
    // An item can belong to one model at a time, so the flat list gets a row of its own.
    if (style)
        style->appendRow(enumeration_row(number, name));
}
