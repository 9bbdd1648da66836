/*
 * Fills the pen choice list from the host's thickness file. Each usable line becomes a row with
 * the pen number, a drawn preview and the thickness in millimetres.
 */
#include "penloader.h"

#include "hostlists.h"
#include "linepreview.h"

#include "foundation/textfiles.h"

#include <QIcon>
#include <QPixmap>
#include <QStandardItemModel>

QString PenLoader::pen_file_path(const DefinitionFolders &folders)
{
    return DefinitionFolders::first_file({{folders.catalog, QStringLiteral("linethick.dat")},
                                          {folders.std_path, QStringLiteral("linethick.def")},
                                          {folders.etc_path, QStringLiteral("linethick.def")}});
}

bool PenLoader::tarvelo_pen_loading(const DefinitionFolders &folders, QStandardItemModel *model)
{
    if (!folders.current || !model) {
        host_log(QStringLiteral("tarvelo_pen_loading"), QStringLiteral("no host version"));
        return false;
    }
    // Done before the file is looked for, so after a failure the list holds just the blank row.
    enumeration_reset(model, true);
    const QString path = pen_file_path(folders);
    // A missing file and one without lines take the same way out; the logged path is empty in the
    // first case.
    const QStringList lines = path.isEmpty() ? QStringList() : read_file_to_list(path);
    if (lines.isEmpty()) {
        host_log(QStringLiteral("tarvelo_pen_loading"), QStringLiteral("no pen file : ") + path);
        return false;
    }

    for (const QString &line : lines) {
        if (line.contains(QLatin1Char('/')) || line.size() <= 2 ||
            line.startsWith(QLatin1String(".L")))
            continue;
        const QString number = line.left(2).trimmed();
        bool is_number = false;
        // Hundredths of a millimetre.
        const int thickness = line.mid(2, 4).trimmed().toInt(&is_number);
        // Integer division sets the preview's pixels: 25 gives 2 pixels and the text "0.25", while
        // 9 gives 0 and is skipped below.
        const int preview_width = thickness / 10;
        // A pen too thin to draw (or a negative thickness) is no choice.
        if (!is_number || preview_width <= 0)
            continue;
        const QString text = QString::number(thickness / 100.0, 'f', 2);
        model->appendRow(
            {new QStandardItem(number),
             new QStandardItem(QIcon(QPixmap::fromImage(LinePreview::pen(preview_width))), text)});
    }
    return true;
}
