// Random runs of user commands through the real main window, seeded and reproducible. After
// each step the tree must show the catalog's elements, the panel the catalog's values, and the
// undo and redo buttons must follow their lists; every save must write a file that, read back,
// gives the tree the window shows; at the end of a run, undoing everything must give back the
// original file, redoing everything the final one, and reading the saved file again the same
// tree. The catalog's name index must hold exactly the element cells a walk of the tree finds,
// after every step. The catalog is marked modified after every step whenever a save would write
// another catalog than the last save did, and a step that changes nothing does not mark it.
//
// QUILLORY_EDIT_SEED=<n> replays the run of that seed alone (its steps are printed when it
// fails); QUILLORY_EDIT_RUNS=<n> changes the number of runs and QUILLORY_EDIT_FIRST_SEED=<n> the
// first seed (1 by default); QUILLORY_EDIT_STEPS=<n> makes every run that long;
// QUILLORY_EDIT_KEEP_GOING goes on after a failed run; QUILLORY_EDIT_TRACE adds the selection,
// the panel and the history lists to the steps printed.

#include "editsequence.h"
#include "editsession.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <iostream>

#ifndef QUILLORY_EDIT_RUNS
#define QUILLORY_EDIT_RUNS 320
#endif

namespace {

constexpr int blocks = 8;

int total_runs()
{
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("QUILLORY_EDIT_RUNS", &ok);
    return ok && runs > 0 ? runs : QUILLORY_EDIT_RUNS;
}

class EditSequenceTest : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(EditSequenceTest, RandomRunsKeepThePanelTheButtonsAndTheFileTrue)
{
    const int block = GetParam();
    QList<quint32> seeds;
    bool replay = false;
    const int replayed = qEnvironmentVariableIntValue("QUILLORY_EDIT_SEED", &replay);
    if (replay) {
        if (block != 0)
            GTEST_SKIP() << "one seed replayed";
        seeds.append(quint32(replayed));
    } else {
        const int runs = total_runs();
        bool offset = false;
        const int first = qEnvironmentVariableIntValue("QUILLORY_EDIT_FIRST_SEED", &offset);
        for (int run = block; run < runs; run += blocks)
            seeds.append(quint32(run + (offset ? first : 1)));
    }
    QElapsedTimer timer;
    timer.start();
    int steps = 0;
    const bool keep_going = qEnvironmentVariableIsSet("QUILLORY_EDIT_KEEP_GOING");
    // The fixtures are made by sessions of their own, before the one of the runs.
    edit_big_fixture();
    EditSession session(edit_fixture());
    for (const quint32 seed : qAsConst(seeds)) {
        // A run that crashes the program is known by its seed, the last printed.
        std::cout << "[ seed ] " << seed << std::endl;
        const EditRunReport report = edit_random_run(session, seed);
        steps += report.steps;
        if (!report.failure.isEmpty()) {
            ADD_FAILURE() << report.failure.toStdString();
            if (!keep_going)
                break;
        }
    }
    std::cout << "[ runs ] " << seeds.size() << " runs, " << steps << " steps in "
              << timer.elapsed() << " ms" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Blocks, EditSequenceTest, ::testing::Range(0, blocks));
