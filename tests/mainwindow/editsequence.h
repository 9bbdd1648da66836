#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The test catalog (a folder "Cloisons" with two materials, their components and a link, and an
// empty folder "Enduits"), as the catalog writer writes it.
QByteArray edit_fixture();
// The test catalog with a folder "Lot" of 60 materials besides, for commands on more elements
// than the history keeps steps.
QByteArray edit_big_fixture();

struct EditRunReport
{
    int steps = 0;
    // The steps as they were printed.
    QStringList log;
    // What went wrong, with the seed and the steps that led there; empty for a sound run.
    QString failure;
};

class EditSession;

// One random run of user commands in the session's window, its steps drawn from `seed`. The
// run opens the test catalog afresh first (every fourth seed the big one, whose runs also
// delete, paste and move more than 50 elements at once), so that a run depends on its seed
// alone.
EditRunReport edit_random_run(EditSession &session, quint32 seed);
