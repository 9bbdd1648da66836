/*
 * Wraps the host's data object in two callbacks, one for a number's definition and one for
 * formulas; both capture the raw pointer, which must outlive them.
 */
#include "hostattributelookup.h"

#include "host/attributedatas.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

HostAttributeLookup host_attribute_lookup(TarveloDatas *tarvelo)
{
    // Without a host both functions stay empty, and calling an empty std::function throws.
    if (!tarvelo)
        return HostAttributeLookup();
    return {[tarvelo](const QString &number) -> std::optional<QString> {
                const AttributeDatasPtr datas = tarvelo->attributes_dict.value(number);
                if (!datas)
                    return std::nullopt;
                return datas->option;
            },
            [tarvelo](const QString &formula) {
                return tarvelo->formulas ? tarvelo->formulas->formula_convert(formula) : formula;
            }};
}
