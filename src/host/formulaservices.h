#pragma once

#include "formulachecker.h"
#include "formulaconverter.h"
#include "formulatooltip.h"
#include "formulatranslator.h"

#include "foundation/functiontable.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class FormulaDefinitions;
class QStandardItemModel;
class TarveloPaths;

// The host formula language for the open catalog's host version: the user script functions,
// the name pattern and the completion list, rebuilt at each load; the checker, the readable
// form and the conversions between attribute names and references.
class FormulaServices
{
public:
    explicit FormulaServices(const FormulaDefinitions &definitions);
    ~FormulaServices();
    FormulaServices(const FormulaServices &) = delete;
    FormulaServices &operator=(const FormulaServices &) = delete;

    // Script functions of the Std folder; without a version folder set, false and the tables
    // stay as they were.
    bool tarvelo_python_functions_loading(const TarveloPaths *paths);
    bool tarvelo_vbs_functions_loading(const TarveloPaths *paths);
    // (name, number) of the host's object types, read anew at each call.
    QList<QPair<QString, int>> get_object_datas(const TarveloPaths *paths) const;
    // The name pattern from the registered names; cached conversions are forgotten.
    void autocompletion_pattern_creation();
    const QString &pattern() const { return m_converter.pattern(); }
    // Refills the completion model in place, so that the popups stay attached to it.
    void autocompletion_loading();
    // The tooltip of a formula field for its text and selection; null to leave it as it was.
    QString formula_tooltip(const QString &text, int selection_start, int selection_end) const;

    QString formula_checking(const QString &formula) const;
    QString formula_translating(const QString &formula, bool format_on = true) const;
    QString formula_format(const QString &formula) const;
    QString formula_replace_all_name(const QString &formula) const;
    QString formula_match_name(const QString &name) const;
    QString formula_get_number_by_uid(const QString &uid) const;
    // Conversions for saving, cached per formula text until clear_cache().
    QString formula_convert(const QString &formula);
    DatabaseFormulas formula_convert_from_db(const QString &formula);
    // The default quantity formula of a unit of the interface language ("m²" gives "@229@");
    // "1" for a unit of no list.
    QString formula_get_default(const QString &unit) const;
    void clear_cache() { m_converter.clear_cache(); }

    FunctionTable functions_python_dict;
    FunctionTable functions_vbs_dict;
    // Shared by every completion popup; the formula editor's object tool adds rows of its own.
    QStandardItemModel *const model_autocompletion;

private:
    const FormulaDefinitions &m_definitions;
    std::unique_ptr<QStandardItemModel> m_model_autocompletion;
    FormulaChecker m_checker;
    FormulaTranslator m_translator;
    FormulaConverter m_converter;
    FormulaTooltip m_tooltip;
};
