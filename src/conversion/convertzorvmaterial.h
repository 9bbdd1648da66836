#pragma once

#include "zorvarticlematerial.h"
#include "zorvrecordcache.h"
#include "zorvtable.h"

#include "document/converttemplate.h"

#include "host/formulaconverter.h"

#include "tree/catalogrows.h"

#include <QHash>
#include <QSet>

class QStandardItem;

// Reads a Zorv article database (and the two Pravia kinds, which share its tables) into a
// catalog tree. The database's tree is free, so it is first read whole into article nodes,
// restructured into legal catalog levels, then built into rows; the result is verified, links
// to missing materials are removed and loops of links are reported.
class ConvertZorvMaterial : public ConvertTemplate
{
    Q_OBJECT

public:
    ConvertZorvMaterial(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                        bool conversion = false, QObject *parent = nullptr);
    ~ConvertZorvMaterial() override;

protected:
    bool load() override;

private:
    void get_all_prices();
    void zorv_load_record_datas(const ZorvTable &table);
    void zorv_load_hierarchy(const ZorvArticleMaterial *node, QStandardItem *parent_item);
    bool verification(QStandardItem *item);
    void attributes_add(QStandardItem *value_item, const ZorvArticleMaterial *node);
    void link_verification();
    void link_delete_orphan(const QString &name);

    QString kind_of(const QStandardItem *item) const;
    bool append(QStandardItem *parent, const CatalogRow &row, const QString &function);
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());

    ZorvArticleStore m_store;
    ZorvArticleMaterial *root_article = nullptr;
    // Parent of the records whose parent was not read before them: in no tree.
    ZorvArticleMaterial *m_detached = nullptr;
    QHash<QString, ZorvArticleMaterial *> cid_dict;
    QHash<QString, QString> prices_dict;
    ZorvRecordCache m_records;
    // Nodes whose rows are being built, against records that are their own ancestors.
    QSet<const ZorvArticleMaterial *> m_building;
    // The material names in upper case, as a set: a list scan per material is quadratic.
    QSet<QString> m_upper_names;
};
