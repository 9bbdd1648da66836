#pragma once

#include "actioninfo.h"

#include "tree/heldcells.h"

// Materials moved into a folder made for them. An undo takes the new folder's own row out of
// the tree and holds it; the redo puts the very cells back, so that records made in the folder
// since find them again.
class ActionMoveMaterial : public ActionInfo
{
public:
    ActionMoveMaterial(const QString &name, const QString &guid_parent,
                       const QString &guid_new_folder, const QString &guid_material);

    QString guid_parent;     // the folder that held the materials
    QString guid_new_folder; // the folder made for them
    QString guid_material;   // the material that named the new folder (and gave its description)
    HeldCells qs_list;       // the new folder's row, held between an undo and its redo
};
