// Reads one outside file the way the program does, to weigh what a hostile file costs (run it
// under /usr/bin/time -v for the peak memory): a database or library file, with the files beside
// it that the library window reads too (a dBase table's memo, price table and code-page file),
// goes through the kind detection of the library window, then through the library reader of the
// kind found; with
// --catalog the file is a catalog, followed, after its first zero byte, by its display file (the
// catalog target's input), read by the catalog reader; with --kind the detection is passed over
// and the library reader of that kind reads the file. Prints the files read beside it, the kind,
// the time of the reading alone (with the drawing of the tree's icons) and what the reader
// reported.
//
//   openfile [--catalog | --kind KIND] FILE

#include "fuzzreader.h"
#include "fuzzworld.h"

#include "conversion/bddtypedetection.h"
#include "conversion/databasereaders.h"
#include "conversion/zorvtable.h"
#include "document/catalogload.h"
#include "document/converttemplate.h"
#include "foundation/catalogsidefiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPair>
#include <QPixmap>
#include <QStandardItemModel>
#include <QVector>

#include <cstdio>
#include <memory>

namespace {

// The readers read copies inside the world: their messages name the files given instead.
QVector<QPair<QString, QString>> s_copies;

QString as_given(QString text)
{
    for (const auto &[copy, given] : s_copies)
        text.replace(copy, given);
    return text;
}

void print(const QString &text)
{
    // The world sends the standard output to /dev/null (log lines): report on the errors.
    std::fprintf(stderr, "%s\n", as_given(text).toLocal8Bit().constData());
}

// Draws the icon of every row, as the tree view does when it shows the rows.
int draw_icons(const QStandardItemModel &model, const QModelIndex &parent = QModelIndex())
{
    int drawn = 0;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
        if (!icon.isNull() && !icon.pixmap(16, 16).isNull())
            ++drawn;
        drawn += draw_icons(model, index);
    }
    return drawn;
}

// The files the library window reads beside `source`: those of its name and of its price
// table's name (a dBase table's), whatever their extension and case: "VW1.DBT", "vw1.cpg",
// "PR1.DBF", "pr1.fpt".
QStringList files_beside(const QString &source)
{
    const QFileInfo table(source);
    const QStringList names = {table.completeBaseName(),
                               QFileInfo(ZorvTable::price_table_path(source)).completeBaseName()};
    QStringList found;
    const QFileInfoList entries = table.absoluteDir().entryInfoList(QDir::Files);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() != table.fileName() &&
            names.contains(entry.completeBaseName(), Qt::CaseInsensitive))
            found.append(entry.absoluteFilePath());
    }
    return found;
}

// Runs the reader, reports its errors, then draws the icons of the tree it built.
void run(ConvertTemplate &reader)
{
    QObject::connect(&reader, &ConvertTemplate::errors_signal, [](const QStringList &errors) {
        for (const QString &error : errors)
            print(QStringLiteral("  error: ") + as_given(error).left(200));
    });
    fuzz_run_reader(reader, [](QStandardItemModel &model) {
        print(QStringLiteral("  %1 icons drawn").arg(draw_icons(model)));
    });
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray option = argc > 2 ? QByteArray(argv[1]) : QByteArray();
    const bool catalog = argc == 3 && option == "--catalog";
    const bool forced = argc == 4 && option == "--kind";
    if (argc != 2 && !catalog && !forced) {
        print(QStringLiteral("openfile [--catalog | --kind KIND] FILE"));
        return 1;
    }
    const QString source = QFile::decodeName(argv[argc - 1]);
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        print(QStringLiteral("cannot read ") + source);
        return 1;
    }
    const QByteArray input = file.readAll();
    FuzzWorld &world = FuzzWorld::get();
    TarveloDatas &datas = world.datas();

    QElapsedTimer timer;
    if (catalog) {
        const QString path = world.environment().root() + QStringLiteral("/catalogs/Hostile.xml");
        const int split = input.indexOf('\0');
        s_copies.append({path, source});
        FuzzWorld::write(path, split < 0 ? input : input.left(split));
        if (split >= 0)
            FuzzWorld::write(get_catalog_setting_display_file(path), input.mid(split + 1));
        timer.start();
        CatalogLoad reader(&datas, path, QStringLiteral("Hostile"));
        run(reader);
        print(QStringLiteral("catalog: %1 ms").arg(timer.elapsed()));
        return 0;
    }

    QString path = fuzz_input_path(QFileInfo(source).fileName());
    // The file and those beside it are copied into one folder of the world.
    s_copies.append({QFileInfo(path).absolutePath() + QLatin1Char('/'),
                     QFileInfo(source).absolutePath() + QLatin1Char('/')});
    FuzzWorld::write(path, input);
    QStringList copied;
    for (const QString &beside : files_beside(source)) {
        QFile companion(beside);
        const QString name = QFileInfo(beside).fileName();
        if (companion.open(QIODevice::ReadOnly) &&
            FuzzWorld::write(fuzz_input_path(name), companion.readAll()))
            copied.append(name);
    }
    if (!copied.isEmpty()) {
        copied.sort(Qt::CaseInsensitive);
        print(QStringLiteral("with: ") + copied.join(QStringLiteral(", ")));
    }
    QString kind = QString::fromLocal8Bit(argv[2]);
    QString title = QStringLiteral("Hostile");
    timer.start();
    if (!forced) {
        BddTypeDetection detection;
        if (!detection.search_bdd_type(path)) {
            print(QStringLiteral("not recognised (%1 ms): %2")
                      .arg(timer.elapsed())
                      .arg(as_given(detection.error_message).left(200)));
            return 0;
        }
        kind = detection.bdd_type;
        path = detection.file_path;
        title = detection.bdd_title;
    }
    print(QStringLiteral("kind: %1 (%2 ms)").arg(kind).arg(timer.elapsed()));
    std::unique_ptr<ConvertTemplate> reader = make_library_reader(kind, &datas, path, title);
    if (!reader) {
        print(QStringLiteral("no reader"));
        return 0;
    }
    run(*reader);
    print(QStringLiteral("read: %1 ms").arg(timer.elapsed()));
    return 0;
}
