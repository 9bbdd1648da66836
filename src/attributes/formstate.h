#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

class QValidator;
class QWidget;

// What a row editor's form shows right after it was built, before any row was bound to it:
// for each widget of the form, whether it is hidden or disabled, its tooltip, style sheet and
// size bounds, and its text, icon, check, read-only state, entry and validator as its class
// has them. Putting it back makes a reused editor start from the state of a new one, whatever
// the former row and the user left in it. The controls' own parts (a combo box's list, a text
// box's scroll bars) are theirs and are left alone; so are the form's windows (popups).
class FormState
{
public:
    // Takes the state of the form's widgets under `form`.
    void take(QWidget *form);
    // Puts it back; a validator set since is deleted when the form owns it. Signals are the
    // caller's business.
    void restore() const;
    // Blocks the signals of the form's widgets that were not blocked; gives those back.
    QList<QPointer<QWidget>> silence() const;
    static void voice(const QList<QPointer<QWidget>> &widgets);

private:
    struct Entry
    {
        QPointer<QWidget> widget;
        bool hidden = false;
        bool disabled = false;
        QString tooltip;
        QString style;
        QSize minimum;
        QSize maximum;
        QString text;
        QIcon icon;
        bool checked = false;
        bool read_only = false;
        int current = -1;
        int scroll_policy = 0;
        QPointer<const QValidator> validator;
    };

    void walk(QWidget *widget);

    QPointer<QWidget> m_form;
    QList<Entry> m_widgets;
};
