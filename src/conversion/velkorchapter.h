#pragma once

#include <QString>
#include <QVector>

// One line of a Velkor ".KAT" file: a chapter (key and description) or a work (code, unit and
// description).
struct VelkorEntry
{
    QString key;
    QString unit;
    QString description;
};

// A chapter of a Velkor catalog with what its own file lists: sub-chapters, or works for a
// chapter whose key has three characters.
struct VelkorChapter
{
    QString key;
    QString description;
    QVector<VelkorChapter> chapters;
    QVector<VelkorEntry> works;
};
