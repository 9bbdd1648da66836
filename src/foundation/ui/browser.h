#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

// Base of the file and folder pickers. A picker runs itself: its construction chooses where to
// start, shows the dialog, checks the choice and remembers the chosen folder under a key of a
// settings group when the caller names one. The caller then reads result(), an empty text when
// nothing was chosen:
//
//     BrowserFile picker(this, tr("Ouvrir"), current, QString(), false, false,
//                        app_setting_file, QStringLiteral("path_catalog_open"), true,
//                        PickerFilters{{tr("Catalogue"), {".xml"}}});
//     if (!picker.result().isEmpty()) ...
//
// The dialogs are Qt's own (not the platform's), so that the extra places and the proposed
// name work everywhere. set_responder() answers them in place of the user: it gets the dialog,
// set up and placed but not shown, may select names in it, and returns true to accept.
class Browser : public QObject
{
    Q_OBJECT

public:
    using Responder = std::function<bool(QFileDialog &dialog)>;

    ~Browser() override;

    // The choice: a file path, or a folder ending with "/"; empty when nothing was chosen.
    QString result() const { return m_result; }
    // Every choice (one for a single choice).
    QStringList results_list() const { return m_results_list; }
    // Where the dialog started and the name it proposed.
    QString folder_path() const { return m_folder_path; }
    QString file_name() const { return m_file_name; }
    QString title() const { return m_title; }
    bool use_setting_first() const { return m_use_setting_first; }

    static void set_responder(Responder responder);

protected:
    Browser(QWidget *parent, const QString &title, const QString &current_path,
            const QString &default_path, bool use_save, bool multiselect,
            const QString &setting_name, const QString &setting_infos, bool use_setting_first);

    // The whole sequence; each picker's constructor calls it once its own data is in place.
    void run();
    void get_target_folder();
    void browser();
    // Shows the picker's dialog and fills path_str_list with the accepted names.
    virtual void browser_new() = 0;
    // A chosen name as the result holds it.
    virtual QString to_result(const QString &name) const;
    void check_result();
    void check_result_one();
    void check_result_multiselect();
    void save_datas();

    // A Qt file dialog (never the platform's) with the parent and title, in the start folder.
    std::unique_ptr<QFileDialog> new_dialog() const;
    // Places the dialog on the main window and runs it (or its responder); the selected names,
    // or none when it was cancelled.
    QStringList run_dialog(QFileDialog &dialog);
    void log_line(const QString &function, const QString &detail) const;
    // Names the side bar's places by picker_place_labels, and again whenever the dialog names
    // them anew (it does as it learns about the folders).
    static void tell_places_apart(QFileDialog &dialog);

    QPointer<QWidget> m_parent;
    QString m_title;
    QString m_current_path;
    QString m_default_path;
    QString m_folder_path;
    QString m_file_name;
    QString m_result;
    QStringList m_path_str_list;
    QStringList m_results_list;
    bool m_use_save;
    bool m_multiselect;
    QString m_setting_name;
    QString m_setting_infos;
    bool m_use_setting_first;
};
