// Every cell of the tree a CSV price list reads into, with every role it answers: the library
// window, the conversion into a catalog and the save read these cells, so a faster reading has
// to give them exactly as before. The expected dump is a fixture written from a reading.

#include "celldump.h"
#include "readertest.h"

#include "conversion/convertcsv.h"

#include "host/attributedatas.h"
#include "host/tarvelodatas.h"

#include "tree/catalogitem.h"
#include "tree/material.h"

#include "foundation/itemroles.h"

#include <QBrush>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QStandardItemModel>

class CsvTreeCellsTest : public ReaderTest
{
protected:
    QStringList read_dump(bool materials)
    {
        ConvertCSV reader(datas(),
                          QStringLiteral(QUILLORY_FIXTURES "/conversion/csv-tree-roles.csv"),
                          "Prix", false, [materials] { return materials; });
        const ReadResult result = run_reader(reader);
        QStringList lines{result.emitted.join(' ')};
        lines += result.errors;
        lines += result.numbers;
        lines += result.materials;
        dump_cells(*result.model, result.model->invisibleRootItem(), 0, &lines);
        // The unit list takes the units it lacked, flagged.
        const QStandardItemModel *units = datas()->attributes_dict.value("202")->enumeration.get();
        for (int row = 0; units != nullptr && row < units->rowCount(); ++row) {
            const QStandardItem *value = units->item(row, col_enum_value);
            lines.append(QStringLiteral("unit %1 %2 %3 %4")
                             .arg(units->item(row, col_enum_index)->text(), value->text(),
                                  shown(value->data(Qt::BackgroundRole)),
                                  shown(value->data(Qt::ToolTipRole))));
        }
        return lines;
    }
};

TEST_F(CsvTreeCellsTest, EveryCellAndRoleAsRead)
{
    QStringList lines{"== materials"};
    lines += read_dump(true);
    lines.append("== components");
    lines += read_dump(false);

    QFile expected(QStringLiteral(QUILLORY_FIXTURES "/conversion/csv-tree-roles.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QStringList wanted = QString::fromUtf8(expected.readAll()).split('\n');
    // Formula checks run over several lines.
    const QStringList actual = (lines.join('\n') + '\n').split('\n');
    if (qEnvironmentVariableIsSet("QUILLORY_WRITE_EXPECTED")) {
        QFile written(qEnvironmentVariable("QUILLORY_WRITE_EXPECTED"));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(actual.join('\n').toUtf8());
    }
    ASSERT_EQ(actual.size(), wanted.size()) << joined(actual);
    for (int line = 0; line < actual.size(); ++line)
        EXPECT_EQ(actual.at(line).toStdString(), wanted.at(line).toStdString())
            << "line " << line + 1;
}
