#pragma once

#include <QString>

#include <nlohmann/json.hpp>

// The settings group in which a window keeps its named tabs: one JSON object whose keys are
// the tabs' titles in the tabs' order, each holding what its tab holds. Read as it stands,
// without the group's defaults, so that a damaged file is told apart from an empty one.
struct TabStoreRead
{
    enum class State
    {
        empty,     // missing, or nothing in it: the window may seed it
        loaded,    // a JSON object with at least one tab
        unreadable // something the user may want back: never written over by a seed
    };
    State state = State::empty;
    nlohmann::ordered_json content = nlohmann::ordered_json::object();
    // Why an unreadable file could not be read, in the interface language.
    QString error;
};

TabStoreRead tab_store_read(const QString &group);
// Backs up the old file and writes the tabs through a temporary file. Tells nothing: false on
// failure (a refused backup too), with one sentence naming the file and the reason in *error.
bool tab_store_write(const QString &group, const nlohmann::ordered_json &content,
                     QString *error = nullptr);
