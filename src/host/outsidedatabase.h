#pragma once

#include <QString>

#include <memory>

struct sqlite3;

// An SQLite database the program did not write (a price list, the sibling program's titles),
// opened read only and never created. Its schema may call no function with side effects and
// nothing may write to it. Its queries are held to bounds drawn from the file's size: a view
// can compute rows without end and a generated column a text of a gigabyte from a few bytes,
// so texts and blobs stay below outside_database_length_limit bytes and the queries stop,
// with SQLite's "interrupted", once they have taken, in all, outside_database_steps_per_byte
// steps of its engine per byte of the file (honest tables take less than one).
constexpr int outside_database_length_limit = 1024 * 1024;
constexpr long long outside_database_steps_per_byte = 100;
constexpr long long outside_database_steps_floor = 1000000;

class OutsideDatabase
{
public:
    // Null (see is_open) with SQLite's message in *error when the file cannot be opened.
    OutsideDatabase(const QString &path, QString *error);
    ~OutsideDatabase();
    OutsideDatabase(const OutsideDatabase &) = delete;
    OutsideDatabase &operator=(const OutsideDatabase &) = delete;

    bool is_open() const { return m_database != nullptr; }
    sqlite3 *get() const { return m_database; }

private:
    static int count_steps(void *self);

    sqlite3 *m_database = nullptr;
    long long m_steps_left = 0;
};
