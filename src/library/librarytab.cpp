/*
 * Shows one price list or catalog in a tab, displays the attributes of the single selected element
 * and copies elements or attributes into the open document. loading_model() reads the list and
 * show_rows() picks the catalog tree or the compact rows; selection, search, menus, adding and
 * synchronising then go through m_tree, which points at the view on show. The OK button follows
 * add_mode(), details_select and current_qs through manage_add_button(). A refused paste lowers
 * close_ui, which ajouter_datas_action() reads and raises again. Outside add mode the tab hands
 * one chosen attribute value to the library window instead.
 */
#include "librarytab.h"

#include "ui_librarytab.h"

#include "library.h"
#include "libraryattributegroups.h"
#include "librarycatalogtree.h"
#include "librarycompacttree.h"
#include "libraryconfig.h"
#include "libraryrowsmodel.h"
#include "libraryrowsview.h"
#include "librarysynchro.h"

#include "conversion/compactreader.h"
#include "conversion/convertcsv.h"
#include "conversion/databasereaders.h"
#include "conversion/ui/csvrowkindquestion.h"
#include "document/converttemplate.h"
#include "document/ui/catalogdatas.h"
#include "foundation/attributedefault.h"
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/systemtools.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/splash.h"
#include "host/attributedatas.h"
#include "host/tarvelodatas.h"
#include "search/searchfilterwidget.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/proxies/specialfilterproxymodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace {

// Pixels on either side of a title under the buttons.
constexpr int title_margin = 4;

// Left padding and border add up to 6 pixels in both styles (4 + 2 here, 5 + 1 below), so the
// typed text does not shift when the border thickens.
const QString search_style_on =
    QStringLiteral("QLineEdit{padding-left:4px; border: 2px solid orange;border-radius:5px; }");
const QString search_style_off =
    QStringLiteral("QLineEdit{padding-left:5px; border: 1px solid #8f8f91;border-radius:5px; }");

// Compares attribute numbers by value: "9" comes before "10", which a text comparison would turn
// round. A text that is no number counts as 0.
bool number_less(const QString &a, const QString &b)
{
    return a.toLongLong() < b.toLongLong();
}

bool is_kind(const QStandardItem *item, ItemKind kind)
{
    return CatalogItem::is_kind(item, kind);
}

} // namespace

// The order of the steps matters: both views must exist before the two tree adapters wrap them,
// and m_tree must point at one of them before a slot can run, since the slots use it without a
// null test. widget_library may be null; the tab then has neither document nor host data.
LibraryTab::LibraryTab(Library *widget_library, const QString &bdd_type,
                       const QString &bdd_path_file, const QString &title)
    : LibraryTabBase(bdd_type, bdd_path_file, title), ui(std::make_unique<Ui::LibraryTab>()),
      widget_library(widget_library), loading(std::make_unique<Splash>()),
      library_detail_model(new QStandardItemModel(0, 3, this))
{
    ui->setupUi(this);
    bind_button_keys(this);
    // The titles under the buttons keep apart from each other and from the window's edge.
    for (QLabel *title :
         {ui->titre_rafraichir, ui->titre_affichage, ui->titre_synchro, ui->titre_recherche})
        title->setContentsMargins(title_margin, 0, title_margin, 0);
    hierarchy = ui->hierarchy;
    // The catalog tree and the list of compact rows share the tree's place.
    rows_model = new LibraryRowsModel(tarvelo(), this);
    rows_model->set_title(title);
    rows_view = new LibraryRowsView;
    rows_view->setObjectName(QStringLiteral("rows_view"));
    rows_view->set_rows_model(rows_model);
    rows_view->setMinimumSize(hierarchy->minimumSize());
    rows_view->set_busy_window(loading.get());
    m_trees = new QStackedWidget;
    // The stack takes the tree's place in the splitter first. The splitter leaves the replaced
    // tree without a parent, and adding it to the stack gives it an owner again.
    ui->bible_splitter->replaceWidget(ui->bible_splitter->indexOf(hierarchy), m_trees);
    m_trees->addWidget(hierarchy);
    m_trees->addWidget(rows_view);
    m_catalog_tree = std::make_unique<LibraryCatalogTree>(hierarchy);
    m_compact_tree = std::make_unique<LibraryCompactTree>(rows_view, rows_model);
    m_tree = m_catalog_tree.get();
    // The splitter gives the new widget the state of the one it replaces, hidden until the tab
    // shows.
    m_trees->show();
    widget_synchro =
        new LibrarySynchro(widget_library ? widget_library->main_window : nullptr, tarvelo(), this);
    connect(widget_synchro, &LibrarySynchro::library_synchro_siganl, this,
            &LibraryTab::library_synchro_started);

    connect(hierarchy->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryTab::library_hierarchy_selection_changed);
    connect(hierarchy, &QTreeView::doubleClicked, this,
            &LibraryTab::library_hierarchy_double_clicked);
    connect(hierarchy, &QWidget::customContextMenuRequested, this,
            &LibraryTab::library_hierarchy_menu_show);
    connect(rows_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryTab::library_hierarchy_selection_changed);
    connect(rows_view, &QTreeView::doubleClicked, this,
            &LibraryTab::library_hierarchy_double_clicked);
    connect(rows_view, &QWidget::customContextMenuRequested, this,
            &LibraryTab::library_hierarchy_menu_show);

    connect(ui->library_refresh, &QPushButton::clicked, this, &LibraryTab::library_refresh);
    connect(ui->library_expand_all, &QPushButton::clicked, this, &LibraryTab::expand_menu_show);
    connect(ui->library_collapse_all, &QPushButton::clicked, this, &LibraryTab::collapse_menu_show);
    connect(ui->library_synchro, &QPushButton::clicked, this, &LibraryTab::library_synchro_clicked);
    connect(ui->ok, &QPushButton::clicked, this, &LibraryTab::ajouter_datas);
    connect(ui->quit, &QPushButton::clicked, this, [this] {
        if (this->widget_library)
            this->widget_library->close();
    });

    connect(ui->search_line, &QLineEdit::textChanged, this, &LibraryTab::search_line_changed);
    connect(ui->search_bt, &QPushButton::clicked, this, &LibraryTab::search_filter_show);

    library_detail_model->setHorizontalHeaderLabels({tr("Numéro"), tr("Nom"), tr("Valeur")});
    ui->library_details->setModel(library_detail_model);
    get_look_tableview(ui->library_details);
    ui->library_details->verticalHeader()->setVisible(false);
    ui->library_details->horizontalHeader()->setFixedHeight(Hierarchy::header_height);
    ui->library_details->horizontalHeader()->setStretchLastSection(true);
    // Connected after setModel(): a Qt view gets a new selection model with a new model, and a
    // connection made earlier would stay with the old one.
    connect(ui->library_details->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryTab::details_selected);
    connect(ui->library_details, &QTableView::doubleClicked, this,
            &LibraryTab::remplacer_choisir_attribut);
    connect(ui->library_details, &QWidget::customContextMenuRequested, this,
            &LibraryTab::details_menu_show);

    // A paste from the library carries its own empty cut clipboard: the document's pending
    // cut is never taken for the rows to move.
    connect(this, &LibraryTab::ajouter_signal, this,
            [this](const ClipboardDatas &clipboard, const ClipboardDatas &cut_clipboard,
                   bool children_answered, bool given) {
                // The outcome of the paste travels back through close_ui, because a signal returns
                // nothing. The slot runs inside the emit, so add_items_action() and its caller
                // find the flag already set.
                CatalogDatas *document = catalog();
                // The paste takes both clipboards by pointer while the signal delivers them const,
                // hence the local copies.
                ClipboardDatas source = clipboard;
                ClipboardDatas cut = cut_clipboard;
                // A missing document counts as a failed paste: the window is told to stay open and
                // the flag is lowered.
                if (document == nullptr ||
                    !document->elements().elements_paste(
                        &source, &cut, QString(), QStringLiteral("0"), children_answered, given)) {
                    if (this->widget_library)
                        this->widget_library->ne_pas_fermer_ui();
                    close_ui = false;
                }
            });

    // There is nothing to add or synchronise before a list is read; library_load_end() and the
    // selection slots decide again later.
    ui->ok->setEnabled(false);
    ui->library_synchro->setEnabled(false);
    ui->none->setVisible(false);
}

