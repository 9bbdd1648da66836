/*
 * Gives the rest of the host one entry point to the formula language. It owns the script function
 * tables and the completion model, and hands most calls to the checker, translator, converter and
 * tooltip, which are built on the same definitions and tables. After a change of definitions or
 * script functions, the tables have to be loaded before autocompletion_loading(), which reads
 * them; autocompletion_pattern_creation() needs the new definitions. Only the choice of a default
 * formula is worked out here.
 */
#include "formulaservices.h"

#include "completionlist.h"
#include "formuladefinitions.h"
#include "hostlists.h"
#include "objectnames.h"
#include "scriptfunctions.h"
#include "tarvelopaths.h"
#include "unitlist.h"

#include "foundation/apptext.h"
#include "foundation/formulatables.h"
#include "foundation/unittables.h"

#include <QStandardItemModel>

namespace {

// Without version folders the tables stay as they are.
bool has_folders(const TarveloPaths *paths, const QString &function)
{
    // `function` is the caller's name, so that the log tells which load was refused.
    if (paths == nullptr)
        host_log(function, QStringLiteral("error : no version folders"));
    return paths != nullptr;
}

} // namespace

// Members are built in the order of the header, not of this list: tables and model first, then the
// helpers that refer to them, with m_translator before the m_tooltip that uses it. Keep that order
// when adding members. The unique_ptr owns the model; the public pointer only exposes it.
// `definitions` is held by reference and must outlive this object.
FormulaServices::FormulaServices(const FormulaDefinitions &definitions)
    : model_autocompletion(new QStandardItemModel), m_definitions(definitions),
      m_model_autocompletion(model_autocompletion),
      m_checker(definitions, functions_python_dict, functions_vbs_dict),
      m_translator(definitions, functions_python_dict, functions_vbs_dict),
      m_converter(definitions),
      m_tooltip(definitions, m_translator, functions_python_dict, functions_vbs_dict)
{
}

// Defined here because deleting the model through the unique_ptr needs the full QStandardItemModel
// type, which the header only declares.
FormulaServices::~FormulaServices() = default;

bool FormulaServices::tarvelo_python_functions_loading(const TarveloPaths *paths)
{
    // The && stops at a null `paths`, so it is not dereferenced and the table is not touched.
    return has_folders(paths, QStringLiteral("tarvelo_python_functions_loading")) &&
           load_python_functions(paths->std_path, functions_python_dict);
}

bool FormulaServices::tarvelo_vbs_functions_loading(const TarveloPaths *paths)
{
    return has_folders(paths, QStringLiteral("tarvelo_vbs_functions_loading")) &&
           load_vbs_functions(paths->std_path, functions_vbs_dict);
}

QList<QPair<QString, int>> FormulaServices::get_object_datas(const TarveloPaths *paths) const
{
    // Unlike the two loads, missing folders are not logged here; the list is just empty.
    if (paths == nullptr)
        return {};
    return read_object_datas(paths->std_obj000);
}

void FormulaServices::autocompletion_pattern_creation()
{
    m_converter.autocompletion_pattern_creation();
}

void FormulaServices::autocompletion_loading()
{
    autocompletion_fill(model_autocompletion, m_definitions, functions_python_dict,
                        functions_vbs_dict);
}

QString FormulaServices::formula_tooltip(const QString &text, int selection_start,
                                         int selection_end) const
{
    return m_tooltip.tooltip(text, selection_start, selection_end);
}

QString FormulaServices::formula_checking(const QString &formula) const
{
    return m_checker.formula_checking(formula);
}

QString FormulaServices::formula_translating(const QString &formula, bool format_on) const
{
    return m_translator.formula_translating(formula, format_on);
}

QString FormulaServices::formula_format(const QString &formula) const
{
    return m_translator.formula_format(formula);
}

QString FormulaServices::formula_replace_all_name(const QString &formula) const
{
    return m_converter.formula_replace_all_name(formula);
}

QString FormulaServices::formula_match_name(const QString &name) const
{
    return m_definitions.formula_match_name(name);
}

QString FormulaServices::formula_get_number_by_uid(const QString &uid) const
{
    return m_definitions.formula_get_number_by_uid(uid);
}

QString FormulaServices::formula_convert(const QString &formula)
{
    return m_converter.formula_convert(formula);
}

DatabaseFormulas FormulaServices::formula_convert_from_db(const QString &formula)
{
    return m_converter.formula_convert_from_db(formula);
}

QString FormulaServices::formula_get_default(const QString &unit) const
{
    static const QString no_formula = QStringLiteral("1");
    const QString language = app_text.language();
    // The unit list of the language and dict_formules_by_unite are matched by position: the unit
    // at index 3 takes the formula at index 3. Reordering one means reordering the other.
    const QStringList units = unit_dict(language);
    if (units.isEmpty())
        return no_formula;
    int position = units.indexOf(unit);
    // The exact text is tried first; only if it is not listed is the converted unit looked up.
    if (position < 0)
        position = units.indexOf(UnitList::convert_unit(unit, language));
    // The upper bound covers a unit list longer than the formula list.
    if (position < 0 || position >= dict_formules_by_unite.size())
        return no_formula;
    return dict_formules_by_unite.at(position);
}
