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
// that a manual shows its example files as they are. A line
//
//     @contents
//
// stands for the table of contents: the level-2 headings, each with the number of its page.
// Anything missing fails the build: a manual is never written with a hole in it.
//
// Each picture is followed by its caption (the text between the brackets); the blank before
// ":", ";", "?", "!" and "»" and after "«" becomes a no-break space, as French typography wants,
// so that no line begins or ends with the sign alone; a heading, a picture and a paragraph
// ending with a colon stay on the page of what follows them. The pages are numbered at their
// foot, and the PDF gets an outline of the headings of levels 2 and 3 (its bookmarks), which
// QPdfWriter does not write itself.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>

#include "pdfoutline.h"

#include <cstdio>
#include <memory>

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

// The caption of every picture the source names, by the picture's file name.
QHash<QString, QString> picture_captions(const QString &source)
{
    static const QRegularExpression picture(QStringLiteral("!\\[([^\\]]*)\\]\\(([^)\\s]+)"));
    QHash<QString, QString> captions;
    for (auto matches = picture.globalMatch(source); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        captions.insert(match.captured(2), match.captured(1).simplified());
    }
    return captions;
}

// The picture file a block shows; empty for a block without a picture.
QString block_picture(const QTextBlock &block)
{
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment part = fragment.fragment();
        if (part.isValid() && part.charFormat().isImageFormat())
            return part.charFormat().toImageFormat().name();
    }
    return QString();
}

// Each picture centred, its caption under it in small italics.
void add_captions(QTextDocument &document, const QHash<QString, QString> &captions)
{
    QList<QTextBlock> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block_picture(block).isEmpty())
            pictures.append(block);
    }
    QTextBlockFormat caption_block;
    caption_block.setAlignment(Qt::AlignHCenter);
    caption_block.setTopMargin(3);
    caption_block.setBottomMargin(10);
    QTextCharFormat caption_text;
    caption_text.setFontItalic(true);
    caption_text.setFontPointSize(9);
    caption_text.setForeground(QColor(70, 70, 70));
    for (const QTextBlock &block : qAsConst(pictures)) {
        QTextCursor cursor(block);
        QTextBlockFormat centred = block.blockFormat();
        centred.setAlignment(Qt::AlignHCenter);
        centred.setBottomMargin(0);
        cursor.setBlockFormat(centred);
        const QString caption = captions.value(block_picture(block));
        if (caption.isEmpty())
            continue;
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertBlock(caption_block, caption_text);
        cursor.insertText(caption);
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
        // A table that runs onto the next page shows its heading row there again.
        format.setHeaderRowCount(1);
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

// French typography: a no-break space after "«" and before "»", ":", ";", "?" and "!", in
// every text but code, so that the sign never stands alone at a line's start or end.
void bind_punctuation(QTextDocument &document, const QString &fixed_family)
{
    static const QRegularExpression loose(
        QStringLiteral("(?<=\u00ab) | (?=\u00bb)| (?=[:;?!](?:\\s|$))"));
    QList<int> positions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (is_code(block))
            continue;
        for (auto match = loose.globalMatch(block.text()); match.hasNext();)
            positions.append(block.position() + match.next().capturedStart());
    }
    for (const int position : qAsConst(positions)) {
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        // The format of the blank itself: a code span keeps its blanks.
        const QTextCharFormat format = cursor.charFormat();
        if (format.fontFamily() == fixed_family)
            continue;
        cursor.insertText(QString(QChar(0x00a0)), format);
    }
}

// The headings of levels 2 and 3, outside tables, in document order.
QList<QTextBlock> headings(const QTextDocument &document)
{
    QList<QTextBlock> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if ((level == 2 || level == 3) && !QTextCursor(block).currentTable())
            found.append(block);
    }
    return found;
}

// The document's units: pixels at the default 96 dpi, in which QTextDocument::print gives the
// margins of the text (2 cm) and the layout takes margins and tab positions.
constexpr double source_dpi = 96.0;
const int page_margin = int((2 / 2.54) * source_dpi);

