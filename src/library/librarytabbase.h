#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QStandardItem;

// What the library window asks of a library tab: the tab of one database in use, read when it
// is first shown. The window keeps tabs through this base so that the reading tab can be
// plugged in by its own module (Library::set_tab_factory).
class LibraryTabBase : public QWidget
{
    Q_OBJECT

public:
    LibraryTabBase(const QString &bdd_type, const QString &bdd_path_file, const QString &title,
                   QWidget *parent = nullptr)
        : QWidget(parent), bdd_type(bdd_type), bdd_path_file(bdd_path_file), title(title)
    {
    }

    // Applies current_mode and current_qs to the tab's buttons.
    virtual void mode_manage() {}
    // Reads the database into the tab's tree.
    virtual void loading_model() {}
    // True once the tree holds rows.
    virtual bool tree_has_rows() const { return false; }
    // The widget that takes the keyboard focus when the tab becomes current.
    virtual QWidget *focus_widget() { return this; }

    QString bdd_type;
    QString bdd_path_file;
    QString title;
    QString current_mode = QStringLiteral("Ajout");
    QStandardItem *current_qs = nullptr;
    // False after a refused paste: the tab does not mark the catalog modified.
    bool close_ui = true;
};
