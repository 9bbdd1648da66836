#pragma once

#include <QList>
#include <QString>

// One entry of a PDF's outline (the bookmarks a PDF reader shows beside the pages).
struct OutlineEntry
{
    QString title;
    // 1 for a top entry, 2 for an entry under the last top entry.
    int level = 1;
    // From 0, in the order of the pages.
    int page = 0;
    // Where the entry's place begins on its page, in points from the page's top.
    double top = 0;
};

// Appends an outline to a PDF file written by QPdfWriter, which writes none. The file is
// given an incremental update, as the PDF format provides for: the outline's objects and a new
// version of the document catalog that names it (and opens the reader's outline pane), then a
// cross-reference section for them pointing back to the file's own. The file's bytes are kept
// as they are. False, with the reason in *error, when the file is not of the expected form.
bool pdf_append_outline(const QString &path, const QList<OutlineEntry> &entries, QString *error);
