#pragma once

#include "../host/hostbuilder.h"

#include "document/ui/catalogdatas.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"
#include "tree/view/hierarchy.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QFileDialog;

// What a question showed.
struct Question
{
    QString message;
    QString details;
    QString icon;
};

// The sample host (version 2025) with its default catalog open in a catalog document shown in
// a tree view, in a French interface. Every MessageDialog is answered from `answers` (Ok once
// they run out) and recorded in `questions`; file pickers are answered by `pick`.
class CatalogsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The next pickers choose these paths in turn (an empty one cancels); each records the
    // dialog's folder.
    void pick(const QStringList &paths);
    // A small valid catalog below the environment's root.
    QString write_catalog(const QString &relative, const QString &folder_name = "Murs");
    QStringList messages() const;

    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    QString sample;
    QString default_catalog;
    QString std_cat; // the version's Std catalog folder
    std::unique_ptr<TarveloDatas> datas;
    std::unique_ptr<Hierarchy> view;
    std::unique_ptr<CatalogDatas> document;
    QList<QMessageBox::StandardButton> answers;
    QList<Question> questions;
    QStringList picker_folders;
};
