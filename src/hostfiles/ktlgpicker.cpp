/*
 * Wraps the shared file browser for library files and reads an XML root name, so that callers can
 * check a choice before using it.
 */
#include "ktlgpicker.h"

#include "foundation/ui/browserfile.h"
#include "foundation/xmltools.h"
#include "host/tarvelopaths.h"

#include <QCoreApplication>

QString KtlgPicker::pick(QWidget *parent, const QString &file_path, const TarveloPaths *paths,
                         bool save)
{
    QStringList places;
    // The shortcut folders come from the host paths, so they are offered only once those are
    // loaded; otherwise the list stays empty.
    if (paths && paths->loaded)
        places = QStringList{paths->usr_path + QStringLiteral("Local/"), paths->etc_cat_path,
                             paths->std_cat_path, paths->prj_path};
    const PickerFilters filters{
        {QCoreApplication::translate("KtlgPicker", "Fichier XML"), {QStringLiteral(".xml")}}};
    const BrowserFile picker(
        parent, QCoreApplication::translate("KtlgPicker", "Bibliothèque assignée"), file_path,
        QString(), save, false, QString(), QString(), true, filters, places);
    return picker.result();
}

QString KtlgPicker::root_name(const QString &path)
{
    const XmlDocument document = xml_get_root(path);
    if (!document || !document.root())
        return QString();
    // The name is copied into the QString before the document is released.
    return QString::fromUtf8(reinterpret_cast<const char *>(document.root()->name));
}