LibraryTab::~LibraryTab()
{
    // The popup is made on first use by search_filter(), so this may be null, which delete
    // accepts.
    delete search_filter_widget;
}

// Null when the tab has no library window or the window has no document. The callers test the
// result before they use it.
CatalogDatas *LibraryTab::catalog() const
{
    return widget_library ? widget_library->catalog : nullptr;
}

TarveloDatas *LibraryTab::tarvelo() const
{
    return widget_library ? widget_library->tarvelo_datas : nullptr;
}

Hierarchy *LibraryTab::hierarchy_main() const
{
    CatalogDatas *document = catalog();
    return document ? document->hierarchy() : nullptr;
}

QWidget *LibraryTab::focus_widget()
{
    return m_tree->view();
}

bool LibraryTab::tree_has_rows() const
{
    return m_tree->has_rows();
}

// Keeps the active adapter and the visible page in step. Were just one of them changed, searches
// and adds would work on a view the user does not see.
void LibraryTab::show_tree(LibraryTree *tree)
{
    m_tree = tree;
    m_trees->setCurrentWidget(tree->view());
}

// Null rows mean that the list lives in the catalog tree; other rows, even an empty set, bring the
// compact view forward.
void LibraryTab::show_rows(std::unique_ptr<CompactRows> rows)
{
    // Read before the move below, which leaves the pointer null.
    const bool compact = rows != nullptr;
    rows_model->set_title(title);
    rows_model->set_rows(std::move(rows));
    // The cast gives both branches a common type: the two adapters are different classes, and the
    // conditional operator does not look for their shared base by itself.
    show_tree(compact ? static_cast<LibraryTree *>(m_compact_tree.get()) : m_catalog_tree.get());
    if (compact)
        rows_view->header_manage();
}

void LibraryTab::log(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("library"), QStringLiteral("LibraryTab"), function, detail});
}

// A null result means an unknown number or no host data, an empty one a known attribute without a
// name. Callers rely on the difference: the details log the first and silently skip the second,
// while add_attributes_action() drops just the null case.
QString LibraryTab::attribute_name(const QString &number) const
{
    TarveloDatas *host = tarvelo();
    if (host == nullptr)
        return QString();
    const AttributeDatasPtr datas = host->attributes_dict.value(number);
    if (!datas)
        return QString();
    // A defined attribute without name gives the empty, not the null, text.
    return datas->name.isNull() ? QStringLiteral("") : datas->name;
}

void LibraryTab::retranslate()
{
    ui->retranslateUi(this);
    library_detail_model->setHorizontalHeaderLabels({tr("Numéro"), tr("Nom"), tr("Valeur")});
    rows_model->set_title(title);
    if (search_filter_widget)
        search_filter_widget->search_retranslate();
    // retranslateUi() puts back the texts written in the form, so the texts that depend on the
    // mode have to be set again after it.
    mode_manage();
}

// -------------------------------------------------------------------------------------------
// Mode and the bottom bar

void LibraryTab::mode_manage()
{
    // Rows can be dragged out of either view while adding. In choosing mode the tab delivers a
    // single attribute value, so dragging is off.
    const bool adding = add_mode();
    hierarchy->setDragEnabled(adding);
    rows_view->setDragEnabled(adding);
    if (adding) {
        ui->ok->setToolTip(tr("Ajouter les éléments sélectionnés"));
        ui->library_synchro->setVisible(true);
        ui->titre_synchro->setVisible(true);
        ui->library_synchro->setEnabled(tree_has_rows());
        // Several attributes can be added in one go, whereas a choice takes exactly one.
        ui->library_details->setSelectionMode(QAbstractItemView::ExtendedSelection);
        ui->add_possibilities_title->setVisible(true);
        creation_bottom_message();
        manage_add_button();
        return;
    }
    // This text lasts for the whole choosing mode: manage_add_button() changes the caption in add
    // mode and nothing but the enabled state here.
    ui->ok->setText(tr("Choisir"));
    ui->ok->setToolTip(tr("Choisir un attribut"));
    ui->library_details->setSelectionMode(QAbstractItemView::SingleSelection);
    // The casts are needed because the element type of the braced list is deduced, which works
    // only when its entries share one type.
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->add_possibilities_title), static_cast<QWidget *>(ui->folder),
          static_cast<QWidget *>(ui->material), static_cast<QWidget *>(ui->component),
          static_cast<QWidget *>(ui->link), static_cast<QWidget *>(ui->attribute),
          static_cast<QWidget *>(ui->none), static_cast<QWidget *>(ui->library_synchro),
          static_cast<QWidget *>(ui->titre_synchro)})
        widget->setVisible(false);
    manage_add_button();
}

