/*
 * Tests how catalog rows are built: elements with their description child, and attribute rows of
 * value, list index and attribute number. The fixture registers a small set of definitions in a
 * TarveloDatas and works through its Creation object, so both see the same lists. Resolving a
 * value can append a row to a shared list, and answers are cached, so the calls within a test
 * depend on those before them. Tests that edit a list directly therefore clear the cache before
 * asking again. Rows come back as loose cells that the caller has to free.
 */
#include "hostbuilder.h"

#include "host/creation.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include "tree/catalogitem.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"

#include <QBrush>
#include <QFont>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A list model of (index, value) rows.
std::shared_ptr<QStandardItemModel> list_of(const QStringList &pairs)
{
    // Texts are taken two at a time: {"0", "Mur", "7", "Poteau"} gives two rows. The bound index +
    // 1 drops an odd last text instead of reading past the end.
    auto model = std::make_shared<QStandardItemModel>();
    for (int index = 0; index + 1 < pairs.size(); index += 2)
        model->appendRow(
            {new QStandardItem(pairs.at(index)), new QStandardItem(pairs.at(index + 1))});
    return model;
}

void fill(QStandardItemModel *model, const QList<QStringList> &rows)
{
    for (const QStringList &row : rows) {
        // appendRow() hands the new cells over to the model, which frees them.
        QList<QStandardItem *> cells;
        for (const QString &text : row)
            cells.append(new QStandardItem(text));
        model->appendRow(cells);
    }
}

QStringList texts(const CatalogRow &row)
{
    // Only reads the cells; the row still belongs to the caller, who frees it afterwards.
    QStringList result;
    for (const QStandardItem *cell : row)
        result.append(cell->text());
    return result;
}

class CreationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.load_main_datas();
        app_text.translate();
        datas = std::make_unique<TarveloDatas>(true);
        // A plain pointer into datas, valid only while datas lives.
        factory = datas->creation_line;

        // Units hold index and text. The indexes 0 to 2 are taken, so the first missing unit is
        // expected to get 3.
        fill(datas->model_units, {{"0", "m³"}, {"1", "m²"}, {"2", "m"}});
        // A layer row holds index, name and code, whereas the tree for the pickers puts the name
        // first and the index second.
        fill(datas->model_layers, {{"0", "STANDARD", ""}, {"7", "Murs", "L7"}});
        fill(datas->model_layers_view, {{"STANDARD", "0", ""}});
        add("83", "Code", code_attr_str);
        add("207", "Description", code_attr_str);
        add("110", "Quantité", code_attr_int, "100");
        add("209", "Groupe", code_attr_combo_int, "0", list_of({"0", "Mur", "7", "Poteau"}));
        // The definition works on datas->model_units itself, which is why a unit added through
        // attribute 202 shows up in that model.
        add("202", "Unité", code_attr_combo_str_edit, "1", shared_enumeration(datas->model_units));
        add("111", "Remplissage", code_attr_combo_int, "0");
        add("141", "Layer", code_attr_combo_int, "0", shared_enumeration(datas->model_layers));
        add("220", "Longueur", code_attr_float, "0.000");
        add("267", "Formule", code_attr_formula_float, "1");
        add("2000", "Formule utilisateur", code_attr_formula_str, "@220@*2");
        add("335", "Texture", code_attr_str);
        add("300", "Matière", code_attr_combo_str_edit, "Béton",
            list_of({"1", "Béton", "2", "Bois"}));
        add("301", "Finition", code_attr_combo_str_edit);
        add("9000", "Attribut inconnu (1)", type_unknown, QString(), nullptr, true);
        // Stays after the add() calls, so that the attributes are registered by the time it runs.
        datas->formulas->autocompletion_pattern_creation();
    }

    void add(const QString &number, const QString &name, const QString &option,
             const QString &value = QString(),
             std::shared_ptr<QStandardItemModel> enumeration = nullptr, bool unknown = false)
    {
        // Numbers from 2000 to 11999 pass true further down: 2000 and 9000 here, but not 335.
        const int number_value = number.toInt();
        // A failed ASSERT leaves only add(), not SetUp(), so the remaining definitions are still
        // registered and the test goes on with a recorded failure.
        ASSERT_TRUE(datas->tarvelo_attribute_add(
            number, name, QString(), value, QStringLiteral("C"), option, QString(),
            QStringLiteral("uid-") + number, number_value > 1999 && number_value < 12000, false,
            false, false, 1, 9999, std::move(enumeration), unknown));
    }

    // The texts of an attribute row; the cells are freed.
    QStringList line(const QVariant &value, const QString &number,
                     QStandardItemModel *enumeration = nullptr, bool use_default = false)
    {
        // The texts are copied out before the cells are deleted. A refused value gives an empty
        // row and so an empty list.
        const CatalogRow row = factory->attribute_line(value, number, enumeration, use_default);
        const QStringList result = texts(row);
        qDeleteAll(row);
        return result;
    }

    // Puts expected texts in the order of the cells: value, list index, attribute number. An index
    // of "-1" stands for a value without a list entry.
    static QStringList row(const QString &value, const QString &index, const QString &number)
    {
        return {value, index, number};
    }

    // Members are destroyed in reverse order, so the environment outlives datas, which is declared
    // after it.
    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    Creation *factory = nullptr;
};

} // namespace

