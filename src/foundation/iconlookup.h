#pragma once

#include <QString>
#include <QVariant>

// The picture of a user icon name, as stored in the favourite formulas and the attribute
// models: a resource path, a file path, a resource file name, one of the French user icon
// names ("dossier" is icon_36.png of the program's icons folder) or the stem of a picture in
// that folder. A name that is none of these, or a stored value that is not text, gives the
// resource `default_name` (a file name such as "folder.png"); without a default, the name
// itself (the empty text for a value that is not text).
QString recherche_image(const QVariant &name, const QString &default_name = QString());
