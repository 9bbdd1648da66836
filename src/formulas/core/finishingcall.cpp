/*
 * Keeps the layer choice consistent, turns it into settings text and back, and writes the finish
 * call. The three click methods apply the rules between the buttons to a FinishingLayers value;
 * store and restore carry that value through the settings; finishing_call joins the function, the
 * attribute number and the layers. Nothing here knows the widgets or keeps state of its own.
 */
#include "finishingcall.h"

#include "foundation/jsontools.h"

#include <algorithm>

bool finishing_without_layers(int kind)
{
    return kind == baseboard_index || kind == material_index;
}

QString finishing_function(int kind)
{
    switch (kind) {
    case floor_index:
        return QStringLiteral("Obj_Floor(");
    case baseboard_index:
        return QStringLiteral("Obj_Baseboard(");
    case vsurface_index:
        return QStringLiteral("Obj_VSurface(");
    case ceiling_index:
        return QStringLiteral("Obj_Ceiling(");
    case material_index:
        return QStringLiteral("Obj_Material(");
    // Also reached with -1, the index of a list without a choice; finishing_call then gives an
    // empty text.
    default:
        return QString();
    }
}

bool FinishingLayers::all_numbers() const
{
    return std::all_of(numbers.begin(), numbers.end(), [](bool checked) { return checked; });
}

void FinishingLayers::number_clicked()
{
    upper = false;
    // Checking the tenth number also checks "Toutes", and unchecking one number of a full set
    // clears it.
    all = all_numbers();
}

void FinishingLayers::upper_clicked()
{
    // upper itself is left as the click toggled it, so a second click leaves nothing checked.
    all = false;
    numbers.fill(false);
}

void FinishingLayers::all_clicked()
{
    // Unchecking "Toutes" keeps the numbers as they are.
    if (!all)
        return;
    numbers.fill(true);
    upper = false;
}

bool FinishingLayers::operator==(const FinishingLayers &other) const
{
    return upper == other.upper && all == other.all && numbers == other.numbers;
}

QStringList finishing_layers_store(const FinishingLayers &layers)
{
    // Tested before the numbers, which are then all set and would otherwise be listed one by one.
    if (layers.all)
        return {QStringLiteral("-1")};
    if (layers.upper)
        return {QStringLiteral("0")};
    QStringList numbers;
    for (int number = 1; number <= finishing_layer_count; ++number) {
        if (layers.numbers[std::size_t(number - 1)])
            numbers.append(QString::number(number));
    }
    // With nothing checked the list is empty, and restoring it checks nothing again.
    return numbers;
}

FinishingLayers finishing_layers_restore(const nlohmann::ordered_json &stored)
{
    FinishingLayers layers;
    const nlohmann::ordered_json entries =
        stored.is_array() ? stored : nlohmann::ordered_json::array({"0"});
    // upper starts as true in a new value, so it is cleared before the numbers are read.
    layers.upper = false;
    for (const nlohmann::ordered_json &entry : entries) {
        const QString text = entry.is_string() ? entry.get<QString>() : QString();
        // A "0" or an entry that is not text ends the reading and drops numbers already found:
        // ["3", "0"] gives the upper layer alone.
        if (!entry.is_string() || text == QLatin1String("0")) {
            FinishingLayers upper_only;
            upper_only.upper = true;
            return upper_only;
        }
        if (text == QLatin1String("-1")) {
            FinishingLayers all_layers;
            all_layers.upper = false;
            all_layers.all = true;
            all_layers.numbers.fill(true);
            return all_layers;
        }
        bool whole = false;
        const int number = text.toInt(&whole);
        // The comparison with the rewritten number accepts only the plain form: "2" counts, "02"
        // and "+2" are ignored, as is "11".
        if (whole && number >= 1 && number <= finishing_layer_count &&
            text == QString::number(number))
            layers.numbers[std::size_t(number - 1)] = true;
    }
    layers.all = layers.all_numbers();
    return layers;
}

QString finishing_call(int kind, const QString &number, const FinishingLayers &layers)
{
    const QString function = finishing_function(kind);
    if (function.isEmpty() || number.isEmpty())
        return QString();
    QString call = function + QLatin1Char('@') + number + QLatin1Char('@');
    if (finishing_without_layers(kind))
        return call + QStringLiteral(";1)");
    if (layers.upper)
        return call + QStringLiteral(" ;0)");
    // Layers 1 and 3 of floor attribute 209 give "Obj_Floor(@209@ ;1 ;3)"; with none checked the
    // call is "Obj_Floor(@209@)". all is not read, since its numbers are set as well.
    for (int layer = 1; layer <= finishing_layer_count; ++layer) {
        if (layers.numbers[std::size_t(layer - 1)])
            call += QStringLiteral(" ;") + QString::number(layer);
    }
    return call + QLatin1Char(')');
}