// A copy of the document laid out on the pages of a PDF writer as QTextDocument::print lays it
// out (the text within margins of 2 cm, the page's number at its foot), but under our control,
// so that the page of every block is known. The copy is laid out once, never edited: edits to
// a laid-out paged document are laid out again only in part.
class PagedLayout
{
public:
    PagedLayout(const QTextDocument &document, QPdfWriter &writer)
        : m_copy(document.clone()), m_writer(writer)
    {
        QAbstractTextDocumentLayout *layout = m_copy->documentLayout();
        layout->setPaintDevice(&writer);
        QTextFrameFormat frame = m_copy->rootFrame()->frameFormat();
        frame.setMargin(0);
        frame.setLeftMargin(page_margin);
        frame.setRightMargin(page_margin);
        frame.setTopMargin(page_margin);
        frame.setBottomMargin(page_margin);
        m_copy->rootFrame()->setFrameFormat(frame);
        m_page = QSizeF(writer.width(), writer.height());
        m_copy->setPageSize(m_page);
        const double scale = writer.logicalDpiY() / source_dpi;
        m_number_at = QPointF(m_page.width() - page_margin * scale,
                              m_page.height() - page_margin * scale +
                                  QFontMetricsF(m_copy->defaultFont(), &writer).ascent() +
                                  5 * writer.logicalDpiY() / 72.0);
        m_pages = m_copy->pageCount();
    }

    const QTextDocument &document() const { return *m_copy; }
    int page_count() const { return m_pages; }
    // The page of a block's first line, from 0; the block is the copy's or the original's.
    int page_of(const QTextBlock &block) const { return int(top(block) / m_page.height()); }
    // Where a block's first line stands on its page, in points from the page's top.
    double points_from_page_top(const QTextBlock &block) const
    {
        const double on_page = top(block) - page_of(block) * m_page.height();
        return on_page * 72.0 / m_writer.resolution();
    }

    // Every page, its number at its foot.
    void print(QPainter &painter) const
    {
        QAbstractTextDocumentLayout *layout = m_copy->documentLayout();
        for (int page = 0; page < m_pages; ++page) {
            if (page > 0)
                m_writer.newPage();
            painter.save();
            const QRectF view(0, page * m_page.height(), m_page.width(), m_page.height());
            painter.translate(0, -view.top());
            painter.setClipRect(view);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = view;
            context.palette.setColor(QPalette::Text, Qt::black);
            layout->draw(&painter, context);
            painter.setClipping(false);
            painter.setFont(m_copy->defaultFont());
            const QString number = QString::number(page + 1);
            painter.drawText(
                QPointF(m_number_at.x() - painter.fontMetrics().horizontalAdvance(number),
                        m_number_at.y() + view.top()),
                number);
            painter.restore();
        }
    }

private:
    // The top of a block's first line: a line that does not fit at a page's foot goes to the
    // next page, leaving the block's own top (its margin) behind on the page before.
    double top(const QTextBlock &block) const
    {
        const QTextBlock own = m_copy->findBlockByNumber(block.blockNumber());
        const double block_top = m_copy->documentLayout()->blockBoundingRect(own).top();
        const QTextLayout *lines = own.layout();
        return lines && lines->lineCount() > 0 ? block_top + lines->lineAt(0).y() : block_top;
    }

    std::unique_ptr<QTextDocument> m_copy;
    QPdfWriter &m_writer;
    QSizeF m_page;
    QPointF m_number_at;
    int m_pages = 0;
};

// A heading, a picture, and a paragraph that announces what follows it (ending with a colon)
// stay on the page of what follows them.
bool held_with_next(const QTextBlock &block)
{
    if (block.blockFormat().headingLevel() > 0 || !block_picture(block).isEmpty())
        return true;
    return !is_code(block) && !QTextCursor(block).currentTable() &&
           block.text().trimmed().endsWith(QLatin1Char(':'));
}

bool breaks_before(const QTextBlock &block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// Blocks held with the next one (held_with_next) make a chain with the block that follows the
// last of them. A chain whose blocks stand on two pages begins a new page: the first such chain
// gets its page break in `document`, at its first block, so that no page is left holding only
// the chain's first blocks (a heading, a heading and the sentence announcing a table). A chain
// already beginning a page is longer than a page and flows on. True when a break was added.
bool keep_with_next(const PagedLayout &layout, QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (!held_with_next(block) || !next.isValid() ||
            layout.page_of(next) <= layout.page_of(block))
            continue;
        QTextBlock first = block;
        while (!breaks_before(first) && first.previous().isValid() &&
               held_with_next(first.previous()))
            first = first.previous();
        if (breaks_before(first))
            continue;
        QTextBlockFormat format = first.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).setBlockFormat(format);
        return true;
    }
    return false;
}

