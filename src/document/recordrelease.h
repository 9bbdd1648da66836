#pragma once

#include "tree/history/actioninfo.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// Frees the undo records nobody can reach any more (the redo list a new command drops, the
// oldest records beyond the list's bound) after the command that dropped them has shown its
// result, a slice of a few milliseconds at a time: the rows of a delete of thousands of
// elements, freed with its record, would otherwise hold that command's click, and the window
// keeps answering between slices. Nothing is freed while `may_release` says no (a command or a
// replay running: it may hold a row of such a record out of the tree for a moment); whatever is
// still held goes with the object.
class RecordRelease : public QObject
{
public:
    explicit RecordRelease(std::function<bool()> may_release, QObject *parent = nullptr);
    ~RecordRelease() override;

    void hold(std::vector<std::unique_ptr<ActionInfo>> records);
    // A command or a replay ended: the freeing starts, or goes on, once its result is shown.
    void command_ended();
    // Frees everything held at once.
    void release_all();
    bool holding() const { return !m_held.empty(); }

    // How long after the command the freeing starts, and the length of a slice.
    static constexpr int start_delay_ms = 100;
    static constexpr int slice_ms = 8;

private:
    void release_slice();

    std::function<bool()> m_may_release;
    std::vector<std::unique_ptr<ActionInfo>> m_held;
    QTimer m_timer;
};
