#pragma once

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

class QWidget;

// The sample host (version 2025) loaded in a French interface, with the settings files
// written. Every MessageDialog is answered Ok and its text and icon recorded.
class FormulasTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the widget's window and gives the widget the keyboard focus.
    static void focus(QWidget *widget);

    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    std::unique_ptr<TarveloDatas> datas;
    QStringList messages;
    QStringList message_icons;
};
