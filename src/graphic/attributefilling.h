#pragma once

#include "texturepaths.h"

#include "attributes/attributeeditor.h"

#include <QString>

#include <array>
#include <memory>

namespace Ui {
class AttributeFilling;
}
class QCheckBox;
class QComboBox;
class QLabel;
class QStandardItemModel;
class TarveloDatas;
class WidgetStructure;

// The filling group of a material or component as one row: its type (118: none, hatching,
// pattern, colour, surface style or bitmap) as tick boxes, and under them the line of each
// active kind: the host list giving 111, the background colour 252 of a hatching or pattern,
// or the bitmap path 336. A type click rewrites the four attributes as one undo step labelled
// with the filling group; a value change is a step of its own. Escape in a list brings its
// stored entry back.
class AttributeFilling : public AttributeEditor
{
    Q_OBJECT

public:
    // The request's element and its members' rows, with the lists of the context's host data.
    AttributeFilling(const EditorRequest &request, const PanelContext &context,
                     QWidget *parent = nullptr);
    ~AttributeFilling() override;

    // False, and nothing changed, when the host's lists are no longer the ones it shows.
    bool bind(const EditorRequest &request, const PanelContext &context) override;
    void loading() override { chargement(0); }
    QList<QWidget *> watched_controls() const override;
    bool fixed_height() const override { return false; }
    void chargement(int row_index);

    TarveloDatas *tarvelo = nullptr;
    QStandardItem *qs_118 = nullptr;
    QStandardItem *qs_111_val = nullptr;
    QStandardItem *qs_111_ind = nullptr;
    QStandardItem *qs_252_val = nullptr;
    QStandardItem *qs_252_ind = nullptr;
    QStandardItem *qs_336 = nullptr;
    TexturePaths paths;
    WidgetStructure *structure_popup();
    WidgetStructure *widget_popup = nullptr;
    // The name of 252, shown on the colour line of a hatching or pattern.
    QString titre_couleur_2;
    std::unique_ptr<Ui::AttributeFilling> ui;

public slots:
    bool chb_hachurage_clic();
    bool chb_motif_clic();
    bool chb_couleur_clic();
    bool chb_surface_clic();
    bool chb_style_clic();
    bool aucun_clic();
    bool chb_change();
    bool verification_datas_hachurage();
    bool verification_datas_motif();
    bool verification_datas_couleur();
    bool verification_datas_style();
    bool parcourir_surface();
    // Sets a chosen bitmap file, in its stored form, as 336.
    bool surface_choose(const QString &path);
    bool mise_a_jour_surface();
    bool afficher_apercu();
    bool charger_icone();
    bool afficher_choix_surface();
    void popup_enregitrer(const QString &numero, const QString &valeur);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Group
    {
        QString v118, v111, i111, v252, i252, v336;
    };

    void combo_setup(QComboBox *combo, QStandardItemModel *list);
    void free_cells_take();
    QStandardItemModel *list_of(QComboBox *combo) const;
    bool verification_datas(QComboBox *combo, QLabel *label, bool attribut_252, int nb_caractere);
    bool mise_a_jour(QStandardItem *value, QStandardItem *index, const QString &number,
                     QComboBox *combo, QLabel *label);
    // Writes the group and reports one group step; false when the owner has no guid.
    bool group_write(const Group &group);
    QStandardItem *owner() const;
    void check(QCheckBox *box, bool ticked);
    void colour_row(const QString &index);
    // Shows the stored entry of a list again, as loading does.
    void combo_restore(QComboBox *combo);

    std::array<std::unique_ptr<QStandardItem>, 6> m_free_cells;
    std::unique_ptr<QStandardItemModel> m_empty_list;
};
