#pragma once

#include "core/finishingcall.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class Finishing;
}

class NumericSortProxyModel;
class QPushButton;
class QStandardItemModel;
class TarveloDatas;

// The "Second-Œuvre" dialog of the formula editor: builds one call of the finish functions
// ("Obj_Floor(@229@ ;0)") from a kind of finish, a formula-favourite attribute and, for the
// layered kinds, the layers to evaluate, and hands it over through finishing_formula_add.
//
// The owner connects attribute_chooser_request to the shared attribute chooser (opened in mode
// "Finishing" against this dialog), the chooser's finishing_signal to finishing_attribute_added
// and the main window's langue_change to language_change().
class Finishing : public QWidget
{
    Q_OBJECT

public:
    explicit Finishing(TarveloDatas *tarvelo, QWidget *parent = nullptr);
    ~Finishing() override;

    // Reloads the attribute list with attribute_number selected and shows the dialog.
    void show_finish();
    void finishing_load_model(const QString &number);
    void finishing_type_changed();
    // Emits the call and closes; nothing without a kind or an attribute.
    void finishing_save();
    void finishing_help_show();
    void finishing_attribute_show();
    void finishing_load_layer_list();

    // The layer buttons as they stand, and set.
    FinishingLayers layers() const;
    void set_layers(const FinishingLayers &layers);
    QList<QPushButton *> layer_buttons() const;
    // The attribute number chosen in the list; empty when none.
    QString chosen_number() const;

    QString attribute_number;
    const QList<int> no_layer_list = {baseboard_index, material_index};
    QStandardItemModel *finishing_model;
    NumericSortProxyModel *finishing_filter;

public slots:
    void finishing_attribute_added(const QString &number);
    void language_change();

signals:
    void finishing_formula_add(const QString &text);
    void attribute_chooser_request(QWidget *caller);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void layer_number_clicked();
    void layer_upper_clicked();
    void layer_all_clicked();
    int attribute_number_find_index_by(const QString &number) const;

    std::unique_ptr<Ui::Finishing> ui;
    TarveloDatas *tarvelo;
};
