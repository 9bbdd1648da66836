/*
 * Reads a whole PDF into memory, finds its last trailer, its catalog and its page objects by text
 * search, and builds the bytes of an update that adds a two-level outline. The entries first
 * become numbered items linked by list index, then each is written as an object while its file
 * offset is noted for the cross-reference section. The new objects take numbers from the old /Size
 * upward, and the catalog is written again under its old number. The file is written to only in
 * the last step, so an earlier failure leaves it unchanged.
 */
#include "pdfoutline.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// The dictionary of object `number` (its text between "obj" and "endobj"); empty when absent.
QByteArray object_text(const QByteArray &pdf, int number)
{
    // An absent number arrives here as -1, which matches no object, so a failed lookup carries
    // through as empty text and the caller can test for it once.
    const QByteArray head = QByteArray::number(number) + " 0 obj";
    // The newline before the number keeps a search for object 8 from stopping at "18 0 obj".
    int at = pdf.startsWith(head) ? 0 : pdf.indexOf("\n" + head);
    if (at < 0)
        return QByteArray();
    at = pdf.indexOf("obj", at) + 3;
    const int end = pdf.indexOf("endobj", at);
    return end < 0 ? QByteArray() : pdf.mid(at, end - at);
}

// The first whole number after `key` in `text` (as in "/Size 118"); -1 when absent.
qint64 number_after(const QByteArray &text, const char *key)
{
    const QRegularExpression pattern(QRegularExpression::escape(QLatin1String(key)) +
                                     QStringLiteral("\\s+(\\d+)"));
    // Latin-1 maps each byte to one character, so binary data in the text cannot upset the
    // conversion.
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// A PDF text string holding any characters: UTF-16BE with its byte-order mark, in hexadecimal.
QByteArray text_string(const QString &text)
{
    QByteArray hex = "<FEFF";
    // A character outside the basic plane arrives as two surrogate units and gets four digits for
    // each, as UTF-16 requires. "A" gives <FEFF0041>.
    for (const QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

struct Item
{
    OutlineEntry entry;
    int number = 0;
    int parent = 0;        // the object number of the parent
    int parent_index = -1; // its index among the items; -1 under the outline's root
    QList<int> children;   // indexes into the item list
};

} // namespace

bool pdf_append_outline(const QString &path, const QList<OutlineEntry> &entries, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, path + QStringLiteral(": ") + file.errorString());
    QByteArray pdf = file.readAll();
    file.close();
    // Tested after the read, so an unreadable file is still an error even when there is nothing to
    // add.
    if (entries.isEmpty())
        return true;

    const int trailer_at = pdf.lastIndexOf("trailer");
    const int startxref_at = pdf.lastIndexOf("startxref");
    // This also covers a missing startxref, whose -1 is below any found trailer position.
    if (trailer_at < 0 || startxref_at < trailer_at)
        return fail(error, QStringLiteral("no trailer"));
    const QByteArray trailer = pdf.mid(trailer_at, startxref_at - trailer_at);
    const qint64 size = number_after(trailer, "/Size");
    const qint64 root = number_after(trailer, "/Root");
    const qint64 info = number_after(trailer, "/Info");
    // The offset of the file's present cross-reference data, which becomes /Prev in the new
    // trailer.
    const qint64 previous = number_after(pdf.mid(startxref_at), "startxref");
    const QByteArray catalog = object_text(pdf, int(root));
    const QByteArray pages = object_text(pdf, int(number_after(catalog, "/Pages")));
    if (size <= 0 || root <= 0 || previous <= 0 || catalog.isEmpty() || pages.isEmpty() ||
        catalog.contains("/Outlines"))
        return fail(error, QStringLiteral("not a PDF of the expected form"));

    // The page objects in page order, and the height of the pages.
    const int kids_at = pages.indexOf("/Kids");
    const QByteArray kids = pages.mid(kids_at, pages.indexOf(']', kids_at) - kids_at);
    QList<int> page_objects;
    static const QRegularExpression reference(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (auto match = reference.globalMatch(QString::fromLatin1(kids)); match.hasNext();)
        page_objects.append(match.next().captured(1).toInt());
    static const QRegularExpression media_box(QStringLiteral(
        "/MediaBox\\s*\\[\\s*[-\\d.]+\\s+[-\\d.]+\\s+[-\\d.]+\\s+([-\\d.]+)\\s*\\]"));
    // With no pages, value() yields -1 and the lookup gives empty text, so the check below handles
    // both cases. The first page's height serves for every page.
    const QRegularExpressionMatch box =
        media_box.match(QString::fromLatin1(object_text(pdf, page_objects.value(0, -1))));
    if (page_objects.isEmpty() || !box.hasMatch())
        return fail(error, QStringLiteral("no pages"));
    const double page_height = box.captured(1).toDouble();

    // The tree: entries of level 2 go under the last entry of level 1 before them.
    const int outline_number = int(size);
    QList<Item> items;
    QList<int> top;
    for (const OutlineEntry &entry : entries) {
        if (entry.page < 0 || entry.page >= page_objects.size())
            return fail(error, QStringLiteral("an entry on a page the file lacks: ") + entry.title);
        Item item;
        item.entry = entry;
        // Numbers follow list order: with /Size 118 the outline's root is 118 and the items are
        // 119, 120 and so on.
        item.number = outline_number + 1 + int(items.size());
        // A level 2 entry with no top entry before it becomes a top entry itself, so top is never
        // empty after the first pass. Levels 1, 2, 2, 1 give top = 0, 3 and children 1, 2 under
        // item 0.
        if (entry.level > 1 && !top.isEmpty()) {
            item.parent = items.at(top.last()).number;
            item.parent_index = top.last();
            // The size before the append is the index this item is about to take.
            items[top.last()].children.append(int(items.size()));
        } else {
            item.parent = outline_number;
            top.append(int(items.size()));
        }
        items.append(item);
    }

    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    QList<qint64> offsets; // of the new objects, in number order
    const auto add_object = [&pdf, &update, &offsets](int number, const QByteArray &body) {
        // The offset counts from the start of the file and must be taken before the object is
        // added to update. Calls must come in number order, since the cross-reference section
        // gives only a first number and a count.
        offsets.append(pdf.size() + update.size());
        update += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    };
    const auto ref = [](int number) { return QByteArray::number(number) + " 0 R"; };
    // Siblings: the top entries, or the children of one entry.
    const auto links = [&items, &ref](const QList<int> &siblings, int index) {
        const int at = int(siblings.indexOf(index));
        QByteArray text;
        if (at > 0)
            text += "/Prev " + ref(items.at(siblings.at(at - 1)).number) + '\n';
        if (at + 1 < siblings.size())
            text += "/Next " + ref(items.at(siblings.at(at + 1)).number) + '\n';
        return text;
    };

    // /Count takes in both levels because entries with children are written open, with a positive
    // count of their own.
    add_object(outline_number, "<<\n/Type /Outlines\n/First " + ref(items.at(top.first()).number) +
                                   "\n/Last " + ref(items.at(top.last()).number) + "\n/Count " +
                                   QByteArray::number(items.size()) + "\n>>");
    for (int index = 0; index < items.size(); ++index) {
        const Item &item = items.at(index);
        const QList<int> &siblings =
            item.parent_index < 0 ? top : items.at(item.parent_index).children;
        QByteArray body = "<<\n/Title " + text_string(item.entry.title) + "\n/Parent " +
                          ref(item.parent) + '\n' + links(siblings, index);
        if (!item.children.isEmpty())
            body += "/First " + ref(items.at(item.children.first()).number) + "\n/Last " +
                    ref(items.at(item.children.last()).number) + "\n/Count " +
                    QByteArray::number(item.children.size()) + '\n';
        // PDF measures y upward from the bottom of the page: a top of 100 on a page 842 high gives
        // 742.00. A place below the page's end is held at 0.
        const double y = qMax(0.0, page_height - item.entry.top);
        body += "/Dest [" + ref(page_objects.at(item.entry.page)) + " /XYZ 0 " +
                QByteArray::number(y, 'f', 2) + " null]\n>>";
        add_object(item.number, body);
    }
    // The catalog again, naming the outline and opening the reader's outline pane.
    const int open = int(catalog.indexOf("<<"));
    // The last ">>" closes the outermost dictionary, so nested ones stay inside the copied text.
    const int close = int(catalog.lastIndexOf(">>"));
    if (open < 0 || close < open)
        return fail(error, QStringLiteral("no document catalog"));
    // Kept out of offsets because the catalog's number does not adjoin the new ones; it gets a
    // subsection of its own.
    const qint64 catalog_offset = pdf.size() + update.size();
    update += QByteArray::number(root) + " 0 obj\n<<" + catalog.mid(open + 2, close - open - 2) +
              "/Outlines " + ref(outline_number) + "\n/PageMode /UseOutlines\n>>\nendobj\n";

    const qint64 xref_offset = pdf.size() + update.size();
    // Each line must be exactly 20 bytes, as readers find entries by position; hence the zero
    // padding and the space before the newline.
    const auto entry_line = [](qint64 offset) {
        return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    };
    update += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(root) + " 1\n" +
              entry_line(catalog_offset) + QByteArray::number(outline_number) + ' ' +
              QByteArray::number(offsets.size()) + '\n';
    for (const qint64 offset : qAsConst(offsets))
        update += entry_line(offset);
    // /Size is one above the highest number in use: root 118 and four items make 123. Objects not
    // listed here are found through /Prev.
    update += "trailer\n<<\n/Size " + QByteArray::number(outline_number + offsets.size()) +
              "\n/Root " + ref(int(root)) + '\n' +
              (info > 0 ? "/Info " + ref(int(info)) + '\n' : QByteArray()) + "/Prev " +
              QByteArray::number(previous) + "\n>>\nstartxref\n" + QByteArray::number(xref_offset) +
              "\n%%EOF\n";

    // The flush brings out errors of buffered data before success is reported.
    if (!file.open(QIODevice::Append) || file.write(update) != update.size() || !file.flush())
        return fail(error, path + QStringLiteral(": ") + file.errorString());
    return true;
}
