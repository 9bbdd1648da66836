/*
 * Builds the world that several writer cases share and finds editors in an open main window. A
 * case first runs arrange(), which installs the sample, writes a small catalog over it and opens
 * and closes that catalog once. Its act step then opens the same catalog in a window of its own
 * and can call select_element() to reach the attribute editor of a named element. The path
 * constants are relative, and world.path() turns them into real ones. Element names passed to
 * select_element() must match those in the catalog text written here.
 */
#include "sampleworld.h"

#include "../writercase.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/testenvironment.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QListWidget>

namespace sample_world {

// Each of these constants is built from an earlier one, and initialization follows the order of
// definition, so a constant must stay below those it uses. catalog, for instance, ends up as
// "sample/C/Users/demo/Documents/Catalogues/Murs.xml".
const QString documents = QStringLiteral("sample/C/Users/demo/Documents/");
const QString catalogues = documents + QStringLiteral("Catalogues/");
const QString catalog = catalogues + QStringLiteral("Murs.xml");
const QString settings = documents + QStringLiteral("Veldramont/Tarvelo/Quillory/settings/");

// settings_file("room_config_fr") gives the settings folder followed by "room_config_fr.ini"; the
// name is passed without its extension.
QString settings_file(const QString &name)
{
    return settings + name + QStringLiteral(".ini");
}

void arrange(WriterWorld &world)
{
    world.environment->install_sample();
    // Written after the sample is installed, so that this text is what the window below opens.
    // Other cases rely on it: the room favourites look for "Salle de bain" by name, and the recent
    // catalogs copy the whole file.
    write_bytes(world.path(catalog), "<?xml version='1.0' encoding='UTF-8'?>\n"
                                     "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                                     "  <Node name=\"Murs\" comment=\"Murs porteurs\">\n"
                                     "    <Group name=\"Voile béton\">\n"
                                     "      <GroupDef>\n"
                                     "        <Attribute id=\"83\" value=\"Voile béton\"/>\n"
                                     "        <Attribute id=\"202\" value=\"m²\"/>\n"
                                     "      </GroupDef>\n"
                                     "      <Position name=\"Béton C25/30\">\n"
                                     "        <PositionDef>\n"
                                     "          <Attribute id=\"83\" value=\"Béton C25/30\"/>\n"
                                     "          <Attribute id=\"202\" value=\"m³\"/>\n"
                                     "          <Attribute id=\"267\" value=\"@229@*0.20\"/>\n"
                                     "        </PositionDef>\n"
                                     "      </Position>\n"
                                     "    </Group>\n"
                                     "    <Group name=\"Salle de bain\">\n"
                                     "      <GroupDef>\n"
                                     "        <Attribute id=\"83\" value=\"Salle de bain\"/>\n"
                                     "        <Attribute id=\"202\" value=\"m²\"/>\n"
                                     "        <Attribute id=\"231\" value=\"R\"/>\n"
                                     "        <Attribute id=\"235\" value=\"SU\"/>\n"
                                     "        <Attribute id=\"232\" value=\"N\"/>\n"
                                     "        <Attribute id=\"266\" value=\"1.0\"/>\n"
                                     "        <Attribute id=\"233\" value=\"SH\"/>\n"
                                     "        <Attribute id=\"264\" value=\"1.0\"/>\n"
                                     "      </GroupDef>\n"
                                     "    </Group>\n"
                                     "  </Node>\n"
                                     "</TarveloCatalog>\n");
    // The main data is loaded before a window is built on it.
    world.environment->load_main_datas();
    Mainwindow window(false, true, world.path(catalog));
    // Closed as the user closes it: the catalog's lock goes.
    window.close();
}

QWidget *select_element(Mainwindow &window, const QString &name, const char *editor_class)
{
    // Elements sit at different depths, hence the recursive search. The match is exact: "Béton"
    // would not find "Béton C25/30". When several elements share the name, the first one found is
    // used.
    const QList<QStandardItem *> found =
        window.ui->hierarchy->cat_model()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    // The empty test must stay first, since first() may not be called on an empty list. A
    // selection that the tree refuses also ends in null.
    if (found.isEmpty() ||
        !window.ui->hierarchy->tree_select_list({CatalogItem::from(found.first())->guid()}))
        return nullptr;
    // Lets pending events run before the panel is read, so that work queued by the selection is
    // done.
    QApplication::processEvents();
    const QListWidget *panel = window.ui->attributes_detail;
    for (int row = 0; row < panel->count(); ++row) {
        QWidget *editor = panel->itemWidget(panel->item(row));
        // A row may have no widget, in which case itemWidget() gives null. inherits() compares
        // class names and also accepts subclasses, so this file needs no header of the editors.
        // The editor belongs to the window: callers must not delete it or keep it longer than the
        // window.
        if (editor && editor->inherits(editor_class))
            return editor;
    }
    return nullptr;
}

} // namespace sample_world
