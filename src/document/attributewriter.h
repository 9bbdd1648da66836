#pragma once

#include "hostattributelookup.h"

#include <QString>

#include <optional>

class QStandardItem;
class XmlStreamWriter;

// Writes the attribute rows of one material or component as the `Attribute` elements of its
// GroupDef or PositionDef: the code attribute first (holding the element's name), then one
// element per row that the file keeps, its value encoded by the attribute's kind.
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

private:
    const HostAttributeLookup *m_host;
    QString m_code_number;
    QString m_excluded_number;
};
