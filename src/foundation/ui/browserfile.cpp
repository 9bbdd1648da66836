/*
 * Implements the picker for opening or saving files on top of Browser's sequence. The constructor
 * settles the filters, extensions and extra places, then runs the whole choice, so the object
 * already holds its result when the caller gets it. browser_new sets up the dialog from these,
 * runs it and sorts the names into accepted and refused.
 */
#include "browserfile.h"

#include "foundation/maindatas.h"
#include "foundation/pathtools.h"

#include <QFileDialog>
#include <QUrl>

// Saving is limited to one file, whatever multiselect says. The suffix list is built from
// m_datas_filters, so that member must stay declared before it.
BrowserFile::BrowserFile(QWidget *parent, const QString &title, const QString &current_path,
                         const QString &default_path, bool use_save, bool multiselect,
                         const QString &setting_name, const QString &setting_infos,
                         bool use_setting_first, const std::optional<PickerFilters> &datas_filters,
                         const std::optional<QStringList> &shortcuts_list)
    : Browser(parent, title, current_path, default_path, use_save, multiselect && !use_save,
              setting_name, setting_infos, use_setting_first),
      m_datas_filters(datas_filters && !datas_filters->isEmpty() ? *datas_filters
                                                                 : picker_default_filters()),
      m_suffix_list(picker_suffix_list(m_datas_filters)),
      m_shortcuts_list(shortcuts_list ? *shortcuts_list : QStringList{app_export_path})
{
    // Must come last: browser_new reads the members set above, and the virtual call reaches this
    // class's version only from here on.
    run();
}

bool BrowserFile::check_suffix(const QString &path) const
{
    return picker_suffix_ok(m_suffix_list, path);
}

void BrowserFile::browser_new()
{
    const std::unique_ptr<QFileDialog> dialog = new_dialog();
    const QStringList filters = picker_filter_texts(m_datas_filters);
    dialog->setNameFilters(filters);

    QList<QUrl> places = dialog->sidebarUrls();
    for (const QString &folder : picker_places(m_shortcuts_list))
        places.append(QUrl::fromLocalFile(path_to_str(folder)));
    dialog->setSidebarUrls(places);
    // Comes after setSidebarUrls, since the labels are worked out from the places in the bar.
    tell_places_apart(*dialog);

    if (m_use_save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // A name typed without extension takes the first one of the filter in use.
        const auto default_suffix = [this, filters](const QString &filter) {
            // An unknown filter gives -1, which qMax turns into the first one. A filter starting
            // with ".xml" gives "xml", without the dot; ".*" names no real extension and gives an
            // empty suffix.
            const int index = filters.indexOf(filter);
            const QStringList extensions = m_datas_filters.value(qMax(index, 0)).second;
            const QString first = extensions.value(0);
            return first.startsWith(QLatin1Char('.')) && first != QLatin1String(".*") ? first.mid(1)
                                                                                      : QString();
        };
        // Set once by hand, as filterSelected comes only when another filter is picked.
        dialog->setDefaultSuffix(default_suffix(filters.value(0)));
        QFileDialog *shown = dialog.get();
        connect(shown, &QFileDialog::filterSelected, shown,
                [shown, default_suffix](const QString &filter) {
                    shown->setDefaultSuffix(default_suffix(filter));
                });
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(m_multiselect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!m_file_name.isEmpty())
        dialog->selectFile(m_file_name);

    const QStringList names = run_dialog(*dialog);
    for (const QString &name : names) {
        // The dialog's filters only narrow what is listed; a name can still be typed with another
        // extension, so each one is checked again here.
        if (check_suffix(name)) {
            m_path_str_list.append(name);
            continue;
        }
        log_line(QStringLiteral("browser_new"), QStringLiteral("extension refused : ") + name);
        m_refused_list.append(name);
    }
    if (!m_multiselect && m_path_str_list.size() > 1)
        m_path_str_list = m_path_str_list.mid(0, 1);
}
