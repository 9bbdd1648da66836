/*
 * Builds and tears down the host, document and message answers shared by the room tests, and gives
 * them helpers to make and read room rows. In those rows column 0 holds the value, column 1 its
 * index and column 2 the attribute number, by which the helpers find a row.
 */
#include "roomstest.h"

#include "../tree/treerows.h"

#include "foundation/maindatas.h"
#include "foundation/roomtables.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/messagedialog.h"
#include "rooms/roomfavorites.h"
#include "tree/history/actionmodifyattribute.h"

#include <QFile>

void RoomsTest::SetUp()
{
    environment.install_sample();
    environment.load_main_datas();
    settings_verifications();
    // `answer` is read when the question is put, so a test may change it between two questions.
    MessageDialog::set_responder([this](MessageDialog &dialog) {
        messages.append(dialog.message_text());
        return answer;
    });
    tarvelo = std::make_unique<TarveloDatas>(true);
    // Set before tarvelo_loading(), so that the loading runs with this version.
    tarvelo->version_tarvelo_current = QStringLiteral("2025");
    tarvelo->tarvelo_loading();
    document = std::make_unique<CatalogDatas>(tarvelo.get());
}

void RoomsTest::TearDown()
{
    // The responder captures this fixture, so it must be gone before the fixture is.
    MessageDialog::set_responder(nullptr);
    model.clear();
    // The document was built on the tarvelo pointer and therefore goes first.
    document.reset();
    tarvelo.reset();
}

QList<QPair<QString, QString>> RoomsTest::bain_rows()
{
    return {{"231", "R"},   {"235", "SU"}, {"232", "N"},
            {"266", "1.0"}, {"233", "SH"}, {"264", "1.0"}};
}

QStandardItem *RoomsTest::room_material(const QList<QPair<QString, QString>> &rows)
{
    CatalogRow material = material_row(QStringLiteral("Salle"));
    for (const auto &row : rows) {
        const QStringList codes = RoomFavorites::room_codes(row.first, QStringLiteral("FR"));
        material.first()->appendRow(
            attribute_row(row.first, row.second, QString::number(codes.indexOf(row.second))));
    }
    model.appendRow(material);
    element = material.first();
    return element;
}

QString RoomsTest::value(const QString &number) const
{
    for (int row = 0; row < element->rowCount(); ++row) {
        if (element->child(row, 2)->text() == number)
            return element->child(row, 0)->text();
    }
    // Tells a missing row from one whose value is empty.
    return QStringLiteral("<none>");
}

QString RoomsTest::index(const QString &number) const
{
    for (int row = 0; row < element->rowCount(); ++row) {
        if (element->child(row, 2)->text() == number)
            return element->child(row, 1)->text();
    }
    return QStringLiteral("<none>");
}

void RoomsTest::undo_newest()
{
    auto *record = dynamic_cast<ActionModifyAttribute *>(document->history().undo_newest());
    ASSERT_NE(record, nullptr);
    for (const AttributeModifyData &data : record->attribute_data) {
        for (int row = 0; row < element->rowCount(); ++row) {
            // A recorded number without a matching row writes nothing.
            if (element->child(row, 2)->text() != data.number_current)
                continue;
            element->child(row, 0)->setText(data.value_new);
            element->child(row, 1)->setText(data.value_index_new);
        }
    }
}

void RoomsTest::write_favorites(const QByteArray &json, const QString &language)
{
    QFile file(settings_file_path(QStringLiteral("room_config_") + language));
    // The assertion leaves just this helper, not the calling test. The file is flushed and closed
    // on return, ready to be read.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(json);
}
