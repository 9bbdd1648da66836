#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

// The external database kinds that can become a new catalog, with the loader code under which
// the catalog document reads each one.

struct ConvertKind
{
    const QString &kind;
    const char *loader; // "ZORV", "VELKOR" or "PENDRIX"
};

// The six convertible kinds, in the order offered.
QStringList convert_valid_bdd();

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
