#pragma once

#include "host/formuladefinitions.h"

#include <QHash>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

// Identifier of attribute 220 in add_usual().
inline const QString identifier_220 = QStringLiteral("0b4f3c2e-1a2b-4c3d-8e9f-0123456789ab");

// Small definition tables for the formula services, filled by each test.
class FakeDefinitions : public FormulaDefinitions
{
public:
    // 83 "Code", 209 "Groupe", 220 "Longueur" (with identifier_220), 229 "Surface" and 300
    // "Surface totale", in that order.
    void add_usual();
    // Registers an attribute: a model row, its name for the pattern and the conversions.
    void add(const QString &number, const QString &name, const QString &uid = QString(),
             bool unknown = false);

    bool is_registered(const QString &number) const override;
    bool is_unknown(const QString &number) const override;
    QString attribute_name(const QString &number) const override;
    QString attribute_tooltip(const QString &number) const override;
    QString number_by_uid(const QString &uid) const override;
    const QStandardItemModel *attribute_model() const override { return &model; }
    QStringList attribute_name_list() const override { return names; }
    QString reference_by_name(const QString &name) const override;
    const QHash<QString, QString> *enumeration(const QString &key) const override;
    QString bwl_title(const QString &number) const override;
    QStringList formula_favorites() const override { return formula_favorite_list; }
    QStringList material_favorites() const override { return material_favorite_list; }
    QStringList component_favorites() const override { return component_favorite_list; }

    struct Attribute
    {
        QString name;
        QString uid;
        bool unknown = false;
    };
    QHash<QString, Attribute> attributes;
    QStringList order;
    QStandardItemModel model;
    QStringList names;
    QHash<QString, QString> conversions;
    QHash<QString, QHash<QString, QString>> enumerations;
    QHash<QString, QString> titles;
    QStringList formula_favorite_list;
    QStringList material_favorite_list;
    QStringList component_favorite_list;
};
