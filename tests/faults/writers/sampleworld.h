#pragma once

#include <QByteArray>
#include <QString>

class Mainwindow;
class QWidget;
struct WriterWorld;

// The sample host installation that most writers of the table work in, with a small catalog
// of the user's beside the sample's own. Paths are relative to the world's folder.
namespace sample_world {

extern const QString documents;  // the user's documents folder
extern const QString catalogues; // the catalogs folder
extern const QString catalog;    // "Murs.xml" in it
extern const QString settings;   // the program's settings folder

// "<name>.ini" in the settings folder.
QString settings_file(const QString &name);

// Installs the sample host and writes the catalog "Murs.xml" (a folder holding a material
// with a component, and a material with room attributes); the catalog is opened once, so that
// its side files exist, and closed.
void arrange(WriterWorld &world);

// Selects the element of that name in the window's tree; the attribute panel's editor of that
// class for it, or null.
QWidget *select_element(Mainwindow &window, const QString &name, const char *editor_class);

} // namespace sample_world
