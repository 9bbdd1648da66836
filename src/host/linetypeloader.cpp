#include "linetypeloader.h"

#include "hostlists.h"
#include "linepreview.h"

#include "foundation/textfiles.h"

#include <QIcon>
#include <QPixmap>
#include <QStandardItemModel>

#include <cmath>

namespace {

// The solid line of type 1.
const QString solid_marker = QStringLiteral(".L");

void append(QStandardItemModel *model, const QString &key, const QImage &preview,
            const QString &text)
{
    model->appendRow(
        {new QStandardItem(key), new QStandardItem(QIcon(QPixmap::fromImage(preview)), text)});
}

// The file numbers line types with two digits ("03"), while catalogs hold the plain number ("3")
// that the writer stores for a fixed list: the list's key is the plain number, its text the
// file's two digits, so that either form finds its line type.
QString plain_key(const QString &number)
{
    bool whole = false;
    const int value = number.toInt(&whole);
    return whole ? QString::number(value) : number;
}

} // namespace

const QStringList LineTypeLoader::drawn_types = {QStringLiteral("90"), QStringLiteral("91"),
                                                 QStringLiteral("92"), QStringLiteral("97"),
                                                 QStringLiteral("98"), QStringLiteral("99")};

QString LineTypeLoader::line_file_path(const DefinitionFolders &folders)
{
    const QString name = QStringLiteral("linetype.dat");
    return DefinitionFolders::first_file(
        {{folders.catalog, name}, {folders.std_path, name}, {folders.etc_path, name}});
}

QVector<qreal> LineTypeLoader::dash_pattern(const QString &pattern)
{
    QVector<qreal> lengths;
    const QStringList pieces = pattern.split(QLatin1Char(' '));
    for (const QString &piece : pieces) {
        if (piece.isEmpty() || piece == QLatin1String("0"))
            continue;
        bool is_number = false;
        const double length = piece.toDouble(&is_number);
        if (!is_number || !std::isfinite(length)) {
            host_log(QStringLiteral("tarvelo_line_loading"),
                     QStringLiteral("not a length : ") + piece);
            continue;
        }
        // The host's units are twice the preview's pixels; ties go to the even neighbour.
        lengths.append(std::nearbyint(length / 2.0));
    }
    return lengths;
}

bool LineTypeLoader::tarvelo_line_loading(const DefinitionFolders &folders,
                                          QStandardItemModel *model)
{
    if (!folders.current || !model) {
        host_log(QStringLiteral("tarvelo_line_loading"), QStringLiteral("no host version"));
        return false;
    }
    enumeration_reset(model, true);
    const QString path = line_file_path(folders);
    if (path.isEmpty()) {
        host_log(QStringLiteral("tarvelo_line_loading"), QStringLiteral("no line type file"));
        return false;
    }

    const QStringList lines = read_file_to_list(path);
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("//")) || line.size() <= 2)
            continue;
        if (line.startsWith(solid_marker)) {
            append(model, QStringLiteral("1"), LinePreview::solid(), QStringLiteral("01"));
            continue;
        }
        const QString number = line.left(2).trimmed();
        if (drawn_types.contains(number))
            continue;
        // The last three characters of a line are not part of the pattern.
        const QVector<qreal> lengths = dash_pattern(line.mid(2, qMax(0, line.size() - 5)));
        if (lengths.isEmpty())
            continue;
        append(model, plain_key(number), LinePreview::dashed(lengths),
               number.rightJustified(2, QLatin1Char('0')));
    }
    for (const QString &code : drawn_types)
        append(model, code, LinePreview::drawn(code), code);
    return true;
}
