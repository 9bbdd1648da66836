#pragma once

#include "foundation/ui/windowsizekeeper.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <memory>

class QStandardItem;
class QStandardItemModel;
class TarveloDatas;

namespace Ui {
class LibrarySynchro;
}

// The choice of what a synchronisation copies from a library: the attribute numbers per element
// kind, all or only the selected library elements, and whether missing attributes are created.
// The last choice is kept in library_synchro_config and can be saved to and loaded from a
// favourites file; the same record shape serves all three.
class LibrarySynchro : public QWidget
{
    Q_OBJECT

public:
    using KindNumbers = QMap<QString, QStringList>;

    LibrarySynchro(QWidget *main_window, TarveloDatas *tarvelo_datas, QWidget *parent = nullptr);
    ~LibrarySynchro() override;

    void show_synchro(const KindNumbers &attributes_select, const KindNumbers &attributes_all);
    void synchro_action();

    // The selection record: {"folders_list": [...], "materials_list": [...],
    // "components_list": [...]}.
    static nlohmann::ordered_json default_record();
    static bool synchro_check_selection(const nlohmann::ordered_json &record);
    nlohmann::ordered_json synchro_read_selections() const;
    nlohmann::ordered_json synchro_save_selections() const;
    void synchro_restore_selections(const nlohmann::ordered_json &record);
    void synchro_load_datas(const KindNumbers &datas, bool initialisation = false);
    void synchro_add_type(const QString &kind, const QStringList &numbers);
    void synchro_save_config();
    void synchro_save_setting();

    void synchro_tree_clicked(const QModelIndex &index);
    void synchro_buttons_manage();
    void synchro_tree_doubleclicked(const QModelIndex &index);
    void synchro_tree_menu(const QPoint &point);
    void synchro_all_clicked();
    void synchro_select_clicked();
    void synchro_import_clicked();
    void synchro_export_clicked();
    // Reads a favourites file into the selection; false (logged) when it is no record.
    bool synchro_import_file(const QString &path);
    // Writes the selection to a favourites file; false with one sentence naming the file and
    // the reason in *error.
    bool synchro_export_file(const QString &path, QString *error = nullptr) const;

    std::unique_ptr<Ui::LibrarySynchro> ui;
    QWidget *main_window = nullptr;
    TarveloDatas *tarvelo_datas = nullptr;
    KindNumbers attributes_select;
    KindNumbers attributes_all;
    QHash<QString, QString> attributes_dict;
    QStandardItemModel *synchro_model = nullptr;
    QString import_path;
    QString export_path;

signals:
    void library_synchro_siganl(bool selection, const QStringList &folders,
                                const QStringList &materials, const QStringList &components,
                                bool creation);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString attribute_name(const QString &number);
    QStringList picker_shortcuts() const;
    void log(const QString &function, const QString &detail) const;

    // Read when the window is built; the window opens normal whatever it was.
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::never};
};
