#pragma once

#include "displayicons.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

#include <libxml/tree.h>

// Finds, while a catalog is read, the display-file entry of each row: among the children of
// the parent's entry, the entries of the row's tag and exact name. A single such entry serves
// every row of that name; several are handed out in document order, one per row, until none is
// left. Entries are indexed once per parent, so a big folder is not searched row by row.
class DisplayMatcher
{
public:
    // The display root; null when there is no display file to use.
    explicit DisplayMatcher(xmlNodePtr root = nullptr);

    xmlNodePtr root() const { return m_root; }

    // The entry of a row of that tag and name under `parent_entry`; null when there is none
    // left (or no parent entry). Link rows fall back on the older lower-case tag.
    xmlNodePtr find_entry(xmlNodePtr parent_entry, const char *tag, const QString &name);

    // The entry's flags: "True" exactly. Expansion falls back on the older key when the
    // entry lacks `expanded`.
    static bool expanded(xmlNodePtr entry);
    static bool selected(xmlNodePtr entry);
    // The entry's icon text: `icon`, else the older key, else empty.
    static QString icon_text(xmlNodePtr entry);

    // The picture of an icon text, each text resolved once per reading.
    QString resolve_icon(const QString &text) { return m_icons.resolve(text); }

private:
    // The entries of one tag and name under a parent.
    struct Candidates
    {
        const xmlChar *tag = nullptr;
        QString name;
        QVarLengthArray<xmlNodePtr, 2> entries;
        int next_free = 0;
    };
    // The entries of one parent, searched in turn; a parent with many gets a name index.
    struct ChildIndex
    {
        QVector<Candidates> list;
        QMultiHash<QString, int> by_name;
    };

    ChildIndex &index_of(xmlNodePtr parent_entry);
    // The one entry of the tag and name under a parent with few children, or null with
    // `decided` when there is none; `decided` false when the index must answer.
    static xmlNodePtr single_entry(xmlNodePtr parent_entry, const char *tag, const QByteArray &name,
                                   bool &decided);
    static QByteArray raw_name(xmlNodePtr entry, bool &named);
    static Candidates *candidates(ChildIndex &index, const char *tag, const QString &name);

    xmlNodePtr m_root;
    QHash<xmlNodePtr, ChildIndex> m_index;
    DisplayIcons m_icons;
};
