/*
 * Works in two passes: the ".KAT" files are first read into the chapter tree m_chapters, and that
 * tree is then turned into catalog rows. read_children follows the chapter keys from file to file,
 * using the list of open files and m_read_files to stop cycles and repeated reading.
 * convert_to_model builds the folders from the finished tree and material_add fills them with
 * works, recording their codes in m_codes and in the material lists. A missing or empty root file
 * ends the load with false, while trouble in a chapter's file is reported or passed over and the
 * rest goes on.
 */
#include "convertvelkor.h"

#include "readermessages.h"
#include "readerrows.h"

#include "textlines.h"

#include "foundation/logger.h"
#include "foundation/readlimits.h"

#include "host/creation.h"

#include "platform/hostpath.h"

#include "tree/catalogmodel.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

bool is_blank(QChar character)
{
    return character == QLatin1Char(' ') || character == QLatin1Char('\t');
}

// The first word of the text and the rest after the blanks that follow it.
QString take_word(QString &text)
{
    // A text that begins with a blank gives an empty word, so callers trim first. For "A01 m2
    // Scavo" the word is "A01" and the text becomes "m2 Scavo".
    int end = 0;
    while (end < text.size() && !is_blank(text.at(end)))
        ++end;
    const QString word = text.left(end);
    while (end < text.size() && is_blank(text.at(end)))
        ++end;
    text = text.mid(end);
    return word;
}

// Carriage returns go with the blanks, so that a CRLF line ending does not stay at the end of the
// description. Those inside the line are kept.
QString trim_blanks(const QString &line)
{
    int begin = 0;
    int end = line.size();
    while (begin < end && (is_blank(line.at(begin)) || line.at(begin) == QLatin1Char('\r')))
        ++begin;
    while (end > begin && (is_blank(line.at(end - 1)) || line.at(end - 1) == QLatin1Char('\r')))
        --end;
    return line.mid(begin, end - begin);
}

} // namespace

