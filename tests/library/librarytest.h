#pragma once

#include "library/library.h"
#include "library/librarytabmanage.h"

#include "support/languageguard.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

// A library window without main window or catalog, over its own settings folder, in a French
// interface. Every MessageDialog is answered from `answers` (Ok once they run out) and its text
// recorded in `messages`.
class LibraryTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An existing file below the environment's root.
    QString file(const QString &relative, const QByteArray &content = "x");
    void write_config(const nlohmann::ordered_json &document);
    void write_config_bytes(const QByteArray &bytes);
    nlohmann::ordered_json read_config() const;
    QString config_path() const;
    // A library window built now (after the files are in place) and shown once.
    Library &window(bool show = true);
    LibraryTabManage &manage() { return *library->widget_manage_tab; }
    QStringList tab_texts() const;
    // Makes the row of that title current in the table.
    bool select(const QString &title);

    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    RecordedMessages recorded;
    std::unique_ptr<Library> library;
    QList<QMessageBox::StandardButton> answers;
    QStringList messages;
};
