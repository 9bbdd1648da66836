#pragma once

#include "../host/hostbuilder.h"

#include "document/ui/catalogdatas.h"
#include "foundation/catalognames.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "support/testenvironment.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// What a question showed: its message as plain text, its details and its button texts.
struct Question
{
    QString message;
    QString details;
    QStringList buttons;
};

// A host with versions 2025 and 2026, the lock entry "PC-07 -- marie", a documents folder with its
// settings, the host data object and a catalog document. Every MessageDialog is answered from
// `answers` (Ok once they run out) and recorded in `questions`.
class DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers every MessageDialog from `answers` and records it in `questions`.
    void answer_questions();
    // A catalog file below the environment's root, with `content` (a small valid catalog by
    // default).
    QString write_catalog(const QString &relative, const QByteArray &content = QByteArray());
    static QByteArray catalog_content(const QString &folder_name = QStringLiteral("Murs"));
    static QByteArray read(const QString &path);
    static void set_modified(const QString &path, const QDateTime &time);
    // The name registries of the open catalog.
    CatalogNames &catalog_names() const;

    TestEnvironment environment;
    HostBuilder host{environment};
    std::unique_ptr<TarveloDatas> datas;
    std::unique_ptr<CatalogDatas> document;
    QList<QMessageBox::StandardButton> answers;
    QList<Question> questions;
};
