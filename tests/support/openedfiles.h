#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// The desktop's opener (xdg-open) while it lives: a stand-in put first on PATH, which writes
// down what the program asks it to open and answers as xdg-open does, 0 when a program took the
// target, or the code given (xdg-open answers 3 when no program can open it, as on a computer
// without a PDF reader). Held, it answers only once released, as xdg-open still looking for a
// program. The former PATH comes back when it ends.
class OpenedFiles
{
public:
    static constexpr int nothing_opens = 3;
    enum class Answer
    {
        at_once,
        when_released
    };

    explicit OpenedFiles(int exit_code = 0, Answer answer = Answer::at_once);
    ~OpenedFiles();
    OpenedFiles(const OpenedFiles &) = delete;
    OpenedFiles &operator=(const OpenedFiles &) = delete;

    // What it was asked to open once every opener started has answered, in the order the
    // openers reached it (openers started together may reach it in any order).
    QStringList paths() const;
    // What it was asked to open so far, without waiting.
    QStringList asked() const;
    // Lets the held openers, and those started later, answer.
    void release();

private:
    QTemporaryDir m_dir;
    QByteArray m_former_path;
};

// Waits until every opener the program started has answered, so that what it does when one
// could not open its target is done; false when one never answers.
bool wait_for_openers();
