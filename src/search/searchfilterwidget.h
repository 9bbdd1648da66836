#pragma once

#include "searchfilteroptions.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class SearchFilter;
}

class AttributesWidget;
class NumericSortProxyModel;
class QStandardItemModel;
class QTableView;
class TarveloDatas;

// The search filter popup of a tree search: which element kinds may be hits, where in a row
// the text is looked for, how it must match and whether letter case counts. It runs no search
// itself: its owner reads the five public values whenever it searches, searches again on
// modify_search_filter and ends its search on cancel_search_filter. Every popup shares the
// settings group search_setting; the popup that closed last decides what it holds.
//
// The owner connects its language change to search_retranslate().
class SearchFilterWidget : public QWidget
{
    Q_OBJECT

public:
    SearchFilterWidget(QWidget *main_window, TarveloDatas *tarvelo, AttributesWidget *chooser,
                       QWidget *filter_button);
    ~SearchFilterWidget() override;

    // The five values the owner's tree search takes.
    QString search_type;
    int search_column = 0;
    QString search_number;
    int search_mode = 0;
    QRegularExpression::PatternOptions search_case = QRegularExpression::CaseInsensitiveOption;

    void search_show(const QString &search_current);
    void search_set_link_options();
    void search_retranslate();
    void search_reset();

    // Recomputations of the public values from the widgets.
    QString search_get_type();
    int search_get_column();
    QString search_get_number();
    int search_get_mode();
    QRegularExpression::PatternOptions search_get_case();
    void search_type_changed();
    void search_options_changed();
    void search_number_changed();
    void search_mode_changed();
    void search_case_changed();
    void search_type_select_all();
    void search_settings_reset();
    void search_ok_clicked();
    void search_quit_clicked();
    void search_export();
    void search_import();
    void search_attribute_open_clicked();
    void search_attribute_closed(const QString &number);

    // Options and the attribute list.
    bool search_load_settings(const QString &path, bool import);
    // False when the file could not be written, with a sentence naming it and why in *error.
    bool search_save_settings(const QString &path, bool favourite, QString *error = nullptr);
    QStringList search_get_attributes_list() const;
    bool search_model_add(const QString &number);
    void search_model_creation();
    void search_model_reset();
    void search_model_sort();
    void search_model_select(const QString &number);
    void search_model_button_creation();

    // For the owner and the tests.
    Ui::SearchFilter *form() const { return ui.get(); }
    QStandardItemModel *model() const { return search_model; }
    static QString settings_path();

signals:
    void modify_search_filter();
    void cancel_search_filter();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void set_value(QString &field, const QString &value);
    void set_value(int &field, int value);
    SearchFilterOptions options_from_widgets() const;
    void place();

    std::unique_ptr<Ui::SearchFilter> ui;
    QWidget *qly = nullptr;
    TarveloDatas *tarvelo = nullptr;
    AttributesWidget *chooser = nullptr;
    QWidget *filter_button = nullptr;
    QStandardItemModel *search_model = nullptr;
    NumericSortProxyModel *search_filter = nullptr;
    QTableView *search_tableview = nullptr;
    QString search_current;
    QString search_number_current;
    QStringList loaded_numbers;
    QString export_path;
    QString import_path;
    bool change_made = false;
    bool save_ok = false;
    // Set while the shared chooser was opened from this popup: its answer is ours.
    bool chooser_waiting = false;
};