void LibraryTab::manage_add_button()
{
    if (add_mode()) {
        // Selected attributes take precedence over the selected elements: the same button then
        // adds attributes, and the tree is not asked whether its rows fit under the target.
        if (details_select) {
            ui->ok->setEnabled(true);
            ui->ok->setText(tr("Ajouter attribut"));
            return;
        }
        ui->ok->setText(tr("Ajouter"));
        ui->ok->setEnabled(library_possible_to_add());
        return;
    }
    ui->ok->setEnabled(!details_selection().isEmpty());
}

// Shows, for the current target of the document, the labels of the kinds that can be added there.
// It has no effect outside add mode, where mode_manage() has hidden the labels.
void LibraryTab::creation_bottom_message()
{
    if (!add_mode())
        return;
    QStringList kinds;
    CatalogDatas *document = catalog();
    const CatalogModel *main_model = document ? document->catalog_model() : nullptr;
    const CatalogItem *target = CatalogItem::from(current_qs);
    // No target and the root of the document both stand for the top level, where a folder is the
    // one kind offered. This test comes first so that a missing target is not taken for a row of
    // an unknown kind.
    if (current_qs == nullptr || (main_model && current_qs == main_model->root())) {
        kinds = QStringList{folder_code};
    } else if (target == nullptr) {
        // A target that is no catalog item, like one of an unlisted kind below, leaves the labels
        // as they were.
        return;
    } else if (target->kind() == ItemKind::folder) {
        kinds = QStringList{folder_code, material_code};
    } else if (target->kind() == ItemKind::material) {
        kinds = QStringList{material_code, component_code, link_code, attribute_code};
    } else if (target->kind() == ItemKind::component) {
        kinds = QStringList{component_code, link_code, attribute_code};
    } else if (target->kind() == ItemKind::link) {
        kinds = QStringList{component_code, link_code};
    } else {
        return;
    }
    // Each label follows the list built above. With a component as target the component, link and
    // attribute labels show, while the folder and material labels hide.
    ui->folder->setVisible(kinds.contains(folder_code));
    ui->material->setVisible(kinds.contains(material_code));
    ui->component->setVisible(kinds.contains(component_code));
    ui->link->setVisible(kinds.contains(link_code));
    ui->attribute->setVisible(kinds.contains(attribute_code));
    ui->none->setVisible(kinds.isEmpty());
}

bool LibraryTab::library_possible_to_add() const
{
    return m_tree->possible_to_add(current_qs);
}

// -------------------------------------------------------------------------------------------
// Reading

