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
// A table written in the tree's order (each record after its parent, siblings by their sort
// index), as the databases are, shows its rows while it is read: each element is added as its
// record comes. A record out of that order drops the rows read so far, and the tree is built
// from the whole table at its end, as for any table.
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
    // The rows of the article just read, added at once while the table comes in the tree's
    // order; otherwise the rows read so far are dropped and built at the end.
    void stream_article(const ZorvArticleComponent &article);
    // The folder of that frame added, when no child of it came before.
    void stream_show(int frame);
    void stream_give_up();
    // The table's end: the folders left without children are told, as the build tells them.
    void stream_end();
    // The frame of the last folder read taken off the branch, told when it got no child.
    void stream_close();
    // The sentence telling that a folder without elements is left out.
    static QString empty_folder(const QString &code);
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

    // The branch being read: the root, then each folder down to the last one read.
    struct StreamFrame
    {
        QString cid;
        QString code;
        QString desc;
        CompactRows::Node node = CompactRows::top;
        // Added, which a folder is once a child of it is read.
        bool shown = false;
        // The sort index of the last child read.
        QString last_srt;
    };
    QVector<StreamFrame> m_stream;
    bool m_streaming = true;
    // The folders read, against a folder met twice (its children would go to both).
    QSet<QString> m_stream_folders;
    // What the build would tell of the rows, told after the records' errors as it tells it.
    struct StreamReport
    {
        QString message;
        QString detail;
    };
    QVector<StreamReport> m_stream_reports;
};
