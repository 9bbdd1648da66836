#pragma once

#include <QString>
#include <QStringList>

// The custom display order of the attribute panel: the numbers of the order file
// "order_config.csv" of the settings folder, joined by ", ". Without the file, the built-in
// order; a file that holds no number gives the empty list.
QStringList order_read_config(const QString &settings_folder);
