#pragma once

// The control of the fault layer (faultfs.cpp) from a test program linked with it. The rules'
// form is written at the head of faultfs.cpp.
extern "C" {
// Replaces the rules and sets the count of faults to zero; 0 when a rule was not understood
// (it is then left out).
int faultfs_configure(const char *rules);
// How many times a rule acted since the rules were set.
int faultfs_fired(void);
// How many calls a hold rule keeps waiting now.
int faultfs_held(void);
// Lets the calls held now, and those held later under the same rules, go on.
void faultfs_release(void);
}
