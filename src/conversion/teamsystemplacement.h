#pragma once

#include <QString>
#include <QStringList>

class QStandardItem;
class TarveloDatas;

// Places the items of a TeamSystem price list by the length of their codes: three folder
// levels, then materials, then components with unit, price, long description and the default
// quantity formula of their unit. It keeps the latest folder of each level and the latest
// material (never cleared), so that each item goes under the latest element of the level above.
class TeamSystemPlacement
{
public:
    // `folder_length` and `material_length`: the longest codes of third-level folders and of
    // materials; `root` receives the top folders; errors go to `errors` under `owner`.
    TeamSystemPlacement(TarveloDatas *tarvelo, QStandardItem *root, int folder_length,
                        int material_length, QStringList &errors, const QString &owner);

    // False (reported after `where`, the translated place of the item in the file, "Ligne 12 : ")
    // when the item's parent level holds no element yet; the latest elements then stay as they
    // were.
    bool creation_add_item(const QString &code, const QString &short_description,
                           const QString &long_description, const QString &unit,
                           const QString &price, const QString &where);
    void creation_add_attributes(QStandardItem *element, const QString &long_description,
                                 const QString &unit, const QString &price, bool component);

private:
    TarveloDatas *m_tarvelo;
    QStandardItem *m_root;
    int m_folder_length;
    int m_material_length;
    QStringList &m_errors;
    QString m_owner;
    QStandardItem *m_folders[3] = {nullptr, nullptr, nullptr};
    QStandardItem *m_material = nullptr;
};
