#pragma once

#include "zorvarticlecomponent.h"
#include "zorvrecordcache.h"
#include "zorvtable.h"

#include "compactreader.h"

#include "host/formulaconverter.h"

#include "tree/catalogrows.h"

#include <QHash>
#include <QSet>
#include <QVector>

class QStandardItem;

// Reads a Zorv component database (main table VW*.DBF and its price table pr*.dbf) into
// folders of priced components, a source of components for the library. The tree keeps the
// database's own shape: folders may hold folders and components side by side, and components
// under the root stand at the top level.
class ConvertZorvComposants : public CompactReader
{
    Q_OBJECT

public:
    ConvertZorvComposants(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                          bool conversion = false, QObject *parent = nullptr);

protected:
    bool load() override;

private:
    void get_all_prices();
    void zorv_load_record_datas(const ZorvTable &table);
    void zorv_add_article_to_dict(const ZorvArticleComponent &article);
    void zorv_load_hierarchy(const QString &parent_id, CompactRows::Node parent);
    void attributes_add(const ZorvArticleComponent &article);
    // Before the end signals: the rows become the tree unless they stay compact.
    void end_reading();
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());

    const QString root_code = QStringLiteral("Root");
    QHash<QString, QString> prices_dict;
    // Parent identifier to the indexes of its children in m_articles, in file order.
    QHash<QString, QVector<int>> pid_dict;
    QVector<ZorvArticleComponent> m_articles;
    QString cid_root;
    // Folders being built, so that a folder which is its own ancestor cannot recurse forever.
    QSet<QString> m_building;
    ZorvRecordCache m_records;
};
