/*
 * Tests two aids for typing formulas: the completion model and the tooltip of a selection. The
 * fixture fills one set of tables, made of FakeDefinitions plus a Python and a vbs function table,
 * and hands the same objects to autocompletion_fill, FormulaTooltip and FormulaTranslator. A test
 * may still add favourites to the definitions before filling the model, since these are read when
 * the fill runs. Tooltip cases go through tooltip_of(), which sets the selection inside a longer
 * formula.
 */
#include "fakedefinitions.h"
#include "foundation/formats.h"
#include "foundation/interfacetables.h"
#include "hostbuilder.h"

#include "host/completionlist.h"
#include "host/formulatooltip.h"
#include "host/formulatranslator.h"

#include "foundation/apptext.h"
#include "foundation/functiontable.h"

#include <QFont>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// FakeDefinitions opens its tooltips with this same tag, so an expected text may start with it
// just once even when a value line is put in front.
const QString paragraph = QStringLiteral("<p style='white-space:pre'>");

class CompletionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app_text.translate();
        definitions.add_usual();
        // Index 3 of attribute 209 reads "Béton"; the tooltip cases that compare 209 or GW with 3
        // depend on this entry.
        definitions.enumerations.insert(QStringLiteral("209"),
                                        {{QStringLiteral("3"), QStringLiteral("Béton")}});
        definitions.enumerations.insert(QStringLiteral("OBJ"),
                                        {{QStringLiteral("12"), QStringLiteral("Mur")}});
        // The first text is the argument list and the second the source; both reappear in the
        // function's tooltip.
        python.insert(QStringLiteral("pyf"),
                      {QStringLiteral("a"), QStringLiteral("def pyf(a):\n")});
        vbs.insert(QStringLiteral("vbf"), {QString(), QStringLiteral("Function vbf()\n")});
    }

    // The first cells of the model's rows.
    QStringList first_cells(const QStandardItemModel &model, int from, int count) const
    {
        QStringList cells;
        for (int row = from; row < from + count; ++row)
            cells.append(model.item(row, 0)->text());
        return cells;
    }

    QString tooltip(const QString &text, int start, int end) const
    {
        return FormulaTooltip(definitions, translator, python, vbs).tooltip(text, start, end);
    }
    QString tooltip_of(const QString &selection) const
    {
        // The prefix "1+" takes two characters, so "@83@" is selected from 2 to 6 in "1+@83@+2".
        const QString text = QStringLiteral("1+") + selection + QStringLiteral("+2");
        return tooltip(text, 2, 2 + selection.size());
    }

    FakeDefinitions definitions;
    FunctionTable python;
    FunctionTable vbs;
    FormulaTranslator translator{definitions, python, vbs};
};

} // namespace

TEST_F(CompletionTest, FavouritesComeFirstEachGroupShortestFirst)
{
    // 229 is listed before 220, yet @220@ is expected first: the order of the favourites is not
    // that of the rows.
    definitions.formula_favorite_list = QStringList({QStringLiteral("229"), QStringLiteral("220")});
    definitions.material_favorite_list = QStringList({QStringLiteral("229"), QStringLiteral("83")});
    definitions.component_favorite_list = QStringList({QStringLiteral("300")});
    QStandardItemModel model;
    // A row left from an earlier fill; it has to be gone afterwards, as the fill replaces the
    // content.
    model.appendRow(new QStandardItem(QStringLiteral("stale")));
    autocompletion_fill(&model, definitions, python, vbs);

    ASSERT_EQ(model.columnCount(), 2);
    // The four rows of the IF and ELSE keywords come before the favourites, which therefore start
    // at row 4.
    EXPECT_EQ(first_cells(model, 0, 4),
              QStringList({QStringLiteral("_IF_("), QStringLiteral("_ELSE_"),
                           QStringLiteral("_ELSE_("), QStringLiteral("_ELSE__IF_(")}));
    // The attribute that is both a formula and a material favourite stands once, in the first.
    EXPECT_EQ(
        first_cells(model, 4, 8),
        QStringList({QStringLiteral("@220@"), QStringLiteral("@229@"), QStringLiteral("Surface"),
                     QStringLiteral("Longueur"), QStringLiteral("Code"), QStringLiteral("@83@"),
                     QStringLiteral("@300@"), QStringLiteral("Surface totale")}));
    // The second column describes the first: a reference such as @220@ shows the attribute's name.
    EXPECT_EQ(model.item(4, 1)->text(), QStringLiteral("Longueur"));
    EXPECT_EQ(model.item(12, 0)->text(), QStringLiteral("ABS("));

    const QList<QStandardItem *> floor = model.findItems(QStringLiteral("Obj_Floor("));
    ASSERT_EQ(floor.size(), 1);
    EXPECT_EQ(model.item(floor.first()->row(), 1)->text(), QStringLiteral("Revêtement de sol"));
    // The rows after the functions are located from SOMME, the last function, so the test needs no
    // fixed count of functions.
    const int sum = model.findItems(QStringLiteral("SOMME")).first()->row();
    EXPECT_EQ(model.item(sum - 1, 0)->text(), QStringLiteral("@VOB@"));
    // The other attributes follow the functions.
    EXPECT_EQ(first_cells(model, sum + 1, 2),
              QStringList({QStringLiteral("@209@"), QStringLiteral("Groupe")}));

    // Script functions close the list, one from each table here, so they are addressed from the
    // end: Python at rows - 2, vbs at rows - 1.
    const int rows = model.rowCount();
    EXPECT_EQ(model.item(rows - 2, 0)->text(), QStringLiteral("p: pyf("));
    EXPECT_EQ(model.item(rows - 2, 1)->text(), QStringLiteral("p: pyf("));
    EXPECT_EQ(model.item(rows - 2, 1)->toolTip(),
              paragraph + QStringLiteral("Fonction Python : <b>pyf</b><br>Argument : "
                                         "<b>a</b><br>Détail de la fonction : <br><br><b>def "
                                         "pyf(a):\n</b>"));
    EXPECT_EQ(model.item(rows - 1, 0)->text(), QStringLiteral("v: vbf("));
    EXPECT_TRUE(model.findItems(QStringLiteral("stale")).isEmpty());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString());
    EXPECT_EQ(model.item(0, 1)->font().family(), interface_font(taille_police).family());
}

