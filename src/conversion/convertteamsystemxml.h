#pragma once

#include "document/converttemplate.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <libxml/tree.h>

// Reads a TeamSystem price list in XML (root `Documento`, namespace "six.xsd") into a new
// catalog tree. Each product's code length places it: 1, 2 to 4 and 5 to 7 characters make the
// three folder levels, 8 to 12 materials, longer codes components with unit, price, long
// description and the default quantity formula of their unit.
class ConvertTeamSystemXml : public ConvertTemplate
{
    Q_OBJECT

public:
    ConvertTeamSystemXml(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                         bool conversion = false, QObject *parent = nullptr);

protected:
    bool load() override;

private:
    void convert_get_unit_dict(const QVector<xmlNodePtr> &units);
    // Code and unit symbol (the unit read for codes of 12 characters or more).
    QPair<QString, QString> convert_get_code(xmlNodePtr product);
    // Short and long descriptions (the long one only when asked).
    QPair<QString, QString> convert_get_desc(xmlNodePtr product, bool with_long);
    QString convert_get_price(xmlNodePtr product);
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());

    QHash<QString, QString> m_units;
};
