#pragma once

#include <QString>
#include <QStringList>

// The messages a reading tells about single rows of a file: the first ones one by one; past
// them the rows are only counted, and told in one line where the next message would have stood
// ("… et 478 300 autres lignes"). A list faulty on every row then neither floods the user nor
// takes more memory than its rows.
class RowMessages
{
public:
    // Messages told one by one.
    static constexpr int shown_limit = 100;

    explicit RowMessages(QStringList &errors) : m_errors(errors) {}

    // Whether the message about the row `row` is to be told; false when it is counted
    // instead. The messages of one row count that row once.
    bool shown(int row);
    // Puts the line of the rows counted in its place, and starts again.
    void close();
    // The rows counted and not told.
    qint64 counted() const { return m_counted; }

private:
    QStringList &m_errors;
    int m_shown = 0;
    qint64 m_counted = 0;
    int m_last_row = -1;
    // Where the line of the rows counted goes: after the last message told.
    int m_place = 0;
};
