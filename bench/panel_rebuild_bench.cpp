// Rebuilding the attribute panel on each selection change, in a catalog of 10,000 materials
// (100 folders of 100). One material per folder carries 100 attribute rows: the description,
// the layer and filling groups, and numbers of every editor kind; the others carry 5 rows.
// Each iteration selects the next big material in the tree: the one-kind rule, clearing the
// panel, filling it, deleting the former rows and laying out the new ones.

#include "attributes/attributesdetailloader.h"
#include "attributes/panelfiller.h"
#include "document/ui/catalogdatas.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "support/testenvironment.h"
#include "tree/attribute.h"
#include "tree/catalogmodel.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/material.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Measures how long the attribute panel takes to be emptied and refilled for a material with many
// attributes. BigPanel builds the catalog, a real tree view and a panel, and connects the view's
// selection change to the loader and filler. BM_PanelRebuildOnSelection goes through that
// connection by selecting materials, while BM_PanelFillOnly calls the loader and filler itself and
// leaves the selection alone. Both step through the list of big materials, and run the deferred
// deletions and the event loop by hand inside the timed part.
constexpr int folder_count = 100;
constexpr int materials_per_folder = 100;
constexpr int big_row_count = 100;
constexpr int small_row_count = 5;

// The numbers of a big material, description and groups first.
QStringList big_numbers()
{
    // The plain numbers start at 1000 and fill the list up to 100 entries, however many the two
    // groups supply. BigPanel tells plain numbers from the others by that same bound of 1000.
    QStringList numbers = {QStringLiteral("207")};
    numbers += attribute_numbers(attribute_val_layer);
    numbers += attribute_numbers(attribute_val_fill);
    for (int number = 1000; numbers.size() < big_row_count; ++number)
        numbers.append(QString::number(number));
    return numbers;
}

// Editor kinds of the plain numbers, in turn.
const QString plain_options[] = {code_attr_str,  code_attr_float,          code_attr_int,
                                 code_attr_chk,  code_attr_combo_str_edit, code_attr_formula_float,
                                 code_attr_date, code_attr_combo_int};

CatalogRow element_row(CatalogItem *element)
{
    return {element, new Info(QString(), element->kind_code()),
            new Info(attribut_default_obj.current, element->kind_code())};
}

void add_attributes(CatalogItem *element, const QStringList &numbers, int seed)
{
    for (const QString &number : numbers)
        element->appendRow({new Attribute(QStringLiteral("Valeur %1").arg(seed)),
                            new Info(QStringLiteral("-1")), new Info(number)});
}

