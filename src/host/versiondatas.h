#pragma once

#include "tarvelopaths.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// The registered host versions: display name to folder object, in the order of discovery.
// The objects live as long as the map; pointers to them stay valid.
class VersionDatas
{
public:
    using Entry = std::pair<QString, std::unique_ptr<TarveloPaths>>;

    bool contains(const QString &name) const { return value(name) != nullptr; }
    TarveloPaths *value(const QString &name) const
    {
        for (const Entry &entry : m_entries)
            if (entry.first == name)
                return entry.second.get();
        return nullptr;
    }
    void insert(const QString &name, std::unique_ptr<TarveloPaths> paths)
    {
        m_entries.emplace_back(name, std::move(paths));
    }
    QStringList names() const
    {
        QStringList result;
        for (const Entry &entry : m_entries)
            result.append(entry.first);
        return result;
    }

    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return int(m_entries.size()); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    auto rbegin() const { return m_entries.rbegin(); }
    auto rend() const { return m_entries.rend(); }

private:
    std::vector<Entry> m_entries;
};
