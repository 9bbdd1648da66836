#pragma once

#include "foundation/ui/windowsizekeeper.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class Number;
}

class SeparatorHighlighter;

// The multiple-add dialog: a count of elements with default names, or names typed one per
// line, each optionally followed by a separator and a description. It reports its list
// through number_closed and touches neither the tree nor the catalog.
class Number : public QWidget
{
    Q_OBJECT

public:
    Number();
    ~Number() override;

    void number_show(const QString &ele_type, const QString &tab_name = QString());
    void number_titles_manage();
    // The parsed name list: with the separator when the description box is ticked.
    QList<QPair<QString, QString>> number_titles_get_list() const;
    void number_save();
    bool number_save_settings();
    void number_description_changed();
    void separator_changed();
    void retranslate();

    QString ele_type = QStringLiteral("Material");
    QString tab_name;
    std::unique_ptr<Ui::Number> ui;

signals:
    // The entries (empty titles for a count, else one pair per name), the kind, the tab name.
    void number_closed(const QList<QPair<QString, QString>> &entries, const QString &ele_type,
                       const QString &tab_name);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString current_separator() const;

    SeparatorHighlighter *m_highlighter;
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::when_not_maximized,
                            WindowSizeKeeper::Place::centred_on_main_window};
};
