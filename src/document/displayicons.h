#pragma once

#include <QHash>
#include <QString>

// A folder's icon as the display file holds it, and back. The file keeps icons of the
// program's icon folder and resources by their file name alone, so that they still show when
// the program moves; the default folder icon keeps its resource path; any other picture keeps
// its full path.
class DisplayIcons
{
public:
    // The display file's text for a folder's icon path.
    static QString icon_text(const QString &icon_path);

    // The picture a display file's icon text stands for: the default folder icon for an empty
    // text or "folder.png", an existing file as it is (the default folder icon when it claims
    // more than icon_pixel_limit pixels or tells no size), else a legacy icon name or file name
    // looked up in the program's icon folder (then in the program's resources); empty when
    // none is found.
    static QString find_img(const QString &text);

    // find_img, each text resolved once.
    QString resolve(const QString &text);

private:
    QHash<QString, QString> m_cache;
};
