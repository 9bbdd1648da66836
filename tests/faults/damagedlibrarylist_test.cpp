// The copy the library window makes of a library list it cannot read, when the settings'
// backup folder refuses it: the user is told the copy was not made, and why.
#include "faultplan.h"

#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/messagedialog.h"
#include "library/library.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// Writes a truncated library list, opens the library window while entries under the backup folder
// are refused, then checks the one message told and both places on disk.
TEST(DamagedLibraryList, ACopyThatCannotBeMadeIsToldAsSuch)
{
    TestEnvironment environment;
    const LanguageGuard language(QStringLiteral("FR"));
    environment.make_host_documents();
    environment.load_main_datas();
    const QString path = settings_file_path(library_config_file);
    // The JSON stops where the value of "path" should begin, so no parser can accept it.
    const QByteArray damaged = "{\"A\": {\"path\": ";
    // write_file takes a path relative to the environment's root, hence the conversion.
    environment.write_file(QDir(environment.root()).relativeFilePath(path), damaged);
    const QString backups = QFileInfo(path).absolutePath() + QStringLiteral("/Backup");

    QStringList told;
    // The responder holds a reference to told, so it is removed below before told goes out of
    // scope.
    MessageDialog::set_responder([&told](MessageDialog &dialog) {
        told.append(dialog.message_text());
        return QMessageBox::Ok;
    });
    {
        FaultPlan plan(QStringLiteral("dir \"%1/*\" errno=EACCES").arg(backups));
        Library library(nullptr, nullptr, nullptr);
        library.show_library(nullptr, nullptr);
        EXPECT_GE(plan.fired(), 1);
    }
    MessageDialog::set_responder(nullptr);

    // Stops the test on an empty list, since first() below needs an element.
    ASSERT_EQ(told.size(), 1) << told.join("\n--\n").toStdString();
    EXPECT_FALSE(told.first().contains(QStringLiteral("une copie a été faite")))
        << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("library_config - damaged")));
    EXPECT_TRUE(told.first().contains(QCoreApplication::translate("files", "L'accès est refusé.")))
        << told.first().toStdString();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    // entryList is also empty for a folder that does not exist, so this holds whether or not
    // Backup was created.
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden), QStringList());
}
