#pragma once

#include "velkorchapter.h"

#include "document/converttemplate.h"

#include "tree/catalogrows.h"

#include <QSet>
#include <QStringList>

class QStandardItem;

// Reads a Velkor catalog, a folder of ".KAT" text files, into a catalog tree: the root file
// "chapters.KAT" lists the top chapters, each chapter's file (named by its key) lists its
// sub-chapters or, for a three-character key, its works. Chapters become folders named by
// their keys, works materials named by their codes with their unit as attribute 202. Files
// are found without regard to the case of their names.
class ConvertVelkor : public ConvertTemplate
{
    Q_OBJECT

public:
    ConvertVelkor(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                  bool conversion = false, QObject *parent = nullptr);

protected:
    bool load() override;

private:
    // The entries of one file, in file order, a repeated key replacing the earlier entry in
    // its place; empty when the file is missing or unreadable.
    QVector<VelkorEntry> read_kat_file(const QString &path, bool works);
    // Reads the files of the chapters, which lie at `depth` (top chapters 1), depth first.
    void read_children(QVector<VelkorChapter> &chapters, QStringList &open_files, int depth);
    void convert_to_model(const QVector<VelkorChapter> &chapters, QStandardItem *parent);
    void material_add(const QVector<VelkorEntry> &works, QStandardItem *folder);
    // The file of a key in the catalog's folder, whatever the case of its name.
    QString kat_path(const QString &key) const;
    bool append(QStandardItem *parent, const CatalogRow &row, const QString &function);
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());

    QString m_folder;
    const QString root_name = QStringLiteral("chapters");
    const QString extension = QStringLiteral(".KAT");
    QVector<VelkorChapter> m_chapters;
    QSet<QString> m_codes;
    // The chapter files read so far: each gives its sub-chapters once in a reading, so that
    // files listing each other many times cannot multiply the tree.
    QSet<QString> m_read_files;
};
