/*
 * Checks the links between materials: the preview in a link row, the dialogs that offer materials
 * to link, and the natural order of their lists. The tests share one small catalog in which B and
 * C link each other, so that both the preview and the choice of targets meet a loop. Link rows are
 * reached by selecting the link and filling the panel again, while the dialogs are driven through
 * their form controls and signals. Message boxes are answered by a responder that records their
 * texts.
 */
#include "panelfixture.h"

#include "attributes/attributelink.h"
#include "attributes/linkadd.h"
#include "attributes/linkaddagain.h"
#include "attributes/naturalsortproxymodel.h"
#include "attributes/valueeditors.h"
#include "ui_attributelink.h"
#include "ui_linkadd.h"
#include "ui_linkaddagain.h"

#include "foundation/itemroles.h"
#include "foundation/ui/messagedialog.h"

#include <QStandardItemModel>
#include <QTreeView>

namespace {

// A (component Pied, link B), B (link C), C (component "Dalle (ext)", link B), D, and the
// materials Mur 10, Mur 9 and mur 1, all in one folder.
CatalogModel *links_catalog()
{
    // The links run from A to B, from B to C and from C back to B. The numbers given to B and C
    // match the links that name them: two for B, from A and C, and one for C, from B.
    auto *model = new CatalogModel();
    model->appendRow(with_attributes(folder_row("Ouvrages"), {{"207", ""}}));
    QStandardItem *folder = model->item(0);
    folder->appendRow(with_children(
        with_attributes(material_row("A", "Ouvrage A"), {{"207", ""}}),
        {with_attributes(component_row("Pied", "Pied béton"), {}), link_row("B", "Ouvrage B")}));
    folder->appendRow(with_children(material_row("B", "Ouvrage B", 2), {link_row("C", "C")}));
    folder->appendRow(
        with_children(material_row("C", "C", 1),
                      {with_attributes(component_row("Dalle (ext)"), {}), link_row("B", "")}));
    folder->appendRow(material_row("D", "D"));
    folder->appendRow(material_row("Mur 10"));
    folder->appendRow(material_row("Mur 9", "Mur 9"));
    folder->appendRow(material_row("mur 1", "premier"));
    return model;
}

class LinksTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        define_usual();
        register_value_editors(loader->factory());
        show(links_catalog());
        panel->show();
        // The responder answers for the user, so that no message box waits for a click. It holds
        // this fixture and is set for the whole class of dialogs, hence its removal in TearDown.
        MessageDialog::set_responder([this](MessageDialog &dialog) {
            messages.append(dialog.message_text());
            return QMessageBox::Ok;
        });
    }

    void TearDown() override
    {
        MessageDialog::set_responder(nullptr);
        PanelFixture::TearDown();
    }

    // The link row of the first link of a material.
    AttributeLink *link_row_of(const QString &material)
    {
        // The material must exist in the catalog, as its cell is used without a check. The panel
        // is cleared and filled by hand from the new selection, and the link's editor is expected
        // in the first row. A material without a link gives null.
        QStandardItem *owner = cell_named(view->cat_model(), material);
        for (int row = 0; row < owner->rowCount(); ++row) {
            QStandardItem *child = owner->child(row);
            if (CatalogItem::is_kind(child, ItemKind::link)) {
                view->tree_select_list({child->data(guid_role).toString()});
                loader->panel_clear();
                filler->fill(view->get_qs_selection_list());
                return qobject_cast<AttributeLink *>(panel->itemWidget(panel->item(0)));
            }
        }
        return nullptr;
    }

    // The top level alone, first column, in the order the model gives. For a filtered list, these
    // are the entries that still match.
    static QStringList shown(const QAbstractItemModel *model)
    {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }

    QStringList selected_names() const
    {
        QStringList names;
        for (const QStandardItem *item : view->get_qs_selection_list())
            names << item->text();
        return names;
    }

    QStringList messages;
};

} // namespace

