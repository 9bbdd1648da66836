// Lays out one manual written in Markdown and writes it as a PDF:
//
//     quillory_helpdoc SOURCE.md OUTPUT.pdf
//
// Pictures (![légende](images/x.png)) and included files are found beside the source. A line
//
//     @include examples/prix.csv
//     @include[windows-1252] examples/prix-1252.csv
//
// stands for the file's text as a code block, decoded as UTF-8 or with the named encoding, so
// that a manual shows its example files as they are. Anything missing fails the build: a manual
// is never written with a hole in it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>

#include <cstdio>

namespace {

// The width of the printed text in the document's own units (pixels at 96 dpi): an A4 page less
// the two margins of 2 cm that QTextDocument::print keeps.
constexpr double text_width = (21.0 - 4.0) / 2.54 * 96.0;

bool fail(const QString &message)
{
    std::fprintf(stderr, "quillory_helpdoc: %s\n", qUtf8Printable(message));
    return false;
}

bool read_file(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(path + QStringLiteral(": ") + file.errorString());
    *bytes = file.readAll();
    return true;
}

// The source with each @include line replaced by a fenced block of the file's text.
bool expand_includes(const QString &source, const QDir &folder, QString *expanded)
{
    static const QRegularExpression include(
        QStringLiteral("^@include(?:\\[([^\\]]+)\\])?\\s+(.+?)\\s*$"));
    QStringList lines;
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = include.match(line);
        if (!match.hasMatch()) {
            lines.append(line);
            continue;
        }
        QByteArray bytes;
        if (!read_file(folder.filePath(match.captured(2)), &bytes))
            return false;
        const QString encoding = match.captured(1);
        QTextCodec *codec = encoding.isEmpty() ? QTextCodec::codecForName("UTF-8")
                                               : QTextCodec::codecForName(encoding.toLatin1());
        if (!codec)
            return fail(QStringLiteral("unknown encoding ") + encoding);
        QString text = codec->toUnicode(bytes);
        text.remove(QChar(0xFEFF));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        lines << QStringLiteral("```") << text << QStringLiteral("```");
    }
    *expanded = lines.join(QLatin1Char('\n'));
    return true;
}

// Every picture the source names, loaded into the document; false when one cannot be read.
bool add_pictures(const QString &source, const QDir &folder, QTextDocument &document)
{
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)\\s]+)"));
    QRegularExpressionMatchIterator matches = picture.globalMatch(source);
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1);
        const QImage image(folder.filePath(name));
        if (image.isNull())
            return fail(QStringLiteral("picture not readable: ") + folder.filePath(name));
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    return true;
}

// Pictures wider than the text are drawn at its width, in proportion.
void fit_pictures(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            if (!part.isValid() || !part.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = part.charFormat().toImageFormat();
            const QImage image =
                document.resource(QTextDocument::ImageResource, QUrl(format.name()))
                    .value<QImage>();
            if (image.isNull() || image.width() <= text_width)
                continue;
            format.setWidth(text_width);
            format.setHeight(image.height() * text_width / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(part.position());
            cursor.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

bool is_code(const QTextBlock &block)
{
    return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

// Tables with thin ruled cells and some room around them; code, in blocks or inline, in a fixed
// font, blocks shaded; headings and paragraphs spaced.
void shape(QTextDocument &document)
{
    QFont fixed(QStringLiteral("DejaVu Sans Mono"));
    fixed.setStyleHint(QFont::Monospace);
    const QString markdown_fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QSet<QTextTable *> tables;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextTable *table = QTextCursor(block).currentTable())
            tables.insert(table);
        const bool code = is_code(block);
        if (!QTextCursor(block).currentTable()) {
            QTextBlockFormat spaced = block.blockFormat();
            const int heading = spaced.headingLevel();
            if (heading > 1) {
                spaced.setTopMargin(heading == 2 ? 16 : 10);
                spaced.setBottomMargin(6);
            } else if (code) {
                // One block per line: the space goes around the whole listing.
                spaced.setBackground(QColor(242, 242, 242));
                spaced.setTopMargin(is_code(block.previous()) ? 0 : 4);
                spaced.setBottomMargin(is_code(block.next()) ? 0 : 8);
            } else if (heading == 0) {
                spaced.setBottomMargin(5);
            }
            QTextCursor(block).setBlockFormat(spaced);
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            // The Markdown reader gives code spans the platform's fixed font by name, which
            // may be no fixed font at all where nothing is displayed.
            const bool code_span = part.isValid() &&
                                   part.charFormat().hasProperty(QTextFormat::FontFamily) &&
                                   part.charFormat().fontFamily() == markdown_fixed;
            if (!part.isValid() || (!code && !code_span))
                continue;
            QTextCursor cursor(&document);
            cursor.setPosition(part.position());
            cursor.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFontFamily(fixed.family());
            format.setFontStyleHint(QFont::Monospace);
            format.setFontPointSize(code ? 8 : 9);
            cursor.mergeCharFormat(format);
        }
    }
    for (QTextTable *table : qAsConst(tables)) {
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(160, 160, 160));
        format.setBorderCollapse(true);
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setTopMargin(4);
        format.setBottomMargin(8);
        table->setFormat(format);
        // A Markdown table's first row is its heading.
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(0, column);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(bold);
        }
    }
}

// Qt's Markdown reader leaves an empty line at the top of the first cell of a table that follows
// a code block at once, which pushes that cell's text down: the empty line goes.
void drop_empty_cell_heads(QTextDocument &document)
{
    QSet<QTextTable *> tables;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextTable *table = QTextCursor(block).currentTable())
            tables.insert(table);
    }
    for (QTextTable *table : qAsConst(tables)) {
        const QTextTableCell cell = table->cellAt(0, 0);
        const QTextBlock head = cell.firstCursorPosition().block();
        if (!head.text().isEmpty() || head.position() + 1 >= cell.lastCursorPosition().position())
            continue;
        // The cell's text keeps its block's look; its weight, lost here, shape() gives back to
        // every heading row.
        const QTextBlockFormat format = head.next().blockFormat();
        QTextCursor cursor(head);
        cursor.deleteChar();
        cursor.setBlockFormat(format);
    }
}

bool write_manual(const QString &source_path, const QString &output_path)
{
    QByteArray bytes;
    if (!read_file(source_path, &bytes))
        return false;
    const QDir folder = QFileInfo(source_path).absoluteDir();
    QString source;
    if (!expand_includes(QString::fromUtf8(bytes), folder, &source))
        return false;

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setMarkdown(source, QTextDocument::MarkdownDialectGitHub);
    if (!add_pictures(source, folder, document))
        return false;
    drop_empty_cell_heads(document);
    fit_pictures(document);
    shape(document);

    // Written beside the target, then put in its place: a failed run leaves no half manual that
    // the build would take for up to date.
    const QString partial = output_path + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Quillory"));
        const QTextBlock title = document.begin();
        writer.setTitle(title.text());
        document.print(&writer);
    }
    QFile::remove(output_path);
    if (!QFile::rename(partial, output_path))
        return fail(QStringLiteral("cannot write ") + output_path);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // A build step draws nowhere, and Qt's remarks about the session it runs in are no news.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "quillory_helpdoc: %s\n", qUtf8Printable(text));
    });
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        fail(QStringLiteral("usage: quillory_helpdoc SOURCE.md OUTPUT.pdf"));
        return 2;
    }
    return write_manual(arguments.at(1), arguments.at(2)) ? 0 : 1;
}
