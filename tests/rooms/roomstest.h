#pragma once

#include "../support/languageguard.h"
#include "../support/testenvironment.h"
#include "../tree/treerows.h"

#include "document/ui/catalogdatas.h"
#include "host/tarvelodatas.h"

#include <QMessageBox>
#include <QStandardItemModel>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// A French host with its room lists, a document that records undo entries, and the message
// boxes answered by `answer` and recorded in `messages`.
class RoomsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A material "Salle" holding the room rows given as number -> value, in room order; the
    // index cells hold the position of the value in the French list ("-1" when none).
    QStandardItem *room_material(const QList<QPair<QString, QString>> &rows);
    // The six values of the French default favourite "Bain".
    static QList<QPair<QString, QString>> bain_rows();
    QString value(const QString &number) const;
    QString index(const QString &number) const;
    // What undoing the newest record writes back (as the document's replay does).
    void undo_newest();
    // The favourites file of the language, written as given.
    void write_favorites(const QByteArray &json, const QString &language = QStringLiteral("fr"));

    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    std::unique_ptr<TarveloDatas> tarvelo;
    std::unique_ptr<CatalogDatas> document;
    QStandardItemModel model;
    QStandardItem *element = nullptr;
    QStringList messages;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};
