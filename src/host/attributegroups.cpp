/*
 * Turns a definition's group number, read as a bit mask, into the codes of its groups, and pairs
 * those codes with display labels. group_code searches the list that tarvelo_group_loading builds,
 * so it finds nothing before that call. group_by_number_get reads the fixed table directly and
 * does not need the list.
 */
#include "attributegroups.h"

#include "hostlists.h"

void AttributeGroups::tarvelo_group_loading()
{
    m_group_list.clear();
    for (const AttributeGroup &group : attribute_groups) {
        m_group_list.append({group.code.toString(), group.translated
                                                        ? host_tr(group.label)
                                                        : QString::fromUtf8(group.label)});
    }
}

QString AttributeGroups::group_code(const QString &label) const
{
    for (const auto &[code, text] : m_group_list) {
        if (text == label)
            return code;
    }
    return QString();
}

QString AttributeGroups::group_by_number_get(const QString &group_str, const QString &number_str,
                                             bool import_number,
                                             const AttributeFavorites &favorites)
{
    QStringList parts{host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Tous les attributs Tarvelo"))};
    bool is_number = false;
    const qint64 group_number = group_str.trimmed().toLongLong(&is_number);
    if (!is_number) {
        host_log(QStringLiteral("group_by_number_get"), QStringLiteral("group not a number : ") +
                                                            number_str + QStringLiteral(" : ") +
                                                            group_str);
        return parts.first();
    }

    if (favorites.material.contains(number_str))
        parts.append(host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Favoris Ouvrage")));
    if (favorites.component.contains(number_str))
        parts.append(host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Favoris Composant")));
    if (favorites.formula.contains(number_str))
        parts.append(host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Favoris Formule")));

    // The key is the group text as given, and only the codes are stored. The favourites depend on
    // the attribute number, so they are added outside the cache.
    auto cached = m_group_save_dict.constFind(group_str);
    if (cached == m_group_save_dict.cend()) {
        QStringList codes;
        for (int bit = 0; bit < attribute_group_count; ++bit) {
            // Bit i picks table entry i, so "5" (binary 101) yields ATTR_PRG_BEREICH_BENUTZER and
            // ATTR_PRG_BEREICH_ALLGEMEIN.
            if ((group_number >> bit) & 1)
                codes.append(attribute_groups[bit].code.toString());
        }
        cached = m_group_save_dict.insert(group_str, codes);
    }
    parts.append(*cached);

    QString text = parts.join(QStringLiteral(", "));
    // Done on the joined copy, because the cached codes also serve attributes that are not
    // imported.
    if (import_number)
        text.replace(group_code_user, group_code_import);
    return text;
}
