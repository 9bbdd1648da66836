#pragma once

#include <QString>
#include <QStringList>

class QStandardItemModel;
struct AttributeFavorites;

// The user's three favourite attribute lists and their marks in the host attribute table,
// kept in step. A favourite is held twice: in its list of the host data, and as ", " and the
// favourite's name appended to the group text of its row, by which the chooser's group filter
// lists it. A changed list is remembered until the lists are written to "attribute_config".
class FavoriteMarks
{
public:
    FavoriteMarks(QStandardItemModel *attribute_model, AttributeFavorites *lists);

    // The names of the three favourite groups, as the group texts hold them.
    void set_names(const QString &material, const QString &component, const QString &formula);
    QString material_name() const { return m_material_name; }
    QString component_name() const { return m_component_name; }
    QString formula_name() const { return m_formula_name; }

    // Marks or unmarks each number in the table and its list. A number the table lacks is
    // passed over and, with `missing`, reported there; false when there was one.
    bool favorite_modify_action(const QStringList &numbers_list, const QString &group_name,
                                bool remove = false, QStringList *missing = nullptr);

    // Every number whose group text holds the name, in the table's row order.
    QStringList get_model_to_list(const QString &favorite_name) const;

    // Makes the group hold exactly the imported numbers: the new ones are added, then the
    // members not imported are removed, each pass in numeric order. Returns the imported numbers
    // the table lacks, which are left out.
    QStringList favorite_import_numbers(const QStringList &numbers, const QString &group_name);

    bool changed() const
    {
        return favorite_material_changed || favorite_component_changed || favorite_formula_changed;
    }
    // Writes each changed list, sorted by value, into "attribute_config" and forgets the changes.
    // True when nothing had changed; false, keeping the changes for a later write, when the
    // group cannot be written (its backup refused too), with one sentence naming the file and
    // the reason in *error. Tells nothing.
    bool favorites_write(QString *error = nullptr);

    bool favorite_material_changed = false;
    bool favorite_component_changed = false;
    bool favorite_formula_changed = false;

private:
    QStringList *list_of(const QString &group_name) const;
    bool *flag_of(const QString &group_name);

    QStandardItemModel *m_attribute_model;
    AttributeFavorites *m_lists;
    QString m_material_name;
    QString m_component_name;
    QString m_formula_name;
};
