#pragma once

#include "../tree/treerows.h"
#include "../tree/viewcatalog.h"

#include "attributes/attributesdetailloader.h"
#include "attributes/panelfiller.h"
#include "document/ui/catalogdatas.h"
#include "host/tarvelodatas.h"
#include "support/testenvironment.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>

// A catalog shown in a tree view beside an attribute panel, on a host whose definitions each
// test adds. The loader's hooks keep the panel's order in `order`; the order buttons and the
// add button are counted.
class PanelFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a definition: the editor kind is one of the host's ("Texte", "CheckBox", ...).
    void define(const QString &number, const QString &name, const QString &option,
                bool unknown = false);
    // The usual definitions: 83 code, 207 description, 120 and 110 numbers, the layer group,
    // 202 unit list, 267 formula, 10000 check box, 500 date, 9000 unknown.
    void define_usual();
    // Shows the model and fills the panel for the elements named.
    void show(CatalogModel *model);
    PanelFiller::Outcome select(const QStringList &names);
    // The panel's rows as "kind number".
    QStringList rows() const;

    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> tarvelo;
    std::unique_ptr<CatalogDatas> document;
    std::unique_ptr<TestHierarchy> view;
    std::unique_ptr<QListWidget> panel;
    std::unique_ptr<AttributesDetailLoader> loader;
    std::unique_ptr<PanelFiller> filler;
    OrderState order;
    QList<QList<int>> order_clicks;
    int add_clicks = 0;
    int button_refreshes = 0;
};
