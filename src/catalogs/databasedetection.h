#pragma once

#include <QString>

#include <functional>

// What the kind detection of external databases says about a file: its kind string, the
// title it proposes and the path to read (for an archive, the table unpacked from it), or why
// it was not recognised.
struct DatabaseDetection
{
    bool recognised = false;
    QString kind;
    QString title;
    QString file_path;
    QString error;
};

// The kind detection the catalog dialog runs; tests hand in their own.
using DatabaseDetector = std::function<DatabaseDetection(const QString &path)>;

// The program's detection (BddTypeDetection); a refusal gives the detector's reason.
DatabaseDetection detect_database(const QString &path);
