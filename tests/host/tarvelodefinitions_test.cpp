/*
 * Runs the definition loaders end to end through TarveloDatas, on a ready-made sample host or on
 * small hosts written by the test. A test first creates its TestEnvironment and puts files,
 * registry and settings in place, then constructs TarveloDatas, then calls load_std_catalog for a
 * version. Construction already reads favourites, colours and the sibling program's titles, so
 * settings have to be saved before it. The catalog load fills the list models and the attribute
 * dictionary, whose entries pick up those lists and favourites. Attribute 18358 may instead stay
 * open until a dialog sends back the user's choice.
 */
#include "definitionhost.h"
#include "host/tarvelodatas.h"
#include "hostbuilder.h"

#include "support/languageguard.h"
#include "support/whenshown.h"

#include "foundation/attributetables.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/choiceswidget.h"
#include "foundation/unittables.h"

#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Cell texts of one column from top to bottom. A cell without an item gives a null QString, which
// compares equal to "", so an expected "" matches both an absent and a blank cell.
QStringList texts(const QStandardItemModel *model, int column)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->item(row, column) ? model->item(row, column)->text() : QString());
    return result;
}

} // namespace

TEST(SampleHostDefinitions, EveryLoaderReadsTheSampleHost)
{
    // The expected texts below are French, so the language is set before the loaders run.
    LanguageGuard language("FR");
    TestEnvironment environment;
    environment.install_sample();
    environment.load_main_datas();
    app_text.translate();

    TarveloDatas datas(true);
    // Read at construction: the sibling program's titles, the favourites and the colours.
    EXPECT_EQ(datas.bwl_dict.value("507").title, QString::fromUtf8("Référence de l'article"));
    EXPECT_EQ(datas.bwl_dict.value("310").choices, (QStringList{"Interne", "Externe"}));
    EXPECT_EQ(datas.model_color->rowCount(), 257);
    EXPECT_TRUE(datas.material_favorite_list.contains("120"));
    // One entry is already there after construction; the catalog's attributes arrive with
    // load_std_catalog.
    EXPECT_EQ(datas.attributes_dict.size(), 1);

    load_std_catalog(datas, "2025");

    EXPECT_EQ(texts(datas.model_layers, 0),
              (QStringList{"0", "101", "102", "103", "111", "112", "201", "202"}));
    EXPECT_EQ(texts(datas.model_layers_view, 0),
              (QStringList{"STANDARD", "Architecture", "Cotation"}));
    // Keys are not row numbers: after -1 and 1 to 5, row 6 holds key 90. Code that needs a key
    // must read column 0 and not use the row.
    EXPECT_EQ(texts(datas.model_line, 0),
              (QStringList{"-1", "1", "2", "3", "4", "5", "90", "91", "92", "97", "98", "99"}));
    EXPECT_EQ(texts(datas.model_pen, 1),
              (QStringList{"", "0.13", "0.25", "0.35", "0.50", "0.70", "1.00", "2.00"}));
    EXPECT_EQ(texts(datas.model_haching, 1).last(), "010 -- Terre");
    EXPECT_EQ(texts(datas.model_pattern, 0), (QStringList{"-1", "1", "2", "5"}));
    EXPECT_EQ(texts(datas.model_style_view, 0),
              (QStringList{"Aucun", "Verre", QString::fromUtf8("Maçonneries"),
                           QString::fromUtf8("Bétons")}));
    EXPECT_EQ(datas.model_ifc->rowCount(), 110);
    EXPECT_EQ(texts(datas.model_units, 1).last(), "Pc");
    EXPECT_EQ(datas.model_339->rowCount(), 3);
    // One leading row plus 32 set names, which is above the thirty names a list has to exceed to
    // be accepted.
    EXPECT_EQ(datas.model_18358->rowCount(), 33);
    // Empty because the list above was filled directly and no choice is left for the user.
    EXPECT_TRUE(datas.tarvelo_18358_dict.isEmpty());
    EXPECT_EQ(texts(datas.model_233, 1), (QStringList{"SH", "SA", "SE", "NH"}));
    EXPECT_TRUE(datas.asw_dict.contains("300"));

    // Every editor kind is represented.
    QSet<QString> kinds;
    // Options repeat across attributes, so a set keeps one of each. The loop below then names the
    // missing kind if the sample stops covering one.
    for (const QString &number : datas.attributes_dict.keys())
        kinds.insert(datas.attributes_dict.value(number)->option);
    for (const QString &kind :
         {code_attr_str, code_attr_int, code_attr_float, code_attr_date, code_attr_chk,
          code_attr_combo_str_edit, code_attr_combo_float_edit, code_attr_combo_int_edit,
          code_attr_combo_int, code_attr_formula_str, code_attr_formula_int,
          code_attr_formula_float})
        EXPECT_TRUE(kinds.contains(kind)) << kind.toStdString();

    // The two lookups run in opposite directions: number 83 gives the text "Code", while the name
    // "surface" gives the number 229.
    EXPECT_EQ(datas.find_number_by_number("83"), "Code");
    EXPECT_EQ(datas.find_number_by_name("surface"), "229");
    // Compares pointers: attribute 141 hands out the layer model itself and not a copy, so a
    // change in the layers shows in both.
    EXPECT_EQ(datas.attributes_dict.value("141")->enumeration.get(), datas.model_layers);
    EXPECT_EQ(datas.attributes_dict.value("18358")->option, code_attr_combo_str_edit);
    EXPECT_EQ(datas.attributes_dict.value("2000")->name, "Attribut utilisateur texte");
    // An assertion that stops the test, because the next line dereferences the entry and a missing
    // number would give a null pointer.
    ASSERT_TRUE(datas.attributes_dict.contains("2003"));
    // Order is part of the check: "Étude" comes last, not beside "Exécution" as in a French
    // dictionary.
    EXPECT_EQ(texts(datas.attributes_dict.value("2003")->enumeration.get(), 1),
              (QStringList{QString::fromUtf8("Exécution"), QString::fromUtf8("Réception"),
                           QString::fromUtf8("Étude")}));
    EXPECT_EQ(texts(datas.attributes_dict.value("300")->enumeration.get(), 1),
              (QStringList{"Brut", "Carrelage", "Enduit", "Lasure", "Peinture"}));
    EXPECT_TRUE(datas.attributes_dict.value("55001")->import_number);
    // Number 120 is one of the favourites read at construction; the load turns that into a group
    // on the attribute.
    EXPECT_TRUE(datas.attributes_dict.value("120")->group.contains("Favoris Ouvrage"));
    EXPECT_TRUE(datas.attributes_dict.value("507")->tooltips.contains("Titre dans BWL"));
    // Two levels of keys: first the attribute, then the stored key. Key 101 of attribute 141 reads
    // "Murs porteurs".
    EXPECT_EQ(datas.enumeration_translations.value("GW").value("1"), "Charpente");
    EXPECT_EQ(datas.enumeration_translations.value("141").value("101"), "Murs porteurs");
}

