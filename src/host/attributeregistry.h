#pragma once

#include "attributesdict.h"
#include "attributetooltip.h"
#include "siblingtitles.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QStandardItemModel;

// The tables of the registered attributes: the definitions by number, the four-column model
// that the chooser and the completion list show (number, name with its tooltip, data type,
// group text), the escaped names for the name pattern and the name-to-reference table of the
// formula conversions. Definitions from the host files and the unknown numbers the catalog
// reader meets are registered alike.
class AttributeRegistry
{
public:
    // Identifier of the empty-number entry that always stands first.
    static inline const QString empty_entry_uid =
        QStringLiteral("81E4E1F7-47A5-4E42-B1EA-6E77765949FF");

    AttributeRegistry();
    ~AttributeRegistry();
    AttributeRegistry(const AttributeRegistry &) = delete;
    AttributeRegistry &operator=(const AttributeRegistry &) = delete;

    // Empties every table and puts back the empty-number entry (which has no model row).
    void reset();

    // Registers one attribute; false, registering nothing, when the number is no whole number.
    // A record already under that number is replaced.
    bool tarvelo_attribute_add(const QString &number_str, const QString &name, const QString &group,
                               const QString &value, const QString &datatype, const QString &option,
                               const QString &unit, const QString &uid, bool user,
                               bool import_number, std::optional<bool> modify,
                               std::optional<bool> visible, const QVariant &min_val,
                               const QVariant &max_val,
                               std::shared_ptr<QStandardItemModel> enumeration = nullptr,
                               bool unknown = false);

    // The sibling program's titles and the formula rendering used by the tooltips.
    const BwlDict *bwl_dict = nullptr;
    AttributeTooltip::FormulaTranslator formula_translating;

    AttributesDict attributes_dict;
    QStandardItemModel *const attribute_model;
    QStringList attribute_name_list;
    QHash<QString, QString> conversions_dict; // name to "@number@"

private:
    void set_headers();
};
