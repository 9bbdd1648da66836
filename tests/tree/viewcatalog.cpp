/*
 * Builds small catalogs from nested row builders and reads a tree view back as plain string lists,
 * so that a test can compare whole trees in one go. Texts serve as keys: a name is looked up among
 * the catalog's items, and the item found is then mapped to its place in the view. Shown rows come
 * from a recursion that stops at closed rows, while expanded rows come from a walk that also
 * enters closed ones. The catalogs are created without a parent, and nothing here deletes them.
 */
#include "viewcatalog.h"

#include "tree/view/viewrows.h"

#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"

namespace {

// An empty description still passes a 207 entry to the row, which is not the same as leaving it
// out.
CatalogRow described(const CatalogRow &row, const QString &description)
{
    return with_attributes(row, {{QStringLiteral("207"), description}});
}

} // namespace

CatalogModel *sample_catalog()
{
    auto *model = new CatalogModel;
    CatalogRow mur20 =
        with_attributes(material_row(QStringLiteral("Mur 20"), QStringLiteral("Voile")),
                        {{"207", "Voile"}, {"202", "m2"}, {"267", "@1@*"}});
    // Attributes count from 0 in the order given above, so child 2 is the 267 row; putting another
    // attribute before it would move the error to the wrong row.
    value_of(mur20)->child(2, col_cat_value)->setData(QStringLiteral("Erreur"), formule_ok_role);
    // The result is not needed: the children go onto the items that mur20 already refers to, and
    // mur20 itself is placed under Béton below.
    with_children(mur20, {described(component_row(QStringLiteral("Coffrage")), "c"),
                          link_row(QStringLiteral("Dalle"))});
    const CatalogRow beton =
        with_children(described(folder_row(QStringLiteral("Béton")), "b"),
                      {mur20, with_attributes(material_row(QStringLiteral("Mur 15")),
                                              {{"207", ""}, {"202", "m3"}})});
    const CatalogRow brique =
        with_children(described(folder_row(QStringLiteral("Brique")), "b"),
                      {described(material_row(QStringLiteral("Brique 10")), "")});
    model->appendRow(with_children(described(folder_row(QStringLiteral("Murs")), "Murs porteurs"),
                                   {beton, brique}));
    // "Dalle" also names the link under "Mur 20", which a depth-first walk meets before this
    // material.
    model->appendRow(
        with_children(described(folder_row(QStringLiteral("Dalles")), "d"),
                      {with_attributes(material_row(QStringLiteral("Dalle"), QString(), 1),
                                       {{"207", ""}, {"202", "m2"}}),
                       described(material_row(QStringLiteral("DALLE BA")), "")}));
    model->appendRow(described(folder_row(QStringLiteral("Vide")), ""));
    return model;
}

CatalogModel *library_catalog()
{
    auto *model = new CatalogModel;
    model->appendRow(with_children(
        described(folder_row(QStringLiteral("Bib dossiers")), ""),
        {with_children(
             described(folder_row(QStringLiteral("Bib A")), ""),
             {with_attributes(material_row(QStringLiteral("beton"), QStringLiteral("lib")),
                              {{"207", "lib"}, {"202", "m3"}}),
              described(material_row(QStringLiteral("Acier")), "")}),
         described(folder_row(QStringLiteral("Bib B")), "")}));
    model->appendRow(
        with_children(described(folder_row(QStringLiteral("Bib ouvrages")), ""),
                      {with_children(described(material_row(QStringLiteral("Mat C")), ""),
                                     {described(component_row(QStringLiteral("Comp 1")), ""),
                                      described(component_row(QStringLiteral("Comp 2")), ""),
                                      link_row(QStringLiteral("beton"))})}));
    // Comp X goes in without described(), unlike Comp 1 and Comp 2.
    model->appendRow(with_children(described(folder_row(QStringLiteral("Bib composants")), ""),
                                   {component_row(QStringLiteral("Comp X"))}));
    return model;
}

TestHierarchy::TestHierarchy(CatalogModel *catalog, const QStringList &expanded,
                             const QStringList &selected)
{
    resize(600, 800);
    // Without a catalog nothing is loaded, and the expanded and selected names are ignored.
    if (catalog != nullptr)
        loading_model(catalog, expanded, selected, QStringLiteral("Catalogue"));
}

QStandardItem *cell_named(const CatalogModel *model, const QString &text)
{
    QStandardItem *found = nullptr;
    QStandardItem *link = nullptr;
    // The callback returns true to go on and false to end the walk. The whole text must match,
    // case included, so "Dalle" does not find "DALLE BA".
    walk_view_rows(model, QModelIndex(), [&](const QModelIndex &index) {
        if (index.data().toString() != text)
            return true;
        // A matching link is only remembered, the first one winning, and the walk goes on. For
        // "Dalle" in the sample catalog, the link under "Mur 20" is kept until the material under
        // "Dalles" is found and returned instead.
        if (index.data(type_role).toString() == link_code) {
            if (link == nullptr)
                link = model->itemFromIndex(index);
            return true;
        }
        found = model->itemFromIndex(index);
        return false;
    });
    return found != nullptr ? found : link;
}

QString guid_named(const CatalogModel *model, const QString &text)
{
    const QStandardItem *cell = cell_named(model, text);
    // An unknown name gives an empty string, so the guids of two unknown names compare equal.
    return cell != nullptr ? cell->data(guid_role).toString() : QString();
}

QModelIndex view_row(const Hierarchy &view, const QString &text)
{
    // The item belongs to the catalog model, but the view's rows belong to model(), so the view
    // has to translate the position.
    return view.get_qm_filter_by_qs(cell_named(view.cat_model(), text));
}

namespace {

// Adds each row before its children, with two spaces per level. With only "Murs" open, "Béton"
// gets two spaces and "Mur 20" is not reached.
void shown_below(const Hierarchy &view, const QModelIndex &parent, int depth, QStringList &lines)
{
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        lines.append(QString(depth * 2, QLatin1Char(' ')) + index.data().toString());
        if (view.isExpanded(index))
            shown_below(view, index, depth + 1, lines);
    }
}

} // namespace

QStringList shown_rows(const Hierarchy &view)
{
    QStringList lines;
    // The invalid index stands for the root, so top-level rows have depth 0 and no indent.
    shown_below(view, QModelIndex(), 0, lines);
    return lines;
}

QStringList selected_names(const Hierarchy &view)
{
    QStringList names;
    for (const QModelIndex &index : view.selection().get_qm_filter_selection_list())
        names.append(index.data().toString());
    return names;
}

QStringList expanded_names(const Hierarchy &view)
{
    QStringList names;
    walk_view_rows(view.model(), QModelIndex(), [&](const QModelIndex &index) {
        // A row can stay marked as expanded with nothing below it; hasChildren() leaves such rows
        // out.
        if (view.isExpanded(index) && view.model()->hasChildren(index))
            names.append(index.data().toString());
        return true;
    });
    return names;
}