void LibraryTab::loading_model()
{
    // Locks the buttons for the length of the reading. The ways out of this function go through
    // library_load_end(), which unlocks them; a new early return has to call it too, or the
    // refresh button stays disabled.
    ui->library_refresh->setEnabled(false);
    ui->library_synchro->setEnabled(false);
    ui->ok->setEnabled(false);
    // Lowered before the reader runs and raised by its loading_completed signal, so that the test
    // after run() can tell a reading that ended without a report.
    m_load_completed = false;

    // The list stores paths below the host's drives in the host's form ("C:\..."): the reader
    // opens the file where it lies on this machine.
    std::unique_ptr<ConvertTemplate> reader =
        make_library_reader(bdd_type, tarvelo(), library_native_path(bdd_path_file), title);
    // A list for which no reader could be made shows as an empty tree, not as the rows of an
    // earlier reading.
    if (!reader) {
        hierarchy->loading_model(new CatalogModel, {}, {}, title);
        show_rows(nullptr);
        library_load_end();
        return;
    }
    // A CSV file's question is asked before the busy window shows: the read runs no event loop,
    // so a question answered during it would stay painted over the busy window until its end.
    // The session's answer is kept across the window's resets; reading the list again asks.
    if (auto *csv = qobject_cast<ConvertCSV *>(reader.get())) {
        // Reads the request and clears it in one step: a refresh makes the next CSV reading ask,
        // and later readings fall back on the kept answer.
        const bool ask = std::exchange(m_ask_row_kind, false);
        const bool materials = widget_library ? widget_library->csv_row_kind(bdd_path_file, ask)
                                              : csv_row_kind_question();
        // The reader receives a ready answer in place of a question. The value is captured by copy
        // because this block, and the local variable with it, ends before the reader runs.
        csv->set_question([materials] { return materials; });
    }
    // Price lists stay compact: the tab makes catalog rows of what it shows or copies.
    auto *compact = qobject_cast<CompactReader *>(reader.get());
    // Null for the readers that build a catalog tree. The test decides here, and again at the end
    // of the reading, which of the two views gets the result.
    if (compact) {
        compact->set_rows_kept_compact(true);
        // The rows read so far show while the reading goes on, the busy window on top: what
        // the user does waits for the end, as for every reading.
        compact->set_progress([this, compact] {
            // True until the compact view is in front and its model shows the rows of this very
            // reader. The switch below is therefore made once, and later progress calls just
            // publish the rows added since.
            const bool elsewhere =
                m_tree != m_compact_tree.get() || rows_model->rows() != &compact->rows_read();
            // Before the first rows the tab shows what it showed, but never rows the reading
            // has dropped.
            if (elsewhere && (!compact->rows_read().is_empty() || rows_model->shows_reading())) {
                rows_model->set_title(title);
                rows_model->show_reading(&compact->rows_read());
                show_tree(m_compact_tree.get());
            }
            // Rows are published first and the events handled after, so the repaint already
            // includes them.
            rows_model->publish();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    // Connected before run(), which delivers its result while it runs; a connection made
    // afterwards would miss it.
    connect(reader.get(), &ConvertTemplate::loading_completed, this,
            [this, compact](QStandardItemModel *model, const QStringList &expanded,
                            const QStringList &selected, const QString &name) {
                m_load_completed = true;
                // A reader that built no tree still ends with an empty one, never the last.
                if (qobject_cast<CatalogModel *>(model) == nullptr)
                    model = new CatalogModel;
                hierarchy->loading_model(model, expanded, selected, name);
                // The busy window of a long reading stays painted to its end.
                if (loading->isVisible())
                    BusyWindow::keep_painted();
                // Moves the rows out of the reader and into the model. During the reading the
                // model pointed at rows the reader owns, and it has to let go of them before the
                // reader is deleted.
                show_rows(compact ? compact->take_rows() : nullptr);
                library_load_end();
            });
    connect(reader.get(), &ConvertTemplate::errors_signal, this, &LibraryTab::library_error_show);
    loading->splash_show(tr("Chargement en cours ..."), this);
    reader->run();
    // The reader returned without reporting an end. The tab falls back on an empty catalog tree
    // and unlocks the buttons, which would otherwise wait for a signal that does not come.
    if (!m_load_completed) {
        log(QStringLiteral("loading_model"), QStringLiteral("no end report : ") + bdd_path_file);
        hierarchy->loading_model(new CatalogModel, {}, {}, title);
        show_rows(nullptr);
        library_load_end();
    }
    // What the reader gathered to build the rows goes once they are painted: freeing it takes
    // a good part of the reading's time.
    reader->disconnect(this);
    // The event loop deletes the reader later; release() keeps the unique_ptr from deleting it as
    // well when the function returns.
    reader.release()->deleteLater();
}

void LibraryTab::library_load_end()
{
    loading->close();
    ui->library_refresh->setEnabled(true);
    Hierarchy *main_tree = hierarchy_main();
    // A synchronisation copies from the library to the document, so both need rows before its
    // button is enabled. Each link of the chain may be null: no document, no tree or no catalog
    // model.
    const bool main_rows =
        main_tree && main_tree->cat_model() && main_tree->cat_model()->rowCount() > 0;
    ui->library_synchro->setEnabled(tree_has_rows() && main_rows);
    manage_add_button();
}

void LibraryTab::library_error_show(const QStringList &errors)
{
    // An empty report opens no dialog.
    if (errors.isEmpty())
        return;
    MessageDialog(tr("Une ou des erreurs ont été détectées"), QString(), QMessageBox::Ok,
                  QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                  warning_icon, errors, true);
}

// -------------------------------------------------------------------------------------------
// Details

QList<QStringList> LibraryTab::details_rows() const
{
    // Built with detail_text(), so a value shortened in its cell still comes back whole.
    QList<QStringList> rows;
    for (int row = 0; row < library_detail_model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells.append(detail_text(library_detail_model->index(row, column)));
        rows.append(cells);
    }
    return rows;
}

QModelIndexList LibraryTab::details_selection() const
{
    // Gives one index per fully selected row, placed in column 0. That is the number column, so
    // callers read the attribute number straight from the index.
    QItemSelectionModel *selection = ui->library_details->selectionModel();
    return selection ? selection->selectedRows(0) : QModelIndexList();
}

void LibraryTab::details_reset()
{
    library_detail_model->removeRows(0, library_detail_model->rowCount());
    library_detail_model->setHorizontalHeaderLabels({tr("Numéro"), tr("Nom"), tr("Valeur")});
}

// The single place that undoes the shortening made by details_add(). Number and name cells carry
// no whole value, so for them the displayed text is returned.
QString LibraryTab::detail_text(const QModelIndex &index) const
{
    const QVariant whole = index.data(whole_value_role);
    return whole.isValid() ? whole.toString() : index.data().toString();
}

void LibraryTab::details_add(const QString &number, const QString &name, const QString &value)
{
    // The cell shows the start of a long value; the value stays whole for the copy, the search
    // and the choice.
    const QString shown = LibraryRowsModel::shown_start(value);
    // The tooltip gets the shortened text too, so a very long value does not have to be laid out
    // in it.
    auto *value_item = new QStandardItem(shown);
    value_item->setToolTip(shown);
    value_item->setData(value, whole_value_role);
    library_detail_model->appendRow(
        {new QStandardItem(number), new QStandardItem(name), value_item});
}

void LibraryTab::details_header_manage()
{
    QHeaderView *header = ui->library_details->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    // Narrow for the numbers, yet wide enough for its caption in every language.
    header->resizeSection(0, std::max(50, header->sectionSizeHint(0)));
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
}

// Rebuilds the details from the attribute rows of the one selected element. It serves both views,
// since m_tree hides which of them sent the signal.
void LibraryTab::library_hierarchy_selection_changed()
{
    // A new selection in the tree ends the selection of attributes: OK goes back to adding
    // elements.
    details_select = false;
    m_tree->selection_changed();
    // Cleared before the early returns below, so the attributes of the former element do not
    // remain beside a new selection.
    if (library_detail_model->rowCount() > 0)
        details_reset();
    if (!tree_has_rows())
        return;
    if (m_tree->selection_count() != 1) {
        manage_add_button();
        details_reset();
        return;
    }
    // Only a single material or component shows its details: the rows of one element are
    // made, never those of a folder or of a selection.
    const QStandardItem *item = m_tree->selected_element();
    // One row is selected but it gives no element with details; the table stays empty and the
    // button is still brought up to date.
    if (item == nullptr) {
        manage_add_button();
        return;
    }
    struct Row
    {
        QString number, name, value;
    };
    QList<Row> rows;
    // When an element carries the same number twice, its first row is shown and the later ones are
    // skipped.
    QSet<QString> seen;
    bool code_met = false;
    const QString code = attribut_default_obj.current;
    // Attribute rows are expected ahead of the child elements. The walk stops at the first child
    // of another type, so an element with many children costs no more than its attributes, but an
    // attribute placed after a child would not be seen.
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem *value = item->child(row, col_cat_value);
        if (value == nullptr || !value->data(type_role).toString().contains(attribute_code))
            break;
        const QStandardItem *number_cell = item->child(row, col_cat_number);
        if (number_cell == nullptr) {
            log(QStringLiteral("library_hierarchy_selection_changed"), QStringLiteral("no number"));
            continue;
        }
        const QString number = number_cell->text();
        if (seen.contains(number))
            continue;
        seen.insert(number);
        // Noted before the name is looked up: a code row that is then skipped for want of a name
        // still counts as met, and no second one is made below.
        if (number == code)
            code_met = true;
        const QString name = attribute_name(number);
        if (name.isNull()) {
            log(QStringLiteral("library_hierarchy_selection_changed"),
                QStringLiteral("unknown attribute : ") + number);
            continue;
        }
        if (name.isEmpty())
            continue;
        rows.append({number, name, value->text()});
    }
    // An element without a row for its code gets one made from its own text: with "A100" in the
    // tree, the details show the current code number, the word "code" and "A100".
    if (!code_met && !code.isEmpty())
        rows.append({code, QStringLiteral("code"), item->text()});
    // Sorted by numeric value. The stable sort keeps the order of reading for numbers that compare
    // equal, such as texts that both count as 0.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return number_less(a.number, b.number); });
    for (const Row &row : qAsConst(rows))
        details_add(row.number, row.name, row.value);
    details_header_manage();
    manage_add_button();
}

// -------------------------------------------------------------------------------------------
// Search

SearchFilterWidget *LibraryTab::search_filter()
{
    // The popup is made at the first search and kept, so later searches find the column, type,
    // mode and case settings where they were. search_refresh() reads them from it even when the
    // popup has not been opened.
    if (search_filter_widget)
        return search_filter_widget;
    search_filter_widget = new SearchFilterWidget(
        widget_library ? widget_library->main_window : nullptr, tarvelo(),
        widget_library ? widget_library->attributes_chooser : nullptr, ui->search_bt);
    connect(search_filter_widget, &SearchFilterWidget::modify_search_filter, this,
            &LibraryTab::search_filter_changed);
    connect(search_filter_widget, &SearchFilterWidget::cancel_search_filter, this,
            &LibraryTab::search_clear);
    return search_filter_widget;
}

void LibraryTab::search_filter_show()
{
    // The click has already flipped the button when this runs: unchecked means that the user has
    // just switched a running search off.
    if (!ui->search_bt->isChecked()) {
        search_clear();
        return;
    }
    // The button stays unchecked until the popup's OK starts the search.
    ui->search_bt->setChecked(false);
    m_tree->save_expansion();
    search_filter()->search_show(ui->search_line->text().trimmed());
}

void LibraryTab::search_filter_enter_pressed()
{
    if (ui->search_bt->isChecked())
        return;
    // Imitates the state a click would have left, because search_filter_show() takes an unchecked
    // button as a request to clear. setChecked() emits no clicked signal, so the popup is opened
    // once, by the call below.
    ui->search_bt->setChecked(true);
    search_filter_show();
}

void LibraryTab::search_filter_changed()
{
    // A text search already applied keeps its saved expansion.
    const bool update = m_tree->searching();
    // search_action() clears instead of searching when the button is unchecked, so this has to
    // come first.
    ui->search_bt->setChecked(true);
    search_action(update);
}

void LibraryTab::search_action(bool update)
{
    // An unchecked button or a text of nothing but blanks ends the search instead of filtering
    // with an empty text.
    if (!ui->search_bt->isChecked() || ui->search_line->text().trimmed().isEmpty()) {
        search_clear();
        return;
    }
    // With update true a search is already applied and has changed what is open in the tree.
    // Saving now would overwrite the state from before the search.
    if (!update)
        m_tree->save_expansion();
    ui->search_line->setStyleSheet(search_style_on);
    ui->search_bt->setIcon(get_icon(search_clear_icon));
    ui->search_bt->setToolTip(tr("Supprimer la recherche"));
    search_refresh();
}

void LibraryTab::search_refresh()
{
    const QString text = ui->search_line->text().trimmed();
    if (text.isEmpty()) {
        search_clear();
        return;
    }
    const SearchFilterWidget *filter = search_filter();
    // A search the tree reports as failed is dropped altogether, so the orange border and the
    // clear icon do not stay on without a filter behind them.
    if (!m_tree->search({text, filter->search_column, filter->search_number, filter->search_type,
                         filter->search_mode, filter->search_case})) {
        search_clear();
        return;
    }
    ui->search_bt->setChecked(true);
}

void LibraryTab::search_line_changed()
{
    // Typing filters only while a search is running; otherwise the text waits for the button or
    // Enter.
    if (!ui->search_bt->isChecked())
        return;
    // Going from "po" back to "p" keeps the result for "po", since one letter starts no new
    // search. Emptying the line, or leaving just blanks, clears it.
    const QString text = ui->search_line->text().trimmed();
    if (text.isEmpty())
        search_clear();
    else if (text.size() >= 2)
        search_action(true);
}

// Puts the line, the button and the tree back to their state without a search. The text stays in
// the line, so the same search can be started again.
void LibraryTab::search_clear()
{
    details_reset();
    ui->search_bt->setChecked(false);
    ui->search_line->setStyleSheet(search_style_off);
    ui->search_bt->setIcon(get_icon(search_icon));
    ui->search_bt->setToolTip(tr("Lancer la recherche"));
    m_tree->search_clear();
}

void LibraryTab::get_search_current_text()
{
    // With the focus in the details, the value of the first selected row is searched, in its whole
    // length. Without a selected row, or with an empty value, the text selected in the tree is
    // used.
    if (ui->library_details->hasFocus()) {
        const QModelIndexList rows = details_selection();
        if (!rows.isEmpty()) {
            const QString value = detail_text(library_detail_model->index(rows.first().row(), 2));
            if (!value.isEmpty()) {
                search_text(value);
                return;
            }
        }
    }
    const QString selected = m_tree->selected_text();
    if (!selected.isEmpty())
        search_text(selected);
}

void LibraryTab::search_text(const QString &text)
{
    // A running search is left alone: its text is not replaced from a selection.
    if (text.isEmpty() || ui->search_bt->isChecked())
        return;
    m_tree->save_expansion();
    const bool blocked = ui->search_line->blockSignals(true);
    ui->search_line->setText(text);
    // Puts back the earlier state instead of simply switching signals on, in case they were
    // already blocked.
    ui->search_line->blockSignals(blocked);
    // Needed by search_filter_show(), which opens the popup with this text; the search itself
    // starts when the popup reports its settings.
    ui->search_bt->setChecked(true);
    search_filter_show();
}

void LibraryTab::library_refresh()
{
    // Read and cleared by loading_model() when the list is a CSV file: one refresh asks its
    // question once.
    m_ask_row_kind = true;
    // The search is taken off while the rows it filters still exist; loading_model() then replaces
    // them.
    search_clear();
    details_reset();
    loading_model();
}

// -------------------------------------------------------------------------------------------
// Menus

void LibraryTab::library_hierarchy_menu_show(const QPoint &point)
{
    // A menu opened on the tree is about elements, so its add entry must not go on to add
    // attributes still selected in the details.
    details_select = false;
    MyContextMenu menu;
    if (ui->ok->isEnabled()) {
        menu.add_title(tr("Ajouter"));
        menu.add_action(get_icon(expand_all_icon), tr("Ajouter"), [this] { ajouter_datas(); });
    }
    menu.add_title(tr("Affichage"));
    // QAction::setMenu() does not take ownership. The submenus are held here, outside the blocks
    // that make them, to stay alive until exec() returns.
    std::unique_ptr<MyContextMenu> expand_menu;
    std::unique_ptr<MyContextMenu> collapse_menu;
    if (ui->library_expand_all->isEnabled()) {
        expand_menu = m_tree->expand_menu();
        QAction *action = menu.add_action(get_icon(expand_all_icon), tr("Déplier"), {},
                                          ui->library_expand_all->toolTip());
        // Without a submenu the entry stays as a plain line that does nothing.
        if (expand_menu)
            action->setMenu(expand_menu.get());
    }
    if (ui->library_collapse_all->isEnabled()) {
        collapse_menu = m_tree->collapse_menu();
        QAction *action = menu.add_action(get_icon(collapse_all_icon), tr("Replier"), {},
                                          ui->library_collapse_all->toolTip());
        if (collapse_menu)
            action->setMenu(collapse_menu.get());
    }
    menu.exec(m_tree->view()->viewport()->mapToGlobal(point));
}

void LibraryTab::expand_menu_show()
{
    std::unique_ptr<MyContextMenu> menu = m_tree->expand_menu();
    if (menu)
        menu->exec(
            ui->library_expand_all->mapToGlobal(ui->library_expand_all->rect().bottomLeft()));
}

void LibraryTab::collapse_menu_show()
{
    std::unique_ptr<MyContextMenu> menu = m_tree->collapse_menu();
    if (menu)
        menu->exec(
            ui->library_collapse_all->mapToGlobal(ui->library_collapse_all->rect().bottomLeft()));
}

void LibraryTab::details_menu_show(const QPoint &point)
{
    const QModelIndex index = ui->library_details->indexAt(point);
    // The menu copies a value or a name; the number column and the empty area around the rows open
    // none.
    if (!index.isValid() || index.column() == 0)
        return;
    const QString text = index.data().toString();
    if (text.isEmpty() || text.startsWith(QLatin1String("Issue du lien : ")))
        return;
    MyContextMenu menu;
    // The add entry appears when details_selected() has found at least one attribute fit for the
    // target.
    if (details_select) {
        menu.add_title(tr("Ajouter"));
        menu.add_action(get_icon(expand_all_icon), tr("Ajouter"), [this] { ajouter_datas(); });
    }
    menu.add_title(tr("Options"));
    // The details may be rebuilt while the menu is open. A persistent index follows its cell or
    // turns invalid, and copier_la_valeur() returns on an invalid one.
    const QPersistentModelIndex kept(index);
    menu.add_action(get_icon(text_copy_icon), tr("Copier la valeur dans le presse-papier"),
                    [this, kept] { copier_la_valeur(kept); });
    menu.exec(ui->library_details->viewport()->mapToGlobal(point + QPoint(0, 35)));
}

void LibraryTab::copier_la_valeur(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The clipboard gets the whole value, while the message below quotes the shown start, which
    // keeps the dialog small for a long text.
    copy_to_clipboard(detail_text(index));
    const QString text = index.data().toString();
    MessageDialog(text + QStringLiteral(" ") + tr("est désormais dans votre presse-papier !"),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), valid_icon);
}

// -------------------------------------------------------------------------------------------
// Keys and drops

void LibraryTab::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The modifiers are compared for equality: Ctrl together with Shift or Alt does not match.
    if (modifiers == Qt::ControlModifier && (key == Qt::Key_Q || key == Qt::Key_D)) {
        QList<int> sizes = ui->bible_splitter->sizes();
        if (sizes.size() == 2) {
            // Moves the border by 10 pixels and keeps the sum of both parts. From 300 and 500,
            // Ctrl+D gives 310 and 490, and Ctrl+Q gives 290 and 510.
            const int step = key == Qt::Key_Q ? -10 : 10;
            sizes[0] += step;
            sizes[1] -= step;
            ui->bible_splitter->setSizes(sizes);
        }
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui->search_line->hasFocus()) {
        // Enter opens the search popup just from the search line, so in the views it does not
        // start a search.
        search_filter_enter_pressed();
    } else if (modifiers == Qt::ControlModifier && key == Qt::Key_F &&
               !ui->search_bt->isChecked()) {
        get_search_current_text();
    }
}

