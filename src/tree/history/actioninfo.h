#pragma once

#include <QIcon>
#include <QString>

// Base of every undo record: what the history popups show of it. A replay tells the records
// apart by their class.
class ActionInfo
{
public:
    explicit ActionInfo(const QString &action_name, const QString &icon_path = QString(),
                        const QString &tooltips = QString());
    ActionInfo(const QString &action_name, const QIcon &icon, const QString &tooltips = QString());
    virtual ~ActionInfo();
    ActionInfo(const ActionInfo &) = delete;
    ActionInfo &operator=(const ActionInfo &) = delete;

    // Unique among all records of the program run; the record's key in its list.
    const int action_id;
    QString action_name;
    QIcon action_icon;
    // The resource path the icon was made from; empty when the icon was given as such.
    QString action_icon_path;
    // The name when no tooltip is given.
    QString action_tooltips;
};
