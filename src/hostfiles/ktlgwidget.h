#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>

#include "ktlglightwidget.h"

class MakroAttribute;
class QSortFilterProxyModel;
class QStandardItemModel;
class TarveloDatas;

namespace Ui {
class Ktlg;
}

// The editor of the host's assigned-library file, one per main window: the quick window
// (`light_widget`) opens first, the full editor on demand.
class KtlgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtlgWidget(TarveloDatas *tarvelo_datas, QWidget *parent = nullptr);
    ~KtlgWidget() override;

    // Loads the host file and shows the quick window; false, nothing shown, when the load fails.
    bool ktlg_light_show(const QString &file_path, const QString &catalog_name);

    // The file.
    bool ktlg_load_file(const QString &file_path, bool update_title = true);
    bool ktlg_load_current_file();
    bool ktlg_save_xml(const QString &file_path);
    bool ktlg_save_xml_current();
    bool ktlg_save_datas();

    // Quick window.
    bool ktlg_light_current_clicked();
    bool ktlg_light_default_clicked();
    bool ktlg_light_favorite_changed(const QString &file_path);
    void ktlg_light_options_clicked();

    // Full editor.
    void ktlg_buttons_manage();
    void ktlg_header_manage();
    void ktlg_select_all();
    bool ktlg_select_master();
    void ktlg_select_none_clicked();
    void ktlg_select_menu();
    void ktlg_curent_clicked();
    void ktlg_set_catalog_name(const QString &catalog_name,
                               const QString &catalog_id = QStringLiteral("116"));
    void ktlg_default_clicked();
    void ktlg_browser_clicked();
    void ktlg_browser_catalog();
    void ktlg_tools_clicked();
    void ktlg_menu(const QPoint &point);
    void ktlg_favorite_open_clicked();
    void ktlg_favorite_save_clicked();
    bool ktlg_save_ask();

    void retranslate();

    // The entries whose row is wholly selected, in the model.
    QList<MakroAttribute *> selected_entries() const;

    std::unique_ptr<Ui::Ktlg> ui;
    KtlgLightWidget *light_widget = nullptr;
    QStandardItemModel *ktlg_model = nullptr;
    QSortFilterProxyModel *ktlg_filter = nullptr;
    QString file_path;
    QString catalog_current;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    int version_int() const;
    void message(const QString &text, const QString &icon) const;
    void after_load();

    TarveloDatas *tarvelo_datas;
};
