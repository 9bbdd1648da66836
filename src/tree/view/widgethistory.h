#pragma once

#include <QList>
#include <QListWidget>
#include <QString>

class ActionInfo;
class ActionsData;

// The popup list of the undo (or redo) history: the records newest first. Hovering highlights
// the run from the newest record down to the entry under the pointer; pressing an entry sends
// the ids of that run, newest first, and closes the popup. The arrow keys highlight the run down
// to the current entry and Return sends it; Escape closes the popup, and any other key closes it
// and goes on to the window below, as if the popup had not been open. The action bar keeps one
// popup per mode, fills it before each showing and replays the run it receives.
class WidgetHistory : public QListWidget
{
    Q_OBJECT

public:
    // The record id stored on each entry.
    static constexpr int index_action = Qt::UserRole + 2;
    static inline const QString mode_undo = QStringLiteral("undo");
    static inline const QString mode_redo = QStringLiteral("redo");

    // `mode_current` is mode_undo or mode_redo; it decides the signal a press emits.
    WidgetHistory(QWidget *parent, const QString &mode_current);

    const QString &mode_current() const { return m_mode_current; }
    // The ids sent by the last press.
    const QList<int> &selected_events() const { return m_selected_events; }

    // Refills the entries from the records, given oldest first; null records are skipped.
    void chargement(const QList<ActionInfo *> &records);
    void chargement(const ActionsData &actions);

    void item_hovered(QListWidgetItem *item);
    // Sends the run from the top entry down to the current (pressed) entry.
    void item_selected();

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

signals:
    void undo_selection_signal(const QList<int> &action_ids);
    void redo_selection_signal(const QList<int> &action_ids);

private:
    QString m_mode_current;
    QList<int> m_selected_events;
};
