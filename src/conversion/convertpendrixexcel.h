#pragma once

#include "document/converttemplate.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

// Reads the workbook export of the estimating product Pendrix (A1 "Teilleistungsnummer") into
// one folder of materials and their components. An element row becomes a material once a
// position or link row follows it; consecutive rows of the same code and kind are merged into
// one element, the first value of each attribute number winning.
class ConvertPendrixExcel : public ConvertTemplate
{
    Q_OBJECT

public:
    struct Record
    {
        QString code;
        QString kind; // "Element", "Material" or "Component"
        QString description;
        QVector<QPair<QString, QString>> attributes;

        void add_attribute(const QString &number, const QString &value);
    };

    ConvertPendrixExcel(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                        bool conversion = false, QObject *parent = nullptr);

protected:
    bool load() override;

private:
    // The record of one row (`cells` of them counted), or none when the row is dropped or
    // merged into `previous`, which it may change in place.
    std::optional<Record> get_row_datas(const QVector<QVariant> &row, int cells, int row_number,
                                        Record *previous);
    void build(const QVector<Record> &records);
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());
};
