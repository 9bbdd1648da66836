#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The rules of the titles typed in the name and code rows, and what the rows tell of them.
class TitleCheck
{
    Q_DECLARE_TR_FUNCTIONS(TitleCheck)

public:
    enum class State
    {
        valid,
        empty,
        used,   // another material bears it (compared in upper case)
        marker, // read back as the last-save marker, the element would be lost
    };

    // `forbidden_upper`: the titles the element may not take, in upper case (its own included);
    // `current`: the element's committed title.
    static State check(const QString &text, const QString &current,
                       const QStringList &forbidden_upper = QStringList());
    // The reason shown on the verification button; "C'est tout bon!" for a valid title.
    static QString reason(State state);
    // Whether a text is read back as the last-save marker (19 hyphens at both ends).
    static bool is_save_marker(const QString &text);
};
