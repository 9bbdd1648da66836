/*
 * Carries a picker from its start folder to its result. run() works out the folder and proposed
 * name, lets the derived class show its dialog through browser_new, then converts the accepted
 * names with to_result. Each step leaves its outcome in members that the next one reads, so their
 * order is fixed. The dialog helpers at the end serve the derived classes' browser_new.
 */
#include "browser.h"

#include "browserfilesmodel.h"
#include "dialogmover.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/pathtools.h"
#include "foundation/pickerrules.h"

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QListView>
#include <QUrl>

namespace {

// One responder shared by all pickers; while it is empty, run_dialog shows the dialog to the user.
Browser::Responder &responder()
{
    static Browser::Responder current;
    return current;
}

} // namespace

// Only stores the arguments. run() cannot be called here: browser_new is pure virtual, and the
// derived part that implements it does not exist yet.
Browser::Browser(QWidget *parent, const QString &title, const QString &current_path,
                 const QString &default_path, bool use_save, bool multiselect,
                 const QString &setting_name, const QString &setting_infos, bool use_setting_first)
    : m_parent(parent), m_title(title.isEmpty() ? application_name : title),
      m_current_path(current_path), m_default_path(default_path), m_use_save(use_save),
      m_multiselect(multiselect), m_setting_name(setting_name), m_setting_infos(setting_infos),
      m_use_setting_first(use_setting_first)
{
}

Browser::~Browser() = default;

void Browser::set_responder(Responder new_responder)
{
    responder() = std::move(new_responder);
}

void Browser::log_line(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("tools"), QString::fromLatin1(metaObject()->className()), function,
                  detail});
}

void Browser::run()
{
    get_target_folder();
    browser();
}

void Browser::get_target_folder()
{
    const QString remembered =
        picker_remembered_folder(m_setting_name, m_setting_infos, m_default_path);
    const PickerStart start = picker_start(m_current_path, remembered, m_default_path);
    m_folder_path = start.folder_path;
    m_file_name = start.file_name;
}

void Browser::browser()
{
    m_path_str_list.clear();
    browser_new();
    check_result();
}

QString Browser::to_result(const QString &name) const
{
    return path_to_str(name);
}

void Browser::check_result()
{
    if (m_multiselect)
        check_result_multiselect();
    else
        check_result_one();
}

void Browser::check_result_one()
{
    m_results_list.clear();
    // to_result may turn a name into an empty text, which then counts as no choice: the result
    // list stays empty and no folder is remembered.
    m_result = m_path_str_list.isEmpty() ? QString() : to_result(m_path_str_list.first());
    if (m_result.isEmpty())
        return;
    m_results_list.append(m_result);
    save_datas();
}

void Browser::check_result_multiselect()
{
    m_results_list.clear();
    for (const QString &name : qAsConst(m_path_str_list)) {
        const QString path = to_result(name);
        if (!path.isEmpty())
            m_results_list.append(path);
    }
    // With several choices, result() is the last usable one; the whole set is in results_list().
    m_result = m_results_list.isEmpty() ? QString() : m_results_list.last();
}

void Browser::save_datas()
{
    if (m_setting_name.isEmpty())
        return;
    if (!picker_remember_folder(m_setting_name, m_setting_infos, m_result))
        log_line(QStringLiteral("save_datas"),
                 QStringLiteral("folder not remembered : ") + m_result);
}

std::unique_ptr<QFileDialog> Browser::new_dialog() const
{
    auto dialog = std::make_unique<QFileDialog>(m_parent, m_title);
    // Set first: the other settings go to the dialog it picks.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is the model's parent and deletes it.
    dialog->setProxyModel(new BrowserFilesModel(dialog.get()));
    dialog->setDirectory(m_folder_path);
    return dialog;
}

QStringList Browser::run_dialog(QFileDialog &dialog)
{
    dialog.resize(dialog.sizeHint());
    windows_mover.move_center_main(&dialog);
    // A responder replaces exec() only; its choice is read from the dialog just as a user's is.
    // Names may still be selected in a cancelled dialog, hence the test before they are returned.
    const bool accepted = responder() ? responder()(dialog) : dialog.exec() == QDialog::Accepted;
    return accepted ? dialog.selectedFiles() : QStringList();
}

void Browser::tell_places_apart(QFileDialog &dialog)
{
    // Qt's side bar is a list view named "sidebar" whose rows follow sidebarUrls().
    auto *sidebar = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    QAbstractItemModel *model = sidebar ? sidebar->model() : nullptr;
    if (!model)
        return;
    const auto relabel = [&dialog, model] {
        const QList<QUrl> urls = dialog.sidebarUrls();
        // Labels are matched to places by row number, so nothing is renamed while the view and the
        // list of places differ in length.
        if (urls.size() != model->rowCount())
            return;
        QStringList folders;
        for (const QUrl &url : urls)
            folders.append(url.toLocalFile());
        const QStringList labels = picker_place_labels(folders);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            // setData raises dataChanged, which calls relabel again once connected. Writing only
            // labels that differ ends that loop: when all match, nothing is written. Places
            // without a local path keep their name.
            if (!folders.at(row).isEmpty() && index.data().toString() != labels.at(row))
                model->setData(index, labels.at(row));
        }
    };
    relabel();
    // The dialog is the connection's context, so the lambda, which holds a reference to it, is no
    // longer called once it is destroyed.
    connect(model, &QAbstractItemModel::dataChanged, &dialog, relabel);
}
