/*
 * Runs the Excel export from the choice of the target to the opened workbook.
 * export_excel_command() only finds the path and hands it on; export_excel_run() builds an
 * ExportExcel behind the splash window, then reads written() and error() to choose the message.
 * The second function can be called alone when the path is already known.
 */
#include "exportexcelcommand.h"

#include "conversion/exportexcel.h"

#include "foundation/icons.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/systemtools.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/splash.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"

#include <QCoreApplication>

void export_excel_command(QWidget *parent, const TarveloDatas *tarvelo_datas,
                          const QStandardItemModel *model)
{
    QStringList places{app_export_path};
    const TarveloPaths *folders = tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr;
    // Without catalog data, or before its folders are loaded, the picker offers the export folder
    // alone.
    if (folders && folders->loaded)
        places << folders->std_path << folders->prj_path << folders->usr_path;
    const BrowserFile picker(
        parent, application_title, QString(), app_export_path, true, false, library_setting_file,
        QStringLiteral("path_excel"), true,
        PickerFilters{{QCoreApplication::translate("ExportExcel", "Fichier Excel"),
                       {QStringLiteral(".xlsx")}}},
        places);
    const QString path = picker.result();
    // An empty path means that nothing was chosen: the command ends without a message and without
    // writing.
    if (path.isEmpty())
        return;
    export_excel_run(tarvelo_datas, model, path);
}

bool export_excel_run(const TarveloDatas *tarvelo_datas, const QStandardItemModel *model,
                      const QString &path)
{
    Splash splash;
    splash.splash_show(QCoreApplication::translate("ExportExcel", "Exporter vers Excel"));
    const ExportExcel exported(tarvelo_datas, model, path);
    // The busy window is closed before either outcome is told, so it does not stay up beside the
    // message box.
    splash.close();
    if (!exported.written()) {
        MessageDialog(exported.error(), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), warning_icon);
        return false;
    }
    MessageDialog(
        QCoreApplication::translate("ExportExcel", "L'export s'est correctement déroulé !"),
        QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
        QString(), valid_icon);
    // The workbook is there even when nothing on the desktop can open it: the user is told
    // where it lies.
    open_file(path, [path] {
        MessageDialog(QCoreApplication::translate(
                          "ExportExcel", "Le classeur a été écrit mais n'a pas pu être ouvert."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon, path, true);
    });
    // True speaks of the written workbook alone; a workbook that could not be opened still counts
    // as a success.
    return true;
}
