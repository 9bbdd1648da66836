#pragma once

#include <QString>
#include <QWidget>

class Mainwindow;

// The help window, one per main window; it exists with the help mode off too.
class HelpWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWidget(Mainwindow *qly, QWidget *parent = nullptr);

    // Shows the article of the help id, or the current one when the id is empty.
    void help_show(const QString &help_id = QString());
    const QString &current_help_id() const { return m_help_id; }

private:
    Mainwindow *qly;
    QString m_help_id;
};
