#pragma once

#include <QString>

// Why a file operation failed, as the user reads it: a sentence of the interface language for
// the errors a user can act on (a full disk, a refused write...), the number and the system's
// own text for the others.
QString file_error_reason(int error_number);

// One sentence naming the file that could not be written and why.
QString file_write_failure(const QString &path, const QString &reason);
