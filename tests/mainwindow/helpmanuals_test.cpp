// The manuals that the help entries open: laid out at build time beside the program from the
// Markdown sources of resources/help, each a PDF with its pages and pictures, and each opened by
// its entry.

#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/openedfiles.h"
#include "support/testenvironment.h"
#include "support/whenshown.h"

#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/usermessage.h"
#include "library/library.h"
#include "library/librarytabmanage.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include <optional>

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

QString source_text(const Manual &manual)
{
    return QString::fromUtf8(
        read_bytes(QStringLiteral(QUILLORY_HELP_SOURCES "/") + QLatin1String(manual.source)));
}

// A text as a reader compares it: ligatures and no-break spaces as plain letters and blanks.
QString plain(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC);
}

// The text of a manual's pages as a PDF reader extracts it (poppler's pdftotext), a page an
// entry: in reading order, or with `layout` line by line as the page shows it. Empty, with the
// reason in *error, when it cannot be read.
QStringList pdf_pages(const Manual &manual, bool layout, QString *error)
{
    QProcess extract;
    QStringList arguments;
    if (layout)
        arguments.append(QStringLiteral("-layout"));
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << manual_path(manual.pdf)
              << QStringLiteral("-");
    extract.start(QStringLiteral("pdftotext"), arguments);
    if (!extract.waitForFinished(60000) || extract.exitCode() != 0) {
        *error = QStringLiteral("pdftotext (poppler-utils, installed by scripts/setup) failed: ") +
                 extract.errorString() + QString::fromLocal8Bit(extract.readAllStandardError());
        return {};
    }
    QStringList pages = plain(QString::fromUtf8(extract.readAllStandardOutput())).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The headings of levels 2 and 3 of a manual's source, in order, with their levels.
QList<QPair<int, QString>> source_headings(const Manual &manual)
{
    static const QRegularExpression heading(QStringLiteral("^(##|###) (.+)$"),
                                            QRegularExpression::MultilineOption);
    QList<QPair<int, QString>> found;
    for (auto match = heading.globalMatch(source_text(manual)); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        found.append({int(next.captured(1).size()), next.captured(2).trimmed()});
    }
    return found;
}

// The first page (from 1) that shows a line holding exactly `text`; 0 when none does.
int page_with_line(const QStringList &pages, const QString &text, int from = 1)
{
    for (int page = from; page <= pages.size(); ++page) {
        for (const QString &line : pages.at(page - 1).split('\n')) {
            if (line.simplified() == text)
                return page;
        }
    }
    return 0;
}

// Each page's text as a reader extracts it, on one line, without the page's number; empty, with
// the reason in *error, when it cannot be read.
QStringList page_bodies(const Manual &manual, QString *error)
{
    static const QRegularExpression page_number(QStringLiteral("\\s*\\d+\\s*$"));
    QStringList bodies;
    for (const QString &page : pdf_pages(manual, false, error))
        bodies.append(page.simplified().remove(page_number));
    return bodies;
}

// The texts of a manual's blocks that are held with what follows them, as a reader extracts them:
// its headings, and the paragraphs and list entries that announce what follows (ending with a
// colon).
QStringList held_texts(const Manual &manual)
{
    static const QRegularExpression heading(QStringLiteral("^#{1,3} (.+)$"));
    static const QRegularExpression entry(QStringLiteral("^\\s*(?:- |\\d+\\. )"));
    QStringList held;
    QStringList block;
    const auto close = [&held, &block] {
        const QString text = plain(block.join(QLatin1Char(' '))).simplified();
        if (text.endsWith(QLatin1Char(':')))
            held.append(text);
        block.clear();
    };
    bool code = false;
    for (QString line : source_text(manual).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```")) || code) {
            code = code != line.startsWith(QLatin1String("```"));
            close();
            continue;
        }
        line.remove(QLatin1Char('`')).remove(QStringLiteral("**"));
        const QRegularExpressionMatch title = heading.match(line);
        if (title.hasMatch()) {
            close();
            held.append(plain(title.captured(1)).simplified());
        } else if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('|')) ||
                   line.startsWith(QLatin1Char('@')) || line.startsWith(QLatin1String("!["))) {
            close();
        } else {
            if (entry.match(line).hasMatch()) {
                close();
                line.remove(entry);
            }
            block.append(line.trimmed());
        }
    }
    close();
    // The longest first, so that a heading inside a longer text is not taken out of it.
    std::sort(held.begin(), held.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return held;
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

// Each picture is followed by its caption, the text its source gives it.
TEST(HelpManuals, EveryPictureShowsItsCaption)
{
    TestEnvironment environment;
    environment.load_main_datas();
    static const QRegularExpression picture(QStringLiteral("!\\[([^\\]]+)\\]\\("));
    for (const Manual &manual : manuals) {
        SCOPED_TRACE(manual.pdf);
        QString error;
        const QStringList pages = pdf_pages(manual, false, &error);
        ASSERT_FALSE(pages.isEmpty()) << error.toStdString();
        const QString text = pages.join(' ').simplified();
        for (auto match = picture.globalMatch(source_text(manual)); match.hasNext();) {
            const QString caption = plain(match.next().captured(1)).simplified();
            EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
        }
    }
}

// French typography: "«" never ends a line and "»", ":", ";", "?" and "!" never begin one, the
// blank that parts them from their words being a no-break space.
TEST(HelpManuals, NoSignStandsAloneAtTheEdgeOfALine)
{
    TestEnvironment environment;
    environment.load_main_datas();
    for (const Manual &manual : manuals) {
        SCOPED_TRACE(manual.pdf);
        QString error;
        const QStringList pages = pdf_pages(manual, false, &error);
        ASSERT_FALSE(pages.isEmpty()) << error.toStdString();
        QStringList alone;
        for (int page = 1; page <= pages.size(); ++page) {
            for (const QString &raw : pages.at(page - 1).split('\n')) {
                const QString line = raw.trimmed();
                if (line.endsWith(QChar(0x00ab)) ||
                    (!line.isEmpty() && QStringLiteral("\u00bb:;?!").contains(line.at(0))))
                    alone.append(QStringLiteral("page %1: %2").arg(page).arg(line));
            }
        }
        EXPECT_TRUE(alone.isEmpty()) << alone.join('\n').toStdString();
    }
}

// A heading, or a sentence announcing what follows, goes to the next page with what it
// announces: no page holds only such blocks, as a chain of them parted by two page breaks left
// "2. Les classeurs Excel" alone on its page.
TEST(HelpManuals, NoPageHoldsOnlyWhatAnnouncesTheNext)
{
    TestEnvironment environment;
    environment.load_main_datas();
    for (const Manual &manual : manuals) {
        SCOPED_TRACE(manual.pdf);
        QString error;
        const QStringList pages = page_bodies(manual, &error);
        ASSERT_FALSE(pages.isEmpty()) << error.toStdString();
        const QStringList held = held_texts(manual);
        ASSERT_FALSE(held.isEmpty());
        QStringList alone;
        for (int page = 1; page <= pages.size(); ++page) {
            QString body = pages.at(page - 1);
            const QString shown = body;
            for (const QString &text : held)
                body.remove(text);
            if (!shown.isEmpty() && body.simplified().isEmpty())
                alone.append(QStringLiteral("page %1: %2").arg(page).arg(shown));
        }
        EXPECT_TRUE(alone.isEmpty()) << alone.join('\n').toStdString();
    }
}

// Nor does a page end with a heading or a sentence announcing what follows: "16. Les langues de
// l'interface" stood at a page's foot, the first line of its paragraph on the next page.
TEST(HelpManuals, NoPageEndsWithWhatAnnouncesTheNext)
{
    TestEnvironment environment;
    environment.load_main_datas();
    for (const Manual &manual : manuals) {
        SCOPED_TRACE(manual.pdf);
        QString error;
        const QStringList pages = page_bodies(manual, &error);
        ASSERT_FALSE(pages.isEmpty()) << error.toStdString();
        QStringList stranded;
        // The last page has nothing after it to keep with.
        for (int page = 1; page < pages.size(); ++page) {
            for (const QString &text : held_texts(manual)) {
                if (pages.at(page - 1).endsWith(text)) {
                    stranded.append(QStringLiteral("page %1: %2").arg(page).arg(text));
                    break;
                }
            }
        }
        EXPECT_TRUE(stranded.isEmpty()) << stranded.join('\n').toStdString();
    }
}

// A heading whose block begins at a page's foot while its paragraph's first line goes to the
// next page moves with it. The heading is brought down to the foot line by line, so that one of
// the sources puts it at the foot whatever the font's measures.
TEST(HelpManuals, AHeadingAtTheFootGoesWithTheFirstLineOfItsParagraph)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString heading = QStringLiteral("Titre au pied de page");
    QStringList stranded;
    for (int filler = 30; filler <= 56; ++filler) {
        QString source = QStringLiteral("# Essai\n\n");
        for (int line = 0; line < filler; ++line)
            source += QStringLiteral("Paragraphe de remplissage %1.\n\n").arg(line);
        source += QStringLiteral("## ") + heading + QStringLiteral("\n\n") +
                  QStringLiteral("Premier paragraphe sous le titre, ").repeated(12) +
                  QStringLiteral("\n\nSuite du texte.\n");
        const QString markdown = folder.filePath(QStringLiteral("essai.md"));
        const QString pdf = folder.filePath(QStringLiteral("essai.pdf"));
        QFile file(markdown);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(source.toUtf8());
        file.close();
        QProcess tool;
        tool.start(QStringLiteral(QUILLORY_HELPDOC), {markdown, pdf});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        QProcess extract;
        extract.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(extract.waitForFinished(60000));
        const QStringList pages = QString::fromUtf8(extract.readAllStandardOutput()).split('\f');
        for (const QString &page : pages) {
            QStringList lines = page.split('\n', Qt::SkipEmptyParts);
            while (!lines.isEmpty() &&
                   (lines.last().trimmed().isEmpty() || lines.last().trimmed().toInt() > 0))
                lines.removeLast();
            if (!lines.isEmpty() && lines.last().trimmed() == heading)
                stranded.append(QString::number(filler));
        }
    }
    EXPECT_TRUE(stranded.isEmpty())
        << "stranded after " << stranded.join(", ").toStdString() << " filler paragraphs";
}

