// The manuals that the help entries open: laid out at build time beside the program from the
// Markdown sources of resources/help, each a PDF with its pages and pictures, and each opened by
// its entry.

#include "mainwindow/mainwindow.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/openedfiles.h"
#include "support/testenvironment.h"
#include "support/whenshown.h"

#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/usermessage.h"
#include "foundation/ui/messagedialog.h"
#include "library/library.h"
#include "library/librarytabmanage.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Manual
{
    const char *source;
    const char *pdf;
    int least_pages;
};

constexpr Manual manuals[] = {
    {"mode-emploi.md", "Mode d'emploi.pdf", 10},
    {"library-xml.md", "library - xml.pdf", 3},
    {"library-excel.md", "library - excel.pdf", 3},
};

QByteArray read_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int count(const QByteArray &bytes, const QString &pattern)
{
    const QRegularExpression expression(pattern);
    int found = 0;
    QRegularExpressionMatchIterator matches =
        expression.globalMatch(QString::fromLatin1(bytes.constData(), bytes.size()));
    while (matches.hasNext()) {
        matches.next();
        ++found;
    }
    return found;
}

// The messages of the program's own tools (show_user_message) shown as the program shows
// them, through MessageDialog, while it lives.
struct ShownMessages
{
    ShownMessages() { MessageDialog::install_as_message_handler(); }
    ~ShownMessages() { set_user_message_handler(nullptr); }
    ShownMessages(const ShownMessages &) = delete;
    ShownMessages &operator=(const ShownMessages &) = delete;
};

QString manual_path(const char *pdf)
{
    return qly_folder_path + QStringLiteral("help/") + QString::fromUtf8(pdf);
}

// The main window on the sample host, in French.
class HelpEntriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        answers.messages.clear();
    }
    void TearDown() override { main.reset(); }

    // The entries of the library window's help menu, the one titled `entry` chosen.
    QStringList library_help(const QString &entry)
    {
        QStringList shown;
        when_popup([&shown, entry](QMenu *menu) {
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->isSeparator() || !action->isEnabled())
                    continue;
                shown.append(action->text());
                if (action->text() == entry)
                    chosen = action;
            }
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        main->library_widget->widget_manage_tab->library_help_show();
        return shown;
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    ShownMessages shown;
    std::unique_ptr<Mainwindow> main;
};

} // namespace

// Each manual is a whole PDF of several pages that holds every picture its source names.
TEST(HelpManuals, AreBuiltAsPdfWithTheirPagesAndPictures)
{
    TestEnvironment environment;
    environment.load_main_datas();
    for (const Manual &manual : manuals) {
        SCOPED_TRACE(manual.pdf);
        const QByteArray pdf = read_bytes(manual_path(manual.pdf));
        ASSERT_FALSE(pdf.isEmpty()) << manual_path(manual.pdf).toStdString();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        EXPECT_GE(count(pdf, QStringLiteral("/Type\\s*/Page\\b")), manual.least_pages);
        const QByteArray source =
            read_bytes(QStringLiteral(QUILLORY_HELP_SOURCES "/") + QLatin1String(manual.source));
        ASSERT_FALSE(source.isEmpty()) << manual.source;
        const int pictures = count(source, QStringLiteral("!\\[[^\\]]*\\]\\("));
        EXPECT_GE(count(pdf, QStringLiteral("/Subtype\\s*/Image")), pictures);
    }
}

TEST_F(HelpEntriesTest, TheMainMenuHelpOpensTheManual)
{
    OpenedFiles opened;
    main->app_aide();
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
    EXPECT_EQ(opened.paths, QStringList{manual_path("Mode d'emploi.pdf")});
}

TEST_F(HelpEntriesTest, TheLibraryHelpOffersBothManualsAndOpensEach)
{
    const struct
    {
        const char *entry;
        const char *pdf;
    } entries[] = {
        {"Comment créer une bible externe XML", "library - xml.pdf"},
        {"Comment créer une bible externe Excel", "library - excel.pdf"},
    };
    for (const auto &item : entries) {
        OpenedFiles opened;
        const QStringList shown = library_help(QString::fromUtf8(item.entry));
        EXPECT_TRUE(shown.contains(QString::fromUtf8(item.entry)))
            << shown.join(", ").toStdString();
        EXPECT_EQ(opened.paths, QStringList{manual_path(item.pdf)}) << item.entry;
    }
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
}

// On a computer where nothing opens a PDF (no desktop handler, no launcher such as xdg-open on
// the path), each help entry says so in the interface language and tells where the manual lies,
// so that the user can open it another way.
TEST_F(HelpEntriesTest, WithNothingToOpenAManualEachEntryTellsWhereItLies)
{
    environment.set_variable("PATH", environment.make_folder("no-programs"));
    // The dialog's text reads its no-break spaces as blanks.
    const QString told = QStringLiteral(
        "Aucun programme de cet ordinateur n'a pu ouvrir le manuel. Ouvrez-le avec un lecteur de "
        "PDF, il se trouve ici : %1");
    main->app_aide();
    library_help("Comment créer une bible externe XML");
    library_help("Comment créer une bible externe Excel");
    const QStringList expected = {told.arg(manual_path("Mode d'emploi.pdf")),
                                  told.arg(manual_path("library - xml.pdf")),
                                  told.arg(manual_path("library - excel.pdf"))};
    EXPECT_EQ(answers.messages.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(answers.details.join(QString()).toStdString(), "");
}

// The same in English: the sentence is the interface language's, the path the same.
TEST(HelpEntries, WithNothingToOpenTheManualTheMessageIsInTheInterfaceLanguage)
{
    TestEnvironment environment;
    environment.install_sample();
    environment.set_variable("PATH", environment.make_folder("no-programs"));
    environment.load_main_datas();
    LanguageGuard english{"EN"};
    ASSERT_TRUE(settings_save_value(app_setting_file, "language", "EN"));
    DialogAnswers answers;
    ShownMessages shown;
    Mainwindow main(false, true);
    ASSERT_FALSE(main.start_failed());
    answers.messages.clear();
    main.app_aide();
    ASSERT_EQ(answers.messages.size(), 1) << answers.messages.join('\n').toStdString();
    EXPECT_EQ(answers.messages.first().toStdString(),
              ("No program on this computer could open the manual. Open it with a PDF reader; "
               "it is here: " + manual_path("Mode d'emploi.pdf"))
                  .toStdString());
}