void LibraryTab::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void LibraryTab::dragEnterEvent(QDragEnterEvent *event)
{
    // Exactly one dragged address brings the first tab of the window forward while the drag is
    // still going on. None or several are refused.
    if (event->mimeData() && event->mimeData()->urls().size() == 1) {
        if (widget_library)
            widget_library->tabs()->setCurrentIndex(0);
        event->accept();
        return;
    }
    event->ignore();
}

// -------------------------------------------------------------------------------------------
// Adding and choosing

void LibraryTab::details_selected()
{
    const QModelIndexList rows = details_selection();
    if (rows.isEmpty()) {
        details_select = false;
        manage_add_button();
        return;
    }
    const bool folder_target = is_kind(current_qs, ItemKind::folder);
    // Turns true with the first row that can be added. Rows that hold no text or hold the code
    // attribute are passed over, so selecting the code alone leaves OK on adding elements.
    bool kept = false;
    for (const QModelIndex &index : rows) {
        const QVariant number = index.data();
        if (!index.isValid() || number.type() != QVariant::String)
            continue;
        if (number.toString() == attribut_default_obj.current)
            continue;
        // A folder takes only its description.
        if (folder_target && number.toString() != QLatin1String("207")) {
            // One attribute that does not fit a folder rules out the whole selection, even when a
            // fitting row came before it.
            details_select = false;
            manage_add_button();
            return;
        }
        kept = true;
    }
    details_select = kept;
    manage_add_button();
}

