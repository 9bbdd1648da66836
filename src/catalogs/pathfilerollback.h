#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The path file of a catalog about to be created, as it was before the catalog dialog writes
// it. A creation that writes no catalog puts it back: a former path file gets its content
// again; a new one is removed, with the side folder when the attempt made it.
class PathFileRollback
{
public:
    explicit PathFileRollback(const QString &catalog_path);

    void restore() const;

private:
    QString m_catalog_folder;
    QString m_name;
    bool m_side_folder_existed = false;
    std::optional<QByteArray> m_former;
};
