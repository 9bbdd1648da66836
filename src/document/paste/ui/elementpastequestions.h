#pragma once

#include "document/paste/pastedestination.h"

#include "tree/catalogitem.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ElementPastePlan;
class QStandardItem;

// The questions of an element paste, and of an add, through MessageLocation, MessageChildren
// and MessageExisting: which of the copied rows take their children along, where the rows go
// at a selected element that offers two places, and what becomes of the namesakes they meet.
// Each answers nothing (nullopt, an empty list) when the user cancels.
class ElementPasteQuestions
{
    Q_DECLARE_TR_FUNCTIONS(ElementPasteQuestions)

public:
    // Asks, for each row the plan names (ElementPastePlan::children_asked), whether its children
    // go with it; the rows answered with their children.
    static std::optional<QList<int>> children_ask(const ElementPastePlan &plan);
    // The children an element holds, as the question shows them: whether it holds one only,
    // and the names of its first ones.
    struct Children
    {
        bool one = false;
        QStringList names;
    };
    // Asks, for each of the elements named in `names`, whether its children go with it, the
    // children of each read by `children_of(index)` only when it is asked about; the indexes
    // answered with their children.
    static std::optional<QList<int>> children_ask(const QStringList &names,
                                                  const std::function<Children(int)> &children_of);
    // The names the question shows of that many children, read by `name_of(row)`.
    static QStringList children_names(int count, const std::function<QString(int)> &name_of);
    // The destination records at the selected elements, taken in name order (the root when
    // none is selected), for `count` rows of that kind; an empty list when nothing can
    // receive them or the user cancelled.
    static QList<PasteDestination> destinations_ask(QList<QStandardItem *> selection,
                                                    QStandardItem *root, const QString &kind,
                                                    int count);
    // Asks where `count` elements go at `selected` when it offers a place as a child and one
    // as a sibling; the place chosen.
    static std::optional<AddPlace> place_ask(const QMap<QString, AddPlace> &places,
                                             const QStandardItem *selected,
                                             const QStandardItem *root, int count);
    // Asks, at each destination holding namesakes of the rows (of `title`, else of `titles`),
    // whether they are updated, replaced or duplicated; the records with `update`, `replace`
    // and `ignored` set.
    static QList<PasteDestination> namesakes_ask(QList<PasteDestination> records,
                                                 const QString &title, const QStringList &titles);
};
