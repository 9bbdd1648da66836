#pragma once

#include <QObject>
#include <QString>

class CatalogDatas;
class Hierarchy;
class Mainwindow;
class QCompleter;
class QStringListModel;
class SearchFilterWidget;
class Ui_MainWindow;
class QWidget;

// The search line above the catalog tree and its buttons: a live text search with the filter
// popup's options, the recent texts as completions, and the mode that shows only the elements
// whose formulas hold errors. The tree does the filtering; the bar keeps the buttons, the line's
// look and the states in step.
class SearchBar : public QObject
{
    Q_OBJECT

public:
    // Kept: the list holds at most one text more than this.
    static constexpr int search_completer_max_items = 10;

    explicit SearchBar(Mainwindow *qly);

    SearchFilterWidget *search_filter_widget = nullptr;
    QStringListModel *search_recent_model = nullptr;
    QCompleter *search_qcompleter = nullptr;

    // "Afficher les liens": the material and the links naming it.
    void search_link(const QString &material_name);
    void search_line_changed();
    void search_action(bool update = false);
    void search_refresh();
    void search_filter_show();
    void search_filter_enter_pressed();
    void search_filter_changed();
    void search_clear();
    void search_recent_add_text();
    void search_error_clicked();
    void search_replace_clicked();
    // The text a search starts from: the focused field of the attribute panel, else the value
    // of the one selected row; empty unless exactly one row is selected.
    QString search_current_selection_text() const;
    // The selected text of a line, combo or text field, else its whole text, else `fallback`.
    static QString search_selected_text(const QWidget *field, const QString &fallback);

signals:
    // The search-and-replace window is asked for.
    void replace_requested();

private:
    void applied_looks();
    Hierarchy *hierarchy() const;

    Mainwindow *qly;
    Ui_MainWindow *ui;
};
