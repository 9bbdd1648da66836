#pragma once

#include "document/converttemplate.h"

#include "tree/catalogrows.h"

#include <QHash>
#include <QSet>
#include <QString>

struct sqlite3;
class QStandardItem;

// Reads an MXDB price list (an SQLite database) into a new catalog tree: the article levels
// become folders, the articles materials, and the sub-articles components carrying their
// unit, price and default quantity formula. The database is opened read-only and never
// created; its queries are fixed texts.
class ConvertMXDB : public ConvertTemplate
{
    Q_OBJECT

public:
    ConvertMXDB(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                bool conversion = false, QObject *parent = nullptr);

    // The price of a sub-article as the tree holds it: a number (stored as an integer, a real
    // or a numeric text) with two decimals and a point; empty for an empty cell or a text that
    // is no number.
    static QString price_text(int storage, qint64 integer, double real, const QString &text);

protected:
    bool load() override;

private:
    // The article levels into folders; false (with the database's message) when the query
    // fails.
    bool get_folders(sqlite3 *database, QString &error);
    // The articles into materials and the sub-articles into components.
    bool get_children(sqlite3 *database, QString &error);

    QString default_formula(const QString &unit);
    bool append(QStandardItem *parent, const CatalogRow &row);
    void place_pending();
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());
    void log(const QString &function, const QString &detail) const;

    // Level identifier to the folder made for it.
    QHash<qint64, QStandardItem *> m_folders;
    // Level identifier to its depth (top-level folders 1), and the levels left out as deeper
    // than a catalog goes.
    QHash<qint64, int> m_folder_depths;
    QSet<qint64> m_too_deep;
    // Unit to its default quantity formula.
    QHash<QString, QString> m_formulas;
    QStandardItem *m_material = nullptr;
    QString m_material_description;
    // The last material read, with the folder it goes to: it is placed once its sub-articles
    // are in, since placing a row into the model walks all its cells again.
    CatalogRow m_pending;
    QStandardItem *m_pending_folder = nullptr;
};
