// Files written by other programs (openpyxl and LibreOffice Calc, see
// tests/fixtures/conversion/producers.py), each read as the library window reads it: its kind
// detected, then the library reader of that kind, compared with the values the file holds.

#include "readertest.h"

#include "conversion/bddtypedetection.h"
#include "conversion/databasereaders.h"

#include "document/converttemplate.h"

#include "foundation/databasekinds.h"

#include <QFile>

namespace {

struct ProducerCase
{
    const char *name;
    QString file;
    QString kind;
    QStringList tree;
};

// The price list as every CSV holds it; only the folder, named after the file, differs.
QStringList price_list(const QString &folder)
{
    return {"Folder " + folder, "  @207 ",
            QString::fromUtf8("  Material MBÉ-20 [Mur béton « banché » 20 cm]"),
            QString::fromUtf8("    @207 Mur béton « banché » 20 cm"),
            QString::fromUtf8("    @202 m² [1]"), "    @506 12.75",
            // A quoted text keeps its line break.
            "    @2000 Mur porteur; coffrage \"deux faces\"\nsur 2 niveaux",
            "  Material CLO-72 [Cloison 72/48 \"placo\"]", "    @207 Cloison 72/48 \"placo\"",
            QString::fromUtf8("    @202 m² [1]"), "    @506 31.5", "    @2000 ", "  Material ENT-1",
            "    @207 ", "    @202 u [6]", "    @506 4", "    @2000 Entretien annuel"};
}

// The element list: the formula as the value its writer stored (openpyxl stores none), the
// merged cell as its first cell.
QStringList element_list(const QString &formula_value)
{
    return {QString::fromUtf8("Folder Murs extérieurs [Façades et pignons]"),
            QString::fromUtf8("  @207 Façades et pignons"),
            QString::fromUtf8("  Material MBÉ-20 [Mur béton « banché » 20 cm]"),
            QString::fromUtf8("    @207 Mur béton « banché » 20 cm"),
            QString::fromUtf8("    @202 m² [1]"),
            "    @506 12.75",
            "    @303 16/03/2026",
            "    @99 " + formula_value,
            "    @2000 ",
            QString::fromUtf8("    Component Coffrage à 2 faces"),
            "      @207 ",
            QString::fromUtf8("      @202 m² [1]")};
}

// The dBase table, its long texts (208) from its memo file.
QStringList zorv_memo()
{
    return {"Folder 01 [Murs]",
            "  @207 Murs",
            "  Material 01 [Murs]",
            "    @207 Murs",
            QString::fromUtf8("    Component 01.01 [Mur en blocs béton]"),
            QString::fromUtf8("      @207 Mur en blocs béton"),
            QString::fromUtf8("      @202 m² [1]"),
            QString::fromUtf8(
                "      @208 Maçonnerie en blocs de béton creux de 20 cm, montés au mortier bâtard "
                "dosé à 350 kg, joints de 1 cm réglés au fer, chaînages verticaux aux angles et "
                "aux jonctions, compris coupes, arases, réservations et nettoyage du chantier en "
                "fin de journée ; l'ouvrage est réceptionné après contrôle de l'aplomb et de la "
                "planéité (tolérance 5 mm)."),
            "      @267 ",
            "    Component 01.02 [Enduit]",
            "      @207 Enduit",
            QString::fromUtf8("      @202 m² [1]"),
            QString::fromUtf8("      @208 Enduit de façade « gratté »"),
            "      @267 ",
            "    Component 01.03 [Sans texte]",
            "      @207 Sans texte",
            "      @202 m [2]",
            "      @267 "};
}

const QList<ProducerCase> &producer_cases()
{
    static const QList<ProducerCase> cases = {
        {"OpenpyxlElementList", "liste-openpyxl.xlsx", bdd_type_excel, element_list("")},
        {"LibreOfficeElementList", "liste-libreoffice.xlsx", bdd_type_excel, element_list("2")},
        {"LibreOfficeCsvUtf8", "prix-utf8.csv", bdd_type_excel, price_list("prix-utf8")},
        {"LibreOfficeCsvUtf8EveryTextQuoted", "prix-utf8-quoted.csv", bdd_type_excel,
         price_list("prix-utf8-quoted")},
        {"LibreOfficeCsvWindows1252", "prix-1252.csv", bdd_type_excel, price_list("prix-1252")},
        {"LibreOfficeCsvWindows1252EveryTextQuoted", "prix-1252-quoted.csv", bdd_type_excel,
         price_list("prix-1252-quoted")},
        {"LibreOfficeDbaseWindows1252WithMemo", "VWMEMO.dbf", bdd_type_zorv, zorv_memo()},
    };
    return cases;
}

class ProducerFiles : public ReaderTest, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(ProducerFiles, ReadAsTheLibraryReadsThem)
{
    const ProducerCase &test = producer_cases().at(GetParam());
    const QString source = QStringLiteral(QUILLORY_FIXTURES "/conversion/");
    // A copy, as the dBase table's memo file must lie beside it.
    for (const QString &name : {test.file, QStringLiteral("VWMEMO.dbt")})
        QFile::copy(source + name, file(name));
    BddTypeDetection detection;
    ASSERT_TRUE(detection.search_bdd_type(file(test.file)))
        << detection.error_message.toStdString();
    EXPECT_EQ(detection.bdd_type, test.kind);
    std::unique_ptr<ConvertTemplate> reader =
        make_library_reader(detection.bdd_type, datas(), detection.file_path, detection.bdd_title);
    ASSERT_TRUE(reader);
    const ReadResult result = run_reader(*reader);
    EXPECT_TRUE(result.errors.isEmpty()) << joined(result.errors);
    EXPECT_EQ(lines(result), test.tree) << joined(lines(result));
}

INSTANTIATE_TEST_SUITE_P(Producers, ProducerFiles,
                         ::testing::Range(0, int(producer_cases().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(producer_cases().at(info.param).name);
                         });