TEST_F(CreationTest, ElementsComeWithTheirDescriptionRow)
{
    const CatalogRow material =
        factory->material_line(QStringLiteral("M1"), QStringLiteral("Béton"));
    ASSERT_EQ(material.size(), 3);
    EXPECT_TRUE(CatalogItem::is_kind(material.at(0), ItemKind::material));
    EXPECT_EQ(texts(material), row("M1", "Béton", attribut_default_obj.current));
    EXPECT_EQ(material.at(1)->data(type_role).toString(), material_code);
    EXPECT_EQ(material.at(2)->data(type_role).toString(), material_code);
    // The description is also stored as a child row for attribute 207, with index -1 as it comes
    // from no list. Deleting the top cells frees this child row too, since an item owns its
    // children.
    ASSERT_EQ(material.at(0)->rowCount(), 1);
    EXPECT_EQ(texts(catalog_row_at(material.at(0), 0)), row("Béton", "-1", "207"));
    qDeleteAll(material);

    const CatalogRow folder =
        factory->folder_line(QStringLiteral("F"), QStringLiteral("two\nlines"));
    EXPECT_EQ(folder.at(1)->text(), QStringLiteral("two\nlines"));
    // The description row holds the same text as the description cell.
    EXPECT_EQ(texts(catalog_row_at(folder.at(0), 0)), row("two\nlines", "-1", "207"));
    EXPECT_EQ(folder.at(2)->data(type_role).toString(), folder_code);
    qDeleteAll(folder);

    // Without a description the component still gets its child row, so later code can count on
    // finding one.
    const CatalogRow component = factory->component_line(QStringLiteral("C"));
    EXPECT_EQ(component.at(0)->rowCount(), 1);
    qDeleteAll(component);

    // A link carries no children of its own, even when a description is given.
    const CatalogRow link = factory->link_line(QStringLiteral("M1"), QStringLiteral("d"));
    EXPECT_TRUE(CatalogItem::is_kind(link.at(0), ItemKind::link));
    EXPECT_EQ(link.at(0)->rowCount(), 0);
    EXPECT_EQ(link.at(1)->data(type_role).toString(), link_code);
    qDeleteAll(link);
}

