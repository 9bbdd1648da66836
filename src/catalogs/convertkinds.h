#pragma once

#include "conversion/databasereaders.h"

#include <QString>
#include <QStringList>
#include <Qt>

// The external database kinds that can become a new catalog, with the loader code under which
// the catalog document reads each one.

// The six convertible kinds in the order offered (`convert_valid_bdd`) come from the table of
// database readers.

// The loader code of a convertible kind; empty for any other kind.
QString convert_loader(const QString &kind);

// Why a detected database cannot be taken for a conversion.
enum class DatabaseRefusal
{
    none,
    component,       // a component database, taken only with Ctrl alone held
    own_catalog,     // one of this program's catalogs
    not_convertible, // any other kind: refused without a word
};

DatabaseRefusal database_refusal(const QString &kind, Qt::KeyboardModifiers modifiers);
