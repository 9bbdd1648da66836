#pragma once

#include <QString>

class QWidget;
class TarveloPaths;

// The file picker of the assigned-library windows (favourites and catalog files).
class KtlgPicker
{
public:
    // The chosen ".xml" file, empty when cancelled; starts at `file_path`.
    static QString pick(QWidget *parent, const QString &file_path, const TarveloPaths *paths,
                        bool save = false);
    // The root element's name of an XML file; empty when it cannot be parsed.
    static QString root_name(const QString &path);
};