TEST_F(CompletionTest, TheTooltipFollowsTheSelection)
{
    const QString formula = QStringLiteral("@83@*@209@");
    // An empty selection (3 to 3) and a selection of the full text both translate the whole
    // formula. A range of 0 to 2 covers only "@8", which is no complete reference, and gives the
    // hint instead.
    EXPECT_EQ(tooltip(formula, 3, 3), translator.formula_translating(formula));
    EXPECT_EQ(tooltip(formula, 0, formula.size()), translator.formula_translating(formula));
    EXPECT_EQ(
        tooltip(formula, 0, 2),
        QStringLiteral("Sélectionner un attribut '@xxx@' et l'info-bulle affichera son nom !"));

    const QString dashes = QStringLiteral("<br>----------------------------------<br><br>");
    const struct
    {
        // Kept as UTF-8 bytes, so the same field serves both the conversion to QString and the
        // message printed when a case fails.
        const char *selection;
        QString expected;
    } cases[] = {
        {"@209@ = 3",
         paragraph + QStringLiteral("Groupe = Béton") + dashes + QStringLiteral("tip 209")},
        {"@GW@=3", paragraph + QStringLiteral("Groupe=Béton") + dashes + QStringLiteral("tip 209")},
        {"@83@", paragraph + QStringLiteral("tip 83")},
        {"@0083@", paragraph + QStringLiteral("tip 83")},
        {"@0b4f3c2e-1a2b-4c3d-8e9f-0123456789ab@", paragraph + QStringLiteral("tip 220")},
        {"@Code@", QStringLiteral("Aucun numéro trouvé dans le texte.")},
        {"@9999@", QStringLiteral("Attention, Numéro d'attribut Inconnu !")},
        {"@OBJ@=12", QStringLiteral("@OBJ@=Mur")},
        {"@OBJ@=99", QStringLiteral("Aucun numéro trouvé dans le texte.")},
        {"ABS(", QStringLiteral("<i>Valeur absolue</i> (")},
        {"Obj_Floor(", QStringLiteral("Fonction_Surface_sol")},
        {"p:pyf(1)", paragraph + QStringLiteral("Fonction Python : <b>pyf</b><br>Argument : "
                                                "<b>a</b><br>Détail de la fonction : "
                                                "<br><br><b>def pyf(a):\n</b>")},
        {"xyz", QString()},
    };
    // The cases cover references by number, with leading zeros, by identifier and by keyword. A
    // comparison with a listed index shows its text, so "@OBJ@=12" gives "Mur", while 99 is not in
    // that list and gives the message for no number found.
    for (const auto &entry : cases)
        EXPECT_EQ(tooltip_of(QString::fromUtf8(entry.selection)), entry.expected)
            << entry.selection;
}