TEST_F(CreationTest, ValuesAreNormalisedAgainstTheirDefinition)
{
    // A value is kept as given, line breaks and all.
    EXPECT_EQ(line("a\nb", "83"), row("a\nb", "-1", "83"));
    // No definition exists for 12345: the value passes through unchanged with index -1.
    EXPECT_EQ(line("x", "12345"), row("x", "-1", "12345"));
    // The second pass asks for the same values again, so an answer remembered from the first is
    // checked as well. For 111, "0", "-1" and an empty text each mean no filling.
    for (int pass = 0; pass < 2; ++pass) {
        for (const char *none : {"0", "-1", ""})
            EXPECT_EQ(line(none, "111"), row("", "-1", "111")) << none;
    }
    // Fixed lists: the index, read as a whole number, gives the text.
    EXPECT_EQ(line(" 07", "209"), row("Poteau", "7", "209"));
    // The text of an entry is accepted too and leads back to its index.
    EXPECT_EQ(line("Mur", "209"), row("Mur", "0", "209"));
    // "08" reads as 8, which the list lacks. The index stays as it was given, and the list keeps
    // its two rows, unlike the layer list, which grows.
    EXPECT_EQ(line("08", "209"), row("Index non valide !", "08", "209"));
    EXPECT_EQ(datas->attributes_dict.value("209")->enumeration->rowCount(), 2);
    // Editable lists: the text gives the index.
    EXPECT_EQ(line("Bois", "300"), row("Bois", "2", "300"));
    EXPECT_EQ(line("??_Béton", "300"), row("Béton", "1", "300"));
    // For an editable list an index works as input as well: "1" turns into its text.
    EXPECT_EQ(line("1", "300"), row("Béton", "1", "300"));
    // Attribute 301 has no list to search or extend, so the text stays with index -1.
    EXPECT_EQ(line("libre", "301"), row("libre", "-1", "301"));
    // Textures lose their leading backslashes, decimals take the version's separator.
    EXPECT_EQ(line("\\\\srv\\a.jpg", "335"), row("srv\\a.jpg", "-1", "335"));
    EXPECT_EQ(line("\\a.jpg", "335"), row("a.jpg", "-1", "335"));
    EXPECT_EQ(line("a\\b.jpg", "335"), row("a\\b.jpg", "-1", "335"));
    // The same text "1.5" is asked for under both versions, so an answer kept from 2023 must not
    // be served for 2025. The separator is changed in both directions: 2023 gives "1,5" and 2025
    // turns "1,5" into "1.5".
    datas->version_tarvelo_current = QStringLiteral("2023");
    EXPECT_EQ(line("1.5", "220"), row("1,5", "-1", "220"));
    datas->version_tarvelo_current = QStringLiteral("2025");
    EXPECT_EQ(line("1.5", "220"), row("1.5", "-1", "220"));
    EXPECT_EQ(line("1,5", "220"), row("1.5", "-1", "220"));
    // Defaults for a new element's attributes.
    EXPECT_EQ(line("", "110", nullptr, true), row("100", "-1", "110"));
    // The default "Béton" goes through the list like a typed value and gets index 1.
    EXPECT_EQ(line("", "300", nullptr, true), row("Béton", "1", "300"));

    // The first cell of an undefined attribute carries the type in its own role, so it can be
    // recognised without its definition.
    const CatalogRow unknown = factory->attribute_line(QStringLiteral("v"), QStringLiteral("9000"));
    EXPECT_EQ(unknown.at(0)->data(attribute_unknown_role).toString(), type_unknown);
    qDeleteAll(unknown);

    // An invalid QVariant, as value or as number, gives no row at all, which differs from an empty
    // text.
    EXPECT_TRUE(factory->attribute_line(QVariant(), QStringLiteral("83")).isEmpty());
    EXPECT_TRUE(factory->attribute_line(QStringLiteral("v"), QVariant()).isEmpty());
}

