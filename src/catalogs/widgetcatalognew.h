#pragma once

#include "catalogdialogrules.h"
#include "databasedetection.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class CatalogNew;
}

class CatalogDatas;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMimeData;
class StagedFile;
class Formatting;
class TarveloDatas;
class TarveloPaths;

// The one dialog through which a catalog comes into being or changes its settings: a new empty
// catalog, the open catalog's settings (host version, user data folder, code attribute), or an
// external database converted into a new catalog. Built once by the main window and only
// hidden between uses; nothing is written until the user confirms.
class WidgetCatalogNew : public QWidget
{
    Q_OBJECT

public:
    using ModifiersReader = std::function<Qt::KeyboardModifiers()>;

    WidgetCatalogNew(CatalogDatas *catalog, TarveloDatas *tarvelo, QWidget *parent = nullptr);
    ~WidgetCatalogNew() override;

    // Prepares and shows the dialog in the one mode set; `file_path` is a database given with
    // the convert mode. False, without showing, when not exactly one mode is set, the given
    // database is refused or the host version to show is not installed.
    bool personnalisation(bool new_mode = false, bool modify = false, bool convert_bdd = false,
                          const QString &file_path = QString());

    // The kind detection of external databases; nothing is recognised until it is set.
    void set_database_detector(DatabaseDetector detector);
    // Where the held keys are read when a database is accepted (tests hold keys here).
    void set_modifiers_reader(ModifiersReader reader);

    CatalogDialogMode mode() const { return m_mode; }
    QString bdd_type() const { return m_bdd_type; }
    bool more_options() const { return m_more_options; }

    // Runs the name check and shows its verdict: "Ok" or the message.
    QString catalog_title_change();
    // A free default name in the open catalog's folder.
    QString catalog_find_name() const;
    void catalog_attribute_load();

    // Acceptance of a database file; with `add` it is taken into the dialog (a refused one
    // leaves no database taken), with `message` a refusal is told with its reason.
    bool recherche_valide(const QString &file_path, bool add = false, bool message = false);
    bool convert_define_data(const QString &kind, const QString &title, const QString &file_path);

public slots:
    void catalog_verification_show();
    void options_afficher();
    void options_retour_datas(const QString &text);
    void tarvelo_change();
    void catalog_browser();
    void datas_browser();
    void tarvelo_vxp();
    void more_options_clicked();
    void bdd_browser();
    // The confirm button: acts by mode.
    void catalog_new_creation_start();
    // The form's texts again, in the current interface language.
    void retranslate();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The conversion run: true when the new catalog was written and opened. The staged path
    // file takes its place once the database is read.
    bool catalog_convert_action(const QString &catalog_path, const QString &loader,
                                const QString &bdd_path, StagedFile *path_file);
    void more_options_manage();
    void update_height_only();
    void mode_texts();
    QString name_verdict(const QString &name) const;
    // The folders of the version chosen in the list, else of the version in use.
    TarveloPaths *chosen_folders() const;
    TarveloPaths *selected_version_folders() const;
    QString chosen_code_attribute() const;
    // The single local file a drag carries; empty for anything else.
    static QString dragged_file(const QMimeData *data);
    void log_line(const QString &function, const QString &detail) const;

    std::unique_ptr<Ui::CatalogNew> ui;
    CatalogDatas *catalog;
    TarveloDatas *tarvelo;
    Formatting *widget_options;
    CatalogDialogMode m_mode = CatalogDialogMode::new_catalog;
    QString m_bdd_type;
    bool m_more_options = false;
    DatabaseDetector m_detector = detect_database;
    ModifiersReader m_modifiers;
};
