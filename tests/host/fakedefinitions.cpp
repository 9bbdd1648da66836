/*
 * Answers the formula services from tables in memory. add() enters an attribute in several tables
 * at once, and the lookups read them back. Numbers, names and identifiers are plain text, and a
 * missing entry gives an empty answer.
 */
#include "fakedefinitions.h"

#include <QRegularExpression>

void FakeDefinitions::add(const QString &number, const QString &name, const QString &uid,
                          bool unknown)
{
    attributes.insert(number, {name, uid, unknown});
    // Adding a number twice replaces its entry in the hash but appends to the order, the model and
    // the names again.
    order.append(number);
    model.appendRow({new QStandardItem(number), new QStandardItem(name)});
    // Escaped, so a name with characters such as "(" can go into a regular expression as it is.
    names.append(QRegularExpression::escape(name));
    conversions.insert(name, QLatin1Char('@') + number + QLatin1Char('@'));
}

void FakeDefinitions::add_usual()
{
    add(QStringLiteral("83"), QStringLiteral("Code"));
    add(QStringLiteral("209"), QStringLiteral("Groupe"));
    add(QStringLiteral("220"), QStringLiteral("Longueur"), identifier_220);
    add(QStringLiteral("229"), QStringLiteral("Surface"));
    add(QStringLiteral("300"), QStringLiteral("Surface totale"));
}

bool FakeDefinitions::is_registered(const QString &number) const
{
    return attributes.contains(number);
}

bool FakeDefinitions::is_unknown(const QString &number) const
{
    // value() yields a default Attribute for an unregistered number, so the answer is false.
    return attributes.value(number).unknown;
}

QString FakeDefinitions::attribute_name(const QString &number) const
{
    return attributes.value(number).name;
}

QString FakeDefinitions::attribute_tooltip(const QString &number) const
{
    return QStringLiteral("<p style='white-space:pre'>tip ") + number;
}

QString FakeDefinitions::number_by_uid(const QString &uid) const
{
    // Goes by registration order, as a QHash has none: the first match wins.
    for (const QString &number : order) {
        if (attributes.value(number).uid == uid)
            return number;
    }
    return QString();
}

QString FakeDefinitions::reference_by_name(const QString &name) const
{
    return conversions.value(name);
}

const QHash<QString, QString> *FakeDefinitions::enumeration(const QString &key) const
{
    const auto found = enumerations.constFind(key);
    // Points into the table, so it holds only until enumerations is changed.
    return found == enumerations.constEnd() ? nullptr : &found.value();
}

QString FakeDefinitions::bwl_title(const QString &number) const
{
    return titles.value(number);
}