TEST_F(CreationTest, MissingValuesJoinTheirListOnce)
{
    // The list holds three rows, so "m5" is appended with index 3. The second call must find that
    // row: the count stays at four.
    EXPECT_EQ(line("m5", "202"), row("m5", "3", "202"));
    EXPECT_EQ(line("m5", "202"), row("m5", "3", "202"));
    EXPECT_EQ(datas->model_units->rowCount(), 4);
    EXPECT_EQ(datas->model_units->item(3, 0)->text(), QStringLiteral("3"));

    EXPECT_EQ(line("Pierre", "300"), row("Pierre", "2", "300"));
    QStandardItemModel *materials = datas->attributes_dict.value("300")->enumeration.get();
    ASSERT_EQ(materials->rowCount(), 3);
    // The index of an appended value is the row count before it, here 2.
    EXPECT_EQ(materials->item(2, 0)->text(), QStringLiteral("2"));
    // The colour and the tooltip mark the entry as one that came from a value and not from the
    // definition.
    EXPECT_EQ(materials->item(2, 1)->background().color(), QColor(255, 127, 39));
    EXPECT_EQ(materials->item(2, 1)->toolTip(),
              QStringLiteral("Valeur ajoutée -> introuvable ds liste déroulante !"));

    // A layer found by its code; a missing one joins the list and the pickers' tree.
    EXPECT_EQ(line("L7", "141"), row("Murs", "7", "141"));
    // Index 99 matches no layer. It joins the list with its own index, not the next row number,
    // under the text for an invalid index.
    EXPECT_EQ(line("99", "141"), row("Index non valide !", "99", "141"));
    EXPECT_EQ(datas->model_layers->rowCount(), 3);
    EXPECT_EQ(datas->model_layers->item(2, 0)->text(), QStringLiteral("99"));
    ASSERT_EQ(datas->model_layers_view->rowCount(), 2);
    const QStandardItem *layer = datas->model_layers_view->item(1, 0);
    EXPECT_EQ(layer->text(), QStringLiteral("Index non valide !"));
    EXPECT_EQ(datas->model_layers_view->item(1, 1)->text(), QStringLiteral("99"));
    EXPECT_TRUE(layer->font().bold());
    EXPECT_EQ(layer->font().pointSize(), 10);
    // The flags are compared exactly: the layer can be picked but not edited, dragged or checked.
    EXPECT_EQ(layer->flags(), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    EXPECT_FALSE(layer->icon().isNull());
    // Asked again, 99 is found in the list, so neither call adds a second row.
    EXPECT_EQ(line("99", "141"), row("Index non valide !", "99", "141"));
    EXPECT_EQ(datas->model_layers->rowCount(), 3);
}

TEST_F(CreationTest, EachDistinctFormulaIsConvertedAndCheckedOnce)
{
    const CatalogRow first =
        factory->attribute_line(QStringLiteral("_IF_(1&amp;2)Longueur_ELSE_3+"), "267");
    // The entity "&amp;" is decoded to "&", while the name Longueur stays because name conversion
    // is not yet switched on.
    EXPECT_EQ(first.at(0)->text(), QStringLiteral("_IF_(1&2)Longueur_ELSE_3+"));
    // This formula ends in a bare "+", and the role holds a non-empty text for it.
    const QString check = first.at(0)->data(formule_ok_role).toString();
    EXPECT_FALSE(check.isEmpty());
    qDeleteAll(first);
    EXPECT_EQ(factory->formula_cache_size(), 1);

    datas->formula_convert_name = true;
    EXPECT_EQ(line("@Longueur@*2", "267"), row("@220@*2", "-1", "267"));
    // Served from the cache: a definition renamed meanwhile changes nothing until the next load.
    datas->attribute_model->item(datas->attribute_model->findItems("220").first()->row(), 1)
        ->setText(QStringLiteral("Largeur"));
    EXPECT_EQ(line("@Longueur@*2", "267"), row("@220@*2", "-1", "267"));
    // One entry for the first formula and one for "@Longueur@*2", although the latter was asked
    // for twice.
    EXPECT_EQ(factory->formula_cache_size(), 2);
    // Without the name conversion the same text is another entry.
    datas->formula_convert_name = false;
    EXPECT_EQ(line("@Longueur@*2", "267"), row("@Longueur@*2", "-1", "267"));

    // The "@83@" passed in is not used: attribute 2000 shows the formula of its definition,
    // "@220@*2".
    const CatalogRow user = factory->attribute_line(QStringLiteral("@83@"), "2000");
    EXPECT_EQ(texts(user), row("@220@*2", "-1", "2000"));
    EXPECT_EQ(user.at(0)->data(formule_ok_role).toString(), QString());
    qDeleteAll(user);

    EXPECT_EQ(datas->formulas->formula_convert(QStringLiteral("Longueur*2")),
              QStringLiteral("@220@*2"));
    // The next catalog's host version defines the name under another number: nothing of the
    // previous load is served again.
    datas->conversions_dict.insert(QStringLiteral("Longueur"), QStringLiteral("@221@"));
    // Loading empties both caches but leaves the conversion inserted just before, so the same text
    // now gives @221@.
    datas->tarvelo_loading();
    EXPECT_EQ(factory->formula_cache_size(), 0);
    EXPECT_EQ(factory->value_cache_size(), 0);
    EXPECT_EQ(datas->formulas->formula_convert(QStringLiteral("Longueur*2")),
              QStringLiteral("@221@*2"));
}

TEST_F(CreationTest, TheValueCacheKeepsListsAndDefaultsApart)
{
    // Attribute 111 is resolved against the list of each element's filling kind.
    const auto hatchings = list_of({"3", "003 -- Brique"});
    const auto patterns = list_of({"3", "003 -- Parquet"});
    // The list passed in is used for the lookup. Index 3 exists in both lists with different
    // texts, so a cache that looked at value and number alone would return "Brique" for the
    // pattern.
    EXPECT_EQ(line("3", "111", hatchings.get()), row("003 -- Brique", "3", "111"));
    EXPECT_EQ(line("3", "111", patterns.get()), row("003 -- Parquet", "3", "111"));

    // An empty unit met first does not blank the default unit of a new element.
    EXPECT_EQ(line("", "202"), row("", "3", "202"));
    // The empty unit has just joined the list as index 3. With defaults asked for, the
    // definition's index 1 is used instead and gives "m²".
    EXPECT_EQ(line("", "202", nullptr, true), row("m²", "1", "202"));
}

TEST_F(CreationTest, LookupsFollowTheListsAsTheyChange)
{
    // The pointer stays good for the whole test, as the list is edited in place and its definition
    // is kept.
    QStandardItemModel *materials = datas->attributes_dict.value("300")->enumeration.get();
    // Values the list lacks are appended one after the other; the first of equal rows wins.
    EXPECT_EQ(line("Pierre", "300"), row("Pierre", "2", "300"));
    EXPECT_EQ(line("Acier", "300"), row("Acier", "3", "300"));
    materials->appendRow({new QStandardItem("9"), new QStandardItem("Béton")});
    // The row was appended behind the factory's back, so remembered values are dropped to make the
    // next calls consult the list.
    factory->clear_value_cache();
    EXPECT_EQ(line("Béton", "300"), row("Béton", "1", "300"));
    EXPECT_EQ(line("Acier", "300"), row("Acier", "3", "300"));
    // Searching by index still reaches the second "Béton" row, which a search by text passes over.
    EXPECT_EQ(line("9", "300"), row("Béton", "9", "300"));

    // A row taken out of the list is no longer found; the value is appended again.
    materials->removeRow(2);
    // Removing row 2 took out "Pierre" and left four rows, so it comes back as the fifth with
    // index 4.
    factory->clear_value_cache();
    EXPECT_EQ(line("Pierre", "300"), row("Pierre", "4", "300"));
    ASSERT_EQ(materials->rowCount(), 5);
    EXPECT_EQ(materials->item(4, 1)->background().color(), QColor(255, 127, 39));

    // A list filled again (the definitions reloaded) answers with its new rows.
    materials->clear();
    fill(materials, {{"5", "Pierre"}, {"6", "Bois"}});
    // After the refill "Pierre" has index 5. "Béton" is gone from the list and is appended as its
    // third row, with index 2.
    factory->clear_caches();
    EXPECT_EQ(line("Pierre", "300"), row("Pierre", "5", "300"));
    EXPECT_EQ(line("Béton", "300"), row("Béton", "2", "300"));
    EXPECT_EQ(materials->rowCount(), 3);

    // A unit list edited in place.
    EXPECT_EQ(line("m", "202"), row("m", "2", "202"));
    // Only the text of the cell changes, not the number of rows, so a lookup cannot rely on the
    // count to notice it. "m2" takes over index 1, and the old "m²" is appended with index 3.
    datas->model_units->item(1, 1)->setText("m2");
    factory->clear_value_cache();
    EXPECT_EQ(line("m2", "202"), row("m2", "1", "202"));
    EXPECT_EQ(line("m²", "202"), row("m²", "3", "202"));
}
