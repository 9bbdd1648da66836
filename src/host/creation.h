#pragma once

#include "formulasanalyzed.h"

#include "tree/catalogrows.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

class CatalogItem;
class QStandardItemModel;
class TarveloDatas;

// The row factory: every element and attribute row that enters a catalog tree. Attribute rows
// are normalised against the host definitions of the open catalog: formulas checked, choice
// values resolved to their index and display text (values missing from a list are added and
// flagged), decimals given the host version's separator. Two caches keep repeated values from
// being resolved or checked again; the host data object empties them at each load.
class Creation : public QObject
{
    Q_OBJECT

public:
    explicit Creation(TarveloDatas *tarvelo_datas, QObject *parent = nullptr);

    // [element, description, code-attribute number]; folders, materials and components come
    // with their description attribute row (207), links without.
    CatalogRow folder_line(const QString &value, const QString &description = QString(),
                           const QString &icon_path = QString(), bool tooltips = true);
    CatalogRow material_line(const QString &value, const QString &description = QString(),
                             int used_by_links = 0, bool tooltips = true);
    CatalogRow component_line(const QString &value, const QString &description = QString(),
                              bool tooltips = true);
    CatalogRow link_line(const QString &value, const QString &description = QString(),
                         bool tooltips = true);

    // [value, index, number], normalised against the number's definition. `enumeration`
    // replaces the definition's choice list (the filling list of 111, for instance); with
    // `use_default` an empty value takes the attribute's default. An empty list (logged) when
    // the value or the number is no text.
    CatalogRow attribute_line(const QVariant &value, const QVariant &number,
                              QStandardItemModel *enumeration = nullptr, bool use_default = false);

    // Whether attribute_line shows every value of that number as it was given (no default asked
    // for): no formula, decimal, choice or path rule of its definition reshapes it.
    bool keeps_value_as_given(const QString &number) const;
    // The text of the value cell attribute_line makes of the value (no default asked for),
    // found without making the row where the rule is a mere reshaping of the text: a decimal,
    // a path, a choice seen before. Searches of lists of millions of values ask it.
    QString attribute_text(const QString &value, const QString &number,
                           QStandardItemModel *enumeration = nullptr);

    // Empties both caches (at each load of the host definitions).
    void clear_caches();
    // Empties the value cache (a database read into a new catalog).
    void clear_value_cache() { attributes_datas.clear(); }
    int value_cache_size() const { return attributes_datas.size(); }
    int formula_cache_size() const { return formula_datas.size(); }

    QString unknown_index() const;
    QString add_error() const;

private:
    CatalogRow element_line(CatalogItem *element, const QString &description, bool with_207);
    CatalogRow formula_line(const QString &value, const QString &number, bool user,
                            const QString &default_value);
    CatalogRow choice_line(const QString &value, const QString &number, const QString &option,
                           QStandardItemModel *list);
    // The first row of the list whose cell in the column holds the value, or -1.
    static int find_row(QStandardItemModel *list, const QString &value, int column);
    void add_missing_layer(QStandardItemModel *list, const QString &value);

    // A value as received, for one number and one list.
    struct ValueKey
    {
        QString number;
        QString value;
        const QStandardItemModel *list;
        bool operator==(const ValueKey &other) const
        {
            return list == other.list && number == other.number && value == other.value;
        }
    };
    friend uint qHash(const ValueKey &key, uint seed);
    CatalogRow cached_line(const ValueKey &key, const QString &value, const QString &index);

    TarveloDatas *m_tarvelo_datas;
    // (number, value, list) to [display value, index text].
    QHash<ValueKey, QPair<QString, QString>> attributes_datas;
    // (name conversion on, formula as received) to the formula as shown and its check.
    QHash<QPair<bool, QString>, FormulasAnalyzed> formula_datas;
    // The font of the missing layers' rows, made once: a catalog may name thousands of layers
    // the host lacks, and each font asks the system's font configuration.
    std::optional<QFont> m_missing_layer_font;
};
