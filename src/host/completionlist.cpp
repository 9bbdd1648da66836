/*
 * Fills the two-column model behind formula completion: the first column holds the text offered,
 * the second its counterpart or description. A fill clears the model and appends blocks in a fixed
 * order: conditions, favourite attributes, built-in functions and the sum, the remaining
 * attributes, then the Excel, Python and VBS functions. The attributes are sorted into groups in
 * one pass beforehand, because their blocks stand on both sides of the built-in functions. Sorting
 * by length happens inside an attribute block and never across blocks.
 */
#include "completionlist.h"

#include "formuladefinitions.h"
#include "formulamessages.h"
#include "hostlists.h"

#include "foundation/excelfunctions.h"
#include "foundation/formats.h"
#include "foundation/functiontable.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"

#include <QList>
#include <QPair>
#include <QStandardItemModel>

#include <algorithm>
#include <array>

namespace {

using CompletionRow = QPair<QString, QString>;

// A null description makes autocompletion_fill repeat the text itself in the second column.
struct BuiltIn
{
    const char *text;
    const char *description; // French, translated in the context "TarveloDatas"; or null
};

// The conditions, offered first.
constexpr const char *conditions[] = {"_IF_(", "_ELSE_", "_ELSE_(", "_ELSE__IF_("};

// The built-in functions, in the order offered; the room functions carry their description.
constexpr BuiltIn built_in_functions[] = {
    {"ABS(", nullptr},
    {"SQRT(", nullptr},
    {"SQR(", nullptr},
    {"PI", nullptr},
    {"LN(", nullptr},
    {"LOG(", nullptr},
    {"RCP(", nullptr},
    {"EXP(", nullptr},
    {"SGN(", nullptr},
    {"SIN(", nullptr},
    {"COS(", nullptr},
    {"TAN(", nullptr},
    {"ACOS(", nullptr},
    {"ASIN(", nullptr},
    {"ATAN(", nullptr},
    {"COSH(", nullptr},
    {"SINH(", nullptr},
    {"TANH(", nullptr},
    {"NINT(", nullptr},
    {"INT(", nullptr},
    {"CEIL(", nullptr},
    {"GRA(", nullptr},
    {"RAD(", nullptr},
    {"GON(", nullptr},
    {"RAG(", nullptr},
    {"AVG(", nullptr},
    {"MIN(", nullptr},
    {"MAX(", nullptr},
    {"FLAG(", nullptr},
    {"ROUND(", nullptr},
    {"ELE(", nullptr},
    {"VALUE(", nullptr},
    {"MID(", nullptr},
    {"FORMAT(", nullptr},
    {"PARENT(", nullptr},
    {"CHILD(", nullptr},
    {"GROUP(", nullptr},
    {"Obj_Floor(", QT_TRANSLATE_NOOP("TarveloDatas", "Revêtement de sol")},
    {"Obj_Ceiling(", QT_TRANSLATE_NOOP("TarveloDatas", "Surface Plafond")},
    {"Obj_VSurface(", QT_TRANSLATE_NOOP("TarveloDatas", "Surface mur")},
    {"Obj_Baseboard(", QT_TRANSLATE_NOOP("TarveloDatas", "Plinthe")},
    {"Obj_Material(", QT_TRANSLATE_NOOP("TarveloDatas", "Matériaux supplémentaires")},
    {"Obj_WindowOpening(", nullptr},
    {"Obj_FrenchWindowOpening(", nullptr},
    {"Obj_RoofOpening(", nullptr},
    {"Obj_DoorOpening(", nullptr},
    {"Obj_Niche(", nullptr},
    {"Obj_Wall(", nullptr},
    {"Obj_Room(", nullptr},
    {"Obj_Column(", nullptr},
    {"Obj_WindowGardex(", nullptr},
    {"Obj_DoorGardex(", nullptr},
    {"Obj_RoofWindow(", nullptr},
    {"Obj_Window(", nullptr},
    {"Obj_Door(", nullptr},
    {"Obj_Roof(", nullptr},
    {"Obj_RoofLayer(", nullptr},
    {"TOPOLOGY(", nullptr},
    {"PARENTPRECAST(", nullptr},
    {"IMPRRE(", nullptr},
    {"FIXTURECOUNT(", nullptr},
    {"@OBJ@", nullptr},
    {"@VOB@", nullptr},
};
// The sum, offered in the interface language.
constexpr const char *sum_word = QT_TRANSLATE_NOOP("TarveloDatas", "SOMME");

// The attribute groups of the list, in the order they are offered around the functions.
enum AttributeGroup
{
    formula_group,
    material_group,
    component_group,
    other_group,
    // Not a group but the size of the array returned by attribute_groups, so it has to stay last.
    group_count
};

// The tooltip, when there is one, goes on both cells, so it appears whichever column is pointed
// at. The model owns the cells once the row is appended.
void append_row(QStandardItemModel *model, const QString &first, const QString &second,
                const QString &tooltip = QString())
{
    QList<QStandardItem *> cells;
    for (const QString &text : {first, second}) {
        auto *cell = new QStandardItem(text);
        if (!tooltip.isEmpty())
            cell->setToolTip(tooltip);
        cells.append(set_style_qs(cell));
    }
    model->appendRow(cells);
}

// The rows are taken by value because they are sorted here, while the caller's groups are const.
void append_rows(QStandardItemModel *model, QList<CompletionRow> rows)
{
    // Shortest first, so that the popup offers the closest texts at the top.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CompletionRow &left, const CompletionRow &right) {
                         // Only the length is compared, and the stable sort leaves texts of equal
                         // length in the order of the attribute model. "@10@" with 4 characters
                         // comes before "Width" with 5.
                         return left.first.size() < right.first.size();
                     });
    for (const CompletionRow &row : rows)
        append_row(model, row.first, row.second);
}

