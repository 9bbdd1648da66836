#pragma once

#include "document/converttemplate.h"

#include "tree/catalogrows.h"

#include <QString>

#include <libxml/tree.h>

class QStandardItem;

// Reads the price-list items (EPItem) of an XPWE file into a new catalog tree. The length of
// an item's code places it: 1 character a folder, 2 to 4 a sub-folder, 5 to 7 a material,
// 8 or more a component, each under the latest element of the level above.
class ConvertXpwe : public ConvertTemplate
{
    Q_OBJECT

public:
    ConvertXpwe(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                bool conversion = false, QObject *parent = nullptr);

protected:
    bool load() override;

private:
    // The trimmed text of the item's child `tag`; empty, with an error line, when it is
    // missing.
    QString convert_data(xmlNodePtr item, const char *tag);
    bool creation_add_item(const QString &code, const QString &short_description,
                           const QString &long_description, const QString &unit,
                           const QString &price);
    void creation_add_attributes(QStandardItem *element, bool component,
                                 const QString &long_description, const QString &unit,
                                 const QString &price);
    bool append(QStandardItem *parent, const CatalogRow &row);
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());

    QStandardItem *m_top_folder = nullptr;
    QStandardItem *m_folder = nullptr;
    QStandardItem *m_material = nullptr;
};
