#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class AttributesWidget;
class Models;
class QMimeData;
class NumericSortProxyModel;
class QStandardItem;
class QStandardItemModel;
class TarveloDatas;

namespace Ui {
class ModelTab;
}

// One page of the models window: the attribute numbers of one model as a table (number,
// name), with adding through the chooser, deleting, copy and paste between models through the
// window's shared clipboard, and exchange as attribute number list files.
class ModelsTab : public QWidget
{
    Q_OBJECT

public:
    static constexpr int col_opt_numero = 0;
    static constexpr int col_opt_nom = 1;

    ModelsTab(Models *widget_onglet, TarveloDatas *tarvelo, AttributesWidget *widget_attribut,
              const QString &nom_onglet, const QString &icone_onglet, const QString &type_onglet,
              const QStringList &attributes_list, int order = 0, int order_col = 0);
    ~ModelsTab() override;

    void charger_model(const QStringList &numbers_list, bool reset_model = true);
    QList<QStandardItem *> creation_line(const QString &number_str) const;
    void gestion_header();
    void gestion_bouton();
    void afficher_menu(const QPoint &point);
    void ouvrir_attributs();
    void model_ajouter_attribut(const QStringList &numbers_list);
    void supprimer();
    void model_copy_attribute();
    void model_paste_attribute();
    void order_changed(int order_col, Qt::SortOrder order);
    QStringList creation_liste_model() const;
    // What the model stores: the numbers of the table, then those of the stored list that the
    // host on hand does not define (kept for the host that does).
    QStringList stored_numbers() const;
    void favoris_importer();
    bool favoris_lecture(const QString &file_path);
    void favoris_exporter();
    // Writes the list to the file; false (and a message) when it cannot be written.
    bool favoris_ecriture(const QStringList &numbers, const QString &file_path);
    void retranslate();

    std::unique_ptr<Ui::ModelTab> ui;
    QString nom_onglet;
    QString icone_onglet;
    QString type_onglet;
    int order = 0;
    int order_col = 0;
    QStandardItemModel *tab_attributes_model = nullptr;
    NumericSortProxyModel *attributes_filter = nullptr;
    bool modification_en_cours = false;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString dropped_file(const QMimeData *mime) const;
    QStringList picker_shortcuts() const;
    QStringList table_numbers() const;

    // The numbers of the loaded list that the table cannot show.
    QStringList m_undefined;

    TarveloDatas *tarvelo = nullptr;
    Models *widget_models = nullptr;
    AttributesWidget *widget_attribut = nullptr;
};