// Splits the attributes into the four groups, each group in model order. Without an attribute
// model the groups come back empty, and the fill still offers conditions and functions.
std::array<QList<CompletionRow>, group_count>
attribute_groups(const FormulaDefinitions &definitions)
{
    std::array<QList<CompletionRow>, group_count> groups;
    const QStandardItemModel *attributes = definitions.attribute_model();
    if (attributes == nullptr)
        return groups;
    const QStringList formula_favorites = definitions.formula_favorites();
    const QStringList material_favorites = definitions.material_favorites();
    const QStringList component_favorites = definitions.component_favorites();
    for (int row = 0; row < attributes->rowCount(); ++row) {
        const QStandardItem *number_cell = attributes->item(row, col_attr_number);
        const QStandardItem *name_cell = attributes->item(row, col_attr_name);
        // A row that lacks one of the two cells is logged and skipped, so one incomplete row does
        // not cost the rest of the list.
        if (number_cell == nullptr || name_cell == nullptr) {
            logger.print({QStringLiteral("tarvelo_manage"), QStringLiteral("TarveloDatas"),
                          QStringLiteral("autocompletion_loading"),
                          QStringLiteral("error : incomplete attribute row %1").arg(row)});
            continue;
        }
        const QString number = number_cell->text();
        const QString name = name_cell->text();
        const QString reference = QLatin1Char('@') + number + QLatin1Char('@');
        // The first match decides, so an attribute that is a favourite in several lists appears in
        // one group only: formula goes before material, and material before component.
        AttributeGroup group = other_group;
        if (formula_favorites.contains(number))
            group = formula_group;
        else if (material_favorites.contains(number))
            group = material_group;
        else if (component_favorites.contains(number))
            group = component_group;
        // Each attribute is entered in both directions, so it can be found by name or by number.
        // Number 10 named "Width" gives the rows "Width", "@10@" and "@10@", "Width".
        groups[group].append({name, reference});
        groups[group].append({reference, name});
    }
    return groups;
}

// Offers one table in the order of its names, unsorted. The prefix shows which language a function
// belongs to and keeps equal names apart: a function F is offered as "x: F(" from Excel and as "p:
// F(" from Python.
void append_functions(QStandardItemModel *model, const FunctionTable &table, const QString &prefix,
                      const char *label)
{
    for (const QString &name : table.names()) {
        const QString text = prefix + name + QLatin1Char('(');
        append_row(model, text, text,
                   function_help_tooltip(host_tr(label), name, table.value(name)));
    }
}

} // namespace

// Builds rich text with the label and name, then the arguments, then the content. The help texts
// are inserted as they are, so markup in them takes effect.
QString function_help_tooltip(const QString &label, const QString &name, const FunctionHelp &help)
{
    const auto bold = [](const QString &text) {
        return QStringLiteral("<b>") + text + QStringLiteral("</b>");
    };
    return QStringLiteral("<p style='white-space:pre'>") +
           host_tr(formula_text::function_label).arg(label, bold(name)) + QStringLiteral("<br>") +
           host_tr(formula_text::argument).arg(bold(help.args)) + QStringLiteral("<br>") +
           host_tr(formula_text::function_detail) + QStringLiteral(" <br><br>") +
           bold(help.content);
}

void autocompletion_fill(QStandardItemModel *model, const FormulaDefinitions &definitions,
                         const FunctionTable &python_functions, const FunctionTable &vbs_functions)
{
    if (model == nullptr)
        return;
    // clear() removes the header labels along with the rows, which is why they are set again at
    // the end of each fill.
    model->clear();
    for (const char *condition : conditions)
        append_row(model, QLatin1String(condition), QLatin1String(condition));

    // Computed once and used both before and after the built-in functions.
    const auto groups = attribute_groups(definitions);
    append_rows(model, groups[formula_group]);
    append_rows(model, groups[material_group]);
    append_rows(model, groups[component_group]);

    for (const BuiltIn &function : built_in_functions) {
        const QString text = QLatin1String(function.text);
        // Only the description is translated; the offered text stays the same in every interface
        // language.
        append_row(model, text, function.description ? host_tr(function.description) : text);
    }
    // Unlike the built-in functions, the offered word itself is translated, so it follows the
    // language in force at the time of the fill.
    const QString sum = host_tr(sum_word);
    append_row(model, sum, sum);

    // Attributes that are in no favourites list come after the built-in functions, so they do not
    // push these down.
    append_rows(model, groups[other_group]);

    append_functions(model, functions_excel_dict, QStringLiteral("x: "),
                     formula_text::excel_function);
    append_functions(model, python_functions, QStringLiteral("p: "), formula_text::python_function);
    append_functions(model, vbs_functions, QStringLiteral("v: "), formula_text::vbs_function);

    // Empty labels stand in for the column numbers that the model would otherwise show as headers.
    model->setHorizontalHeaderLabels({QString(), QString()});
}
