#pragma once

#include "catalogitem.h"

// A folder: sorts folders or materials, never both.
class Folder : public CatalogItem
{
public:
    // An empty icon path means the standard folder image.
    explicit Folder(const QString &value, bool tooltips = true,
                    const QString &icon_path = QString(), const QString &guid = QString());

    // The path of the folder's image: the standard one or a user image. The catalog writer
    // keeps it in the display file.
    const QString &icon_path_str() const { return m_icon_path; }
    void set_icon_path_str(const QString &icon_path);

    Folder *clone_creation(bool new_guid = true, bool tooltips = true) const override;

protected:
    const QString &icon_path() const override { return m_icon_path; }

private:
    QString m_icon_path;
};
