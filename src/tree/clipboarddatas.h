#pragma once

#include "clipboardvalue.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The in-program clipboard of one element kind: ordered entries, each a title for the paste
// menus, the value a paste uses and an id telling apart entries of the same title. Catalog
// rows never go to the system clipboard.
class ClipboardDatas
{
public:
    struct Entry
    {
        QString key;
        ClipboardValue value;
        QString id; // never "0", unique in the program run
    };

    explicit ClipboardDatas(const QString &type_element = QString());

    // "Folder", "Material", "Component", "Link" or "Attribute".
    const QString &type_element() const { return m_type_element; }
    const QList<Entry> &datas() const { return m_datas; }

    // Adds an entry at the end with a new id; an empty key adds nothing. Returns the id, or an
    // empty text.
    QString append(const QString &key, const ClipboardValue &value);
    QStringList keys() const;
    // The first-cell texts of the entries whose value is a three-cell row.
    QStringList get_titles_list(bool upper = false) const;
    // How many titles get_titles_list gives, without making them.
    int titles_count() const;
    QList<const ClipboardValue *> get_values_list() const;
    void clear();
    bool check_title_exist(const QString &title) const;
    // The value of the first entry with that key (and that id unless the id is "0"), or null.
    // The pointer stays valid until the clipboard changes.
    const ClipboardValue *get_datas_title(const QString &title,
                                          const QString &id = QStringLiteral("0")) const;
    // The text of that entry's first cell (an element's name without its description), or the
    // title itself when there is none.
    QString get_real_title(const QString &title, const QString &id = QStringLiteral("0")) const;
    int len_datas() const { return m_datas.size(); }
    // For a cut entry [parent, element]: the element's parent (the model's root at the top
    // level) and its row at call time, so moves since the cut are followed; (null, -1) when
    // there is no such entry or the element is gone.
    QPair<QStandardItem *, int> get_cut_datas(const QString &title) const;

private:
    const Entry *find(const QString &title, const QString &id) const;

    QString m_type_element;
    QList<Entry> m_datas;
};