ConvertVelkor::ConvertVelkor(TarveloDatas *tarvelo, const QString &file_path,
                             const QString &bdd_title, bool conversion, QObject *parent)
    : ConvertTemplate(tarvelo, file_path, bdd_title, conversion, parent)
{
    // The user may pick the catalog's folder or a file in it; for a file, the containing folder is
    // used and the file's own name plays no further part in finding the catalog.
    const QFileInfo info(file_path);
    m_folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

QString ConvertVelkor::kat_path(const QString &key) const
{
    return HostPath::child(m_folder, key + extension);
}

bool ConvertVelkor::load()
{
    start_loading();
    const QString root_path = kat_path(root_name);
    if (!QFileInfo(root_path).isFile()) {
        report(QStringLiteral("run"),
               tr("Le fichier %1, sommaire du catalogue Velkor, est introuvable : choisissez le "
                  "dossier du catalogue qui le contient.")
                   .arg(root_path),
               QStringLiteral("file does not exist"));
        end_loading();
        return false;
    }
    const QVector<VelkorEntry> entries = read_kat_file(root_path, false);
    if (entries.isEmpty()) {
        report(QStringLiteral("run"),
               tr("Le fichier %1 ne contient aucun chapitre : le catalogue Velkor est vide ou "
                  "endommagé.")
                   .arg(root_path),
               QStringLiteral("no data read"));
        end_loading();
        return false;
    }
    for (const VelkorEntry &entry : entries)
        m_chapters.append({entry.key, entry.description, {}, {}});
    // Canonical paths make two spellings of the same file, or a link to it, compare equal. The
    // root file is entered in both collections before the descent, so a chapter that leads back to
    // it is refused.
    QStringList open_files = {QFileInfo(root_path).canonicalFilePath()};
    m_read_files = {open_files.first()};
    read_children(m_chapters, open_files, 1);
    // Conversion waits until all files are read, because convert_to_model works from m_chapters
    // alone and opens no file.
    convert_to_model(m_chapters, cat_model->root());
    end_loading();
    return true;
}

// The file is read as a stream of lines: only its entries are held, never its text.
QVector<VelkorEntry> ConvertVelkor::read_kat_file(const QString &path, bool works)
{
    const QString function = QStringLiteral("read_kat_file");
    QVector<VelkorEntry> entries;
    if (const QString refusal = file_size_refusal(path, text_file_size_limit); !refusal.isEmpty()) {
        report(function, refusal, path);
        return entries;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(function, reader_cannot_open(path), file.errorString());
        return entries;
    }
    TextLines lines(&file);
    QHash<QString, int> positions;
    QString line;
    // The first three lines are the file's header.
    for (int index = 0; lines.next(&line); ++index) {
        if (index < 3)
            continue;
        QString rest = trim_blanks(line);
        VelkorEntry entry;
        // The split depends on `works`: "A.1 m2 Scavo a mano" gives key "A.1", unit "m2" and
        // description "Scavo a mano" for works, but for chapters the description is "m2 Scavo a
        // mano".
        entry.key = take_word(rest);
        if (works)
            entry.unit = take_word(rest);
        entry.description = rest;
        // Blank and incomplete lines are dropped without a message; a chapter needs two parts, a
        // work three.
        if (entry.key.isEmpty() || entry.description.isEmpty() || (works && entry.unit.isEmpty()))
            continue;
        const auto same = positions.constFind(entry.key);
        // The map holds indexes rather than pointers, since appending can move the entries. With
        // keys A, B, A the result is the second A followed by B.
        if (same != positions.constEnd()) {
            entries[*same] = entry;
        } else {
            positions.insert(entry.key, entries.size());
            entries.append(entry);
        }
    }
    // Entries gathered before the overlong line are still returned, so the chapter keeps what was
    // read.
    if (lines.too_long())
        report(function, tr("La ligne %1 du fichier %2 dépasse %3 Mo : le fichier est "
                            "endommagé, et la suite n'en est pas lue.")
                             .arg(lines.number() + 1)
                             .arg(path)
                             .arg(TextLines::line_length_limit / (1024 * 1024)));
    return entries;
}

void ConvertVelkor::read_children(QVector<VelkorChapter> &chapters, QStringList &open_files,
                                  int depth)
{
    const QString function = QStringLiteral("read_children");
    for (VelkorChapter &chapter : chapters) {
        // A key names a file of the catalog's folder, never a path leading out of it.
        if (chapter.key.contains(QLatin1Char('/')) || chapter.key.contains(QLatin1Char('\\')) ||
            chapter.key.contains(QLatin1String(".."))) {
            report(function,
                   tr("Le chapitre « %1 » nomme un fichier hors du dossier du catalogue : il est "
                      "ignoré.")
                       .arg(chapter.key),
                   QStringLiteral("refused key"));
            continue;
        }
        const QString path = kat_path(chapter.key);
        const QFileInfo info(path);
        // A chapter without a file is no error: it stays in the tree as an empty folder.
        if (!info.isFile())
            continue;
        // Works lead to no further file, so these chapters need none of the cycle, repetition and
        // depth checks below.
        if (chapter.key.size() == 3) {
            chapter.works = read_kat_file(path, true);
            continue;
        }
        const QString canonical = info.canonicalFilePath();
        // open_files holds the files on the way from the root to this chapter, so a hit here is a
        // cycle. Those files are in m_read_files as well, so this test must come first for the
        // user to get the message about a cycle rather than about a repeated file.
        if (open_files.contains(canonical)) {
            report(function, reader_own_parent(chapter.key),
                   QStringLiteral("chapter lists itself : ") + path);
            continue;
        }
        if (m_read_files.contains(canonical)) {
            report(function,
                   tr("Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre : il "
                      "n'est pas lu une seconde fois.")
                       .arg(chapter.key, path),
                   QStringLiteral("read already"));
            continue;
        }
        // The catalog's depth rule, with room for the works of a chapter below it.
        if (depth + 1 > tree_depth_limit - 1) {
            // With a limit of 10, a chapter at depth 8 may still read its sub-chapters, which lie
            // at 9 and leave 10 for their works; one at depth 9 is refused here and stays without
            // sub-chapters.
            report(function, reader_too_deep(chapter.key));
            continue;
        }
        m_read_files.insert(canonical);
        for (const VelkorEntry &entry : read_kat_file(path, false))
            chapter.chapters.append({entry.key, entry.description, {}, {}});
        // The file counts as open just while its sub-chapters are read. Each append needs its
        // removeLast, or sibling chapters would be taken for descendants of this one.
        open_files.append(canonical);
        read_children(chapter.chapters, open_files, depth + 1);
        open_files.removeLast();
    }
}

void ConvertVelkor::convert_to_model(const QVector<VelkorChapter> &chapters, QStandardItem *parent)
{
    for (const VelkorChapter &chapter : chapters) {
        // The folder is filled before it joins its parent. If that last step fails, append deletes
        // the row along with everything already hung below it. An empty row gives a null folder,
        // and rows offered to a null parent are deleted too.
        const CatalogRow row =
            creation->folder_line(chapter.key, chapter.description, QString(), conversion);
        if (!chapter.works.isEmpty())
            material_add(chapter.works, row.value(0));
        if (!chapter.chapters.isEmpty())
            convert_to_model(chapter.chapters, row.value(0));
        append(parent, row, QStringLiteral("convert_to_model"));
    }
}

void ConvertVelkor::material_add(const QVector<VelkorEntry> &works, QStandardItem *folder)
{
    const QString function = QStringLiteral("material_add");
    for (const VelkorEntry &work : works) {
        if (m_codes.contains(work.key))
            return;
        const CatalogRow row = creation->material_line(work.key, work.description, 0, true);
        if (!work.unit.isEmpty())
            append(row.value(0), creation->attribute_line(work.unit, QStringLiteral("202")),
                   function);
        append(folder, row, function);
        // A code goes into m_codes and both material lists together, in the upper list in
        // capitals; code that adds materials here must keep all three in step.
        m_codes.insert(work.key);
        material_list->append(work.key);
        material_upper_list->append(work.key.toUpper());
    }
}

// Takes charge of the row in either case: it passes to the parent on success and its items are
// deleted on failure. After false, the caller must not touch the row's items again.
bool ConvertVelkor::append(QStandardItem *parent, const CatalogRow &row, const QString &function)
{
    if (parent && insert_catalog_row(parent, -1, row, QStringLiteral("ConvertVelkor"), function))
        return true;
    qDeleteAll(row);
    return false;
}

void ConvertVelkor::report(const QString &function, const QString &message, const QString &detail)
{
    report_reader_error(errors_list, QStringLiteral("ConvertVelkor"), function, message, detail);
}
