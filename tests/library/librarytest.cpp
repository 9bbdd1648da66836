/*
 * Puts each library window test on prepared settings and answers its message dialogs without a
 * user. SetUp prepares the host documents and main datas and installs the dialog responder. A test
 * then writes its configuration, and only afterwards calls window(), which manage(), select() and
 * tab_texts() need because they dereference `library`.
 */
#include "librarytest.h"

#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/messagedialog.h"

#include <QFile>
#include <QTabWidget>

void LibraryTest::SetUp()
{
    environment.make_host_documents();
    environment.load_main_datas();
    ASSERT_FALSE(settings_file_path(library_config_file).isEmpty());
    settings_verifications();
    MessageDialog::set_responder([this](MessageDialog &dialog) {
        messages.append(dialog.message_text());
        return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
    });
}

void LibraryTest::TearDown()
{
    // The window goes while the responder is still set, so a MessageDialog raised by its
    // destruction would still be answered.
    library.reset();
    MessageDialog::set_responder(nullptr);
}

QString LibraryTest::file(const QString &relative, const QByteArray &content)
{
    return environment.write_file(relative, content);
}

QString LibraryTest::config_path() const
{
    return settings_file_path(library_config_file);
}

void LibraryTest::write_config(const nlohmann::ordered_json &document)
{
    write_config_bytes(json_dump(document));
}

void LibraryTest::write_config_bytes(const QByteArray &bytes)
{
    QFile out(config_path());
    // A failed assertion leaves only this helper: the calling test goes on.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

nlohmann::ordered_json LibraryTest::read_config() const
{
    QFile in(config_path());
    // A file that cannot be opened gives a null document.
    if (!in.open(QIODevice::ReadOnly))
        return nlohmann::ordered_json();
    return json_parse(in.readAll());
}

Library &LibraryTest::window(bool show)
{
    library = std::make_unique<Library>(nullptr, nullptr, nullptr);
    if (show)
        library->show_library(nullptr, nullptr);
    return *library;
}

QStringList LibraryTest::tab_texts() const
{
    QStringList texts;
    for (int index = 0; index < library->tabs()->count(); ++index)
        texts.append(library->tabs()->tabText(index));
    return texts;
}

bool LibraryTest::select(const QString &title)
{
    return manage().library_select_row(title);
}
