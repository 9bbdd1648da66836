#pragma once

#include "attributewriter.h"
#include "hostattributelookup.h"

#include "foundation/workpulse.h"
#include "foundation/xmltools.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CatalogModel;
class QStandardItem;
class StagedFile;
class TarveloDatas;
class XmlDocument;
class XmlStreamWriter;

// Writes a catalog tree into its catalog file and its display file. save() performs the whole
// save: the catalog file and then the display file written anew, each through a temporary file
// renamed over the old one, and copied into its backup folder once the new content is complete
// and can take its place (a refused save adds no copy); when the catalog cannot be written the
// display file is left as it was. The files are streamed from the
// tree, element by element, so that a big catalog is never held twice. The save tells the user
// nothing: its caller shows what it returns (tell).
//
// A catalog written under other settings than its path file holds (another code attribute)
// is given the staged new path file: it takes its place with the catalog, last, once its
// former content is in the backups, and when either cannot take its place both keep their
// former content.
class CatalogSaver
{
public:
    // `expanded` and `selected` are the guids of the rows the tree view shows expanded and
    // selected; `host` the definitions of the catalog's host version (without them no
    // attribute is written); rows of `excluded` (a former code attribute) are left out.
    CatalogSaver(const CatalogModel *model, const QStringList &expanded,
                 const QStringList &selected, const HostAttributeLookup *host,
                 const QString &catalog_path, const QString &display_path,
                 const QString &excluded = QString(), StagedFile *path_file = nullptr);
    // The same with the definitions and formula services of the host data object.
    CatalogSaver(const CatalogModel *model, const QStringList &expanded,
                 const QStringList &selected, TarveloDatas *tarvelo, const QString &catalog_path,
                 const QString &display_path, const QString &excluded = QString());

    // Writes the display file alone (the rows shown opened and selected, the folders' icons)
    // for a catalog whose file stays as it is: a side file, written through a temporary file
    // renamed over the old one, without a backup copy (the copies of the backup folder go in
    // pairs with the catalog's). It keeps the last-save marker it had: no save took place.
    // False, logged and not told, when it could not be written.
    static bool save_display_only(const CatalogModel *model, const QStringList &expanded,
                                  const QStringList &selected, const QString &display_path);

    // What a save did, and what the user is to learn of it.
    struct Result
    {
        // Both files were written.
        bool written = false;
        // The catalog file was written (its display file may not be).
        bool catalog_written = false;
        // What failed, each a sentence naming the file and the reason, the main one first.
        QStringList failures;
        // The dates that could not be read under the Region the rows were read in, written as
        // they stand, and the order of the catalog's dates (date_order_shown).
        QStringList unread_dates;
        QString date_order;
    };

    // Copies both files into their backup folders, then writes them.
    Result save();
    // Tells the user which dates were written as they stand, then what failed.
    static void tell(const Result &result);

private:
    // Writes both files.
    bool save_catalog();
    // Frees what the walks kept of the tree (the rows' guids, the names given), beating.
    void release_tables();

    // The saver of the display file alone (see save_display_only).
    CatalogSaver(const CatalogModel *model, const QStringList &expanded,
                 const QStringList &selected, const QString &display_path);
    CatalogSaver(const CatalogModel *model, const QStringList &expanded,
                 const QStringList &selected, std::optional<HostAttributeLookup> own_host,
                 const HostAttributeLookup *host, const QString &catalog_path,
                 const QString &display_path, const QString &excluded, StagedFile *path_file);

    // The catalog file written, and put in place with the path file when there is one.
    bool write_catalog(const XmlStreamProducer &produce, QString *failure);
    // One file written and put in place, its former content backed up first.
    bool write_file(const QString &path, const XmlStreamProducer &produce, QString *failure);
    // Once the files' new contents are complete: false, with the failure, when one cannot take
    // its target's place (the user made it read-only); else the targets they replace copied
    // into their backup folders (in a save), the copies that failed noted in the result.
    bool back_up_replaced(const QList<StagedFile *> &files, QString *failure);

    // Writes the display file under that root (with its last-save marker); false, with the
    // failure in `failure`, when it was not written.
    bool save_display_file(const XmlDocument &display_root, QString *failure);

    // Called for each component a link definition copies; false stops the walk.
    using ComponentVisit = std::function<bool(const QStandardItem *component)>;

    // The names the materials take in the file, and the link targets; counts the elements.
    void plan_names(const QStandardItem *parent);
    // The beat of the walks, which tells how far the save is once plan_names counted the
    // elements (each walked once by the catalog and once by the display file).
    void element_walked();

    void save_hierarchy(const QStandardItem *parent, XmlStreamWriter &catalog);
    void save_folder(const QStandardItem *folder, XmlStreamWriter &catalog,
                     const QString &description);
    void save_material(const QStandardItem *material, XmlStreamWriter &catalog);
    void new_component(const QStandardItem *component, XmlStreamWriter &catalog);
    void new_link(const QStandardItem *link, XmlStreamWriter &catalog);
    void save_links(XmlStreamWriter &catalog);
    bool save_sub_links(const QString &material_name, QSet<QString> &visited,
                        const ComponentVisit &visit);

    void save_display(const QStandardItem *parent, XmlStreamWriter &display);
    void set_flags(const QStandardItem *element, XmlStreamWriter &display,
                   bool with_expanded) const;

    // Notes the element whose texts the catalog writer refused (a character XML cannot hold),
    // the first one only: the user is told which element to mend.
    void note_refused(const QStandardItem *element, const XmlStreamWriter &catalog);
    // Notes the first material or component written without a name, which the reader would
    // drop with everything it holds: the save is refused.
    void note_nameless(const QStandardItem *element, const QString &name);

    // The name a material row takes in the file.
    QString written_name(const QStandardItem *material) const;
    // The upper-case names of every material of the tree.
    QStringList material_names_upper() const;

    // What the save did, gathered as it goes.
    Result m_result;
    qint64 m_elements_planned = 0;
    WorkPulse::Progress *m_progress = nullptr;
    const CatalogModel *m_model;
    // The lookup made from the host data object, when the saver was given one.
    std::optional<HostAttributeLookup> m_own_host;
    QSet<QString> m_expanded;
    QSet<QString> m_selected;
    AttributeWriter m_attributes;
    QString m_catalog_path;
    QString m_display_path;
    StagedFile *m_path_file = nullptr;
    // The files replaced go into the backups: a save, not the display file written alone.
    bool m_backups = false;

    // Materials that take another name in the file than in the tree.
    QHash<const QStandardItem *, QString> m_renamed;
    // Names given during the save are checked against every name of the tree and every name
    // given so far.
    QSet<QString> m_taken_upper;
    QHash<QString, const QStandardItem *> m_written_materials;
    QSet<QString> m_link_targets;
    // The element and the character the writer refused; a null name when it refused none.
    QString m_refused_element;
    QString m_refused_character;
    // Where the first element without a name stands; null when there is none.
    QString m_nameless_place;
};
