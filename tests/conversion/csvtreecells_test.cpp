// Every cell of the tree a CSV price list reads into, with every role it answers: the library
// window, the conversion into a catalog and the save read these cells, so a faster reading has
// to give them exactly as before. The expected dump is a fixture written from a reading.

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

namespace {

QString shown(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        // A null text and an empty one are told apart: the writers may be.
        return value.toString().isNull() ? QStringLiteral("null")
                                         : '"' + value.toString() + '"';
    case QMetaType::QIcon:
        return value.value<QIcon>().isNull() ? QStringLiteral("icon(null)")
                                             : QStringLiteral("icon");
    case QMetaType::QFont: {
        // The family is the platform's: only what the tree sets.
        const QFont font = value.value<QFont>();
        return QStringLiteral("font(%1,%2,%3)")
            .arg(font.pointSize())
            .arg(font.bold())
            .arg(font.italic());
    }
    case QMetaType::QBrush:
        return QStringLiteral("brush(%1)").arg(value.value<QBrush>().color().name());
    case QMetaType::QColor:
        return QStringLiteral("color(%1)").arg(value.value<QColor>().name());
    default:
        return QStringLiteral("%1(%2)").arg(QString::fromLatin1(value.typeName()),
                                            value.toString());
    }
}

// One line per cell: its place, its class, its size, its flags and every role but the guid,
// which is drawn at random; then whether it has a guid of the right form.
void dump_cells(const QStandardItemModel &model, const QStandardItem *parent, int depth,
                QStringList *lines)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        for (int column = 0; column < parent->columnCount(); ++column) {
            const QStandardItem *cell = parent->child(row, column);
            QString line = QString(depth * 2, ' ') + QStringLiteral("%1,%2").arg(row).arg(column);
            if (cell == nullptr) {
                lines->append(line + " none");
                continue;
            }
            line += QStringLiteral(" type=%1 size=%2x%3 flags=%4")
                        .arg(cell->type())
                        .arg(cell->rowCount())
                        .arg(cell->columnCount())
                        .arg(int(cell->flags()));
            const QMap<int, QVariant> roles = model.itemData(cell->index());
            for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
                if (role.key() != guid_role)
                    line += QStringLiteral(" %1=%2").arg(role.key()).arg(shown(role.value()));
            }
            if (const CatalogItem *catalog_cell = CatalogItem::from(cell)) {
                line += QStringLiteral(" tooltips=%1 guid=%2")
                            .arg(catalog_cell->tooltips())
                            .arg(catalog_cell->guid().size());
            }
            if (CatalogItem::is_kind(cell, ItemKind::material)) {
                const auto *material = static_cast<const Material *>(cell);
                line += QStringLiteral(" links=%1 linked=%2")
                            .arg(material->used_by_links_count())
                            .arg(material->linked_look());
            }
            lines->append(line);
            if (column == col_cat_value)
                dump_cells(model, cell, depth + 1, lines);
        }
    }
}

} // namespace

class CsvTreeCellsTest : public ReaderTest
{
protected:
    QStringList read_dump(bool materials)
    {
        ConvertCSV reader(datas(), QStringLiteral(QUILLORY_FIXTURES "/conversion/csv-tree-roles.csv"),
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
        EXPECT_EQ(actual.at(line).toStdString(), wanted.at(line).toStdString()) << "line " << line + 1;
}
