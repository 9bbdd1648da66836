#pragma once

#include "replaceresults.h"

#include <QList>
#include <QString>

class QStandardItem;

// The exact search of the search-and-replace window: every material (or every component) whose
// title, or whose value of one attribute, is the searched text, case included. The title is
// the value of the code attribute, so `number` equal to `code_number` searches titles.
struct ReplaceCriteria
{
    QString value;
    QString number;
    QString code_number;
    bool component = false;

    bool titles() const { return number == code_number; }
    ItemKind kind() const { return component ? ItemKind::component : ItemKind::material; }
};

class ReplaceSearch
{
public:
    // The elements found under `root`, depth first in tree order (each row before its
    // children), each element once. Empty for an empty value or number.
    static QList<ReplaceResult> search(const QStandardItem *root, const ReplaceCriteria &criteria);

    // The titles of the element's ancestors from the top-level one down, then its own, joined
    // by a backslash.
    static QString get_path_txt(const QStandardItem *element);
};
