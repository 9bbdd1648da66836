/*
 * Checks the free functions behind the catalog dialog, the conversion kinds, the recent popup's
 * filter and file detection, without opening any window. Rules with many cases are checked from a
 * table of inputs and expected results. Tests that depend on files build a TestEnvironment and
 * write small files into it. Detection and refusal work as a chain: the kind that detect_database
 * reports is what database_refusal judges.
 */
#include "catalogs/catalogdialogrules.h"
#include "catalogs/convertkinds.h"
#include "catalogs/databasedetection.h"
#include "catalogs/recentfilter.h"

#include "foundation/databasekinds.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>

// Only convert shows the bdd field, and it alone hides the attribute. Only modify hides the save
// field and locks the name.
TEST(CatalogDialogRules, EachModeHasItsTitleButtonAndFields)
{
    const struct
    {
        CatalogDialogMode mode;
        QString title;
        QString button;
        bool save, bdd, attribute, editable;
    } cases[] = {
        {CatalogDialogMode::new_catalog, "Nouveau catalogue", "Création", true, false, true, true},
        {CatalogDialogMode::modify, "Modifier les paramètres", "Modifier", false, false, true,
         false},
        {CatalogDialogMode::convert, "Convertir", "Importer", true, true, false, true},
    };
    for (const auto &c : cases) {
        const CatalogDialogLayout &layout = catalog_dialog_layout(c.mode);
        EXPECT_EQ(QString::fromUtf8(layout.window_title), c.title);
        EXPECT_EQ(QString::fromUtf8(layout.button_text), c.button);
        EXPECT_EQ(layout.save_shown, c.save) << c.title.toStdString();
        EXPECT_EQ(layout.bdd_shown, c.bdd) << c.title.toStdString();
        EXPECT_EQ(layout.attribute_shown, c.attribute) << c.title.toStdString();
        EXPECT_EQ(layout.name_editable, c.editable) << c.title.toStdString();
    }
}

// The search tries the bare name, then adds " - 1", " - 2" and so on until no catalog has that
// name. With "nouveau catalogue.XML" and "Nouveau Catalogue - 1.xml" in the folder, the first two
// are taken whatever their case, which leaves "Nouveau catalogue - 2".
TEST(CatalogDialogRules, DefaultNameIsTheFirstFreeOneRegardlessOfCase)
{
    const struct
    {
        QStringList files;
        QString expected;
    } cases[] = {
        {{}, "Nouveau catalogue"},
        {{"Maison.xml"}, "Nouveau catalogue"},
        {{"Nouveau catalogue.xml"}, "Nouveau catalogue - 1"},
        {{"nouveau catalogue.XML", "Nouveau Catalogue - 1.xml"}, "Nouveau catalogue - 2"},
        // Only catalogs count.
        {{"Nouveau catalogue.txt"}, "Nouveau catalogue"},
    };
    for (const auto &c : cases) {
        // A fresh environment for each case, or files from an earlier row would take names in the
        // next.
        TestEnvironment environment;
        const QString folder = environment.make_folder("Cat");
        for (const QString &file : c.files)
            environment.write_file("Cat/" + file, "x");
        EXPECT_EQ(catalog_find_name(folder, "Nouveau catalogue"), c.expected)
            << c.files.join(", ").toStdString();
    }
}

TEST(CatalogDialogRules, NameVerdicts)
{
    // The expected verdicts are French texts, so the language is fixed first.
    LanguageGuard language("FR");
    TestEnvironment environment;
    const QString folder = environment.make_folder("Cat") + "/";
    environment.write_file("Cat/Maison.xml", "x");
    // One character over the limit of 27.
    const QString long_name(28, QLatin1Char('a'));
    // Two checks are mixed here: whether the name itself is allowed, and whether its file exists.
    // Modify skips the first, so "test" and the 28-character name pass, but it still refuses a
    // name held by another catalog.
    const struct
    {
        CatalogDialogMode mode;
        QString name;
        QString expected;
    } cases[] = {
        {CatalogDialogMode::new_catalog, "Bureau", "Ok"},
        {CatalogDialogMode::new_catalog, "", "Vous ne pouvez pas laisser le titre vide."},
        {CatalogDialogMode::new_catalog, "test", "Ce titre est protégé."},
        {CatalogDialogMode::new_catalog, "CON",
         "CON fait parti des noms de fichiers interdits dans Windows"},
        {CatalogDialogMode::convert, "a:b",
         "le caractère ':' fait parti des caractères interdits dans Windows"},
        {CatalogDialogMode::new_catalog, long_name,
         "Le nom de catalogue ne doit pas dépassé 27 caractères"},
        {CatalogDialogMode::new_catalog, "Maison", "Ce catalogue existe déjà."},
        // The host's file system ignores case.
        {CatalogDialogMode::convert, "maison", "Ce catalogue existe déjà."},
        // The modify mode keeps the open catalog's name, whatever the name rule says.
        {CatalogDialogMode::modify, "test", "Ok"},
        {CatalogDialogMode::modify, long_name, "Ok"},
        {CatalogDialogMode::modify, "Maison", "Ce catalogue existe déjà."},
    };
    // The open catalog is called "Ouvert", a name no row uses, so "Maison" is a clash with another
    // file.
    for (const auto &c : cases)
        EXPECT_EQ(catalog_name_verdict(c.mode, c.name, folder, "Ouvert"), c.expected)
            << c.name.toStdString();
    // The open catalog itself is no clash.
    EXPECT_EQ(catalog_name_verdict(CatalogDialogMode::modify, "Maison", folder, "Maison"), "Ok");
}

