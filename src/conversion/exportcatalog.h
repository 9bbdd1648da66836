#pragma once

#include "document/hostattributelookup.h"

#include <QCoreApplication>
#include <QString>

#include <libxml/tree.h>

class QStandardItem;
class QStandardItemModel;
class TarveloDatas;

// Writes a catalog tree as generic library XML, the format ConvertExtern reads, under a root
// element named by a brand: folders as Folder, components as Component with their attribute
// values by number. Materials write no element: their components go into the enclosing
// folder. Constructing it writes the file; a failure is told to the user.
class ExportCatalog
{
public:
    ExportCatalog(const QStandardItemModel *model, TarveloDatas *tarvelo, const QString &file_path,
                  const QString &brand);

    // True when the file was written.
    bool result() const { return m_result; }

    // Writes the file (an existing one is first copied into its backups); false after telling
    // the user why.
    bool sauvegarde_catalogue();

private:
    void save_hierarchy(const QStandardItem *parent, xmlNodePtr xml_parent);
    void save_attributes(const QStandardItem *component, xmlNodePtr xml_component);
    bool fail(const QString &error);

    const QStandardItemModel *m_model;
    TarveloDatas *m_tarvelo;
    HostAttributeLookup m_host;
    QString m_file_path;
    QString m_brand;
    bool m_result = false;
};