TEST(NaturalSort, Order)
{
    // Digits compare as numbers, so 2 comes before 10 and 07 equals 7. Case does not count, digits
    // come before letters, and a text comes before a longer one it begins. In B2 and a10 the
    // letters decide before the numbers are reached. The last pair holds numbers too long for a
    // 64-bit integer.
    const struct
    {
        const char *left;
        const char *right;
        int order;
    } cases[] = {{"Mur 2", "Mur 10", -1}, {"mur 2", "Mur 2", 0},
                 {"10 x", "A", -1},       {"Mur 07", "Mur 7", 0},
                 {"mur 1", "Mur 9", -1},  {"Mur", "Mur 1", -1},
                 {"B2", "a10", 1},        {"x99999999999999999999", "x100000000000000000000", -1}};
    for (const auto &example : cases) {
        SCOPED_TRACE(std::string(example.left) + " / " + example.right);
        EXPECT_EQ(NaturalSortProxyModel::natural_compare(example.left, example.right),
                  example.order);
        // Swapping the sides must turn the sign, or a sort could depend on the order in which it
        // compares; equal pairs stay at 0.
        EXPECT_EQ(NaturalSortProxyModel::natural_compare(example.right, example.left),
                  -example.order);
    }
}

TEST_F(LinksTest, ALinkRowShowsWhatItsMaterialHoldsAndMarksLoops)
{
    AttributeLink *row = link_row_of("A");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ui->nom_attr->text(), "B - Ouvrage B");
    EXPECT_EQ(row->material_name, "B");
    const QAbstractItemModel *preview = row->ui->liste_composants->model();
    ASSERT_EQ(preview->rowCount(), 1);
    const QModelIndex top = preview->index(0, 0);
    EXPECT_EQ(shown(preview), QStringList({"B"}));
    ASSERT_EQ(preview->rowCount(top), 1);
    const QModelIndex c = preview->index(0, 0, top);
    EXPECT_EQ(c.data().toString(), "C");
    ASSERT_EQ(preview->rowCount(c), 2);
    EXPECT_EQ(preview->index(0, 0, c).data().toString(), "Dalle (ext)");
    // B is already above this entry, as the path is B, C, B. The preview marks it and gives it no
    // children, otherwise it would go on without end.
    const QModelIndex loop = preview->index(1, 0, c);
    EXPECT_EQ(loop.data().toString(), "B");
    EXPECT_EQ(loop.data(Qt::ToolTipRole).toString(), "Liens : Boucle détéctée");
    EXPECT_EQ(preview->rowCount(loop), 0);

    // A double click on a component's description selects that component of the nested
    // material.
    row->component_show(preview->index(0, 1, c));
    EXPECT_EQ(selected_names(), QStringList({"Dalle (ext)"}));
}

TEST_F(LinksTest, TheButtonShowsTheMaterialOrSaysItIsGone)
{
    AttributeLink *row = link_row_of("C");
    // The link from C to B has an empty description, so the name stands alone although the
    // material B has a description of its own.
    EXPECT_EQ(row->ui->nom_attr->text(), "B");
    row->ui->bt_afficher->click();
    EXPECT_EQ(selected_names(), QStringList({"B"}));
    // Fetching the row of A clears the panel, so the former pointer must be replaced.
    row = link_row_of("A");
    // No material is called Z, which stands for a target removed or renamed since the link was
    // made.
    row->material_name = "Z";
    row->material_show();
    EXPECT_EQ(messages, QStringList({"L'ouvrage n'a pas été trouvé."}));
}

