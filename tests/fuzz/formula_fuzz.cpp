// The formula services of the sample host's definitions on any text: checking, translating,
// formatting, naming, converting and the tooltip over the whole text.

#include "fuzzworld.h"

#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FormulaServices &formulas = *FuzzWorld::get().datas().formulas;
    const QString formula = QString::fromUtf8(fuzz_bytes(data, size));
    (void)formulas.formula_checking(formula);
    (void)formulas.formula_translating(formula);
    (void)formulas.formula_translating(formula, false);
    (void)formulas.formula_format(formula);
    (void)formulas.formula_replace_all_name(formula);
    (void)formulas.formula_match_name(formula);
    (void)formulas.formula_get_number_by_uid(formula);
    (void)formulas.formula_tooltip(formula, 0, formula.size());
    (void)formulas.formula_tooltip(formula, formula.size() / 2, formula.size() / 2);
    (void)formulas.formula_convert(formula);
    return 0;
}