// The level-2 headings, the chapters that the contents list.
QList<QTextBlock> chapters(const QTextDocument &document)
{
    QList<QTextBlock> found;
    for (const QTextBlock &heading : headings(document)) {
        if (heading.blockFormat().headingLevel() == 2)
            found.append(heading);
    }
    return found;
}

// The table of contents in place of the "@contents" line: a line per chapter, its page number
// (0 until number_contents writes it) at the right edge of the text. The lines made, none
// without such a line.
QList<QTextBlock> insert_contents(QTextDocument &document, double width)
{
    QTextBlock marker;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed() == QLatin1String("@contents")) {
            marker = block;
            break;
        }
    }
    if (!marker.isValid())
        return {};
    QStringList titles;
    for (const QTextBlock &chapter : chapters(document))
        titles.append(chapter.text());
    const double indent = 20;
    QTextBlockFormat line = marker.blockFormat();
    line.setLeftMargin(indent);
    line.setBottomMargin(1);
    line.setTabPositions({QTextOption::Tab(width - indent, QTextOption::RightTab)});
    QTextCursor cursor(marker);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QList<QTextBlock> lines;
    for (int index = 0; index < titles.size(); ++index) {
        if (index > 0)
            cursor.insertBlock();
        cursor.setBlockFormat(line);
        cursor.insertText(titles.at(index) + QLatin1Char('\t') + QLatin1Char('0'));
        lines.append(cursor.block());
    }
    return lines;
}

// Writes the chapters' page numbers into the lines of the contents; true when one changed.
bool number_contents(const QList<QTextBlock> &lines, const QTextDocument &document,
                     const PagedLayout &layout)
{
    const QList<QTextBlock> listed = chapters(document);
    bool changed = false;
    for (int index = 0; index < lines.size() && index < listed.size(); ++index) {
        const QString number = QString::number(layout.page_of(listed.at(index)) + 1);
        const QTextBlock line = lines.at(index);
        const int tab = int(line.text().lastIndexOf(QLatin1Char('\t')));
        if (tab < 0 || line.text().mid(tab + 1) == number)
            continue;
        QTextCursor cursor(line);
        cursor.setPosition(line.position() + tab + 1);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(number);
        changed = true;
    }
    return changed;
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
    add_captions(document, picture_captions(source));
    bind_punctuation(document, QStringLiteral("DejaVu Sans Mono"));

    // Written beside the target, then put in its place: a failed run leaves no half manual that
    // the build would take for up to date.
    const QString partial = output_path + QStringLiteral(".part");
    QList<OutlineEntry> outline;
    {
        QPdfWriter writer(partial);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Quillory"));
        const QTextBlock title = document.begin();
        writer.setTitle(title.text());
        const QList<QTextBlock> contents = insert_contents(document, text_width);
        // A page break moves what follows, and the contents' numbers follow the chapters:
        // laid out again until both hold.
        std::unique_ptr<PagedLayout> layout;
        bool settled = false;
        for (int pass = 0; pass < 500 && !settled; ++pass) {
            layout = std::make_unique<PagedLayout>(document, writer);
            settled =
                !keep_with_next(*layout, document) && !number_contents(contents, document, *layout);
        }
        if (!settled)
            return fail(QStringLiteral("the pages of the manual never settle"));
        if (layout->document().blockCount() != document.blockCount())
            return fail(QStringLiteral("the copy laid out differs from the manual"));
        QPainter painter(&writer);
        if (!painter.isActive())
            return fail(QStringLiteral("cannot write ") + partial);
        layout->print(painter);
        for (const QTextBlock &heading : headings(document)) {
            outline.append({heading.text().replace(QChar(0x00a0), QLatin1Char(' ')),
                            heading.blockFormat().headingLevel() - 1, layout->page_of(heading),
                            layout->points_from_page_top(heading)});
        }
    }
    QString error;
    if (!pdf_append_outline(partial, outline, &error)) {
        QFile::remove(partial);
        return fail(QStringLiteral("outline of ") + output_path + QStringLiteral(": ") + error);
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
