#pragma once

#include <QString>

class ConvertTemplate;

// Runs a database reader once, as the library tab does, and drops the tree it hands over.
void fuzz_run_reader(ConvertTemplate &reader);

// A file of the world's own folder, named as given (its extension chooses some readers).
QString fuzz_input_path(const QString &name);
