#pragma once

#include "foundation/ui/windowsizekeeper.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class WidgetFormulaTool;
}

class NumericSortProxyModel;
class QStandardItemModel;
class TarveloDatas;

// The pick-and-insert window of the formula editor, in one of three modes: "function" (the
// built-in functions with their usage and example), "object" (object-type conditions
// "@OBJ@=n") or "trade" (trade conditions "@209@=n"). The table is searched by a regular
// expression and sorted by any column; a pick closes the window and hands the text to insert
// through add_formula. The object and trade tables are rebuilt at every load of the host data.
//
// The owner connects the main window's langue_change to language_change().
class FormulaTool : public QWidget
{
    Q_OBJECT

public:
    FormulaTool(TarveloDatas *tarvelo, const QString &mode, QWidget *parent = nullptr);
    ~FormulaTool() override;

    static const QString function_mode;
    static const QString object_mode;
    static const QString trade_mode;

    // Makes the first row current when none is, and shows the window (maximised when it was
    // closed maximised). The search stays as it was.
    void tool_show();
    // [name, usage, example, category] of each built-in function.
    static QList<QStringList> tool_get_function_list();

    // The table of the mode from the host data of the moment.
    void tool_load_model();
    void tool_load_function_model();
    void tool_load_object_model();
    void tool_load_trade_model();
    void tool_header_manage();
    void tool_search_manage(const QString &text);
    // Inserts the row of a view index: closes the window, then emits add_formula.
    void tool_add_formula_action(const QModelIndex &index);
    void tool_add_formula();
    void tool_manage_add_button();
    void tool_button_creation();
    void tool_show_help(const QModelIndex &index);
    void tool_scroll();

    QString current_mod;
    QStandardItemModel *tool_model;
    NumericSortProxyModel *tool_filter;
    bool is_maximized_on() const { return m_size.maximized(); }

public slots:
    // The form in the interface language of the moment, and the table reloaded.
    void language_change();

signals:
    void add_formula(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void title_manage();
    void settings_restore();
    void settings_store();
    QString key(const char *suffix) const;

    std::unique_ptr<Ui::WidgetFormulaTool> ui;
    TarveloDatas *tarvelo;
    // Placed again on its screen only when it leaves the maximized state.
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::when_restored};
};
