/*
 * Opens an SQLite file read-only, sets its limits before a query can run and closes it with the
 * object. The connection keeps a pointer to this object for the step counter.
 */
#include "outsidedatabase.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>

namespace {

// Engine steps between two calls of the step counter.
constexpr int steps_per_call = 1000;

} // namespace

OutsideDatabase::OutsideDatabase(const QString &path, QString *error)
{
    sqlite3 *raw = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    if (opened != SQLITE_OK) {
        if (error)
            *error = raw ? QString::fromUtf8(sqlite3_errmsg(raw))
                         : QString::fromUtf8(sqlite3_errstr(opened));
        // SQLite can return a handle even when opening fails, and it must be closed too; closing
        // null does nothing.
        sqlite3_close_v2(raw);
        return;
    }
    m_database = raw;
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_limit(m_database, SQLITE_LIMIT_LENGTH, outside_database_length_limit);
    // 5,000 bytes would give 500,000 steps, so the floor of 1,000,000 applies; 20,000 bytes give
    // 2,000,000.
    m_steps_left = std::max(outside_database_steps_floor,
                            QFileInfo(path).size() * outside_database_steps_per_byte);
    sqlite3_progress_handler(m_database, steps_per_call, &OutsideDatabase::count_steps, this);
}

OutsideDatabase::~OutsideDatabase()
{
    sqlite3_close_v2(m_database);
}

int OutsideDatabase::count_steps(void *self)
{
    auto *database = static_cast<OutsideDatabase *>(self);
    database->m_steps_left -= steps_per_call;
    // Non-zero interrupts the running query. The budget is never refilled.
    return database->m_steps_left < 0 ? 1 : 0;
}
