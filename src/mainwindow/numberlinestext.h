#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One kept line of the multiple-add list: the line, and its title and description.
struct NumberLine
{
    QString text_full;
    QString title;
    QString description;
};

// The names typed in the multiple-add dialog, one per line, each optionally followed by a
// separator and a description. Lines are trimmed, empty ones dropped, and at most
// number_text_max kept.
class NumberLinesText
{
public:
    static constexpr int number_text_max = 50;

    // `separator` empty: lines are not split.
    NumberLinesText(const QString &text, const QString &separator);

    bool datas_load(const QString &text);
    // Adds one line; false for an empty one.
    bool add_line(const QString &text_full);
    // The [title, description] pairs in typed order.
    QList<QPair<QString, QString>> get_list() const;

    QString text;
    QString separator;
    QList<NumberLine> datas;
    int count = 0;
};
