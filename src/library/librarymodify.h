#pragma once

#include "detectioncache.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class Formatting;
class LibraryTabManage;
class QMimeData;

namespace Ui {
class LibraryModify;
}

// The dialog that adds a library to the list or changes the source and title of a listed one.
// A new source (a file, or a web address typed by hand) goes through the kind detection, which
// fixes its kind and proposes its title; the title must be unique. The answer goes back to the
// management tab through save_add or save_modifications; the dialog never writes the list.
class LibraryModify : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryModify(LibraryTabManage *widget_manage_tab);
    ~LibraryModify() override;

    void language_changed();

    void tab_modify_show(const QString &bdd_type, const QString &bdd_path_file,
                         const QString &title, const QStringList &titles_list, bool used_bool,
                         const QString &default_path, bool modification_mod = false);
    bool check_valide_bdd(const QString &path, bool add = false, bool message = false);

    void radio_file();
    void radio_url();
    void browser_show();
    void path_edit(bool message = true);
    void title_verification();
    void verification_show();
    void format_show();
    void format_save(const QString &text);
    bool valid_button_manage();
    void save();
    void save_settings();

    // Tests and the picker: the file the browse button would choose is given here instead.
    static void set_picker(std::function<QString(LibraryModify &dialog)> picker);

    std::unique_ptr<Ui::LibraryModify> ui;
    LibraryTabManage *widget_manage_tab = nullptr;
    Formatting *widget_format = nullptr;
    DetectionCache *detection_cache = nullptr;
    QString bdd_type;
    bool modification_mod = false;
    QString default_path;
    QString original_title;
    QStringList titles_list;
    bool used_bool = false;
    bool change_made = false;
    QString old_bdd_path_file;
    QString old_url;

signals:
    void save_add(const QString &title, const QString &path, const QString &kind);
    void save_modifications(const QString &kind, const QString &path, const QString &title,
                            const QString &original_title);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool locked() const { return modification_mod && used_bool; }
    static QString normalised(const QString &path);
    // The source listed already (other than the library being changed): refused.
    bool listed_elsewhere(const QString &path, bool message, bool *own_address);
    void take_detection(const DetectionResult &detection);
    void web_detection_ready(const QString &path, const DetectionResult &detection);
    void path_look(const QString &error);
    QString picked_path();
    bool drag_accepted(const QMimeData *mime, bool add);

    // The sources checked during this showing, each with its kind: OK is offered only for one
    // of them, so a text that was typed but not recognised is never saved under another kind.
    QHash<QString, QString> m_accepted;
};
