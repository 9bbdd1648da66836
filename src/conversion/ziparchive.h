#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct zip;

// A zip archive read through libzip (stored and deflated entries). Opening refuses an archive
// whose entries share their bytes or claim to unpack into more than the read bounds allow
// (readlimits.h); reading and unpacking hold each entry to the size it claims. Unpacking
// refuses, before writing anything, an archive that holds an entry which could land outside the
// target folder: an absolute path, a drive, a ".." part or a symbolic link.
class ZipArchive
{
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // False, with the reason in error(), when the file is missing, no zip archive or refused.
    bool open(const QString &path);
    void close();
    bool is_open() const { return m_archive != nullptr; }
    QString error() const { return m_error; }
    // Why the last open or unpacking refused what the archive holds, told to the user; empty
    // when nothing was refused for it.
    QString refusal() const { return m_refusal; }
    // When the last unpacking failed on a file or folder that could not be written: one
    // sentence naming it and the reason, told to the user; empty otherwise.
    QString write_failure() const { return m_write_failure; }

    QStringList entry_names() const;
    // The content of the entry of exactly that name; nothing when it cannot be read.
    std::optional<QByteArray> read(const QString &name);
    // True when every entry stays inside the folder it is unpacked into.
    bool is_safe();
    // Writes every entry below `folder` (created when missing), each complete before it takes
    // its name. Refused when the archive is not safe; false as soon as one entry cannot be
    // written or unpacks into more than it claims (what it wrote is then left for the caller
    // to remove).
    bool extract_all(const QString &folder);

    // The entry name as a relative path with "/" separators, or the empty text when the name
    // could leave the target folder.
    static QString safe_relative_path(const QString &entry_name);

private:
    bool entry_is_link(qint64 index);
    bool extract_entry(qint64 index, const QString &target);
    // Creates the folder and its missing parents.
    bool make_folder(const QString &path);

    zip *m_archive = nullptr;
    QString m_path;
    QString m_error;
    QString m_refusal;
    QString m_write_failure;
};
