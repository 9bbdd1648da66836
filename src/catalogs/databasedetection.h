#pragma once

#include <QString>

#include <functional>

// What the kind detection of external databases says about a file: its kind string, the
// title it proposes and the path to read (for an archive, the table unpacked from it).
struct DatabaseDetection
{
    bool recognised = false;
    QString kind;
    QString title;
    QString file_path;
};

// The kind detection, handed to the catalog dialog by the window that owns both (the
// detection lives with the database readers, above this library).
using DatabaseDetector = std::function<DatabaseDetection(const QString &path)>;

// The detector in force until one is handed in: nothing is recognised.
inline DatabaseDetection no_database_detection(const QString &)
{
    return {};
}