// The contents of the user manual give each chapter the page where its heading stands.
TEST(HelpManuals, TheContentsGiveEachChapterItsPage)
{
    TestEnvironment environment;
    environment.load_main_datas();
    const Manual &manual = manuals[0];
    QString error;
    const QStringList pages = pdf_pages(manual, true, &error);
    ASSERT_FALSE(pages.isEmpty()) << error.toStdString();
    int chapters = 0;
    for (const auto &heading : source_headings(manual)) {
        if (heading.first != 2)
            continue;
        ++chapters;
        const QString title = plain(heading.second);
        const QRegularExpression listed(QStringLiteral("^\\s*") +
                                            QRegularExpression::escape(title) +
                                            QStringLiteral("\\s+(\\d+)\\s*$"),
                                        QRegularExpression::MultilineOption);
        const QRegularExpressionMatch line = listed.match(pages.value(0));
        ASSERT_TRUE(line.hasMatch())
            << "no page number in the contents for " << title.toStdString();
        EXPECT_EQ(page_with_line(pages, title), line.captured(1).toInt()) << title.toStdString();
    }
    EXPECT_GE(chapters, 10);
}

// Each manual's outline (the bookmarks of a PDF reader) lists its headings of levels 2 and 3,
// chapters and their sections, each leading to the page where it stands.
TEST(HelpManuals, TheOutlineLeadsToEveryHeading)
{
    TestEnvironment environment;
    environment.load_main_datas();
    for (const Manual &manual : manuals) {
        SCOPED_TRACE(manual.pdf);
        QString error;
        const QStringList pages = pdf_pages(manual, true, &error);
        ASSERT_FALSE(pages.isEmpty()) << error.toStdString();
        QProcess outline;
        outline.start(QStringLiteral("pdftohtml"),
                      {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                       QStringLiteral("-q"), manual_path(manual.pdf)});
        ASSERT_TRUE(outline.waitForFinished(60000) && outline.exitCode() == 0)
            << "pdftohtml (poppler-utils) failed";
        const QString xml = QString::fromUtf8(outline.readAllStandardOutput());
        const QString items = xml.mid(xml.indexOf(QStringLiteral("<outline")));
        static const QRegularExpression item(
            QStringLiteral("(<outline>)|(</outline>)|"
                           "<item page=\"(\\d+)\">([^<]*)</item>"));
        QStringList read;
        int depth = 0;
        QStringList misplaced;
        for (auto match = item.globalMatch(items); match.hasNext();) {
            const QRegularExpressionMatch next = match.next();
            if (!next.captured(1).isEmpty()) {
                ++depth;
                continue;
            }
            if (!next.captured(2).isEmpty()) {
                --depth;
                continue;
            }
            QString title = next.captured(4);
            title.replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            title = plain(title);
            read.append(QString::number(depth) + QLatin1Char(' ') + title);
            const int page = next.captured(3).toInt();
            if (page_with_line(pages, title, page) != page)
                misplaced.append(title + QStringLiteral(" -> page ") + next.captured(3));
        }
        QStringList expected;
        for (const auto &heading : source_headings(manual))
            expected.append(QString::number(heading.first - 1) + QLatin1Char(' ') +
                            plain(heading.second));
        EXPECT_EQ(read.join('\n').toStdString(), expected.join('\n').toStdString());
        EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join('\n').toStdString();
    }
}

