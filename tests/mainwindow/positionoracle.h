#pragma once

#include "editsession.h"

#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QSet>
#include <QString>
#include <QStringList>

// Where the elements of a paste or a move must stand once the command is over, worked out from
// the tree as it was before it and the user's answers to its questions, then compared with the
// tree the window holds. What a command places (which copies a rule refused, which cut element
// a destination took) is read from the result; where it places them is foretold:
// - a paste finds one insertion row per selected element (in name order) before anything is
//   placed: after the element pasted on when beside it, first among an element's children
//   when into it, after everything for a link into a material and at the root. Each record
//   puts the clipboard's rows there one after the other, in order, each cut element with the
//   first record that takes it; the rows of an earlier record shift the rows after them in the
//   same destination, and a cut element is counted in its old place until the paste is over
//   (as the original of a pasted copy would be). "Remplacer" puts a copy where the namesake it
//   took out stood, and at the end when the destination has none; "Mettre à jour" adds none;
// - a move up (down) takes each selected element above (below) the unselected one before
//   (after) it, each parent on its own;
// - a move into a new folder puts every material of a folder, in order, into a new folder at
//   the end of that folder.
// Every other element keeps its place among its siblings.
class PositionOracle
{
public:
    struct Answer
    {
        EditSession::Question question;
        QMessageBox::StandardButton button;
    };

    // Before a paste of the clipboard of `kind` (every entry, or only the one at `entry`) on the
    // tree's selection.
    static PositionOracle paste(const EditSession &session, const QString &kind, int entry = -1);
    // Before the selected elements move one row up or down.
    static PositionOracle move(const EditSession &session, bool up);
    // Before the selected materials move into new folders.
    static PositionOracle new_folder(const EditSession &session);

    // After the command: where the tree's elements stand otherwise than foretold; empty when
    // they stand as foretold.
    QStringList mismatches(const EditSession &session, const QList<Answer> &answers) const;

    // The tree's shape: each parent's element children in order, by guid ("" is the root).
    struct Shape
    {
        QHash<QString, QStringList> children;
        QHash<QString, QString> parent;
        QHash<QString, QString> name;
        QHash<QString, QString> kind;
        static Shape of(const EditSession &session);
    };

private:
    enum class Command
    {
        paste,
        up,
        down,
        new_folder
    };
    // One clipboard row about to be pasted.
    struct Entry
    {
        QString name;
        // The cut element still in the tree, else empty: the row comes as a copy.
        QString cut;
        // A cut element below another cut one goes with it, not on its own.
        bool carried = false;
    };
    // Where a selected element's paste may go: beside it or into it.
    struct Place
    {
        QString parent;
        // The insertion row among the parent's elements.
        int index = 0;
    };
    struct Target
    {
        QString selected;
        QList<Place> places; // the sibling place first when there are two
    };

    QStringList paste_mismatches(const Shape &after, const QList<Answer> &answers) const;
    QStringList move_mismatches(const Shape &after) const;
    QStringList new_folder_mismatches(const Shape &after) const;

    Command m_command = Command::paste;
    Shape m_before;
    QString m_kind;
    QList<Entry> m_entries;
    QList<Target> m_targets;
    QSet<QString> m_selected;
};
