#pragma once

#include "attributes/attributeeditor.h"

#include <QString>

#include <array>
#include <memory>

namespace Ui {
class AttributeLayer;
}
class QComboBox;
class QLabel;
class QStandardItemModel;
class TarveloDatas;
class WidgetStructure;

// The layer group of a material or component as one row: layer (141), take-from-layer flags
// (349: 1 pen, 2 line type, 4 colour), pen (346), line type (345) and colour (347). A member
// taken from the layer is hidden; the standard layer "0" gives nothing to take. Each commit is
// one undo step labelled with the layer group. A typed text is looked up in the host list by
// its exact text; one that names no entry brings the stored value back, and so does Escape.
class AttributeLayer : public AttributeEditor
{
    Q_OBJECT

public:
    // The request's element and its members' rows, with the lists of the context's host data.
    AttributeLayer(const EditorRequest &request, const PanelContext &context,
                   QWidget *parent = nullptr);
    ~AttributeLayer() override;

    // False, and nothing changed, when the host's lists are no longer the ones it shows.
    bool bind(const EditorRequest &request, const PanelContext &context) override;
    void loading() override { chargement(0); }
    QList<QWidget *> watched_controls() const override;
    bool fixed_height() const override { return false; }
    void chargement(int row_index);

    // The flags' sum of the boxes (pen, line type, colour).
    static int flags_of(bool pen, bool line_type, bool colour);

    TarveloDatas *tarvelo = nullptr;
    // Members the element lacks keep these free cells of their own.
    QStandardItem *qs_141_val = nullptr;
    QStandardItem *qs_141_ind = nullptr;
    QStandardItem *qs_349 = nullptr;
    QStandardItem *qs_346_val = nullptr;
    QStandardItem *qs_346_ind = nullptr;
    QStandardItem *qs_345_val = nullptr;
    QStandardItem *qs_345_ind = nullptr;
    QStandardItem *qs_347_val = nullptr;
    QStandardItem *qs_347_ind = nullptr;
    WidgetStructure *structure_popup();
    WidgetStructure *widget_popup = nullptr;
    std::unique_ptr<Ui::AttributeLayer> ui;

public slots:
    bool changement_layer();
    bool changement_epaisseur();
    bool changement_type();
    bool changement_couleur();
    void changement_chb();
    void afficher_choix_layer();
    void popup_enregitrer(const QString &numero, const QString &valeur);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Member
    {
        QString number;
        QComboBox *combo = nullptr;
        QLabel *label = nullptr;
        QStandardItem **value = nullptr;
        QStandardItem **index = nullptr;
        QStandardItemModel *list = nullptr;
        int fill = 0;  // zeros a typed text is filled to
        QString shown; // the text shown after loading or the last commit
    };

    Member &member(const QString &number);
    void combo_setup(Member &member);
    void combo_load(Member &member);
    void free_cells_take();
    bool verification_datas(Member &member, const QString &chosen_number = QString());
    bool mise_a_jour(Member &member);
    void mise_a_jour_chb();
    void gestion_checkbox();
    void chargement_style();
    // The owner element, checked before anything is written; null (logged) when it has no guid.
    QStandardItem *owner() const;

    std::array<Member, 4> m_members;
    std::array<std::unique_ptr<QStandardItem>, 9> m_free_cells;
    std::unique_ptr<QStandardItemModel> m_empty_list;
};