TEST_F(HelpEntriesTest, TheMainMenuHelpOpensTheManual)
{
    OpenedFiles opened;
    main->app_aide();
    EXPECT_EQ(opened.paths(), QStringList{manual_path("Mode d'emploi.pdf")});
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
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
        EXPECT_EQ(opened.paths(), QStringList{manual_path(item.pdf)}) << item.entry;
    }
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
}

// On a computer where nothing opens a PDF, each help entry says so in the interface language
// and tells where the manual lies, so that the user can open it another way: whether the
// desktop's opener is missing, or answers that no program can open the manual (xdg-open with
// no PDF reader installed, which ends with 3).
TEST_F(HelpEntriesTest, WithNothingToOpenAManualEachEntryTellsWhereItLies)
{
    const QString told = QStringLiteral(
        "Aucun programme de cet ordinateur n'a pu ouvrir le manuel. Ouvrez-le avec un lecteur de "
        "PDF, il se trouve ici\u00a0: %1");
    QStringList expected = {told.arg(manual_path("Mode d'emploi.pdf")),
                            told.arg(manual_path("library - xml.pdf")),
                            told.arg(manual_path("library - excel.pdf"))};
    expected.sort();
    for (const bool opener_missing : {true, false}) {
        SCOPED_TRACE(opener_missing ? "no opener" : "no PDF reader");
        answers.messages.clear();
        answers.details.clear();
        const QByteArray former_path = qgetenv("PATH");
        std::optional<OpenedFiles> no_reader;
        if (opener_missing)
            qputenv("PATH", QFile::encodeName(environment.make_folder("no-programs")));
        else
            no_reader.emplace(OpenedFiles::nothing_opens);
        main->app_aide();
        library_help("Comment créer une bible externe XML");
        library_help("Comment créer une bible externe Excel");
        ASSERT_TRUE(wait_for_openers());
        no_reader.reset();
        qputenv("PATH", former_path);
        // Each opener answers when it ends, in any order.
        QStringList shown = answers.messages;
        shown.sort();
        EXPECT_EQ(shown.join('\n').toStdString(), expected.join('\n').toStdString());
        EXPECT_EQ(answers.details.join(QString()).toStdString(), "");
    }
}