TEST(CatalogDialogRules, ProjectFileButtonFromVersion2024)
{
    // As text, "99" sorts after "2024" and so does "2025_verif"; a plain string comparison would
    // show the button for both.
    EXPECT_FALSE(project_file_button_shown("2023"));
    EXPECT_TRUE(project_file_button_shown("2024"));
    EXPECT_TRUE(project_file_button_shown("2026"));
    EXPECT_FALSE(project_file_button_shown("2025_verif"));
    EXPECT_FALSE(project_file_button_shown("99"));
}

TEST(ConvertKinds, SixKindsWithTheirLoaders)
{
    EXPECT_EQ(convert_valid_bdd(),
              QStringList({"Ajsoft - Pravia", "Euriciel - Pravia", "Tarvelo - Zorv",
                           "Tarvelo - Velkor", "Pendrix", "Tarvelo - Zorv - Component"}));
    // Several kinds share a loader, and Excel, which is not in the list above, has none.
    EXPECT_EQ(convert_loader(bdd_type_pravia_a), "ZORV");
    EXPECT_EQ(convert_loader(bdd_type_zorv_c), "ZORV");
    EXPECT_EQ(convert_loader(bdd_type_velkor), "VELKOR");
    EXPECT_EQ(convert_loader(bdd_type_pendrix), "PENDRIX");
    EXPECT_EQ(convert_loader(bdd_type_excel), "");
}

// The component kind is let through only when Ctrl is the sole modifier: Ctrl with Shift is still
// refused, so the modifiers count as a whole rather than as one bit. Ctrl does not lift the
// refusal for csv.
TEST(ConvertKinds, Refusals)
{
    const struct
    {
        QString kind;
        Qt::KeyboardModifiers modifiers;
        DatabaseRefusal expected;
    } cases[] = {
        {bdd_type_zorv, Qt::NoModifier, DatabaseRefusal::none},
        {bdd_type_zorv_c, Qt::NoModifier, DatabaseRefusal::component},
        {bdd_type_zorv_c, Qt::ControlModifier | Qt::ShiftModifier, DatabaseRefusal::component},
        {bdd_type_zorv_c, Qt::ControlModifier, DatabaseRefusal::none},
        {bdd_type_xml, Qt::NoModifier, DatabaseRefusal::own_catalog},
        {bdd_type_excel, Qt::NoModifier, DatabaseRefusal::not_convertible},
        {bdd_type_csv, Qt::ControlModifier, DatabaseRefusal::not_convertible},
    };
    for (const auto &c : cases)
        EXPECT_EQ(database_refusal(c.kind, c.modifiers), c.expected) << c.kind.toStdString();
}

TEST(RecentFilter, DemonstrationNameByLanguage)
{
    EXPECT_EQ(recent_demo_name("FR"), "Nolbe");
    EXPECT_EQ(recent_demo_name("DE"), "Tarvelo");
    EXPECT_EQ(recent_demo_name("IT"), "Tarvelo_it");
}

TEST(RecentFilter, PatternFromTheToggles)
{
    const QString demo = "CATALOGUE DE DÉMO";
    const QString other = "AUTRE";
    const auto toggles = [](bool etc, bool std, bool demo_on, bool other_on,
                            std::array<bool, 5> years) {
        RecentToggles states;
        states.etc = etc;
        states.std = std;
        states.demo = demo_on;
        states.other = other_on;
        states.years = years;
        return states;
    };
    // The five slots stand for 2022 to 2026, so index 2 is 2024.
    const std::array<bool, 5> none = {false, false, false, false, false};
    const std::array<bool, 5> y2024 = {false, false, true, false, false};
    // The kinds form the first group and the checked years the last, which is left out when no
    // year is checked. The other kind adds 20XX to the years. The demonstration adds 202X only if
    // one of its own years is checked: with 2024 checked, demo years {2024} give (2024|202X) but
    // {2025} give just (2024).
    const struct
    {
        RecentToggles toggles;
        QSet<QString> demo_years;
        QString expected;
    } cases[] = {
        // No kind checked: everything shows, whatever the years say.
        {toggles(false, false, false, false, y2024), {}, ""},
        {toggles(true, true, false, false, none), {}, "^(ETC|STD)"},
        {toggles(true, false, false, true, y2024), {}, "^(ETC|AUTRE).*(2024|20XX)$"},
        {toggles(false, false, true, false, y2024), {"2024"}, "^(CATALOGUE DE DÉMO).*(2024|202X)$"},
        // A demonstration catalog of another year keeps no header.
        {toggles(false, false, true, false, y2024), {"2025"}, "^(CATALOGUE DE DÉMO).*(2024)$"},
        {RecentToggles(),
         {"2025"},
         "^(ETC|STD|CATALOGUE DE DÉMO|AUTRE).*(2022|2023|2024|2025|2026|202X|20XX)$"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(recent_filter_pattern(c.toggles, demo, other, c.demo_years), c.expected);
}

TEST(ConvertKinds, ProgramDetectionNamesTheKindAndTitle)
{
    TestEnvironment environment;
    const QString catalog = environment.write_file(
        "Murs exterieurs.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TarveloCatalog><Node><Attribute id=\"207\" value=\"A\"/></Node></TarveloCatalog>\n");
    // Recognised and convertible are separate answers: this catalog is recognised, then refused
    // because it is already in the program's own format.
    const DatabaseDetection detected = detect_database(catalog);
    EXPECT_TRUE(detected.recognised);
    EXPECT_EQ(detected.kind, bdd_type_xml);
    EXPECT_FALSE(detected.title.isEmpty());
    EXPECT_EQ(database_refusal(detected.kind, Qt::NoModifier), DatabaseRefusal::own_catalog);

    const QString text = environment.write_file("notes.txt", "nothing a reader knows");
    EXPECT_FALSE(detect_database(text).recognised);
}
