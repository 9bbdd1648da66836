/*
 * Shows what a linked material holds in a tree over the caller's model, and turns the button,
 * double clicks and the context menu into material_open or component_open signals. Every action on
 * the tree first goes to column 0 of the row, since that cell holds both the name and the kind
 * under type_role. The button sends material_name as it stands at the click, and the constructor
 * leaves it empty.
 */
#include "attributelink.h"

#include "ui_attributelink.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/mycontextmenu.h"

#include <QHeaderView>
#include <QStandardItemModel>

AttributeLink::AttributeLink(TarveloDatas *tarvelo, QStandardItemModel *link_model, QWidget *parent)
    : AttributeEditor(parent), tarvelo(tarvelo), link_model(link_model),
      ui(std::make_unique<Ui::AttributeLink>())
{
    ui->setupUi(this);
    connect(ui->bt_afficher, &QPushButton::clicked, this, &AttributeLink::material_show);
    // Setting the model does not give it to the view; add_lien in the loader is what ties a model
    // without a parent to a row.
    ui->liste_composants->setModel(link_model);
    get_look_tableview(ui->liste_composants);
    // Expanded before the header is fitted, because the fit counts only rows that are laid out,
    // not the children of collapsed ones.
    ui->liste_composants->expandAll();
    link_manage_header();
    connect(ui->liste_composants, &QTreeView::doubleClicked, this, &AttributeLink::component_show);
    connect(ui->liste_composants, &QTreeView::customContextMenuRequested, this,
            &AttributeLink::menu_show);
}

AttributeLink::~AttributeLink() = default;

QList<QWidget *> AttributeLink::watched_controls() const
{
    return {ui->bt_afficher, ui->liste_composants};
}

QModelIndex AttributeLink::first_cell(const QModelIndex &index)
{
    return index.isValid() ? index.sibling(index.row(), 0) : QModelIndex();
}

void AttributeLink::material_show()
{
    emit material_open(material_name);
}

void AttributeLink::component_show(const QModelIndex &qm)
{
    const QModelIndex first = first_cell(qm);
    const QVariant text = first.data(Qt::DisplayRole);
    // An invalid index yields an invalid variant, so a click outside the rows stops here, as does
    // a row without a name.
    if (!first.isValid() || text.type() != QVariant::String || text.toString().isEmpty())
        return;
    const QString kind = first.data(type_role).toString();
    // A component is named together with its material, which is the parent row.
    if (kind == component_code)
        emit component_open(first.parent().data(Qt::DisplayRole).toString(), text.toString());
    else if (kind == material_code)
        emit material_open(text.toString());
}

void AttributeLink::menu_show(const QPoint &point)
{
    const QModelIndex first = first_cell(ui->liste_composants->indexAt(point));
    const QVariant text = first.data(Qt::DisplayRole);
    if (!first.isValid() || text.type() != QVariant::String)
        return;
    const bool component = first.data(type_role).toString() == component_code;
    // On a component row the material shown is the one that holds the component.
    const QString material =
        component ? first.parent().data(Qt::DisplayRole).toString() : text.toString();
    MyContextMenu menu;
    menu.add_title(tr("Lien"));
    menu.add_action(get_icon(material_icon), tr("Afficher l'ouvrage"),
                    [this, material] { emit material_open(material); });
    if (component)
        menu.add_action(get_icon(component_icon), tr("Afficher le composant"),
                        [this, first] { component_show(first); });
    // The menu runs inside this call, so the plain index held by the component action is used
    // before the call returns.
    menu.exec(ui->liste_composants->mapToGlobal(point + QPoint(0, 35)));
}

void AttributeLink::link_manage_header()
{
    if (link_model == nullptr || link_model->rowCount() == 0)
        return;
    QHeaderView *header = ui->liste_composants->header();
    const int width = header->sectionSize(0);
    ui->liste_composants->resizeColumnToContents(0);
    // Column 0 may grow but not shrink: from 100 pixels, contents of 60 leave 100 and contents of
    // 140 give 140.
    if (header->sectionSize(0) < width)
        header->resizeSection(0, width);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
}
