#pragma once

#include <QByteArray>
#include <QString>

// The update service's version file and the ordering of version numbers.
//
// The file is text; its non-blank lines, trimmed, are counted from 0: line `version_index_maj`
// holds the newest version ("2027.0.0.001"). The next line may give the SHA-256 of its
// installer as 64 hexadecimal digits (optionally after "sha256:" or "sha256="); without it the
// installer can be downloaded but not checked. Other lines are not read.
class UpdateVersion
{
public:
    enum class Error
    {
        none,
        invalid_data, // no text, no line feed, too few lines, version line too short
        conversion,   // the version is not made of numbers and dots
        checksum      // a SHA-256 line that holds no valid SHA-256
    };

    // Reads the body of the version file; on failure `details` says why. `sha256` is empty
    // when the file gives none.
    static Error read(const QString &body, QString *version, QByteArray *sha256,
                      QString *details = nullptr);

    // Compares two versions field by field as whole numbers, missing fields counting as 0
    // ("2028.0.1" is newer than "2027.0.0.000", "2027.0" equals "2027.0.0.000"). Gives -1, 0 or
    // 1; false in *ok when either is not made of digit fields joined by dots.
    static int compare(const QString &first, const QString &second, bool *ok = nullptr);
    static bool is_version(const QString &text);

    // The SHA-256 of 64 hexadecimal digits in lower case; empty for anything else.
    static QByteArray checksum(const QString &text);
};
