#pragma once

#include "document/converttemplate.h"

#include "tree/catalogrows.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <libxml/tree.h>

class QStandardItem;
class QStandardItemModel;

// Reads one of the host's attribute-favourite files (one file kind per building element kind,
// told by the extension) into a new catalog tree: one folder holding one material per
// attribute set, named by the set's code attribute. The file is parsed in recovering mode, so
// that what a malformed file still holds is read.
class ConvertFavorite : public ConvertTemplate
{
    Q_OBJECT

public:
    ConvertFavorite(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                    bool conversion = false, QObject *parent = nullptr);

    // Attribute numbers the reader never takes from a favourite file.
    static const QStringList &excluded_numbers();

protected:
    bool load() override;

private:
    // One attribute set: numbers in order of first appearance with their (last) values.
    using AttributeSet = QVector<QPair<QString, QString>>;

    // "Favoris Tarvelo" and the element kind of the file's extension.
    QString folder_title() const;
    void collect_sets(xmlNodePtr root, QVector<AttributeSet> &sets) const;
    void material_add(QStandardItem *folder, const AttributeSet &set);
    // Inserts the row of that number at its place in display order, once per material.
    void attribute_add(QStandardItem *material, const QString &number, const QString &value,
                       QStandardItemModel *list, QStringList &done);
    bool append(QStandardItem *parent, const CatalogRow &row, int position = -1);
    void log(const QString &function, const QString &detail) const;
};
