#pragma once

#include "replaceresults.h"
#include "replacesearch.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUuid>

class QStandardItem;

// What one replacement did: the paths really changed and the paths left as they were, and
// the materials renamed (old title, new title) or given a new description (their titles) that
// the document must follow up.
struct ReplaceReport
{
    QStringList ok_list;
    QStringList error_list;
    QList<QPair<QString, QString>> renamed_materials;
    QStringList described_materials;
    // The guids handed in, successes and failures alike.
    QList<QUuid> handled;
};

// Writes a replacement into the elements of a search's results. Each element's current value is
// read again first: an element whose value is no longer the searched one (edited since the
// search) is left alone and reported as a failure, so the report lists only real changes.
// A material's new title must not be borne by another material, whatever the case.
class ReplaceAction
{
public:
    // `criteria` as searched; `replacement` and its choice-list `index` ("-1" without a list).
    ReplaceAction(const ReplaceCriteria &criteria, const QString &replacement,
                  const QString &index = QStringLiteral("-1"));

    // Whether anything may be written: both texts set and different.
    bool valid() const;

    // Replaces in the results of those guids, in that order; `root` is the tree's root, used
    // to know the titles materials bear. Results no longer listed or outdated are failures.
    ReplaceReport run(const ReplaceResults &results, const QList<QUuid> &guids,
                      const QStandardItem *root) const;

private:
    bool replace_attribute(QStandardItem *element) const;
    bool replace_title(QStandardItem *element, QSet<QString> &material_titles,
                       ReplaceReport &report) const;

    ReplaceCriteria m_criteria;
    QString m_replacement;
    QString m_index;
};
