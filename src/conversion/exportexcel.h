#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <optional>
#include <utility>

class QStandardItem;
class QStandardItemModel;
class TarveloDatas;

// Writes a catalog tree as an element-list workbook: a title row "Type", "Parent", "Attribute",
// "Value", then one row per element and per attribute value in the tree's depth-first order,
// every cell a text, so that the workbook reader gives the same tree back. Links are written
// for the reader's eyes only: it creates nothing from them.
//
// The work is done when the object is built; the caller then reads written() and, on a
// failure, error(): one sentence in the interface language naming the workbook (and the
// temporary folder when the workbook could not be assembled there) and the reason. Telling the
// user and opening the file belong to the window layer.
class ExportExcel
{
public:
    using Row = std::array<QString, 4>;

    ExportExcel(const TarveloDatas *tarvelo_datas, const QStandardItemModel *model,
                const QString &path);

    bool written() const { return m_written; }
    QString error() const { return m_error; }
    const QVector<Row> &rows() const { return m_rows; }

    // The number and the written value of the attribute row `row` of `element`; nothing when
    // the row is not written (no number cell, the code attribute, a number unknown to the host).
    std::optional<std::pair<QString, QString>> gestion_attributs(const QStandardItem *element,
                                                                 int row) const;

private:
    // Adds the rows of the children of `parent`, then of their children.
    void export_model_creation(const QStandardItem *parent, const QString &parent_name);
    void export_model_attributs(const QStandardItem *parent, int row, const QString &parent_name);
    // Writes the rows into a new workbook replacing the file at the path.
    bool export_model_to_excel();
    void log_line(const QString &function, const QString &detail) const;

    const TarveloDatas *m_tarvelo_datas;
    QString m_path;
    QVector<Row> m_rows;
    QString m_error;
    bool m_written = false;
};