TEST(TarveloDefinitions, ASecondVersionReplacesTheFirstsDefinitions)
{
    LanguageGuard language("FR");
    TestEnvironment environment;
    HostBuilder host(environment);
    host.add_version("2024");
    host.add_version("2025");
    host.write_registry();
    // Both versions get the same file names with different content: 2024 defines attribute 3001,
    // 2025 defines 3002, and the layer name carries the year. Anything left over from the first
    // load would therefore show up in the second.
    for (const QString version : {"2024", "2025"}) {
        const QString etc = QStringLiteral("ProgramData/Veldramont/Tarvelo/%1/Etc/").arg(version);
        host.write_file(etc + "layerbas.dat",
                        QStringLiteral("g@G@\nb@B@\n0@Layer %1@L@1@0@1@\n").arg(version).toUtf8());
        host.write_file(etc + "Xml/AttributeDefinitionCollection.xml",
                        QStringLiteral("<AttributeDefinitionCollection><AttributeDefinition>"
                                       "<Ifnr>%1</Ifnr><Uid>u</Uid><Text>Only %1</Text>"
                                       "<Datatype>C</Datatype><Group>1</Group><TextBox/>"
                                       "</AttributeDefinition></AttributeDefinitionCollection>")
                            .arg(version == "2024" ? "3001" : "3002")
                            .toUtf8());
    }

    TarveloDatas datas(true);
    // Added before the first load, although 2024 has no attribute 3002. The entry has to outlive
    // that load to mark 3002 when 2025 is read.
    datas.material_favorite_list.append("3002");
    // Kept to show that catalog loads leave the colours alone: at the end it must be the same
    // object with the same 257 rows.
    QStandardItemModel *colors = datas.model_color;
    load_std_catalog(datas, "2024");
    // Row 0 is "STANDARD", so the single layer of the file sits in row 1.
    EXPECT_EQ(datas.model_layers->item(1, 1)->text(), "Layer 2024");
    EXPECT_TRUE(datas.attributes_dict.contains("3001"));

    load_std_catalog(datas, "2025");
    EXPECT_EQ(texts(datas.model_layers, 1), (QStringList{"STANDARD", "Layer 2025"}));
    EXPECT_FALSE(datas.attributes_dict.contains("3001"));
    EXPECT_TRUE(datas.attributes_dict.value("3002")->group.contains("Favoris Ouvrage"));
    EXPECT_EQ(datas.model_color, colors);
    EXPECT_EQ(colors->rowCount(), 257);
    EXPECT_TRUE(datas.material_favorite_list.contains("3002"));
    // One row after two loads, so the rows of the first version do not pile up.
    EXPECT_EQ(datas.attribute_model->rowCount(), 1);
}

