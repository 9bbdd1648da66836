#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class TarveloDatas;

namespace Ui {
class ErrorReport;
}

// The viewer of the host's XML validation log, one host version at a time. One per main
// window, hidden until report_show(); it changes nothing on disk but moving a log to the
// recycle bin, and keeps no list of its own: every action finds the log again from the
// selected version.
class ErrorReport : public QWidget
{
    Q_OBJECT

public:
    explicit ErrorReport(TarveloDatas *tarvelo_datas, QWidget *parent = nullptr);
    ~ErrorReport() override;

    static const QString log_file_name;

    // Fills the version list, selects the version in use and shows the window; false, with a
    // message, when no host version is installed.
    bool report_show();
    // The selected version's log; empty when there is none. A version whose Tmp folder was
    // not found looks for it again.
    QString report_get_current_path() const;
    // The three file buttons; the refresh button is always enabled.
    void report_manage_buttons(bool active);
    // Loads the selected version's log; true when the log and its date are shown.
    bool report_version_changed();
    void report_edit_clicked();
    void report_open_clicked();
    void report_delete_clicked();

    std::unique_ptr<Ui::ErrorReport> ui;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void report_state(const QString &text);

    TarveloDatas *tarvelo_datas;
};
