#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QStandardItemModel;

// One host attribute definition, shared by the row factory, the catalog reader and writer, the
// attribute panel, the formula services and the choosers. Fields keep the host's vocabulary.
class AttributeDatas
{
public:
    AttributeDatas(const QString &number, const QString &name, const QString &group,
                   const QString &value, const QString &datatype, const QString &option,
                   const QString &unit, const QString &uid, bool user, bool import_number,
                   std::shared_ptr<QStandardItemModel> enumeration, const QVariant &min_val,
                   const QVariant &max_val, std::optional<bool> modify, std::optional<bool> visible,
                   const QString &tooltips, bool unknown = false);

    QString number;   // as written in the definition file; empty for the empty-number entry
    QString name;     // in the language of the file that defined it
    QString group;    // group text: "all attributes", favourites and group codes
    QString value;    // default value of a newly added attribute
    QString datatype; // "C", "I", "R", "D", "E"; "Unknown" for an unknown attribute
    QString option;   // editor kind (code_attr_... or type_unknown)
    QString unit;
    QString uid;                // 36-character identifier; "???" for an unknown attribute
    bool user = false;          // number above 1999 and below 12000
    bool import_number = false; // number from 55000 up to but excluding 99000
    // Choice list (column 0 the index, column 1 the value); never null. The host's shared lists
    // (layers, units, rooms ...) are the very models the host data fills, not copies.
    std::shared_ptr<QStandardItemModel> enumeration;
    // Bounds: an int for a default, a double when read from the file, invalid for an unknown
    // attribute.
    QVariant min_val;
    QVariant max_val;
    // True exactly when the definition says "false"; no value for an unknown attribute.
    std::optional<bool> modify;
    std::optional<bool> visible;
    QString tooltips; // rich text
    bool unknown = false;

    // Whether an attribute of that editor kind holds a date: only its kind says so, never its
    // name, which is in the interface language.
    static bool date_kind(const QString &option);
    bool holds_date() const { return date_kind(option); }
};

using AttributeDatasPtr = std::shared_ptr<AttributeDatas>;

// A choice list owned by its attribute.
std::shared_ptr<QStandardItemModel> new_enumeration();
// One of the host data's shared lists, which the attribute refers to without owning it.
std::shared_ptr<QStandardItemModel> shared_enumeration(QStandardItemModel *model);
