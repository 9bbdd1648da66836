#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QStandardItemModel;

// What the formula services read of the host definitions loaded for the open catalog. The
// host data object answers from its attribute tables; tests answer from small tables of their
// own. Numbers are texts as registered ("83").
class FormulaDefinitions
{
public:
    virtual ~FormulaDefinitions() = default;

    virtual bool is_registered(const QString &number) const = 0;
    // Registered by the catalog reader because the host does not define it.
    virtual bool is_unknown(const QString &number) const = 0;
    virtual QString attribute_name(const QString &number) const = 0;
    virtual QString attribute_tooltip(const QString &number) const = 0;
    // The first registered attribute, in registration order, whose identifier is `uid`
    // exactly; empty when none.
    virtual QString number_by_uid(const QString &uid) const = 0;
    // Column 0 the number, column 1 the name, one row per registered attribute in registration
    // order; null before any load.
    virtual const QStandardItemModel *attribute_model() const = 0;
    // Names that formulas may use, each escaped for a regular expression, in registration order.
    virtual QStringList attribute_name_list() const = 0;
    // The reference ("@83@") of a name that formulas may use; empty when none.
    virtual QString reference_by_name(const QString &name) const = 0;
    // Index text to value name of a number or code ("GW", "OBJ"); null when there is none.
    virtual const QHash<QString, QString> *enumeration(const QString &key) const = 0;
    // The sibling program's title of a number; empty when none.
    virtual QString bwl_title(const QString &number) const = 0;
    // The favourite attribute numbers of the formula, material and component lists.
    virtual QStringList formula_favorites() const = 0;
    virtual QStringList material_favorites() const = 0;
    virtual QStringList component_favorites() const = 0;

    // The number of the first attribute of the model whose name equals `name` without regard
    // to case; empty when none.
    QString formula_match_name(const QString &name) const;
    // The number of the attribute with that identifier; empty (logged) for a text that is not
    // 36 characters with four "-", or that no attribute has.
    QString formula_get_number_by_uid(const QString &uid) const;
};
