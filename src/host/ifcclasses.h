/*
 * Holds two constant tables: the IFC class names in the position order of attribute 684, and
 * French labels for the leading entries. They are matched by index alone, so label i belongs to
 * class i and both must keep the same order. Position 0 has no entry here, so position p is found
 * at ifc_classes[p - 1]: position 1 is IfcBeam, position 19 is IfcWindow.
 */
#pragma once

#include <QStringView>

#include <iterator>

// The IFC classes of attribute 684, from position 1 (position 0 is "Indéfini").
inline constexpr QStringView ifc_classes[] = {
    u"IfcBeam", u"IfcChimney", u"IfcColumn", u"IfcCovering", u"IfcCurtainWall", u"IfcDoor",
    u"IfcElementAssembly", u"IfcFooting", u"IfcFurniture", u"IfcMember", u"IfcPile", u"IfcRailing",
    u"IfcRamp", u"IfcRoof", u"IfcShadingDevice", u"IfcSlab", u"IfcStair", u"IfcWall", u"IfcWindow",
    u"IfcActuator", u"IfcAirTerminal", u"IfcAirTerminalBox", u"IfcAirToAirHeatRecovery",
    u"IfcAlarm", u"IfcAnnotation", u"IfcAssembly", u"IfcBoiler", u"IfcBuildingElementPart",
    u"IfcBuildingElementProxy", u"IfcBuildingStorey", u"IfcCableCarrierFitting",
    u"IfcCableCarrierSegment", u"IfcCableSegment", u"IfcChiller", u"IfcCoil", u"IfcCompressor",
    u"IfcCondenser", u"IfcController", u"IfcCooledBeam", u"IfcCoolingTower", u"IfcDamper",
    u"IfcDiscreteAccessory", u"IfcDistributionChamberElement", u"IfcDistributionControlElement",
    u"IfcDistributionElement", u"IfcDistributionFlowElement", u"IfcDuctFitting",
    u"IfcDuctSegment", u"IfcDuctSilencer", u"IfcElectricAppliance",
    u"IfcElectricFlowStorageDevice", u"IfcElectricGenerator", u"IfcElectricHeater",
    u"IfcElectricMotor", u"IfcElectricTimeControl", u"IfcEnergyConversionDevice",
    u"IfcEvaporativeCooler", u"IfcEvaporator", u"IfcFan", u"IfcFastener", u"IfcFilter",
    u"IfcFireSuppressionTerminal", u"IfcFloor", u"IfcFlowController", u"IfcFlowFitting",
    u"IfcFlowInstrument", u"IfcFlowMeter", u"IfcFlowMovingDevice", u"IfcFlowSegment",
    u"IfcFlowSegmentStorageDevice", u"IfcFlowStorageDevice", u"IfcFlowTerminal",
    u"IfcFlowTreatmentDevice", u"IfcFurnishingElement", u"IfcGasTerminal", u"IfcGrid",
    u"IfcGroup", u"IfcHeatExchanger", u"IfcHumidifier", u"IfcJunctionBox", u"IfcLamp",
    u"IfcLightFixture", u"IfcMechanicalFastener", u"IfcMotorConnection", u"IfcOpeningElement",
    u"IfcOutlet", u"IfcPipeFitting", u"IfcPipeSegment", u"IfcProtectiveDevice", u"IfcPump",
    u"IfcReinforcingBar", u"IfcReinforcingMesh", u"IfcSanitaryTerminal", u"IfcSensor",
    u"IfcSite", u"IfcSpace", u"IfcSpaceHeater", u"IfcStackTerminal", u"IfcSwitchingDevice",
    u"IfcSystem", u"IfcSystemFurnitureElement", u"IfcTank", u"IfcTransformer",
    u"IfcTransportElement", u"IfcTubeBundle", u"IfcUnitaryEquipment", u"IfcValve",
    u"IfcWallStandardCase", u"IfcWasteTerminal"};
// Taken from the array itself, so it follows the list. A position p names a class when 1 <= p <=
// ifc_class_count.
inline constexpr int ifc_class_count = int(std::size(ifc_classes));
// Stops the build when an entry is added or lost, since that would shift the position of each
// class after it. Two swapped entries pass unnoticed.
static_assert(ifc_class_count == 109);

// French labels shown as tooltips on the first classes (IfcBeam to IfcWindow) in the French
// interface.
inline constexpr QStringView ifc_french_labels[] = {
    u"Ifc - Poutre", u"Ifc - Cheminée", u"Ifc - Poteau", u"Ifc - Finition - Revêtements",
    u"Ifc - Mur non porteur", u"Ifc - Porte - Porte-fenêtre", u"Ifc - Élément assemblé",
    u"Ifc - Semelle - Fondation", u"Ifc - Ameublement", u"Ifc - Élément structurel",
    u"Ifc - Élément structurel mince", u"Ifc - garde-corps", u"Ifc - Voie inclinée - plancher",
    u"Ifc - Élément toiture", u"Ifc - Protection solaire ou lumière", u"Ifc - Dalle - Plancher",
    u"Ifc - Escalier", u"Ifc - Mur", u"Ifc - Fenêtre"};
// Check an index against this count before reading a label: IfcWindow, at index 18, has the last
// one, and IfcActuator, at index 19, has none.
inline constexpr int ifc_french_label_count = int(std::size(ifc_french_labels));
// Labels must cover exactly the run from IfcBeam to IfcWindow; a missing one would pair the later
// labels with the wrong classes.
static_assert(ifc_french_label_count == 19);
