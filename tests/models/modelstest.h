#pragma once

#include "models/attributeswidget.h"

#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

class QTableView;

// The sample host (version 2025) loaded in a French interface, the settings files written and
// one chooser over its attribute table. Every MessageDialog is answered Ok and its text and
// icon recorded.
class ChooserTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh chooser, as the main window makes it.
    void make_chooser();
    QTableView *table() const;
    // The numbers the table shows, top to bottom.
    QStringList shown_numbers() const;
    // Makes the group list's entry with that text current.
    void group_choose(const QString &text);
    // Selects the table rows of these numbers (the first one current); false when one is not
    // shown.
    bool select_numbers(const QStringList &numbers);
    // The group text of a number in the host table.
    QString group_text(const QString &number) const;

    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    std::unique_ptr<TarveloDatas> datas;
    std::unique_ptr<AttributesWidget> chooser;
    QStringList messages;
    QStringList message_icons;
};
