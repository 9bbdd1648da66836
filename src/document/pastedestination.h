#pragma once

#include "tree/itemreference.h"

#include <QString>
#include <QStringList>

// Where one paste puts its rows: one record per selected element that can receive them (or
// the root when nothing is selected). Cells are held by reference: a replacing paste may take
// an earlier record's element out of the tree.
struct PasteDestination
{
    ItemReference qstandarditem_destination;
    QString nom_parent;
    // Upper-case names of the destination's child elements.
    QStringList parent_ses_enfants;
    ItemReference qs_actuel;
    int index_insertion = 0;
    bool update = false;
    bool remplacer = false;
    bool ignorer = false;
};