// The desktop's opener may look for a program for many seconds: the busy pointer shows at once
// that the manual is being opened, and choosing the entry again meanwhile opens nothing more and
// tells nothing more.
TEST_F(HelpEntriesTest, AHelpEntryChosenTwiceWhileItsManualOpensOpensItOnce)
{
    OpenedFiles searching(OpenedFiles::nothing_opens, OpenedFiles::Answer::when_released);
    library_help("Comment créer une bible externe XML");
    const QCursor *pointer = QGuiApplication::overrideCursor();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->shape(), Qt::BusyCursor);
    library_help("Comment créer une bible externe XML");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !searching.asked().isEmpty(); }));
    searching.release();
    ASSERT_TRUE(wait_for_openers());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(searching.asked(), QStringList{manual_path("library - xml.pdf")});
    EXPECT_EQ(answers.messages.size(), 1) << answers.messages.join('\n').toStdString();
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
    ASSERT_TRUE(wait_for_openers());
    ASSERT_EQ(answers.messages.size(), 1) << answers.messages.join('\n').toStdString();
    EXPECT_EQ(answers.messages.first().toStdString(),
              ("No program on this computer could open the manual. Open it with a PDF reader; "
               "it is here: " +
               manual_path("Mode d'emploi.pdf"))
                  .toStdString());
}

// The manuals are written in French: in another interface language, each entry that opens one
// says so, and the Italian main entry, which opens the maker's online course, does not.
TEST(HelpEntries, AnotherInterfaceLanguageSaysTheManualIsInFrench)
{
    const struct
    {
        const char *language;
        const char *main_entry;
        const char *library_entry;
    } cases[] = {
        {"EN", "Help (manual in French)",
         "How to create an XML external library (manual in French)"},
        {"IT", "Guida", "Come creare una libreria esterna XML (manuale in francese)"},
        {"FR", "Aide", "Comment créer une bible externe XML"},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.language);
        TestEnvironment environment;
        environment.install_sample();
        environment.load_main_datas();
        LanguageGuard language{item.language};
        ASSERT_TRUE(settings_save_value(app_setting_file, "language", item.language));
        DialogAnswers answers;
        Mainwindow main(false, true);
        ASSERT_FALSE(main.start_failed());
        MainMenu menus(&main);
        const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries.append(action->text());
        EXPECT_TRUE(entries.contains(QString::fromUtf8(item.main_entry)))
            << entries.join(", ").toStdString();
        QStringList shown;
        when_popup([&shown](QMenu *popup) {
            for (const QAction *action : popup->actions())
                shown.append(action->text());
            popup->close();
        });
        main.library_widget->widget_manage_tab->library_help_show();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(item.library_entry)))
            << shown.join(", ").toStdString();
    }
}
