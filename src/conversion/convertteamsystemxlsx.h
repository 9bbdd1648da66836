#pragma once

#include "document/converttemplate.h"

#include <QString>
#include <QVariant>
#include <QVector>

// Reads a TeamSystem price list workbook (G1 "INCIDENZA CATEGORIE (%)", items from row 3) into
// a new catalog tree. Each row's code length places it: 1, 2 to 4 and 5 to 8 characters make
// the three folder levels, 9 to 13 materials, longer codes components with unit, price, long
// description and the default quantity formula of their unit.
class ConvertTeamSystemXlsx : public ConvertTemplate
{
    Q_OBJECT

public:
    struct RowDatas
    {
        QString code;
        QString short_description;
        QString long_description;
        QString unit;
        QString price;
    };

    ConvertTeamSystemXlsx(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                          bool conversion = false, QObject *parent = nullptr);

protected:
    bool load() override;

private:
    // The values of one row (`cells` of them counted), empty where not read.
    RowDatas creation_get_datas(const QVector<QVariant> &row, int cells, int row_number);
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());
};
