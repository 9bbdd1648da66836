#pragma once

#include "foundation/nameregistry.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

class CatalogModel;
class Creation;
class QStandardItemModel;
class TarveloDatas;

// The base of every reader that turns a file into a new catalog tree: the catalog file's own
// reader and the readers of external databases. It owns the tree a run builds until a receiver
// of loading_completed takes it (the tree view re-parents it), and closes every run with the
// same signals, in this order: loading_completed, then errors_signal when there are errors,
// then number_error_signal when unknown attribute numbers were met. Readers run on the GUI
// thread: whatever one throws (memory running out, a library's error) ends its run here, with
// the end signals and an error text, and never reaches the event loop.
class ConvertTemplate : public QObject
{
    Q_OBJECT

public:
    // With `conversion` (a database read into a new catalog) the row factory forgets the
    // attribute rows it built for earlier catalogs.
    ConvertTemplate(TarveloDatas *tarvelo, const QString &file_path, const QString &bdd_title,
                    bool conversion = false, QObject *parent = nullptr);
    ~ConvertTemplate() override;

    // Reads synchronously and ends with the end signals, whatever happened, exceptions
    // included; true when the tree was built.
    bool run();

    CatalogModel *model() const { return cat_model; }
    const QString &title() const { return bdd_title; }
    const QStringList &errors() const { return errors_list; }
    const QStringList &unknown_numbers() const { return number_error_list; }
    const QStringList &expanded() const { return expanded_list; }
    const QStringList &selected() const { return selected_list; }
    const QStringList &materials() const { return *material_list; }
    const QStringList &materials_upper() const { return *material_upper_list; }
    const QStringList &links() const { return *link_list; }
    const QStringList &materials_with_links() const { return *material_with_link_list; }

signals:
    void loading_completed(QStandardItemModel *model, const QStringList &expanded_list,
                           const QStringList &selected_list, const QString &title);
    void number_error_signal(const QStringList &numbers);
    void errors_signal(const QStringList &errors);

protected:
    // The reading itself, implemented by each reader: start_loading before the first row, then
    // end_loading on every path; true when the tree was built.
    virtual bool load() = 0;

    // Opens the model's reset (no view follows the rows added) and logs the file read.
    void start_loading();
    // Closes the reset and sends the end signals.
    void end_loading();
    // What the user is told of a run stopped by an error of the program's, not of the file.
    QString stopped_message() const;
    // Frees what the reader keeps besides the tree when its run stopped on an exception, before
    // the user is told: a reading that stopped leaves nothing. Allocates nothing.
    virtual void forget_read() {}

    TarveloDatas *tarvelo;
    Creation *creation;
    CatalogModel *cat_model;
    // The name registries of the tree built (CatalogModel::catalog_names), which go with it.
    NameRegistry *material_list;
    NameRegistry *material_upper_list;
    NameRegistry *link_list;
    NameRegistry *material_with_link_list;
    QString file_path;
    QString bdd_title;
    bool conversion;
    QStringList expanded_list;
    QStringList selected_list;
    QStringList errors_list;
    QStringList number_error_list;
    QElapsedTimer counter;

private:
    // Ends a run that `load` left by an exception: the reset closed, the error told, and the
    // end signals sent unless they were already.
    void end_after_failure(bool out_of_memory, const char *what);

    bool m_loading = false;
    bool m_ended = false;
};
