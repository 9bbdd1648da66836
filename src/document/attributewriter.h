#pragma once

#include "dateregionchange.h"
#include "hostattributelookup.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QStandardItem;
class XmlStreamWriter;

// Writes the attribute rows of one material or component as the `Attribute` elements of its
// GroupDef or PositionDef: the code attribute first (holding the element's name), then one
// element per row that the file keeps, its value encoded by the attribute's kind. A number the
// host does not define is written as its row holds it: what a price list brought is never
// dropped by a save.
class AttributeWriter
{
public:
    // Without host definitions nothing is written. `code_number` is the catalog's code
    // attribute (empty: none); rows of `excluded_number` are never written.
    AttributeWriter(const HostAttributeLookup *host, const QString &code_number,
                    const QString &excluded_number = QString());

    // Writes the Attribute elements of `element`'s leading attribute rows into the open
    // GroupDef or PositionDef, the code attribute carrying `name`.
    void save_attribute(const QStandardItem *element, XmlStreamWriter &definition,
                        const QString &name) const;

    // The text written for a value of that number and editor kind, from the row's value and
    // index cell texts; nothing when the row is not written.
    std::optional<QString> encode(const QString &number, const QString &option,
                                  const QString &value, const QString *index) const;

    // The rows were read under `read_region` and are written under `written_region`: the
    // values of date attributes are written in the order of the latter (DateRegionChange).
    void set_regions(const QString &read_region, const QString &written_region);
    // The date values that could not be read under the former Region and were written as they
    // stand, as "element : number = value" lines, each once.
    const QStringList &unread_dates() const { return m_unread_dates; }

private:
    // What decides the writing of a number's rows, worked out once per number and save.
    struct NumberRule
    {
        bool skipped = false; // the code attribute or the excluded number
        QString option;
        // Kinds of `option` that encode() tells apart.
        bool fixed_choice = false;
        bool formula = false;
        bool date = false;
        bool room = false; // 231, 232, 233, 235: the value as the row holds it
        bool empty_not_saved = false;
        bool layer_style = false; // 349
        int layer_bit = 0;        // 1 pen, 2 line type, 4 colour
        QByteArray utf8;
    };
    const NumberRule &rule(const QString &number) const;
    std::optional<QString> encode(const NumberRule &rule, const QString &number,
                                  const QString &value, const QString *index) const;

    const HostAttributeLookup *m_host;
    QString m_code_number;
    QString m_excluded_number;
    QByteArray m_code_utf8;
    mutable QHash<QString, NumberRule> m_rules;
    DateRegionChange m_dates{QString(), QString()};
    mutable QStringList m_unread_dates;
    mutable QSet<QString> m_unread_seen;
};
