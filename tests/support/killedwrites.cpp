/*
 * Writes a journal entry by hand, in the place and under the name the journal itself would use, so
 * that it reads as left by a process that has ended.
 */
#include "killedwrites.h"

#include "platform/processidentity.h"
#include "platform/writejournal.h"

#include <QFile>

#include <unistd.h>

void journal_killed_write(const QString &path, WriteJournal::FileRole role)
{
    // This process's number with another start: a process that ended, its number given again.
    const WriteJournal::Content content{{"path", path.toStdString()},
                                        {"computer", computer_key()},
                                        {"process", qint64(::getpid())},
                                        {"start", process_start(::getpid()) + 1}};
    // The file name depends on both the path and the role.
    QFile entry(WriteJournal::folder() + QLatin1Char('/') +
                WriteJournal::file_entry_name(path, role));
    if (entry.open(QIODevice::WriteOnly))
        entry.write(QByteArray::fromStdString(content.dump()));
}
