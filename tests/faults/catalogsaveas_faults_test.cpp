// "Enregistrer sous" when the new catalog cannot be written: the path file put in place beside
// it is taken back, so that the folder holds the path file it held before; and when even that
// is refused, the user is told which file stays and why.
#include "faultplan.h"
#include "writercase.h"
#include "writers/sampleworld.h"

#include "catalogs/mainbar.h"
#include "foundation/maindatas.h"
#include "foundation/ui/browser.h"
#include "mainwindow/mainwindow.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include <gtest/gtest.h>

namespace {

// Functions: the sample world's names are made in another file.
QString copy()
{
    return sample_world::catalogues + QStringLiteral("Murs copie.xml");
}
QString side()
{
    return sample_world::catalogues + QStringLiteral("QLY_settings/");
}
QString path_file()
{
    return side() + QStringLiteral("Murs copie_path.ini");
}
const QByteArray former_content = "{\"tarvelo_version\": \"2024\", \"former\": true}\n";

struct SaveAsRun
{
    QStringList told;
    int fired = 0;
    QByteArray path_file_after;
    QStringList leftovers;
};

// Saves the sample catalog as "Murs copie.xml" under these rules ("{}" for the world's
// folder), the path file of the copy holding `former` before (none when null).
SaveAsRun save_as_under(const QString &rules, const QByteArray &former)
{
    LanguageGuard language{QStringLiteral("FR")};
    TestEnvironment environment;
    WriterWorld world;
    world.root = environment.root();
    world.environment = &environment;
    sample_world::arrange(world);
    world.environment = nullptr;
    if (!former.isNull())
        write_bytes(world.path(path_file()), former);

    SaveAsRun run;
    load_main_datas();
    {
        WorldMessages messages(world, QMessageBox::No);
        Mainwindow window(false, true, world.path(sample_world::catalog));
        EXPECT_FALSE(window.start_failed());
        const QString target = world.path(copy());
        Browser::set_responder([target](QFileDialog &picker) {
            picker.selectFile(target);
            return true;
        });
        {
            FaultPlan plan(QString(rules).replace(QStringLiteral("{}"), world.root));
            window.main_bar->catalog_save_as();
            run.fired = plan.fired();
        }
        Browser::set_responder(nullptr);
    }
    run.told = world.told;
    run.path_file_after = read_bytes(world.path(path_file()));
    run.leftovers =
        QDir(world.path(side()))
            .entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    return run;
}

QString catalog_refused()
{
    return QStringLiteral("write \"{}/%1/.Murs copie.xml.*.tmp\" after=10")
        .arg(QString(sample_world::catalogues).chopped(1));
}

} // namespace

TEST(CatalogSaveAsFaults, APathFileIsAsBeforeWhenTheCatalogCannotBeWritten)
{
    const QString path_file_creation =
        QStringLiteral("create \"{}/%1.Murs copie_path.ini.*.tmp\" nth=2").arg(side());
    const struct
    {
        const char *name;
        QByteArray former;
        QString more_rules;
    } cases[] = {
        {"no path file before", QByteArray(), QString()},
        {"a path file before", former_content, QString()},
        // The disk fills once the copy is beside its target: taking it back needs no room.
        {"the folder full after the copy", former_content, path_file_creation},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        QString rules = catalog_refused();
        if (!entry.more_rules.isEmpty())
            rules += QLatin1Char(';') + entry.more_rules;
        const SaveAsRun run = save_as_under(rules, entry.former);
        EXPECT_GE(run.fired, 1);
        EXPECT_EQ(run.path_file_after.toStdString(),
                  (entry.former.isNull() ? QByteArray("<missing>") : entry.former).toStdString());
        EXPECT_EQ(run.leftovers.join(", ").toStdString(), "");
        // One failure told, naming a file and the full disk; no offer to open a copy.
        EXPECT_EQ(run.told.size(), 1) << run.told.join("\n--\n").toStdString();
        if (run.told.isEmpty())
            continue;
        EXPECT_TRUE(
            run.told.first().contains(QCoreApplication::translate("files", "Le disque est plein.")))
            << run.told.first().toStdString();
    }
}

TEST(CatalogSaveAsFaults, APathFileThatCannotBeTakenBackIsTold)
{
    const QString folder = QStringLiteral("{}/") + side();
    const struct
    {
        const char *name;
        QByteArray former;
        QString rule;
    } cases[] = {
        {"no path file before: its removal refused", QByteArray(),
         QStringLiteral("unlink \"%1Murs copie_path.ini\" errno=EACCES").arg(folder)},
        // The first rename puts the copy in place, the second would bring the former back.
        {"a path file before: its return refused", former_content,
         QStringLiteral("rename \"%1*Murs copie_path.ini*\" nth=2 errno=EACCES").arg(folder)},
    };
    const QString refused = QCoreApplication::translate("files", "L'accès est refusé.");
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        const SaveAsRun run =
            save_as_under(catalog_refused() + QLatin1Char(';') + entry.rule, entry.former);
        EXPECT_GE(run.fired, 2) << "the catalog's write and the taking back both refused";
        // The catalog's failure, then the path file left in its place.
        EXPECT_EQ(run.told.size(), 2) << run.told.join("\n--\n").toStdString();
        if (run.told.size() < 2)
            continue;
        const QString text =
            run.told.last().section(QLatin1String(WriterWorld::details_mark), 0, 0);
        EXPECT_TRUE(text.contains(QStringLiteral("Murs copie_path.ini"))) << text.toStdString();
        EXPECT_TRUE(text.contains(refused)) << text.toStdString();
        EXPECT_EQ(run.leftovers.join(", ").toStdString(), "");
    }
}
