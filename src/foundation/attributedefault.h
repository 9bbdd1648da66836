#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The catalog's code attribute: the attribute whose value names every element. It is chosen
// per catalog among a few numbers and kept in the catalog's path file; anything else falls back
// to "83".
class AttributeDefault
{
public:
    static inline const QString base = QStringLiteral("83");
    // The open catalog's code attribute.
    QString current = base;
    // The empty entry means the catalog has no code attribute.
    static inline const QStringList valid_list = {
        QStringLiteral("83"),  QStringLiteral("507"), QStringLiteral("508"), QStringLiteral("570"),
        QStringLiteral("571"), QStringLiteral("574"), QStringLiteral("575"), QStringLiteral("")};
    static constexpr int valid_count = 8;

    // The number without surrounding blanks when it is in valid_list; otherwise base.
    QString check_number(const QVariant &number) const;
    void set_current(const QVariant &number);
    // The entry of valid_list at a position; base for a position outside the list.
    QString get_value(const QVariant &index) const;
};

inline const QString attribute_default_base = QStringLiteral("83");
// Name shown for the code attribute in the library's detail rows.
inline const QString attribute_name_default_base = QStringLiteral("code");

// The open catalog's code attribute.
extern AttributeDefault attribut_default_obj;