TEST_F(LinksTest, LinkAddLocksTheCurrentMaterialAndLoops)
{
    LinkAdd dialog(document.get(), view.get());
    dialog.link_fill("C");
    const QAbstractItemModel *list = dialog.ui->links_list->model();
    // A description equal to the name, as for D and Mur 9, is not repeated. The natural order puts
    // Mur 9 before Mur 10.
    EXPECT_EQ(shown(list), QStringList({"A - Ouvrage A", "B - Ouvrage B", "C", "D",
                                        "mur 1 - premier", "Mur 9", "Mur 10"}));
    // C is the material being edited. B links C directly and A reaches it through B, so a link
    // from C to either would close a loop.
    const QStringList tooltips = {list->index(0, 0).data(Qt::ToolTipRole).toString(),
                                  list->index(1, 0).data(Qt::ToolTipRole).toString(),
                                  list->index(2, 0).data(Qt::ToolTipRole).toString()};
    EXPECT_EQ(tooltips, QStringList({"Lien Impossible : boucle", "Lien Impossible : boucle",
                                     "Ouvrage - Actuel"}));
    EXPECT_FALSE(list->flags(list->index(2, 0)) & Qt::ItemIsEnabled);
    EXPECT_TRUE(list->index(2, 0).data(type_role).isNull());

    QList<QStringList> reported;
    QObject::connect(&dialog, &LinkAdd::link_add_signal,
                     [&reported](const QList<QStringList> &links) { reported = links; });
    EXPECT_FALSE(dialog.ui->ok->isEnabled());
    // With nothing selected, saving reports no link.
    dialog.save();
    EXPECT_TRUE(reported.isEmpty());
    QItemSelectionModel *selection = dialog.ui->links_list->selectionModel();
    // The rows are selected as 6, 3, 4 but reported as 3, 4, 6, in the order of the list.
    for (int row : {6, 3, 4})
        selection->select(list->index(row, 0), QItemSelectionModel::Select);
    EXPECT_TRUE(dialog.ui->ok->isEnabled());
    // The dialog is shown first, so that its being hidden at the end proves that saving closed it.
    dialog.show();
    dialog.save();
    EXPECT_EQ(reported, QList<QStringList>({{"D", "D"}, {"mur 1", "premier"}, {"Mur 10", ""}}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(LinksTest, SearchingMatchesTheTextAsItStands)
{
    LinkAdd dialog(document.get(), view.get());
    dialog.link_fill("D");
    // The search ignores case and matches a part of the text: mur 1 and Mur 10 both hold it, Mur 9
    // does not.
    dialog.ui->search_bar->setText("MUR 1");
    EXPECT_EQ(shown(dialog.ui->links_list->model()), QStringList({"mur 1 - premier", "Mur 10"}));
    // An open parenthesis is plain text here, not the start of a group in a pattern. The one name
    // that would match, Dalle (ext), is a component and so is not offered.
    dialog.ui->search_bar->setText("e (");
    EXPECT_EQ(shown(dialog.ui->links_list->model()), QStringList());
    dialog.ui->search_clear->click();
    EXPECT_EQ(dialog.ui->links_list->model()->rowCount(), 7);

    LinKAddAgain again;
    // Here the targets are given directly, so the name with the parentheses can be in the list and
    // be found.
    again.link_again_fill({{"Dalle (ext)", ""}, {"Mur 9", "Mur 9"}}, {});
    again.ui->search_bar->setText("(EXT");
    EXPECT_EQ(shown(again.ui->links_list->model()), QStringList({"Dalle (ext)"}));
}

TEST_F(LinksTest, LinkAddAgainListsEachTargetOnce)
{
    LinKAddAgain again;
    QList<QStringList> reported;
    QObject::connect(&again, &LinKAddAgain::link_creation_signal,
                     [&reported](const QList<QStringList> &links) { reported = links; });
    QList<QStringList> targets;
    // B comes five times and must give one entry.
    for (int index = 0; index < 5; ++index)
        targets << QStringList{"B", "Ouvrage B"};
    targets << QStringList{"A", "A"} << QStringList{"Mur 10", ""} << QStringList{"Mur 9", ""};
    // The second argument names the targets that would close a loop; A stays in the list but is
    // marked.
    again.link_again_fill(targets, {"A"});
    const QAbstractItemModel *list = again.ui->links_list->model();
    EXPECT_EQ(shown(list), QStringList({"A", "B - Ouvrage B", "Mur 9", "Mur 10"}));
    EXPECT_EQ(list->index(0, 0).data(Qt::ToolTipRole).toString(), "Lien Impossible : boucle");
    again.save();
    EXPECT_TRUE(reported.isEmpty()) << "no current entry";
    // This dialog reports the current entry, and nothing as long as there is none.
    again.ui->links_list->setCurrentIndex(list->index(1, 0));
    again.save();
    EXPECT_EQ(reported, QList<QStringList>({{"B", "Ouvrage B"}}));
}
