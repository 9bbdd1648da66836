/*
 * Turns texture paths between their stored form and files on disk, with the project folder tried
 * before the standard one in each direction. Both folders are joined to names by plain
 * concatenation, so they must end with a separator, as those built by of() do; an empty folder is
 * skipped. The two list helpers at the end work on values alone and use neither folder.
 */
#include "texturepaths.h"

#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

constexpr int listed = 10;
const QChar backslash = QLatin1Char('\\');

QString with_backslashes(QString path)
{
    return path.replace(QLatin1Char('/'), backslash);
}

} // namespace

TexturePaths::TexturePaths(const QString &project_design, const QString &standard_design)
    : project_design(project_design), standard_design(standard_design)
{
}

TexturePaths TexturePaths::of(const TarveloDatas *tarvelo)
{
    // Without a host both folders are empty: convert then only rewrites separators, and resolve
    // tries the value alone.
    if (tarvelo == nullptr)
        return {QString(), QString()};
    const QString project = tarvelo->catalog_user_path.isEmpty()
                                ? QString()
                                : tarvelo->catalog_user_path + QStringLiteral("design/");
    const QString standard =
        tarvelo->tarvelo_paths != nullptr && !tarvelo->tarvelo_paths->std_path.isEmpty()
            ? tarvelo->tarvelo_paths->std_path + QStringLiteral("Design/")
            : QString();
    return {project, standard};
}

QString TexturePaths::single_backslashes(const QString &value)
{
    QString text = value;
    // One pass only halves a run, four backslashes becoming two, so the replacement repeats until
    // no pair is left.
    while (text.contains(QStringLiteral("\\\\")))
        text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

QString TexturePaths::local_path(const QString &value)
{
    QString path = single_backslashes(value);
#ifndef Q_OS_WIN
    path.replace(backslash, QLatin1Char('/'));
#endif
    return path;
}

QString TexturePaths::proposed_file(const QString &value) const
{
    if (value.isEmpty())
        return project_design;
    const QString local = local_path(value);
    const QString name = QFileInfo(local).fileName();
    // A value without a slash gives lastIndexOf -1, hence an empty folder part, and the Design
    // folder itself is tested.
    const QString folder_part = local.left(local.lastIndexOf(QLatin1Char('/')) + 1);
    for (const QString &design : {project_design, standard_design}) {
        if (!design.isEmpty() && QFileInfo(design + folder_part).isDir())
            return design + folder_part + name;
    }
    return project_design + name;
}

QString TexturePaths::convert(const QString &path) const
{
    QString text = with_backslashes(path);
    for (const QString &folder : {project_design, standard_design}) {
        // The prefix gets the same separators as the text before they are compared, since of()
        // builds its folders with slashes.
        const QString prefix = with_backslashes(folder);
        if (!prefix.isEmpty() && text.startsWith(prefix, Qt::CaseInsensitive)) {
            text.remove(0, prefix.size());
            break;
        }
    }
    // Pairs are first reduced to single backslashes and then doubled once, which is why an already
    // stored value comes out unchanged.
    return single_backslashes(text).replace(backslash, QStringLiteral("\\\\"));
}

QString TexturePaths::resolve(const QString &value, const QString &suffix) const
{
    if (value.isEmpty() || !value.endsWith(suffix))
        return QString();
    const QString relative = local_path(value);
    QStringList candidates{relative};
    for (const QString &folder : {project_design, standard_design}) {
        // An empty folder would only repeat the first candidate.
        if (!folder.isEmpty())
            candidates.append(folder + relative);
    }
    for (const QString &candidate : qAsConst(candidates)) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

bool TexturePaths::valid(const QString &value, const QString &suffix) const
{
    return value.isEmpty() || !resolve(value, suffix).isEmpty();
}

QStringList TexturePaths::most_used(const QStringList &values)
{
    QStringList order;
    QHash<QString, int> counts;
    for (const QString &value : values) {
        if (!counts.contains(value))
            order.append(value);
        ++counts[value];
    }
    // The stable sort keeps values of equal count in the order they were met: b, a, c, a gives a,
    // b, c.
    std::stable_sort(order.begin(), order.end(), [&counts](const QString &a, const QString &b) {
        return counts.value(a) > counts.value(b);
    });
    QStringList used = order.mid(0, listed);
    std::sort(used.begin(), used.end());
    return used;
}

QStringList TexturePaths::most_recent(const QStringList &values)
{
    QStringList recent;
    // The values are expected oldest first: reading from the end keeps the last occurrence of a
    // repeated value.
    for (auto value = values.crbegin(); value != values.crend() && recent.size() < listed;
         ++value) {
        if (!recent.contains(*value))
            recent.append(*value);
    }
    std::sort(recent.begin(), recent.end());
    return recent;
}
