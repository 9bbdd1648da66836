/*
 * Turns a flat list of coded items into a tree in one pass: the length of a code gives a level,
 * the level gives the parent, and a new folder or material then becomes the parent for the level
 * below. Items must therefore come with parents before their children. The host's Creation object
 * builds the rows, attributes are hung under the element, and only then does the element enter the
 * tree.
 */
#include "teamsystemplacement.h"

#include "readerrows.h"

#include "host/creation.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include <QCoreApplication>
#include <QStandardItem>

namespace {

// Indexed by the level of the missing parent: a component, level 4, looks up entry 3, the
// material. These words go to the log and are not translated.
const char *const level_names[] = {"top folder", "second-level folder", "third-level folder",
                                   "material"};

} // namespace

TeamSystemPlacement::TeamSystemPlacement(TarveloDatas *tarvelo, QStandardItem *root,
                                         int folder_length, int material_length,
                                         QStringList &errors, const QString &owner)
    : m_tarvelo(tarvelo), m_root(root), m_folder_length(folder_length),
      m_material_length(material_length), m_errors(errors), m_owner(owner)
{
}

bool TeamSystemPlacement::creation_add_item(const QString &code, const QString &short_description,
                                            const QString &long_description, const QString &unit,
                                            const QString &price, const QString &where)
{
    Creation *creation = m_tarvelo->creation_line;
    const int length = code.size();
    // Level 0 to 2 folders, 3 material, 4 component.
    int level = 4;
    // The tests run from short to long, so each sees only lengths the previous ones let through.
    // With a folder length of 7 and a material length of 11, a code of 4 characters is level 1, 7
    // is level 2, 8 is level 3 and 12 is level 4.
    if (length <= 1)
        level = 0;
    else if (length <= 4)
        level = 1;
    else if (length <= m_folder_length)
        level = 2;
    else if (length <= m_material_length)
        level = 3;

    QStandardItem *parent = level == 0 ? m_root : level <= 3 ? m_folders[level - 1] : m_material;
    if (parent == nullptr) {
        const QString message =
            level == 4 ? QCoreApplication::translate(
                             "TeamSystemPlacement",
                             "le composant %1 ne suit aucun ouvrage, dont le code serait plus "
                             "court, qui le contiendrait ; il est ignoré.")
                       : QCoreApplication::translate(
                             "TeamSystemPlacement",
                             "l'élément %1 ne suit aucun dossier, dont le code serait plus court, "
                             "qui le contiendrait ; il est ignoré.");
        report_reader_error(
            m_errors, m_owner, QStringLiteral("creation_add_item"), where + message.arg(code),
            QStringLiteral("no %1 above").arg(QLatin1String(level_names[level - 1])));
        return false;
    }

    CatalogRow line;
    if (level <= 2)
        line = creation->folder_line(code, short_description, QString(), false);
    else if (level == 3)
        line = creation->material_line(code, short_description, 0, false);
    else
        line = creation->component_line(code, short_description, true);
    if (line.isEmpty())
        return false;
    // Attributes go under the element before it joins the tree, so a refusal below frees them
    // together with it. Folders drop these values.
    if (level >= 3)
        creation_add_attributes(line.first(), long_description, unit, price, level == 4);
    if (!append_reader_row(parent, line, m_owner))
        return false;
    // Reached only once the tree has taken the row, so a refused and freed element is not
    // remembered as a parent. Components are not kept, as nothing is placed under them.
    if (level <= 2) {
        m_folders[level] = line.first();
    } else if (level == 3) {
        m_material = line.first();
    }
    return true;
}

void TeamSystemPlacement::creation_add_attributes(QStandardItem *element,
                                                  const QString &long_description,
                                                  const QString &unit, const QString &price,
                                                  bool component)
{
    Creation *creation = m_tarvelo->creation_line;
    if (!unit.isEmpty())
        append_reader_row(
            element, creation->attribute_line(unit, QStringLiteral("202"), m_tarvelo->model_units),
            m_owner);
    if (!price.isEmpty())
        append_reader_row(element, creation->attribute_line(price, QStringLiteral("203")), m_owner);
    if (!long_description.isEmpty())
        append_reader_row(
            element, creation->attribute_line(long_description, QStringLiteral("208")), m_owner);
    // Does not depend on the unit being present: a component without one still asks for the
    // default formula, with an empty unit.
    if (component)
        append_reader_row(element,
                          creation->attribute_line(m_tarvelo->formulas->formula_get_default(unit),
                                                   QStringLiteral("267")),
                          m_owner);
}
