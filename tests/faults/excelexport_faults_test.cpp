// The Excel export when its temporary folder is full: one message naming the workbook and the
// reason, and the earlier workbook left whole.
#include "faultplan.h"

#include "foundation/ui/browser.h"
#include "foundation/ui/messagedialog.h"
#include "mainwindow/mainwindow.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <gtest/gtest.h>

namespace {

QByteArray read(const QString &path)
{
    // A file that cannot be opened reads as a marker, so a lost workbook cannot pass for an empty
    // one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(ExcelExportFaults, AFullTemporaryFolderIsToldOnceWithTheWorkbookAndTheReason)
{
    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    environment.install_sample();
    // The earlier workbook sits at the very path the file dialog will select, so the export has
    // something to overwrite.
    const QString workbook = environment.write_file("export/catalogue.xlsx", "earlier workbook");
    // The workbook is assembled in the temporary folder first.
    const QString temporary = environment.make_folder("tmp");
    environment.set_variable("TMPDIR", temporary);
    environment.load_main_datas();
    Mainwindow window(false, true);
    ASSERT_FALSE(window.start_failed());

    Browser::set_responder([&workbook](QFileDialog &dialog) {
        dialog.selectFile(workbook);
        return true;
    });
    QStringList messages;
    QStringList details;
    MessageDialog::set_responder([&](MessageDialog &dialog) {
        messages.append(dialog.message_text());
        details.append(dialog.details_text());
        return QMessageBox::Ok;
    });
    int fired = 0;
    {
        FaultPlan plan(QStringLiteral("write \"%1/**\" after=100").arg(temporary));
        window.export_excel();
        fired = plan.fired();
    }
    // Both responders capture locals by reference, so they are cleared before an ASSERT can return
    // early.
    MessageDialog::set_responder(nullptr);
    Browser::set_responder(nullptr);

    // Without a fault met, the checks below would prove nothing; the short write and each later
    // failure count separately, hence no exact number.
    EXPECT_GE(fired, 1);
    ASSERT_EQ(messages.size(), 1) << messages.join("\n--\n").toStdString();
    EXPECT_TRUE(messages.first().contains("catalogue.xlsx")) << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains("Le disque est plein."))
        << messages.first().toStdString();
    EXPECT_EQ(read(workbook), "earlier workbook");
    // Hidden files are listed too, so a partial copy left beside the workbook would show.
    EXPECT_EQ(QDir(environment.root() + "/export").entryList(QDir::Files | QDir::Hidden),
              QStringList{"catalogue.xlsx"});
    EXPECT_EQ(QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}
