#pragma once

#include "pendrixrecord.h"

#include "document/converttemplate.h"

#include "tree/catalogrows.h"

#include <QVector>

#include <libxml/tree.h>

#include <optional>

class QStandardItem;

// Reads a Pendrix export in the XML Spreadsheet 2003 format into a catalog tree. Each row is
// one entry: elements become folders, an element followed by positions or links becomes a
// material, positions become components with their unit, links become links. The row's style
// gives the element's depth.
class ConvertPendrixXml : public ConvertTemplate
{
    Q_OBJECT

public:
    ConvertPendrixXml(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                      bool conversion = false, QObject *parent = nullptr);

    // The text the cell's Data element holds before any element of its own.
    static QString get_datas(xmlNodePtr cell);

protected:
    bool load() override;

private:
    // The record of one row, or nothing when the row is dropped. May turn the previous record
    // (already in the list) into a material.
    std::optional<PendrixRecord> get_cells_datas(xmlNodePtr row, int level,
                                                 PendrixRecord *previous);
    void material_register(PendrixRecord &record);
    void build_rows(const QVector<PendrixRecord> &records);
    bool append(QStandardItem *parent, const CatalogRow &row, const QString &function);
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());

    QString m_current_material;
};
