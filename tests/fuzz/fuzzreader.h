#pragma once

#include <QString>

#include <functional>

class ConvertTemplate;
class QStandardItemModel;

// Runs a database reader once, as the library tab does, and drops the tree it hands over (for a
// reader of price lists, the rows made of every element it kept compact), after `received` has
// seen it when given.
void fuzz_run_reader(ConvertTemplate &reader,
                     const std::function<void(QStandardItemModel &)> &received = {});

// A file of the world's own folder, named as given (its extension chooses some readers).
QString fuzz_input_path(const QString &name);