// Holds everything one benchmark call needs. Later members keep raw pointers to earlier ones
// (document to tarvelo, loader to the view and panel, filler to loader), so the declaration order,
// reversed on destruction, must be kept.
struct BigPanel
{
    BigPanel()
    {
        environment.load_main_datas();
        tarvelo = std::make_unique<TarveloDatas>(true);
        define(QStringLiteral("83"), code_attr_str);
        const QStringList numbers = big_numbers();
        int turn = 0;
        for (const QString &number : numbers) {
            const bool plain = number.toInt() >= 1000;
            // turn advances on plain numbers only, so the kinds cycle from the first of them: 1000
            // takes plain_options[0], 1007 the last entry and 1008 the first again. The 8 must
            // match the length of plain_options.
            define(number, plain ? plain_options[turn++ % 8] : code_attr_combo_int);
        }
        document = std::make_unique<CatalogDatas>(tarvelo.get());

        auto *model = new CatalogModel;
        // The first five of the big list, so small materials carry 207 and the start of what
        // follows it.
        const QStringList small = numbers.mid(0, small_row_count);
        for (int folder_number = 0; folder_number < folder_count; ++folder_number) {
            const CatalogRow folder =
                element_row(new Folder(QStringLiteral("Dossier %1").arg(folder_number)));
            CatalogItem::from(folder.first())
                ->appendRow({new Attribute(QString()), new Info(QStringLiteral("-1")),
                             new Info(QStringLiteral("207"))});
            for (int material_number = 0; material_number < materials_per_folder;
                 ++material_number) {
                const int seed = folder_number * materials_per_folder + material_number;
                const CatalogRow material =
                    element_row(new Material(QStringLiteral("Ouvrage %1").arg(seed)));
                // The material at position 50 of each folder is the big one: in folder 3 it is
                // "Ouvrage 350". That gives 100 big materials, one guid each.
                const bool big = material_number == materials_per_folder / 2;
                add_attributes(CatalogItem::from(material.first()), big ? numbers : small, seed);
                CatalogItem::from(folder.first())->appendRow(material);
                if (big)
                    big_guids.append(CatalogItem::from(material.first())->guid());
            }
            model->appendRow(folder);
        }
        view.resize(500, 1000);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // The model is loaded before selectionChanged is connected below:
        // QAbstractItemView::setModel gives the view a new selection model, and a connection to
        // the former one would no longer fire.
        view.loading_model(model, {}, {}, QStringLiteral("Bench"));
        view.show();
        panel.resize(800, 1000);
        panel.setSelectionMode(QAbstractItemView::ExtendedSelection);
        panel.show();

        loader = std::make_unique<AttributesDetailLoader>(nullptr);
        PanelContext context;
        context.catalog = document.get();
        context.hierarchy = &view;
        context.tarvelo = tarvelo.get();
        context.panel = &panel;
        // Stands in for a real order with a default state.
        context.order_state = [] { return OrderState(); };
        loader->set_context(context);
        filler = std::make_unique<PanelFiller>(loader.get());
        // As the action bar reacts to the tree.
        QObject::connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, [this] {
            view.tree_selection_manage();
            view.header_manage();
            const QList<QStandardItem *> selection = view.get_qs_selection_list();
            loader->panel_clear();
            // Reset first, so an empty selection, which skips the fill, leaves 0 instead of the
            // previous count.
            rows = 0;
            if (!selection.isEmpty())
                filler->fill(selection);
            rows = panel.count();
        });
    }

    // Declares one attribute whose name and uid both derive from its number, which keeps them
    // distinct; the callers vary only the option, the editor kind.
    void define(const QString &number, const QString &option)
    {
        tarvelo->tarvelo_attribute_add(number, QStringLiteral("Attribut ") + number, QString(),
                                       QString(), QStringLiteral("C"), option, QString(),
                                       QStringLiteral("uid-") + number, false, false, false, true,
                                       0, 9999, nullptr, false);
    }

    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> tarvelo;
    std::unique_ptr<CatalogDatas> document;
    Hierarchy view;
    QListWidget panel;
    std::unique_ptr<AttributesDetailLoader> loader;
    std::unique_ptr<PanelFiller> filler;
    QStringList big_guids;
    int rows = 0;
};

// The library may call this several times while it looks for an iteration count that lasts long
// enough. Each call builds a new BigPanel, outside the timed loop.
void BM_PanelRebuildOnSelection(benchmark::State &state)
{
    BigPanel big;
    int next = 0;
    for (auto _ : state) {
        // Each turn picks another material, wrapping to the first after the hundredth. Selecting
        // the same one again would change nothing and emit no signal.
        big.view.tree_select_list({big.big_guids.at(next++ % big.big_guids.size())}, false);
        // The former rows go and the new ones are laid out and painted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    state.counters["panel_rows"] = big.rows;
}

// The panel alone: clearing and filling it for each big material in turn, with the deletion of
// the former rows and the layout, without the tree's selection.
void BM_PanelFillOnly(benchmark::State &state)
{
    BigPanel big;
    QList<QStandardItem *> materials;
    // Guids are turned into items before the loop, so the lookup is not timed.
    for (const QString &guid : qAsConst(big.big_guids))
        materials.append(big.view.cat_model()->get_qs_by_guid(guid));
    int next = 0;
    for (auto _ : state) {
        big.loader->panel_clear();
        big.filler->fill({materials.at(next++ % materials.size())});
        // processEvents does not deliver DeferredDelete events by itself, so they are sent
        // explicitly. Otherwise discarded rows would pile up from one iteration to the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // Read from the panel itself, since big.rows is only updated by the selection handler.
    state.counters["panel_rows"] = big.panel.count();
}

BENCHMARK(BM_PanelRebuildOnSelection)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_PanelFillOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication, which chooses its platform on construction; a value already in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Answers message dialogs with Ok, so none waits for a user.
    MessageDialog::set_responder([](MessageDialog &) { return QMessageBox::Ok; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
