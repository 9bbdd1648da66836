// The editor's plug-in menu entry (create_menu) when the second file cannot take its place:
// the first one comes back, and the failure is told once, even in a silent run.
#include "faultplan.h"

#include "foundation/maindatas.h"
#include "foundation/ui/messagedialog.h"
#include "mainwindow/managemenu.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// An unreadable file gives a marker instead of an empty array, so a comparison can tell a lost
// file from an empty one.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(PluginMenuFaults, ABatchFileThatCannotTakeItsPlaceBringsTheEarlierMenuFileBack)
{
    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    const QString menu = environment.install_sample() + "/C/Program Files/Tarvelo/2025/Menu/";
    environment.write_file("sample/C/Program Files/Tarvelo/2025/Menu/Tarvelo - Quillory.xml",
                           "earlier entry");
    environment.write_file("sample/C/Program Files/Tarvelo/2025/Menu/Tarvelo - Quillory.bat",
                           "earlier batch");
    environment.load_main_datas();
    // These two globals outlive the test, so they are put back before the first expectation; an
    // ASSERT that returns early then cannot leave them changed.
    const bool saved_admin = is_admin;
    const QString saved_exe = qly_exe_path;
    is_admin = true;
    qly_exe_path = environment.root() + "/Quillory/Tarvelo - Quillory.exe";
    QStringList told;
    // The responder holds a reference to the local list and must be removed before that list goes
    // out of scope.
    MessageDialog::set_responder([&told](MessageDialog &dialog) {
        told.append(dialog.message_text());
        return QMessageBox::Ok;
    });

    int fired = 0;
    {
        // Only the batch file's temporary name matches, so the XML file's rename is not refused.
        FaultPlan plan(
            QStringLiteral("rename \"%1.Tarvelo - Quillory.bat.*.tmp\" errno=EIO").arg(menu));
        // The constructor does the work; the count is read while the plan still exists.
        const ManageMenu mode(QStringLiteral("#"), false, true);
        fired = plan.fired();
    }
    MessageDialog::set_responder(nullptr);
    is_admin = saved_admin;
    qly_exe_path = saved_exe;

    EXPECT_GE(fired, 1);
    EXPECT_EQ(read(menu + "Tarvelo - Quillory.xml"), "earlier entry");
    EXPECT_EQ(read(menu + "Tarvelo - Quillory.bat"), "earlier batch");
    // Hidden names are listed too, so a leftover dot-named temporary file would break the
    // equality.
    EXPECT_EQ(QDir(menu).entryList(QDir::Files | QDir::Hidden, QDir::Name).filter("Quillory"),
              (QStringList{"Tarvelo - Quillory.bat", "Tarvelo - Quillory.xml"}));
    ASSERT_EQ(told.size(), 1) << told.join("\n--\n").toStdString();
    EXPECT_TRUE(told.first().contains("Tarvelo - Quillory.bat")) << told.first().toStdString();
    // The French wording depends on the language guard above.
    EXPECT_TRUE(told.first().contains("Erreur de lecture ou d'écriture du support."))
        << told.first().toStdString();
}
