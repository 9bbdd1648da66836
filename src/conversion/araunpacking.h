#pragma once

#include <QString>

// An ARA file is a zip archive of a Zorv database folder whose main table is VW1.DBF. It is
// unpacked into the folder <export>/<N>/ (N: the archive's name without extension), with the
// archive's size in <export>/<N>/<N>.ini, and unpacked again only when that size changes; the
// previous unpacking is then kept as <export>/<N>_bak/. Gives the path of the unpacked VW1.DBF,
// or the empty text on any failure (logged). An archive holding an entry that could land
// outside its folder, or entries sharing their bytes or unpacking into more than the read
// bounds allow, is refused before anything is written; for the last two, *refusal (when
// given) receives the message for the user. An entry that unpacks into more than it claims
// stops the unpacking, and what it wrote is removed; so does a file or folder that cannot be
// written, and *refusal then names it with the reason.
QString unpack_ara_file(const QString &file_path, QString *refusal = nullptr);
QString unpack_ara_file(const QString &file_path, const QString &export_folder,
                        QString *refusal = nullptr);
