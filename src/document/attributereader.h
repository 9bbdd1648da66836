#pragma once

#include "elementattributes.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <libxml/tree.h>

class TarveloDatas;

// Reads the `Attribute` elements of one material or component of a catalog file: the code
// attribute gives the name, 207 the description, the other values go to the element's
// attribute rows, converted for the interface language and the host version (units, room
// values, formulas). Numbers the host does not define are registered with the host data as
// unknown attributes when first met, and listed. What cannot be read is told in `problems`,
// for the caller to word.
class AttributeReader
{
public:
    AttributeReader(TarveloDatas *tarvelo, const QString &code_number, const QString &region,
                    QStringList &unknown_numbers);

    struct Problem
    {
        enum class Kind
        {
            attribute_without_number, // the element is not read
            number_invalid,           // the attribute is dropped
            no_attributes             // the element is not read
        };
        Kind kind;
        QString element;
        // The attribute's number as the file writes it, for number_invalid.
        QString number = QString();
    };

    // False when the element cannot be read: an attribute without number, or no attribute.
    // `name` starts as the element's `name`.
    bool read(xmlNodePtr element, xmlNodePtr definition, QString &name, QString &description,
              ElementAttributes &attributes, QList<Problem> &problems);

    // A formula with the host's former room-function names replaced by the current ones.
    static QString formula_update(const QString &formula);

private:
    enum class Role
    {
        plain,
        invalid, // no whole number: the attribute is dropped
        code,
        description,
        unit,
        texture,
        room_231,
        room_232,
        room_233,
        room_235,
        formula,
        user_formula
    };
    struct Number
    {
        QString text;
        Role role = Role::plain;
        // The formula of a user formula attribute, which the file does not hold.
        QString user_formula;
        // Where its rows go, and the number as a number, worked out once.
        ElementAttributes::Part part = ElementAttributes::Part::other;
        qint64 order = 0;
    };
    // The number of an Attribute element, null when it has no `id`.
    const Number *number_of(xmlNodePtr attribute);
    Role role_of(const QString &number, QString &user_formula);
    void unknown_attribute_add(const QString &number);

    TarveloDatas *m_tarvelo;
    QString m_code_number;
    QString m_region;
    bool m_version_2022;
    bool m_region_is_language;
    QStringList &m_unknown_numbers;
    const QString m_unknown_title;
    // The numbers met: the short ones by their bytes, the others by their text.
    QHash<quint64, Number> m_numbers;
    QHash<QString, Number> m_long_numbers;
    // Units of the file and their text in the interface language.
    QHash<QString, QString> m_units;
    // Formulas as the file holds them to the text read, for the few formulas a catalog
    // repeats in most of its elements.
    QHash<QString, QString> m_formulas;
    QSet<QString> m_surfaces;
};