bool LibraryTab::remplacer_verif_possibilite() const
{
    return add_mode() || !details_selection().isEmpty();
}

// The OK button and the add entries of the menus end here. The mode decides between adding to the
// document and handing back a chosen value.
void LibraryTab::ajouter_datas()
{
    if (add_mode()) {
        ajouter_datas_action();
        return;
    }
    if (remplacer_verif_possibilite())
        remplacer_choisir_attribut();
}

void LibraryTab::ajouter_datas_action()
{
    // details_select tells what the user means to add. Elements have to be allowed under the
    // target, while attributes were already checked by details_selected().
    if (!details_select) {
        if (!library_possible_to_add())
            return;
        add_items_action();
    } else {
        add_attributes_action();
    }
    // A refused paste or question has lowered the flag. It is raised again for the next try, and
    // the document is not marked as modified.
    if (!close_ui) {
        close_ui = true;
        return;
    }
    if (CatalogDatas *document = catalog())
        document->mark_modified();
}

// Gathers the selected elements in a clipboard and sends it with ajouter_signal. The result true
// says that the clipboard was sent, not that the paste succeeded; that outcome comes back in
// close_ui.
bool LibraryTab::add_items_action()
{
    if (!library_possible_to_add()) {
        log(QStringLiteral("add_items_action"), QStringLiteral("refused under the target"));
        return false;
    }
    // The folder of a list of components would come empty, its components left out: it is
    // refused, before any row is made.
    const QStringList folders = m_tree->folders_of_components();
    if (!folders.isEmpty()) {
        folders_of_components_refused(folders);
        if (widget_library)
            widget_library->ne_pas_fermer_ui();
        close_ui = false;
        return false;
    }
    // The question about the children comes before rows are made, so a refusal costs nothing and
    // leaves nothing to free. The window stays open for another try.
    if (!m_tree->children_ask()) {
        if (widget_library)
            widget_library->ne_pas_fermer_ui();
        close_ui = false;
        return false;
    }
    // Making the rows of a whole price list (the paste places them themselves when they are
    // made for it alone), and freeing those it left, takes seconds: the busy window is painted
    // meanwhile, and closed for the questions of the paste.
    const int made_rows = m_tree->rows_to_make(BusyWindow::element_rows_threshold);
    // Handed to the long steps as a callback, so they can keep the busy window painted. It does
    // nothing while that window is hidden.
    const auto painted = [this] {
        if (loading->isVisible())
            BusyWindow::keep_painted();
    };
    BusyWindow busy(loading.get(), made_rows);
    // The tree may make rows for this call, so the ways out from here on go through made_freed(),
    // which tells the tree that they are no longer needed.
    const QList<QStandardItem *> elements = m_tree->selected_elements(painted);
    painted();
    // The entries given to the paste go with the rows made for them.
    const auto made_freed = [this, made_rows, &painted](ClipboardDatas *entries = nullptr) {
        BusyWindow freeing(loading.get(), made_rows);
        // The entries refer to the rows without owning copies, so they are emptied before added()
        // lets the rows go.
        if (entries != nullptr)
            entries->clear();
        m_tree->added(painted);
    };
    if (elements.isEmpty()) {
        log(QStringLiteral("add_items_action"), QStringLiteral("no selection"));
        made_freed();
        return false;
    }
    const CatalogItem *first_item = CatalogItem::from(elements.first());
    if (first_item == nullptr || !is_element_kind(first_item->kind())) {
        log(QStringLiteral("add_items_action"), QStringLiteral("first row is no element"));
        made_freed();
        return false;
    }
    // A clipboard has one element kind, taken from the first element, which is why the first row
    // must be a real element.
    ClipboardDatas clipboard(first_item->kind_code());
    for (QStandardItem *item : elements) {
        if (CatalogItem::from(item) == nullptr) {
            log(QStringLiteral("add_items_action"), QStringLiteral("no catalog item"));
            continue;
        }
        // The description and number cells sit on the same row as the element under its parent,
        // and the paste needs all three. A row that lacks one is logged and left out, and the
        // others still go.
        QStandardItem *parent = catalog_parent(item);
        QStandardItem *description = parent ? parent->child(item->row(), col_cat_desc) : nullptr;
        QStandardItem *number = parent ? parent->child(item->row(), col_cat_number) : nullptr;
        if (description == nullptr || number == nullptr) {
            log(QStringLiteral("add_items_action"), QStringLiteral("row without cells"));
            continue;
        }
        // A line without a code keeps its entry: the paste leaves it out and says so.
        const QString key = item->text().isEmpty() ? QStringLiteral("—") : item->text();
        // References spare a copy of each element here; the rows have to stay alive until the
        // paste has finished.
        clipboard.append(key, ClipboardValue::references({item, description, number}));
        // Repaints after 4096 entries, 8192 and so on: often enough for a long list, without the
        // cost of painting at each one.
        if (clipboard.len_datas() % 4096 == 0)
            painted();
    }
    // The paste asks its questions first: never under the busy window.
    busy.end();
    // The slot runs to its end inside the emit, so the clipboard and the made rows can be freed
    // directly afterwards.
    emit ajouter_signal(clipboard, ClipboardDatas(clipboard.type_element()),
                        m_tree->children_answered(), m_tree->elements_given());
    made_freed(&clipboard);
    return true;
}

