#pragma once

#include <QWidget>

class Mainwindow;

// The editor of the host's assigned-library file, one per main window.
class KtlgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtlgWidget(Mainwindow *qly, QWidget *parent = nullptr);

    // Loads the assigned-library file for the catalog and shows the small window; false when
    // the file cannot be read.
    bool ktlg_light_show(const QString &file_path, const QString &catalog_name);

    // The small window of one catalog's entry.
    QWidget *light_widget = nullptr;

private:
    Mainwindow *qly;
};
