#pragma once

#include "formuladefinitions.h"

class TarveloDatas;

// The formula services' view of the host data object's attribute tables, value-name tables,
// sibling titles and favourites, read as they stand at each call.
class HostFormulaDefinitions : public FormulaDefinitions
{
public:
    explicit HostFormulaDefinitions(const TarveloDatas &tarvelo_datas);

    bool is_registered(const QString &number) const override;
    bool is_unknown(const QString &number) const override;
    QString attribute_name(const QString &number) const override;
    QString attribute_tooltip(const QString &number) const override;
    QString number_by_uid(const QString &uid) const override;
    const QStandardItemModel *attribute_model() const override;
    QStringList attribute_name_list() const override;
    QString reference_by_name(const QString &name) const override;
    const QHash<QString, QString> *enumeration(const QString &key) const override;
    QString bwl_title(const QString &number) const override;
    QStringList formula_favorites() const override;
    QStringList material_favorites() const override;
    QStringList component_favorites() const override;

private:
    const TarveloDatas &m_tarvelo_datas;
};
