/*
 * Builds a lookup whose two functions capture the host data pointer and dereference it at each
 * call, so the host object must outlive the lookup.
 */
#include "tarvelolookup.h"

#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

HostAttributeLookup tarvelo_attribute_lookup(const TarveloDatas *tarvelo_datas)
{
    HostAttributeLookup lookup;
    lookup.option = [tarvelo_datas](const QString &number) -> std::optional<QString> {
        const AttributeDatasPtr datas = tarvelo_datas->attributes_dict.value(number);
        if (!datas)
            return std::nullopt;
        return datas->option;
    };
    // Without a formula service the text comes back unchanged.
    lookup.formula_convert = [tarvelo_datas](const QString &formula) {
        return tarvelo_datas->formulas ? tarvelo_datas->formulas->formula_convert(formula)
                                       : formula;
    };
    return lookup;
}
