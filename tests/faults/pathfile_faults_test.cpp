// "Modifier le chemin de données" with another code attribute saves the catalog under the new
// one: the catalog and its path file change together, or neither does. A path file left with
// the new attribute beside a catalog still written under the former one would open that
// catalog altered at the next start.
#include "faultplan.h"
#include "writercase.h"
#include "writers/sampleworld.h"

#include "catalogs/widgetcatalognew.h"
#include "foundation/attributedefault.h"
#include "foundation/maindatas.h"
#include "mainwindow/mainwindow.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString side()
{
    return sample_world::catalogues + QStringLiteral("QLY_settings/");
}
QString path_file()
{
    return side() + QStringLiteral("Murs_path.ini");
}

struct ModifyRun
{
    QStringList told;
    int fired = 0;
    bool dialog_open = false;
    QString attribute_before;
    QString attribute_after;
    QByteArray catalog_before;
    QByteArray catalog_after;
    QByteArray path_file_before;
    QByteArray path_file_after;
    QStringList leftovers;
};

// Confirms the catalog dialog in its modify mode with another code attribute chosen, under
// these rules ("{}" for the world's folder).
ModifyRun modify_under(const QString &rules)
{
    LanguageGuard language{QStringLiteral("FR")};
    TestEnvironment environment;
    WriterWorld world;
    world.root = environment.root();
    world.environment = &environment;
    sample_world::arrange(world);
    world.environment = nullptr;

    ModifyRun run;
    run.catalog_before = read_bytes(world.path(sample_world::catalog));
    run.path_file_before = read_bytes(world.path(path_file()));
    load_main_datas();
    {
        WorldMessages messages(world, QMessageBox::Ok);
        Mainwindow window(false, true, world.path(sample_world::catalog));
        EXPECT_FALSE(window.start_failed());
        WidgetCatalogNew *dialog = window.new_catalog_widget;
        EXPECT_TRUE(dialog->personnalisation(false, true, false));
        run.attribute_before = attribut_default_obj.current;
        auto *list = dialog->findChild<QComboBox *>(QStringLiteral("attribute_list"));
        int other = -1;
        for (int entry = 0; entry < list->count() && other < 0; ++entry) {
            if (!list->itemData(entry).toString().isEmpty() &&
                list->itemData(entry).toString() != run.attribute_before)
                other = entry;
        }
        EXPECT_GE(other, 0) << "no other code attribute to choose";
        list->setCurrentIndex(other);
        {
            FaultPlan plan(QString(rules).replace(QStringLiteral("{}"), world.root));
            dialog->findChild<QPushButton *>(QStringLiteral("bt_creation"))->click();
            run.fired = plan.fired();
        }
        run.dialog_open = dialog->isVisible();
        run.attribute_after = attribut_default_obj.current;
        dialog->close();
    }
    run.told = world.told;
    run.catalog_after = read_bytes(world.path(sample_world::catalog));
    run.path_file_after = read_bytes(world.path(path_file()));
    for (const QString &folder : {sample_world::catalogues, side()})
        run.leftovers +=
            QDir(world.path(folder))
                .entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    return run;
}

} // namespace

TEST(PathFileFaults, TheCatalogAndItsPathFileChangeTogetherOrNeither)
{
    const struct
    {
        const char *name;
        QString rules;
        const char *reason;
        const char *file;
    } cases[] = {
        {"the catalog refused by a full disk",
         QStringLiteral("write \"{}/%1.Murs.xml.*.tmp\" after=10").arg(sample_world::catalogues),
         "Le disque est plein.", "Murs.xml"},
        {"the path file refused its place",
         QStringLiteral("rename \"{}/%1\" errno=EACCES").arg(path_file()), "L'accès est refusé.",
         "Murs_path.ini"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        const ModifyRun run = modify_under(entry.rules);
        EXPECT_GE(run.fired, 1);
        ASSERT_NE(run.path_file_before, "<missing>");
        EXPECT_EQ(run.path_file_after.toStdString(), run.path_file_before.toStdString());
        EXPECT_EQ(run.catalog_after.toStdString(), run.catalog_before.toStdString());
        EXPECT_EQ(run.attribute_after, run.attribute_before);
        EXPECT_TRUE(run.dialog_open) << "the dialog keeps what the user chose";
        EXPECT_EQ(run.leftovers.join(", ").toStdString(), "");
        ASSERT_EQ(run.told.size(), 1) << run.told.join("\n--\n").toStdString();
        EXPECT_TRUE(run.told.first().contains(entry.reason)) << run.told.first().toStdString();
        EXPECT_TRUE(run.told.first().contains(entry.file)) << run.told.first().toStdString();
    }
    // Without a fault both change, on a local disk as on a memory stick whose file system has
    // no links and answers ENOSYS to a change of permissions, as a plain save meets it.
    for (const QString &file_system :
         {QString(), QStringLiteral("link {}/** errno=EPERM; chmod {}/** errno=ENOSYS")}) {
        SCOPED_TRACE(file_system.toStdString());
        const ModifyRun run = modify_under(file_system);
        EXPECT_NE(run.path_file_after, run.path_file_before);
        EXPECT_NE(run.catalog_after, run.catalog_before);
        EXPECT_NE(run.attribute_after, run.attribute_before);
        EXPECT_FALSE(run.dialog_open);
        EXPECT_TRUE(run.told.isEmpty()) << run.told.join("\n--\n").toStdString();
        EXPECT_EQ(run.leftovers.join(", ").toStdString(), "");
    }
}
