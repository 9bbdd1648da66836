#pragma once

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class TestEnvironment;

// The world of one run of a writer: its folder and what the user was told in it.
struct WriterWorld
{
    QString root;
    TestEnvironment *environment = nullptr; // while it is arranged, in the test program only
    // Each message shown (question or not) with its details after a line of details_mark,
    // one text per message.
    QStringList told;
    static constexpr char details_mark[] = "\n[details]\n";

    // An action whose case `opens_first` calls it once what the user works in is open; in the
    // test program the run's faults apply from then on. Does nothing in the child.
    std::function<void()> opened = [] {};

    QString path(const QString &relative) const { return root + QLatin1Char('/') + relative; }
};

// One writer of the program as the table test (writers_test.cpp) drives it: the files the
// world holds before, the user's action that writes, and the files that action replaces. The
// action runs in the test program, or in a child process (writerchild.cpp) that the test kills
// at a chosen file operation.
struct WriterCase
{
    QString name;
    // Lays out the world's files before the action (the sample host, the earlier files). Runs
    // in the test program, with the world's environment.
    std::function<void(WriterWorld &)> arrange;
    // The user's action, carried out as the user does it; false when it failed. Runs after the
    // constants module has loaded, in the test program or in the child.
    std::function<bool(WriterWorld &)> act;
    // The files the action replaces (or creates), relative to the world's folder.
    QStringList targets;
    // The folders the targets' backups go to, relative; none for a writer without backups.
    QStringList backup_folders;
    // When one target cannot be written, the others stay as they were too; when false, each
    // target is written on its own (the catalog and its display file).
    bool all_or_nothing = true;
    // A refused backup is told and the write goes on (the catalog save); otherwise the write
    // is refused with it.
    bool backup_optional = false;
    // The targets lie in a folder of the program's own that the action replaces whole (the
    // tables of an unpacked archive): nothing beside them is the user's.
    bool own_folder = false;
    // The action writes new content (through a temporary file beside each target). An action
    // that only exchanges the names of files already whole writes none: a full disk cannot
    // refuse it, and the check of a refused new content does not apply.
    bool writes_content = true;
    // Rules of the fault layer (faultfs.cpp, "{}" for the world's folder) in force in every
    // run, after the run's own: the file system the writer meets, e.g. one that cannot exchange
    // two names ("exchange {}/** errno=EINVAL fired=no"). Their acts are not faults met.
    QString file_system;
    // The action opens what the user works in (the main window on a catalog) before the
    // user's own action, and calls world.opened() between the two: the faults of a run apply
    // from then on, in the test program and in the child, so that what the opening writes
    // (the settings a start saves) is not taken for the action's writes.
    bool opens_first = false;
    // A failure is told to the user. False for a file no user asked for and no user can act
    // on (the lock beside an open catalog, the registry stand-in): its failure is logged, and
    // telling it would only interrupt the user's work, so the table checks nothing is told.
    bool told = true;
    // The button that answers every question.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // The questions the action asks on its way (the confirmation before a restore), as the
    // world records them: answered, they are not what the user was told of the outcome.
    QStringList questions;
    // What parts of a target change between two runs (a date, a random name) taken out, so
    // that a target can be told to be the new content; the bytes as they stand when empty.
    std::function<QByteArray(const QByteArray &)> comparable;
    // What the next start of the program does in the world after a run killed at a file
    // operation (the catalog opened again), in the test program; nothing of the killed run may
    // be left beside the targets then. None when the next action is what settles them.
    std::function<void(WriterWorld &)> next_start;
    // Targets that change together: after a kill and the next start they hold their earlier
    // contents together or their new contents together (a catalog and its path file).
    QStringList together;
    // Checked after a run killed at a file operation, once the world's files were found whole:
    // what the next start or the next action makes of them. By default the action runs again,
    // succeeds, and leaves nothing of the killed run beside the targets.
    std::function<void(WriterWorld &)> after_kill;
};

// Adds a writer to the table, at namespace scope:
//     const bool registered = register_writer({...});
bool register_writer(const WriterCase &writer);
const QList<WriterCase> &writer_cases();
const WriterCase *writer_case(const QString &name);

// Records every message of the world and answers every question with `answer`, for as long as
// it lives; in the child it also prints them, one per line, behind "told: ".
class WorldMessages
{
public:
    WorldMessages(WriterWorld &world, QMessageBox::StandardButton answer, bool print = false);
    ~WorldMessages();
    WorldMessages(const WorldMessages &) = delete;
    WorldMessages &operator=(const WorldMessages &) = delete;
};

// Reads a file whole; "<missing>" when it cannot be read.
QByteArray read_bytes(const QString &path);
// Writes a file, creating its folder.
void write_bytes(const QString &path, const QByteArray &content);
