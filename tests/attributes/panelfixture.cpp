/*
 * Builds the objects behind a panel test, wires them together and turns the filled panel into
 * comparable text. The host serves the document, the loader gets plain pointers to both as well as
 * to the view and the panel, and the filler works through the loader. A selection goes from names
 * to guids, to the tree's selection, to the filler. Definitions have to be added before a fill
 * that needs them.
 */
#include "panelfixture.h"

#include "foundation/attributetables.h"
#include "foundation/itemroles.h"

void PanelFixture::SetUp()
{
    tarvelo = std::make_unique<TarveloDatas>(true);
    document = std::make_unique<CatalogDatas>(tarvelo.get());
    view = std::make_unique<TestHierarchy>();
    panel = std::make_unique<QListWidget>();
    panel->setSelectionMode(QAbstractItemView::ExtendedSelection);
    loader = std::make_unique<AttributesDetailLoader>(nullptr);
    // The context holds raw pointers and callbacks that capture the fixture, so it owns nothing
    // and all it points to must outlive its use.
    PanelContext context;
    context.catalog = document.get();
    context.hierarchy = view.get();
    context.tarvelo = tarvelo.get();
    context.panel = panel.get();
    context.attribut_clic = [this] { ++button_refreshes; };
    context.attributs_ajouter = [this] { ++add_clicks; };
    context.attributes_order_changed = [this](int order_value, int column, bool custom) {
        order_clicks.append({order_value, column, int(custom)});
        // The custom list stays empty here, so a click on the custom order is shown in the classic
        // order.
        order = OrderState{order_value, column, custom, {}};
        // As the action bar does: the panel is rebuilt from within the click.
        loader->panel_clear();
        filler->fill(view->get_qs_selection_list());
    };
    context.order_state = [this] { return order; };
    loader->set_context(context);
    filler = std::make_unique<PanelFiller>(loader.get());
}

// Goes backwards through the order of creation, so that an object is gone before those it points
// to.
void PanelFixture::TearDown()
{
    filler.reset();
    loader.reset();
    panel.reset();
    view.reset();
    document.reset();
    tarvelo.reset();
}

void PanelFixture::define(const QString &number, const QString &name, const QString &option,
                          bool unknown)
{
    const int value = number.toInt();
    // ASSERT_TRUE returns from define() alone: the calling test is marked as failed but goes on.
    // The range gives true from 2000 to 11999, so "2001" gets true while "267" and "18358" get
    // false.
    ASSERT_TRUE(tarvelo->tarvelo_attribute_add(
        number, name, QString(), QString(), QStringLiteral("C"), option, QString(),
        QStringLiteral("uid-") + number, value > 1999 && value < 12000, false, false, true, 0, 9999,
        nullptr, unknown));
}

// 141, 347 and 349 are members of one layer group and share a row in the panel. The unknown option
// and the unknown flag are given together.
void PanelFixture::define_usual()
{
    define("83", "Code", code_attr_str);
    define("207", "Description", code_attr_str);
    define("120", "Quantité", code_attr_float);
    define("110", "Prix", code_attr_float);
    define("141", "Layer", code_attr_combo_int);
    define("349", "Prendre du layer", code_attr_int);
    define("347", "Couleur", code_attr_combo_int);
    define("202", "Unité", code_attr_combo_str_edit);
    define("267", "Quantité formule", code_attr_formula_float);
    define("10000", "Fini", code_attr_chk);
    define("500", "Date de pose", code_attr_date);
    define("9000", "Attribut inconnu (1)", type_unknown, true);
}

void PanelFixture::show(CatalogModel *model)
{
    view->loading_model(model, {}, {}, QStringLiteral("Essai"));
}

PanelFiller::Outcome PanelFixture::select(const QStringList &names)
{
    QStringList guids;
    for (const QString &name : names)
        guids.append(guid_named(view->cat_model(), name));
    // Clears first, so that an empty list of names really means an empty selection. The tree is
    // then not asked to select anything.
    view->selectionModel()->clearSelection();
    if (!guids.isEmpty()) {
        EXPECT_TRUE(view->tree_select_list(guids));
    }
    // Filling does not replace the old rows here, so the panel is emptied before each fill.
    loader->panel_clear();
    return filler->fill(view->get_qs_selection_list());
}

QStringList PanelFixture::rows() const
{
    QStringList shown;
    for (int row = 0; row < panel->count(); ++row) {
        const QListWidgetItem *item = panel->item(row);
        // Rows without an attribute number carry a word in its place, which gives "title title"
        // and "Lien Lien".
        shown.append(item->data(type_role).toString() + " " +
                     item->data(user_data_number).toString());
    }
    return shown;
}
