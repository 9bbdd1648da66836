#pragma once

#include "document/converttemplate.h"

#include "foundation/xmldocument.h"

#include "tree/catalogrows.h"

#include <QHash>
#include <QString>

class QStandardItem;

// Reads the generic library XML of outside firms' price and article libraries into a new
// catalog tree, from a file or a web address. Two dialects: the current one (Folder, Material,
// Component with Attribute values by host number, names compared after capitalising) and the
// older one (Dossier and Composant, recognised by a Dossier under the root). Elements that
// cannot be read are told in the error list and passed over with what they hold.
class ConvertExtern : public ConvertTemplate
{
    Q_OBJECT

public:
    ConvertExtern(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                  bool conversion = false, QObject *parent = nullptr);

    // The formula with the host's former object function names replaced by the current ones.
    // Nothing changes unless one former name stands in it as the host wrote it; then every
    // former name is replaced whatever its case.
    static QString formula_legacy_update(const QString &formula);

protected:
    bool load() override;

private:
    // Current dialect: the children of `element` into the row `parent`, their rows at `depth`
    // (top-level rows 1).
    void catalog_load(QStandardItem *parent, xmlNodePtr element, int depth = 1);
    // One material or component into `parent`.
    void children_load(xmlNodePtr element, QStandardItem *parent, const QString &kind);
    // Whether an element of that kind may stand under `parent`: the first kind met under a
    // parent is the only one it takes.
    bool verif_possibility(QStandardItem *parent, const QString &kind);
    // Older dialect.
    void catalog_load_old(QStandardItem *parent, xmlNodePtr element, int depth = 1);
    // False, reported, when a folder at `depth` would leave no room below it for the levels
    // a catalog holds (a material and its components).
    bool folder_depth_allowed(int depth, const QString &name, const QString &function);

    // The formula as this host version reads it.
    QString formula_for_version(const QString &formula) const;
    bool append(QStandardItem *parent, const CatalogRow &row);
    // Tells the user `message` and logs it with `detail`.
    void report(const QString &function, const QString &message, const QString &detail = QString());
    void log(const QString &function, const QString &detail) const;

    QHash<const QStandardItem *, QString> m_parent_kinds;
    bool m_version_2022 = false;
};
