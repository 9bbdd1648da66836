#pragma once

#include "actioninfo.h"

// Materials moved into a folder made for them.
class ActionMoveMaterial : public ActionInfo
{
public:
    static inline const QString code = QStringLiteral("move_material");

    ActionMoveMaterial(const QString &name, const QString &guid_parent,
                       const QString &guid_new_folder, const QString &guid_material);

    QString guid_parent;     // the folder that held the materials
    QString guid_new_folder; // the folder made for them, made again with this guid by a redo
    QString guid_material;   // the material that named the new folder (and gave its description)
};
