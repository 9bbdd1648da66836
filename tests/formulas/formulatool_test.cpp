/*
 * Checks the function list, the number-aware sorting, and the tool window that offers functions,
 * objects or trades for insertion into a formula. The window fills a source model, shows it
 * through a filter that also sorts, and emits the text of the picked row; loading objects also
 * feeds the completion model shared through the host data. Most tests read the rows through the
 * filter, so they see what the user sees. Window state passes from one instance to the next only
 * through the settings.
 */
#include "formulastest.h"

#include "formulas/core/formulafunctions.h"
#include "formulas/formulatool.h"

#include "foundation/itemroles.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/translationfiles.h"
#include "host/formulaservices.h"
#include "tree/proxies/numericsortproxymodel.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

namespace {

// A named part of a window's form.
template <typename T> T *part(QWidget *window, const char *name)
{
    // A missing part is reported under its name and null is returned; an ASSERT cannot be used in
    // a function that returns a value.
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The category counts add up to the whole list: 16 + 9 + 4 + 5 + 4 + 20 + 5 = 63.
TEST(FunctionList, SixtyThreeFunctionsInSevenCategories)
{
    // This test has no fixture to set the language, and the expected texts are French.
    LanguageGuard language(QStringLiteral("FR"));
    const QList<QStringList> list = formula_function_list();
    ASSERT_EQ(list.size(), 63);
    EXPECT_EQ(list.first(),
              (QStringList{"ABS", "Valeur absolue", "ABS(x)", "Mathématiques Générales"}));
    EXPECT_EQ(list.last().at(function_name), "TOTAL");
    EXPECT_EQ(
        formula_function_categories(),
        (QStringList{"Mathématiques Générales", "Trigonométrie", "Unités et Conversion d'Angles",
                     "Analyse de Données et Texte", "Autres", "Fonctions Obj_", "PRECAST"}));
    QMap<QString, int> counts;
    QMap<QString, QStringList> by_name;
    for (const QStringList &entry : list) {
        // The columns are name, usage, example and category; the size is checked before any of
        // them is read.
        ASSERT_EQ(entry.size(), 4);
        ++counts[entry.at(function_category)];
        by_name.insert(entry.at(function_name), entry);
    }
    EXPECT_EQ(counts.value("Mathématiques Générales"), 16);
    EXPECT_EQ(counts.value("Trigonométrie"), 9);
    EXPECT_EQ(counts.value("Unités et Conversion d'Angles"), 4);
    EXPECT_EQ(counts.value("Analyse de Données et Texte"), 5);
    EXPECT_EQ(counts.value("Autres"), 4);
    EXPECT_EQ(counts.value("Fonctions Obj_"), 20);
    EXPECT_EQ(counts.value("PRECAST"), 5);

    // The help says what the functions do.
    EXPECT_TRUE(by_name.value("LOG").at(function_usage).contains("10"));
    EXPECT_FALSE(by_name.value("LOG").at(function_usage).contains("népérien"));
    for (const char *name : {"SINH", "COSH", "TANH"}) {
        EXPECT_TRUE(by_name.value(name).at(function_usage).contains("hyperbolique")) << name;
        EXPECT_FALSE(by_name.value(name).at(function_usage).contains("inverse")) << name;
    }
    // mid(1, 2) takes the usage and the example together.
    EXPECT_EQ(by_name.value("PI").mid(1, 2), (QStringList{"3.14", "PI"}));
    EXPECT_EQ(by_name.value("Obj_Wall").at(function_usage),
              "Evalue la formule sur tous les murs adjacents et additionne ou concatène avec '/'");
    EXPECT_EQ(by_name.value("Obj_Floor").at(function_example), "Obj_Floor(@229@; 1]");
    EXPECT_EQ(by_name.value("Obj_Baseboard").at(function_example), "Obj_Baseboard(@220@; 1]");
    EXPECT_EQ(by_name.value("Obj_Material").at(function_example), "Obj_Material(@229@]");
    EXPECT_EQ(by_name.value("TOPOLOGY").at(function_example),
              "Type = 'Site', 'Building', 'Story' \nTOPOLOGY('Building', @507@)");
}

// As text the order would be 10, 1023, 12, 2. The proxy compares the number stored under type_role
// in the column it was constructed with.
TEST(NumericSortProxyModel, SortsItsColumnByTheNumbersItCarries)
{
    QStandardItemModel model;
    for (const int number : {10, 2, 1023, 12}) {
        auto *cell = new QStandardItem("@OBJ@=" + QString::number(number));
        cell->setData(number, type_role);
        model.appendRow({new QStandardItem(QString::number(number)), cell});
    }
    NumericSortProxyModel proxy(1);
    proxy.setSourceModel(&model);
    proxy.sort(1);
    QStringList sorted;
    for (int row = 0; row < proxy.rowCount(); ++row)
        sorted.append(proxy.index(row, 1).data().toString());
    EXPECT_EQ(sorted, (QStringList{"@OBJ@=2", "@OBJ@=10", "@OBJ@=12", "@OBJ@=1023"}));
    // Other columns sort as text.
    proxy.sort(0);
    // By number the first row would be "2"; as text it is "10".
    EXPECT_EQ(proxy.index(0, 0).data().toString(), "10");
}

// Adds helpers that look at a tool window through its filter and at the completion model it feeds.
class ToolTest : public FormulasTest
{
protected:
    // Reads the filter, not the source model: hidden rows are left out and the order is the
    // displayed one.
    QStringList column(const FormulaTool &tool, int column) const
    {
        QStringList texts;
        for (int row = 0; row < tool.tool_filter->rowCount(); ++row)
            texts.append(tool.tool_filter->index(row, column).data().toString());
        return texts;
    }
    // Counts exact matches, so a result of 1 shows that an entry is neither missing nor doubled
    // after a reload.
    int completion_rows(const QString &first) const
    {
        const QStandardItemModel *model = datas->formulas->model_autocompletion;
        int count = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            count += model->item(row, 0)->text() == first ? 1 : 0;
        return count;
    }
    // Picks the row whose first cell is `name` and returns what the window emits.
    QString pick(FormulaTool &tool, const QString &name)
    {
        QSignalSpy added(&tool, &FormulaTool::add_formula);
        // A row of the filter, so the name must be visible under the current search; indexOf gives
        // -1 otherwise.
        const int row = column(tool, 0).indexOf(name);
        EXPECT_GE(row, 0) << name.toStdString();
        if (row < 0)
            return QString();
        tool.tool_add_formula_action(tool.tool_filter->index(row, 1));
        return added.isEmpty() ? QString() : added.first().first().toString();
    }
};

TEST_F(ToolTest, AFunctionPickInsertsItsNameAndABracket)
{
    FormulaTool tool(datas.get(), FormulaTool::function_mode);
    EXPECT_EQ(tool.windowTitle(), "Fonctions");
    EXPECT_EQ(tool.tool_model->rowCount(), 63);
    EXPECT_EQ(pick(tool, "ABS"), "ABS(");
    // PI gets an opening bracket like the others, although its example is written without one.
    EXPECT_EQ(pick(tool, "PI"), "PI(");
    EXPECT_FALSE(tool.isVisible());
}

// "abs" is found in the usage "Valeur absolue". "Obj_" occurs in no usage, so the search falls
// back to the names, column 0, and finds the 20 functions of that family.
TEST_F(ToolTest, TheFunctionSearchLooksInTheUsagesThenTheNames)
{
    FormulaTool tool(datas.get(), FormulaTool::function_mode);
    part<QLineEdit>(&tool, "search")->setText("abs");
    EXPECT_EQ(column(tool, 0), QStringList{"ABS"});
    part<QLineEdit>(&tool, "search")->setText("Obj_");
    EXPECT_EQ(column(tool, 0).size(), 20);
    EXPECT_EQ(tool.tool_filter->filterKeyColumn(), 0);
    // A search also leaves a current row, ready to be picked.
    EXPECT_TRUE(part<QTableView>(&tool, "table")->currentIndex().isValid());

    // An invalid expression shows nothing; an empty search shows every row.
    part<QLineEdit>(&tool, "search")->setText("(");
    EXPECT_EQ(tool.tool_filter->rowCount(), 0);
    EXPECT_TRUE(part<QLineEdit>(&tool, "search")->styleSheet().contains("orange"));
    part<QPushButton>(&tool, "search_clear")->click();
    EXPECT_EQ(tool.tool_filter->rowCount(), 63);
    EXPECT_TRUE(part<QLineEdit>(&tool, "search")->styleSheet().contains("#8f8f91"));
}

TEST_F(ToolTest, TheObjectTableFeedsTheCompletionAndSortsByNumber)
{
    FormulaTool tool(datas.get(), FormulaTool::object_mode);
    EXPECT_EQ(tool.windowTitle(), "Objet");
    const QStringList names = column(tool, 0);
    EXPECT_TRUE(names.contains("Mur"));
    EXPECT_TRUE(names.contains("?")); // 1023 stands in
    // The picked text carries the object's number, while the completion entries carry its name.
    EXPECT_EQ(pick(tool, "Poteau"), "@OBJ@=2");
    EXPECT_EQ(completion_rows("@OBJ@=Mur"), 1);

    part<QTableView>(&tool, "table")->sortByColumn(1, Qt::AscendingOrder);
    const QStringList formulas = column(tool, 1);
    EXPECT_EQ(formulas.first(), "@OBJ@=1");
    EXPECT_EQ(formulas.last(), "@OBJ@=1023");
    // Sorting as text would put 12 before 5.
    EXPECT_LT(formulas.indexOf("@OBJ@=5"), formulas.indexOf("@OBJ@=12"));

    // A whole number searches the formulas.
    part<QLineEdit>(&tool, "search")->setText("12");
    EXPECT_EQ(column(tool, 1), QStringList{"@OBJ@=12"});
    // Anything but a whole number searches the names, without regard to case.
    part<QLineEdit>(&tool, "search")->setText("mu");
    EXPECT_EQ(column(tool, 0), QStringList{"Mur"});
}

// Both windows stay open while the host data is loaded again, so their tables and the shared
// completion model must be refilled, not added to.
TEST_F(ToolTest, TheTablesFollowEveryLoadOfTheHostData)
{
    FormulaTool objects(datas.get(), FormulaTool::object_mode);
    FormulaTool trades(datas.get(), FormulaTool::trade_mode);
    EXPECT_EQ(trades.windowTitle(), "Métier");
    EXPECT_EQ(trades.tool_model->rowCount(), 6);
    EXPECT_EQ(pick(trades, "Menuiserie"), "@209@=3");

    // The next catalog's host data: the completion model is refilled and the rows come back
    // once.
    datas->tarvelo_loading();
    EXPECT_EQ(completion_rows("@OBJ@=Mur"), 1);
    // A further load on request must not double the completion entries either.
    objects.tool_load_model();
    EXPECT_EQ(completion_rows("@OBJ@=Mur"), 1);
    EXPECT_EQ(trades.tool_model->rowCount(), 6);
}

TEST_F(ToolTest, NamesSortByTheLocaleNotByCodePoints)
{
    // French collation: an accented capital sorts with its letter.
    const QLocale saved;
    // The default locale serves the whole process; it is set before the sort and put back right
    // after the names are read.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    FormulaTool tool(datas.get(), FormulaTool::trade_mode);
    tool.tool_filter->sort(0, Qt::AscendingOrder);
    const QStringList names = column(tool, 0);
    QLocale::setDefault(saved);
    // By code point "É" comes after every plain letter, which would put "Électricité" last instead
    // of between "Cloisons" and "Gros œuvre".
    EXPECT_EQ(names, (QStringList{"Aménagement extérieur", "Charpente", "Cloisons", "Électricité",
                                  "Gros œuvre", "Menuiserie"}));
}

TEST_F(ToolTest, TheWindowKeepsItsStateAcrossUses)
{
    {
        // The first window is destroyed at the end of this block, so the second can know its state
        // only from the settings.
        FormulaTool tool(datas.get(), FormulaTool::trade_mode);
        tool.resize(640, 420);
        part<QTableView>(&tool, "table")->sortByColumn(0, Qt::DescendingOrder);
        // The row is looked up after the sort, because sorting moves "Charpente".
        part<QTableView>(&tool, "table")
            ->setCurrentIndex(tool.tool_filter->index(column(tool, 0).indexOf("Charpente"), 0));
        tool.tool_show();
        tool.close();
    }
    const nlohmann::ordered_json group = settings_read(formula_setting_file);
    EXPECT_EQ(group["trade_width"], 640);
    EXPECT_EQ(group["trade_height"], 420);
    // 1 is the value of Qt::DescendingOrder.
    EXPECT_EQ(group["trade_order"], 1);
    EXPECT_EQ(group["trade_order_col"], 0);
    // The selection is stored by name, so it can be found again whatever the order of the rows.
    EXPECT_EQ(group["trade_select"], "Charpente");
    EXPECT_EQ(group["trade_ismaximized_on"], false);

    FormulaTool again(datas.get(), FormulaTool::trade_mode);
    EXPECT_EQ(again.size(), QSize(640, 420));
    EXPECT_EQ(part<QTableView>(&again, "table")->horizontalHeader()->sortIndicatorOrder(),
              Qt::DescendingOrder);
    // The current cell may be in any column; its row is used to read the name in column 0.
    EXPECT_EQ(
        again.tool_filter->index(part<QTableView>(&again, "table")->currentIndex().row(), 0).data(),
        "Charpente");
}

TEST_F(ToolTest, AMaximisedWindowStoresItsScreenAndOpensMaximised)
{
    {
        FormulaTool tool(datas.get(), FormulaTool::object_mode);
        tool.showMaximized();
        // Lets the change of window state take effect before it is read.
        QApplication::processEvents();
        ASSERT_TRUE(tool.is_maximized_on());
        tool.close();
        const QSize screen = tool.screen()->geometry().size();
        const nlohmann::ordered_json group = settings_read(formula_setting_file);
        EXPECT_EQ(group["object_ismaximized_on"], true);
        // While maximised, the size of the whole screen is stored rather than that of the window.
        EXPECT_EQ(group["object_width"], screen.width());
        EXPECT_EQ(group["object_height"], screen.height());
    }
    FormulaTool again(datas.get(), FormulaTool::object_mode);
    again.tool_show();
    EXPECT_TRUE(again.isMaximized());
    again.close();
}

TEST_F(ToolTest, TheHelpButtonTellsTheExample)
{
    FormulaTool tool(datas.get(), FormulaTool::function_mode);
    tool.tool_show();
    const int row = column(tool, 0).indexOf("MAX");
    // The button is a widget laid over column 2 of the row; the cast gives null if there is none.
    auto *button = qobject_cast<QPushButton *>(
        part<QTableView>(&tool, "table")->indexWidget(tool.tool_filter->index(row, 2)));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(messages, QStringList{"MAX(1;3) =>3"});
    // Clicking the button also makes its row the current one.
    EXPECT_EQ(part<QTableView>(&tool, "table")->currentIndex().row(), row);
    tool.close();
}

TEST_F(ToolTest, ALanguageChangeRetitlesAndReloads)
{
    FormulaTool tool(datas.get(), FormulaTool::trade_mode);
    FormulaTool functions(datas.get(), FormulaTool::function_mode);
    QTranslator translator;
    ASSERT_TRUE(load_translation(translator, QStringLiteral("EN")));
    QCoreApplication::installTranslator(&translator);
    tool.language_change();
    functions.language_change();
    // The translator is removed before the checks, so the English texts must have been stored
    // during language_change.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_NE(tool.windowTitle(), "Métier");
    EXPECT_FALSE(tool.windowTitle().isEmpty());
    EXPECT_EQ(functions.tool_model->item(0, 1)->text(), "Absolute value");
}

} // namespace