void LibraryTab::folders_of_components_refused(const QStringList &folders)
{
    QStringList names;
    // The message is rich text. Escaping keeps a "<" or "&" in a folder name from being read as
    // markup.
    for (const QString &name : folders)
        names.append(QStringLiteral("<b>") + name.toHtmlEscaped() + QStringLiteral("</b>"));
    MessageDialog(tr("Rien n'a été ajouté : un dossier du catalogue ne peut pas contenir de "
                     "composants. Ajoutez les composants de %1 dans un ouvrage.")
                      .arg(names.join(QStringLiteral(", "))),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), warning_icon);
}

// Copies the selected attributes of the one selected element to the document. Attributes that
// belong to a group travel together as one entry, the others each as their own.
void LibraryTab::add_attributes_action()
{
    // The details table holds just texts; the rows to copy come from the element that they
    // describe.
    const CatalogItem *item = CatalogItem::from(m_tree->selected_element());
    if (item == nullptr) {
        log(QStringLiteral("add_attributes_action"), QStringLiteral("one material or component"));
        return;
    }
    const QModelIndexList rows = details_selection();
    if (rows.isEmpty()) {
        log(QStringLiteral("add_attributes_action"), QStringLiteral("no details selection"));
        return;
    }
    QStringList numbers;
    for (const QModelIndex &index : rows) {
        const QVariant number = index.data();
        // The code attribute is passed over here as in details_selected(), so a selection that
        // includes it still adds the rest.
        if (number.type() != QVariant::String || number.toString() == attribut_default_obj.current)
            continue;
        numbers.append(number.toString());
    }
    numbers = library_expand_groups(numbers);

    const QList<LibraryAttributeGroup> groups = library_attribute_groups();
    ClipboardDatas clipboard(attribute_code);
    // Several numbers of one group lead to the same group index; this set keeps them from adding
    // the group more than once.
    QSet<int> groups_done;
    // Clones the cells, so the library keeps its own. The clones belong to the caller until a
    // clipboard entry takes them.
    const auto copies = [](const CatalogRow &row) {
        CatalogRow cells;
        for (const QStandardItem *cell : row)
            cells.append(CatalogItem::from(cell)->clone_creation(true));
        return cells;
    };
    for (const QString &number : qAsConst(numbers)) {
        const int group = library_attribute_group_of(number);
        if (group >= 0) {
            if (groups_done.contains(group))
                continue;
            // Marked before its members are looked up, so an incomplete group is logged once and
            // not tried again for each of its numbers.
            groups_done.insert(group);
            CatalogRow cells;
            bool whole = true;
            for (const QString &member : groups.at(group).numbers) {
                // A group is taken whole or not at all: one member without a full attribute row
                // stops the gathering.
                const CatalogRow row = item->get_attribute_line_by_number(member);
                if (row.size() != col_cat_count || !is_kind(row.first(), ItemKind::attribute)) {
                    whole = false;
                    break;
                }
                // The rows follow one another in one flat list: three members give three times
                // col_cat_count cells.
                cells += copies(row);
            }
            if (!whole) {
                // The clones of the members found before the gap are in no clipboard entry yet and
                // would leak.
                qDeleteAll(cells);
                log(QStringLiteral("add_attributes_action"),
                    QStringLiteral("incomplete group : ") + groups.at(group).text);
                continue;
            }
            clipboard.append(groups.at(group).text, ClipboardValue::copies(cells));
            continue;
        }
        const CatalogRow row = item->get_attribute_line_by_number(number);
        if (row.size() != col_cat_count || !is_kind(row.first(), ItemKind::attribute)) {
            log(QStringLiteral("add_attributes_action"), QStringLiteral("no row : ") + number);
            continue;
        }
        const QString name = attribute_name(number);
        if (name.isNull())
            continue;
        // The key joins number, name and value: number 100, named "Width" with the value "12",
        // gives "100 -- Width -- 12".
        clipboard.append(number + QStringLiteral(" -- ") + name + QStringLiteral(" -- ") +
                             row.first()->text(),
                         ClipboardValue::copies(copies(row)));
    }
    CatalogDatas *document = catalog();
    // An empty clipboard is treated like a refused paste: close_ui is lowered, so the caller does
    // not mark the document as modified.
    if (document == nullptr || clipboard.len_datas() == 0 ||
        !document->attribute_rows().attribute_paste_action(&clipboard, QString(),
                                                           QStringLiteral("0"))) {
        close_ui = false;
        return;
    }
    if (Hierarchy *main_tree = hierarchy_main()) {
        const QStringList guids = main_tree->get_guid_selection_list();
        if (!guids.isEmpty())
            main_tree->tree_select_list(guids, false, false);
    }
}

