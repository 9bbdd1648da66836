/*
 * Lists the catalog's materials in a searchable, naturally sorted view and emits the chosen ones
 * as links. link_fill() reads the tree anew and appends an entry for each titled material, locked
 * when it is the current one or forbidden. save() turns the selection into pairs taken from the
 * entries' data roles, since the displayed text may join title and description. Changes of the
 * selection switch the ok button through add_button_manage().
 */
#include "linkadd.h"

#include "naturalsortproxymodel.h"
#include "ui_linkadd.h"

#include "document/materialregistry.h"
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/looks.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QBrush>
#include <QKeyEvent>
#include <QSet>
#include <QStandardItemModel>

namespace {

// Every material below `parent`, in the tree's depth-first order.
void materials_below(const QStandardItem *parent, QList<const QStandardItem *> *materials)
{
    // Only folders are entered, so what lies below a material is not searched. The null test
    // belongs to the loop condition: without a model the list simply stays empty.
    for (int row = 0; parent != nullptr && row < parent->rowCount(); ++row) {
        const QStandardItem *child = parent->child(row, col_cat_value);
        if (CatalogItem::is_kind(child, ItemKind::folder))
            materials_below(child, materials);
        else if (CatalogItem::is_kind(child, ItemKind::material))
            materials->append(child);
    }
}

} // namespace

LinkAdd::LinkAdd(CatalogDatas *catalog, Hierarchy *hierarchy, QWidget *parent)
    : QWidget(parent, Qt::Window), catalog(catalog), hierarchy(hierarchy),
      ui(std::make_unique<Ui::LinkAdd>())
{
    ui->setupUi(this);
    bind_button_keys(this);
    link_model = new QStandardItemModel(0, 1, this);
    link_filter = new NaturalSortProxyModel(this);
    link_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    link_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    link_filter->setSortLocaleAware(true);
    link_filter->setSourceModel(link_model);
    ui->links_list->setModel(link_filter);
    get_look_tableview(ui->links_list);
    connect(ui->links_list, &QListView::doubleClicked, this, &LinkAdd::save);
    connect(ui->ok, &QPushButton::clicked, this, &LinkAdd::save);
    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(ui->links_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LinkAdd::add_button_manage);
    // The typed text is searched as it stands: a title with brackets finds itself.
    connect(ui->search_bar, &QLineEdit::textChanged, link_filter,
            &QSortFilterProxyModel::setFilterFixedString);
    connect(ui->search_clear, &QPushButton::clicked, ui->search_bar, &QLineEdit::clear);
    connect(ui->quit, &QPushButton::clicked, this, &LinkAdd::close);
    // Nothing is selected yet and no signal has told so; this call disables ok from the start.
    add_button_manage();
}

LinkAdd::~LinkAdd() = default;

QString LinkAdd::entry_title(const QString &material_name, const QString &description)
{
    // "Mur" with description "Mur" or none shows "Mur"; with "Porteur" it shows "Mur - Porteur".
    if (description.isEmpty() || description == material_name)
        return material_name;
    return material_name + QStringLiteral(" - ") + description;
}

QStandardItem *LinkAdd::creation_qs(const QString &material_name, const QString &description,
                                    const QString &message)
{
    auto *entry = new QStandardItem(entry_title(material_name, description));
    entry->setEditable(false);
    if (message.isEmpty()) {
        entry->setIcon(get_icon(material_icon));
        entry->setData(material_name, type_role);
        entry->setData(description, link_description_role);
        return entry;
    }
    entry->setIcon(get_icon(lock_icon));
    entry->setForeground(QBrush(Qt::red));
    // A disabled entry cannot be selected, and without a title under type_role save() would pass
    // over it too.
    entry->setEnabled(false);
    entry->setToolTip(message);
    return entry;
}

void LinkAdd::link_fill(const QString &material_text)
{
    // The rows are removed rather than the model cleared, which would drop its column as well.
    link_model->removeRows(0, link_model->rowCount());
    CatalogModel *model = hierarchy != nullptr ? hierarchy->cat_model() : nullptr;
    QStandardItem *root = model != nullptr ? model->invisibleRootItem() : nullptr;
    QStringList forbidden;
    // A lookup set by the owner takes precedence. Otherwise the registry collects the names from
    // the shown tree, and they are put in upper case because the test below compares upper-case
    // titles.
    if (forbidden_lookup) {
        forbidden = forbidden_lookup(material_text);
    } else {
        QSet<QString> names;
        MaterialRegistry(root).link_get_forbidden_list(material_text, names);
        for (const QString &name : qAsConst(names))
            forbidden.append(name.toUpper());
    }
    QList<const QStandardItem *> materials;
    materials_below(root, &materials);
    for (const QStandardItem *material : qAsConst(materials)) {
        const QString title = material->text();
        if (title.isEmpty())
            continue;
        const QStandardItem *parent = material->parent();
        // The description is a cell of the same row in another column, so it is reached through
        // the parent. parent() is null for a top-level item, whose description then stays empty.
        const QStandardItem *desc_cell =
            parent != nullptr ? parent->child(material->row(), col_cat_desc) : nullptr;
        const QString description = desc_cell != nullptr ? desc_cell->text() : QString();
        QString message;
        // The current material is tested first: its title may be in the forbidden list too, and it
        // would then be marked as a loop.
        if (title == material_text)
            message = tr("Ouvrage - Actuel");
        else if (forbidden.contains(title.toUpper()))
            message = tr("Lien Impossible : boucle");
        link_model->appendRow(creation_qs(title, description, message));
    }
    link_filter->sort(0, Qt::AscendingOrder);
}

void LinkAdd::link_creation_show(const QString &material_text)
{
    // Filling comes before showing, so the window opens with the list of this material.
    link_fill(material_text);
    show();
}

void LinkAdd::add_button_manage()
{
    ui->ok->setEnabled(!ui->links_list->selectionModel()->selectedIndexes().isEmpty());
}

void LinkAdd::save()
{
    QModelIndexList selected = ui->links_list->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // The selection model gives the indexes in no useful order. Sorted by view row, the links are
    // reported as displayed: rows picked as 5 then 2 come out as 2, 5.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QList<QStringList> links;
    for (const QModelIndex &index : qAsConst(selected)) {
        const QVariant title = index.data(type_role);
        // An entry without a title string under type_role is a locked one and gives no link.
        if (title.type() != QVariant::String)
            continue;
        links.append({title.toString(), index.data(link_description_role).toString()});
    }
    emit link_add_signal(links);
    close();
}

void LinkAdd::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget window, unlike a QDialog, does not close on Escape by itself.
    if (event->key() == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}
