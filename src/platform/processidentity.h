#pragma once

#include <QtGlobal>

// Who writes a file, as the program's writes name it: this computer, a process of it and when
// that process started, so that a process number the system gave again is not taken for the
// one that wrote the file.

// This computer: the first bytes of a hash of its identity.
quint32 computer_key();

// When a process of this computer started, in clock ticks after the computer's start; 0 when
// it has ended.
quint32 process_start(qint64 process);

// Whether the process that `computer`, `process` and `start` name has ended: false for a process
// of another computer, which cannot be seen from here.
bool process_ended(quint32 computer, qint64 process, quint32 start);