void LibraryTab::library_hierarchy_double_clicked()
{
    // In add mode a double click adds the element when the target allows it. Otherwise it falls
    // through and opens or closes the row.
    if (add_mode() && library_possible_to_add()) {
        ajouter_datas_action();
        return;
    }
    QTreeView *tree = m_tree->view();
    QModelIndex index = tree->currentIndex();
    if (!index.isValid())
        return;
    // The click may have landed in another column; opening and closing work on the value cell of
    // the row.
    index = index.siblingAtColumn(col_cat_value);
    if (!index.isValid())
        return;
    if (!m_tree->opens(index)) {
        // A row that cannot be opened has nothing more to do in add mode. In choosing mode the
        // user is told to pick an attribute, since an element is no answer there.
        if (add_mode())
            return;
        MessageDialog(tr("Pour la fonction : '%1'").arg(tr("Rechercher et Remplacer")) +
                          QStringLiteral("<br><b>") +
                          tr("il est nécessaire de choisir un attribut") + QStringLiteral("."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon);
        return;
    }
    m_tree->open_or_close(index);
}

void LibraryTab::remplacer_choisir_attribut()
{
    if (add_mode())
        return;
    const QModelIndexList rows = details_selection();
    if (rows.size() != 1)
        return;
    // The cells are looked up by row, because a double click may have hit any column. The value
    // goes through detail_text(), so the whole text is handed over and not its shown start.
    const QModelIndex number = library_detail_model->index(rows.first().row(), 0);
    const QModelIndex value = library_detail_model->index(rows.first().row(), 2);
    if (!number.isValid() || !value.isValid() || widget_library == nullptr)
        return;
    // The value is delivered before the window closes.
    widget_library->librairie_reception_valeur(number.data().toString(), detail_text(value));
    widget_library->close();
}

// -------------------------------------------------------------------------------------------
// Gathering for the synchronisation

LibraryTab::KindNumbers LibraryTab::get_attributes_all()
{
    return m_tree->gather_all();
}

LibraryTab::KindNumbers LibraryTab::get_attributes_selection()
{
    return m_tree->gather_selection();
}

// -------------------------------------------------------------------------------------------
// Synchronisation

void LibraryTab::library_synchro_clicked()
{
    if (!tree_has_rows())
        return;
    // Both sets are gathered before the dialog opens, so it can switch between the selected
    // elements and the whole list without coming back to the tree.
    const KindNumbers selection = get_attributes_selection();
    const KindNumbers all = get_attributes_all();
    if (selection.isEmpty() && all.isEmpty())
        return;
    DialogMover::move_window(widget_library, widget_synchro, true);
    widget_synchro->show_synchro(selection, all);
}

// Runs once the synchronisation window has sent its choice: for each element kind, the attribute
// numbers to copy. creation is passed on to each run and says whether missing attributes are made.
void LibraryTab::library_synchro_started(bool selection, const QStringList &folders,
                                         const QStringList &materials,
                                         const QStringList &components, bool creation)
{
    CatalogDatas *document = catalog();
    if (document == nullptr)
        return;
    // Emptied first because the history step at the end takes this list as the record of the
    // present run; entries of an earlier one would be recorded again.
    document->attribute_rows().library_synchro_list.clear();
    loading->splash_show(tr("Synchronisation") + QStringLiteral(" ..."), this);
    int total = 0;
    const LibraryTree::SynchroTarget target{document->catalog_model(), document->attribute_rows()};
    // Folders, materials and components are handled in this order. The pairs hold references to
    // the parameters, which outlive the loop, so the lists are not copied.
    const std::pair<const QString &, const QStringList &> runs[] = {
        {folder_code, folders}, {material_code, materials}, {component_code, components}};
    for (const auto &[kind, numbers] : runs) {
        // An empty list means that nothing was chosen for this kind, and its elements are not
        // walked.
        if (!numbers.isEmpty())
            total += m_tree->synchronise(target, selection, kind, numbers, creation);
    }
    loading->close();
    // Without a changed element the function stops here, and no entry is added to the history.
    if (total == 0) {
        MessageDialog(tr("Aucun élément n'a été synchronisé."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      valid_icon);
        return;
    }
    document->attribute_rows().library_synchro_end();
    document->history().recorder().history_library_synchro(
        document->attribute_rows().library_synchro_list);
    MessageDialog(tr("%n éléments ont été actualisés.", nullptr, total), QString(), QMessageBox::Ok,
                  QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                  valid_icon);
}
