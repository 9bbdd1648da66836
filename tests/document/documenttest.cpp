/*
 * Builds the surroundings of the document tests and takes them down again. SetUp prepares the
 * host, the environment and the settings first, then the host data, then the document that points
 * to it. From then on each message dialog is answered by a responder, which records what was asked
 * and takes its answer from a list the test fills.
 */
#include "documenttest.h"

#include "foundation/settingsstore.h"
#include "tree/catalogmodel.h"

#include <QFile>
#include <QPushButton>

void DocumentTest::SetUp()
{
    host.add_version("2025");
    host.add_version("2026");
    host.write_registry();
    environment.set_variable("COMPUTERNAME", "PC-07");
    environment.set_variable("USERNAME", "marie");
    environment.make_host_documents();
    environment.load_main_datas();
    settings_verifications();
    datas = std::make_unique<TarveloDatas>(true);
    // The document receives a plain pointer to the host data, which is why TearDown destroys the
    // document first.
    document = std::make_unique<CatalogDatas>(datas.get());
    answer_questions();
}

void DocumentTest::answer_questions()
{
    MessageDialog::set_responder([this](MessageDialog &dialog) {
        Question question{dialog.message_text(), dialog.details_text(), {}};
        for (const char *name : {"yes_bt", "no_bt", "save_bt", "cancel_bt"}) {
            const auto *button = dialog.findChild<QPushButton *>(QString::fromLatin1(name));
            // isVisibleTo tells whether the button would show with its dialog, so it also works
            // while the dialog itself is not on screen.
            if (button && button->isVisibleTo(&dialog))
                question.buttons.append(button->text());
        }
        questions.append(question);
        return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
    });
}

void DocumentTest::TearDown()
{
    // The responder captures this fixture and must not outlive it.
    MessageDialog::set_responder(nullptr);
    document.reset();
    datas.reset();
}

QByteArray DocumentTest::catalog_content(const QString &folder_name)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n"
           "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n  <Node name=\"" +
           folder_name.toUtf8() + "\"/>\n</TarveloCatalog>\n";
}

QString DocumentTest::write_catalog(const QString &relative, const QByteArray &content)
{
    // Empty content stands for the default catalog, so an empty file cannot be written through
    // this helper.
    return environment.write_file(relative, content.isEmpty() ? catalog_content() : content);
}

QByteArray DocumentTest::read(const QString &path)
{
    QFile file(path);
    // The marker text tells a file that cannot be opened from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void DocumentTest::set_modified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

CatalogNames &DocumentTest::catalog_names() const
{
    return document->catalog_model()->catalog_names();
}
