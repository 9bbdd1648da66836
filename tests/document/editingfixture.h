/*
 * Gives the editing tests an open catalog: a sample model shown in a test view, handed to the
 * document and entered in its name registries. Tests select elements by name, act through the
 * document, then look at the model, the registries or the view. The second fixture adds a panel of
 * attribute rows and the attribute definitions these rows refer to. Both detach from the document
 * what they own before the base class destroys it.
 */
#pragma once

#include "documenttest.h"

#include "../tree/viewcatalog.h"

#include "document/materialregistry.h"
#include "foundation/apptext.h"
#include "host/attributedatas.h"

#include <QListWidget>

// sample_catalog() (tests/tree/viewcatalog.h) shown in a view and opened in the document, its
// registries filled as a read fills them.
class SampleCatalogTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        app_text.translate(); // the brother and child words of the placements
        view = std::make_unique<TestHierarchy>();
        document->set_hierarchy(view.get());
        // This virtual call is made from SetUp, when the object is complete, so an override in a
        // derived fixture is the one that runs.
        open_sample();
    }

    // A new sample catalog, opened with its registries filled as a read fills them.
    virtual void open_sample()
    {
        model = sample_catalog();
        view->loading_model(model, {}, {}, QStringLiteral("Catalogue"));
        document->catalog_load_end(model);
        const MaterialRegistry registry(model->root());
        // Appending rows to a model does not register their names: each top row is added here
        // together with what it holds. Tests that append rows later have to do the same.
        for (int row = 0; row < model->rowCount(); ++row)
            registry.material_add(model->item(row));
    }

    void TearDown() override
    {
        // The document holds a plain pointer to the view, so it is cleared before the view is
        // destroyed.
        document->set_hierarchy(nullptr);
        view.reset();
        DocumentTest::TearDown();
    }

    void select(const QStringList &names)
    {
        // The names are turned into guids, the form in which the view takes a selection. A name
        // that several cells share cannot point at one of them: tests select a link by its own
        // guid instead.
        QStringList guids;
        for (const QString &name : names)
            guids.append(guid_named(model, name));
        view->selectionModel()->clear();
        ASSERT_TRUE(view->tree_select_list(guids, false, false));
    }

    QStandardItem *cell(const QString &name) const { return cell_named(model, name); }

    CatalogModel *model = nullptr;
    std::unique_ptr<TestHierarchy> view;
};

// The same with a panel whose rows the tests select.
class EditingTest : public SampleCatalogTest
{
protected:
    void SetUp() override
    {
        SampleCatalogTest::SetUp();
        document->set_attributes_detail(&panel);
        // The attribute numbers are the keys under which the document finds the definitions; each
        // gets a name such as "Nom 202" and no further content.
        for (const char *number : {"202", "207", "267", "141", "349", "346", "345", "347"})
            datas->attributes_dict.insert(
                number, std::make_shared<AttributeDatas>(
                            number, QStringLiteral("Nom ") + number, QString(), QString(),
                            QString(), QString(), QString(), QString(), false, false, nullptr,
                            QVariant(), QVariant(), std::nullopt, std::nullopt, QString()));
    }

    void TearDown() override
    {
        document->set_attributes_detail(nullptr);
        SampleCatalogTest::TearDown();
    }

    // Panel rows of the given kinds and numbers, all selected.
    void panel_select(const QList<QPair<QString, QString>> &rows)
    {
        panel.clear();
        // In the default mode, selecting a row would deselect the one before it.
        panel.setSelectionMode(QAbstractItemView::MultiSelection);
        for (const auto &row : rows) {
            // An item made with the list as its parent is appended to the list, which then owns
            // it.
            auto *item = new QListWidgetItem(&panel);
            item->setData(type_role, row.first);
            item->setData(user_data_number, row.second);
            item->setSelected(true);
        }
    }

    static QStringList numbers(const QStandardItem *element)
    {
        return CatalogItem::from(element)->get_attribute_numbers_list();
    }
    static QString value(const QStandardItem *element, const QString &number)
    {
        return CatalogItem::from(element)->get_attribute_value_by_number(number);
    }

    // Adds the five rows of one layer. Each insertion place is asked for after the row before it
    // went in, since that row may shift it. The values name their number, such as "L349", so a
    // test can recognise them.
    void add_layer(const QString &name)
    {
        QStandardItem *element = cell(name);
        for (const char *number : {"141", "349", "346", "345", "347"})
            CatalogItem::from(element)->insertRow(
                CatalogItem::from(element)->get_attribute_insertion_index(number),
                attribute_row(number, QStringLiteral("L") + number));
    }

    QListWidget panel;
};
