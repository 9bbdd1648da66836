#pragma once

#include <QObject>

// The update check against the maker's download site.
class UpdateManager : public QObject
{
    Q_OBJECT

public:
    explicit UpdateManager(QObject *parent = nullptr);

    // True when a newer version was found and offered. The check itself comes with the update
    // window; until then nothing is fetched and nothing is offered.
    bool get_update_version(bool messages = false);
};