TEST(TarveloDefinitions, TheUsersAttributeSetChoice)
{
    TestEnvironment environment;
    HostBuilder host(environment);
    host.add_version("2025");
    host.write_registry();
    const QString program_data = "ProgramData/Veldramont/Tarvelo/2025/";
    // Indexes 0 to 30 make 31 names per folder, one more than the limit of thirty. With fewer, a
    // folder would not count as a usable set.
    for (int index = 0; index < 31; ++index) {
        host.write_file(
            program_data +
            QStringLiteral("Etc/Xml/AttrSet/AttributeSetCollection_E%1.xml").arg(index));
        host.write_file(
            program_data +
            QStringLiteral("Data/Std/Xml/AttrSet/Walls/AttributeSetCollection_W%1.xml").arg(index));
    }
    host.write_file(program_data + "Etc/Xml/AttributeDefinitionCollection.xml",
                    "<AttributeDefinitionCollection><AttributeDefinition><Ifnr>18358</Ifnr>"
                    "<Uid>u</Uid><Text>Template</Text><Datatype>C</Datatype><Group>1</Group>"
                    "<TextBox/></AttributeDefinition></AttributeDefinitionCollection>");

    TarveloDatas datas(true);
    load_std_catalog(datas, "2025");
    // Two usable sets, the one from Etc and Walls, so neither is taken without asking. Until then
    // 18358 stays plain text.
    ASSERT_EQ(datas.tarvelo_18358_dict.size(), 2);
    EXPECT_EQ(datas.attributes_dict.value("18358")->option, code_attr_str);

    // The pick-one dialog offers the sets and sends the chosen one back.
    ChoicesWidget dialog;
    // Without this connection the dialog would close and the chosen set would not reach datas.
    QObject::connect(&dialog, &ChoicesWidget::save_modif_choice, &datas,
                     &TarveloDatas::tarvelo_18358_choise_end);
    // Registered before choice_show, since the handler has to be waiting when the window appears.
    // It picks the second set and confirms.
    when_shown([](QWidget *window) {
        window->findChild<QTableView *>("choices_table")->selectRow(1);
        window->findChild<QPushButton *>("ok")->click();
    });
    // The checks below need the choice to be handled by the time this call returns.
    dialog.choice_show(datas.tarvelo_18358_dict,
                       QString::fromUtf8("Modèle d'ensemble d'attributs"));
    EXPECT_TRUE(datas.tarvelo_18358_dict.isEmpty());
    // The 31 names of the chosen set plus the leading row.
    EXPECT_EQ(datas.model_18358->rowCount(), 32);
    EXPECT_EQ(datas.attributes_dict.value("18358")->option, code_attr_combo_str_edit);
}

TEST(TarveloDefinitions, FavouritesAndUnitsComeFromTheSettings)
{
    LanguageGuard language("FR");
    TestEnvironment environment;
    environment.make_host_documents();
    environment.load_main_datas();
    HostBuilder host(environment);
    host.add_version("2025");
    host.write_registry();

    // Saved before TarveloDatas is constructed, which is when favourites are read. Of the three
    // material entries a single "120" comes out; neither "0120" nor "word" appears in the list.
    ASSERT_TRUE(settings_save(
        attribute_config_file,
        nlohmann::ordered_json{{"material", {"0120", "120", "word"}}, {"formula", "not a list"}}));
    ASSERT_TRUE(settings_save(unit_list_file, nlohmann::ordered_json{"m", "t", "t2"}));
    TarveloDatas datas(true);
    EXPECT_EQ(datas.material_favorite_list, QStringList{"120"});
    // A missing key, or one that is not a list, takes its default.
    EXPECT_EQ(datas.component_favorite_list, (QStringList{"96", "120", "202", "209", "267"}));
    EXPECT_EQ(datas.formula_favorite_list.size(), 6);

    load_std_catalog(datas, "2025");
    // The five French units come first. The user's "m" is already among them and is not repeated;
    // "t" and "t2" follow.
    EXPECT_EQ(texts(datas.model_units, 1),
              (QStringList{QString::fromUtf8("m³"), QString::fromUtf8("m²"), "m", "Qt", "kg", "t",
                           "t2"}));
}
