#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <array>

// The finish call of the surface-finish builder and its layer choice, apart from the dialog.

// The finish kinds in the order of the dialog's list.
enum FinishingKind
{
    floor_index = 0,
    baseboard_index = 1,
    vsurface_index = 2,
    ceiling_index = 3,
    material_index = 4,
    finishing_kind_count = 5
};

// Kinds that take no layer choice: their call always ends with ";1)".
bool finishing_without_layers(int kind);
// The beginning of the call of a kind ("Obj_Floor("); empty for no kind.
QString finishing_function(int kind);

constexpr int finishing_layer_count = 10;

// The state of the layer buttons: "Supérieure", "Toutes" and the numbers 1 to 10.
struct FinishingLayers
{
    bool upper = true;
    bool all = false;
    std::array<bool, finishing_layer_count> numbers{};

    bool all_numbers() const;
    // The clicks, after the clicked button has toggled its own state.
    void number_clicked();
    void upper_clicked();
    void all_clicked();
    bool operator==(const FinishingLayers &other) const;
};

// The layer choice kept in the settings: ["-1"] for all, ["0"] for the upper layer, else the
// checked numbers in ascending order.
QStringList finishing_layers_store(const FinishingLayers &layers);
// The buttons as a stored value restores them; a value that is not a list counts as ["0"].
FinishingLayers finishing_layers_restore(const nlohmann::ordered_json &stored);

// The call for one attribute number, or an empty text without a kind or a number.
QString finishing_call(int kind, const QString &number, const FinishingLayers &layers);
