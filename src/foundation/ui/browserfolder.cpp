/*
 * Implements the folder picker: it shows a dialog limited to directories and gives the chosen one
 * a closing "/".
 */
#include "browserfolder.h"

#include "foundation/pathtools.h"

#include <QFileDialog>

BrowserFolder::BrowserFolder(QWidget *parent, const QString &title, const QString &current_path,
                             const QString &default_path, bool use_save, bool multiselect,
                             const QString &setting_name, const QString &setting_infos,
                             bool use_setting_first)
    : Browser(parent, title, current_path, default_path, use_save, multiselect, setting_name,
              setting_infos, use_setting_first)
{
    // Called here and not in Browser, so that this class's browser_new and to_result are the ones
    // used.
    run();
}

void BrowserFolder::browser_new()
{
    const std::unique_ptr<QFileDialog> dialog = new_dialog();
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    const QStringList names = run_dialog(*dialog);
    if (!names.isEmpty())
        m_path_str_list.append(names.first());
}

QString BrowserFolder::to_result(const QString &name) const
{
    // The empty case is handled first; otherwise it would become "/" and pass for a choice.
    // "C:/work" becomes "C:/work/", while "C:/" stays as it is.
    const QString path = path_to_str(name);
    if (path.isEmpty())
        return QString();
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}
