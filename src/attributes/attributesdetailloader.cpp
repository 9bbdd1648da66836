/*
 * Builds the rows of the attribute panel. The add functions check their input, fill an
 * EditorRequest and pass it to install, which puts an editor from the pool or the factory on a new
 * list item. When the list drops a row, its delegate can return the editor to the pool, so
 * clearing and refilling the panel reuses widgets. In stocking mode the same calls only queue
 * requests, from which a timer builds spare editors between events. set_context has to come first,
 * as install refuses to work without a panel.
 */
#include "attributesdetailloader.h"

#include "attributeeditor.h"
#include "attributetitle.h"
#include "panelrowdelegate.h"
#include "ui_attributetitle.h"

#include "document/ui/catalogdatas.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/ui/splash.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/proxies/specialfilterproxymodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>

#include <algorithm>

namespace {

const QString link_number = QStringLiteral("Lien");

// Time a stock step may take before the event loop runs again.
constexpr int stock_step_ms = 8;

// Kinds whose editor can stand only for rows of the same number (their list goes with it).
bool kept_by_number(EditorKind kind)
{
    return kind == EditorKind::combo;
}

EditorRequest request_of(EditorKind kind)
{
    EditorRequest request;
    request.kind = kind;
    return request;
}

// Requests with the same key can share spare editors. If the combo kind were 3, number 120 would
// give "3/120"; a kind 5 that is not bound to a number gives "5/" for every number.
QString stock_key(EditorKind kind, const QString &number)
{
    return QString::number(int(kind)) + QLatin1Char('/') +
           (kept_by_number(kind) ? number : QString());
}

} // namespace

AttributesDetailLoader::AttributesDetailLoader(QObject *parent) : QObject(parent)
{
    m_context.loader = this;
    // may_keep is the pool's test for the editors offered to it, so the rules for reuse stay in
    // one place.
    m_pool.accepts = [this](const AttributeEditor *editor) { return may_keep(editor); };
    m_stock_timer.setSingleShot(true);
    // A zero interval fires once the pending events are handled; stock_one starts the timer again
    // while requests remain, so input gets its turn in between.
    m_stock_timer.setInterval(0);
    connect(&m_stock_timer, &QTimer::timeout, this, &AttributesDetailLoader::stock_one);
}

// Raises the counter it is given for as long as it lives; a null loader makes it do nothing.
// Counting lets holds nest: two bring the counter to 2, and the end of the inner one leaves 1, so
// the state lasts until the outer one ends.
AttributesDetailLoader::Hold::Hold(AttributesDetailLoader *loader,
                                   int AttributesDetailLoader::*count)
    : m_loader(loader), m_count(count)
{
    if (loader != nullptr)
        ++(loader->*count);
}

AttributesDetailLoader::Hold::~Hold()
{
    if (m_loader != nullptr)
        --(m_loader->*m_count);
}

void AttributesDetailLoader::set_context(const PanelContext &context)
{
    // Kept editors were made with the former context's connections.
    m_pool.clear();
    // Queued requests were made for the former context too.
    m_stock_queue.clear();
    m_context = context;
    // The copied context may name another loader or none, and the editors made from it must reach
    // this one.
    m_context.loader = this;
    QListWidget *panel = m_context.panel;
    if (panel != nullptr) {
        // Replaced only when it does not already serve this pool, so setting a context again on
        // the same panel adds no further delegate.
        auto *delegate = qobject_cast<PanelRowDelegate *>(panel->itemDelegate());
        if (delegate == nullptr || delegate->pool() != &m_pool)
            panel->setItemDelegate(new PanelRowDelegate(&m_pool, panel));
    }
}

// Switches only the taking of editors from the pool; dropped rows are still kept and stocking goes
// on.
void AttributesDetailLoader::set_reuse(bool reuse)
{
    m_reuse = reuse;
}

bool AttributesDetailLoader::dialog_open() const
{
    // The main window may be modal itself; a dialog is a modal window other than the panel's.
    // The busy window is modal too, but the program shows it around its own commands, never for
    // a row: it leaves the rows free, whereas a dialog under it still holds the row that opened
    // it.
    const QWidget *own = m_context.panel != nullptr ? m_context.panel->window() : nullptr;
    // Without a panel, or with no modal window at all, the answer is no without a walk through the
    // windows.
    if (own == nullptr || QApplication::activeModalWidget() == nullptr)
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [own](const QWidget *window) {
        return window != own && window->isModal() && window->isVisible() &&
               qobject_cast<const Splash *>(window) == nullptr;
    });
}

// Decides whether an editor may wait in the pool for another row. Writing, acting, an open dialog
// or an open popup mean that code started from a row may still be running; bound to another
// element meanwhile, the editor would go on with the wrong cells.
bool AttributesDetailLoader::may_keep(const AttributeEditor *editor) const
{
    const QListWidget *panel = m_context.panel;
    return panel != nullptr && editor->parentWidget() == panel->viewport() &&
           m_factory.reusable(EditorKind(editor->panel_kind())) && !writing() && !acting() &&
           !dialog_open() && QApplication::activePopupWidget() == nullptr && editor->may_reuse();
}

// Finds a kept editor that accepts the request, or returns null so that install makes a new one.
// With twelve candidates that all refuse, eight are tried and the rest left alone.
AttributeEditor *AttributesDetailLoader::reused(const EditorRequest &request)
{
    if (!m_reuse || !m_factory.reusable(request.kind))
        return nullptr;
    // A few tries: an editor refused for its list seldom finds a row of another one.
    constexpr int tries = 8;
    const QList<AttributeEditor *> candidates =
        m_pool.candidates(int(request.kind), request.number);
    for (int index = 0; index < candidates.size() && index < tries; ++index) {
        AttributeEditor *candidate = candidates.at(index);
        // Bound with its controls answering, as a new editor's constructor shows its row.
        candidate->revive();
        // The candidate leaves the pool only once it has accepted the row; after a refusal it is
        // retired again and stays there for a later request.
        if (candidate->bind(request, m_context)) {
            m_pool.take(candidate);
            return candidate;
        }
        candidate->retire();
    }
    return nullptr;
}

// Makes the connections an editor keeps for life, so it runs once, when the editor is new. Run
// again on a reused editor, it would enter each change in the history twice.
void AttributesDetailLoader::adopt(AttributeEditor *editor, EditorKind kind)
{
    editor->set_loader(this);
    QListWidget *panel = m_context.panel;
    // The list deletes its items at once but its row widgets later: a row still alive until
    // then must reach neither its deleted item nor the cells it showed.
    connect(panel->model(), &QAbstractItemModel::modelAboutToBeReset, editor,
            [editor] { editor->retire(); });
    connect(panel->model(), &QAbstractItemModel::rowsAboutToBeRemoved, editor,
            [editor, panel](const QModelIndex &, int first, int last) {
                // The signal comes before the removal, so the row number is still right. An editor
                // without a list item gets -1, which lies below any first row, and is left alone.
                const int row = editor->list_item() ? panel->row(editor->list_item()) : -1;
                if (row >= first && row <= last)
                    editor->retire();
            });
    // Controls take the mouse press themselves, so eventFilter has to see it first to make their
    // row current.
    for (QWidget *control : editor->watched_controls())
        control->installEventFilter(this);
    if (m_context.catalog != nullptr)
        connect(editor, &AttributeEditor::attribute_changed_signal, &m_context.catalog->history(),
                &CatalogHistory::history_modify_attribute);
    if (kind == EditorKind::title)
        connect_title(editor);
}

// Links the Tab key from the nearest control above to this row's controls. Rows without an editor
// or a living control are passed over. With t above and controls a and b here, the order becomes t
// to a, then a to b; in a first row there is only a to b.
void AttributesDetailLoader::chain_focus(AttributeEditor *editor)
{
    // The last control of the rows above.
    QWidget *tail = nullptr;
    QListWidget *panel = m_context.panel;
    const int row = editor->list_item() != nullptr ? panel->row(editor->list_item()) : -1;
    for (int above = row - 1; above >= 0 && tail == nullptr; --above) {
        auto *former = qobject_cast<AttributeEditor *>(panel->itemWidget(panel->item(above)));
        if (former == nullptr)
            continue;
        const QList<QPointer<QWidget>> &controls = former->focus_order();
        for (auto control = controls.crbegin(); control != controls.crend(); ++control) {
            // The pointers turn null when a control is deleted, so the search goes on to the one
            // before it.
            if (*control != nullptr) {
                tail = *control;
                break;
            }
        }
    }
    for (const QPointer<QWidget> &control : editor->focus_order()) {
        if (control == nullptr)
            continue;
        if (tail != nullptr)
            QWidget::setTabOrder(tail, control);
        tail = control;
    }
}

// Empties the pool and the queue, and strips the rows on show of their kind and number. may_keep
// reads that kind when a row is dropped, so these editors no longer pass as the kind they were
// made for.
void AttributesDetailLoader::editors_forget()
{
    m_pool.clear();
    m_stock_queue.clear();
    QListWidget *panel = m_context.panel;
    for (int row = 0; panel != nullptr && row < panel->count(); ++row) {
        if (auto *editor = qobject_cast<AttributeEditor *>(panel->itemWidget(panel->item(row))))
            editor->set_panel_row(-1, QString());
    }
}

// The counts of needed editors cover one pass over a panel, so they start from nothing whenever
// the mode is set.
void AttributesDetailLoader::set_stocking(bool stocking)
{
    m_stocking = stocking;
    m_stock_needed.clear();
}

void AttributesDetailLoader::stock_queue(const EditorRequest &request)
{
    if (!m_factory.reusable(request.kind))
        return;
    // A choice list's editor serves rows of its own list only.
    if (request.kind == EditorKind::combo &&
        (!request.definition || !request.definition->enumeration))
        return;
    // No cell: the editor is bound to its row before it shows.
    EditorRequest bare;
    bare.kind = request.kind;
    bare.number = request.number;
    bare.definition = request.definition;
    bare.is_material = request.is_material;
    bare.text = request.text;
    const QString key = stock_key(request.kind, request.number);
    // Rows of a key are counted as they come and compared with the editors kept or queued. With
    // one text editor in the pool and three text rows, the first row needs 1 and has it, the
    // second needs 2 and queues one, the third needs 3 and queues another.
    const int needed = ++m_stock_needed[key];
    int ready = kept_by_number(request.kind) ? m_pool.count(int(request.kind), request.number)
                                             : m_pool.count(int(request.kind));
    for (const EditorRequest &queued : qAsConst(m_stock_queue))
        ready += stock_key(queued.kind, queued.number) == key ? 1 : 0;
    if (ready >= needed)
        return;
    m_stock_queue.append(bare);
    m_stock_timer.start();
}

// Builds spare editors until the time for a step is used up. The clock is read after each editor,
// so a call makes at least one and a slow one may overrun.
void AttributesDetailLoader::stock_one()
{
    QElapsedTimer spent;
    spent.start();
    while (!m_stock_queue.isEmpty()) {
        QListWidget *panel = m_context.panel;
        // Taken off the queue before the panel is tested: without a panel each call still drops a
        // request, so the loop in stock_now comes to an end.
        const EditorRequest request = m_stock_queue.takeFirst();
        if (panel == nullptr)
            break;
        AttributeEditor *editor = m_factory.create(request, m_context);
        editor->set_panel_row(int(request.kind), request.number);
        editor->formula_widget_close = m_context.formula_widget_close;
        adopt(editor, request.kind);
        editor->focus_order();
        // may_keep accepts only children of the panel's viewport, so the parent is set before the
        // pool is asked.
        editor->setParent(panel->viewport());
        editor->hide();
        // The style is applied now, while nobody waits, instead of when the row first shows.
        editor->ensurePolished();
        // A refused editor would otherwise stay behind as a hidden child of the viewport.
        if (!m_pool.keep(editor))
            delete editor;
        if (spent.elapsed() >= stock_step_ms)
            break;
    }
    if (!m_stock_queue.isEmpty())
        m_stock_timer.start();
}

void AttributesDetailLoader::stock_now()
{
    while (!m_stock_queue.isEmpty())
        stock_one();
    // stock_one may have started the timer on an earlier turn of the loop, and nothing is left for
    // it to do.
    m_stock_timer.stop();
}

// Logs the failed check under the builder's name; it returns false so that a builder can leave
// with a single return statement.
bool AttributesDetailLoader::refuse(const char *builder, const QString &check) const
{
    logger.print({QStringLiteral("attributes"), QStringLiteral("AttributesDetailLoader"),
                  QString::fromLatin1(builder), check});
    return false;
}

// The common end of the add functions: one request becomes one row at the bottom of the panel. The
// row's number and kind code go on the list item, while request.kind chooses the editor.
bool AttributesDetailLoader::install(const QString &kind_code, const QString &number,
                                     bool selectable, EditorRequest request)
{
    QListWidget *panel = m_context.panel;
    if (panel == nullptr)
        return refuse("install", QStringLiteral("no panel"));
    request.number = request.number.isEmpty() ? number : request.number;
    // While stocking, true means that the request was taken in, not that a row was added.
    if (m_stocking) {
        stock_queue(request);
        return true;
    }
    // Constructing the item with the panel appends it at once, so it already has a row number when
    // the editor is bound.
    auto *item = new QListWidgetItem(panel);
    if (!selectable)
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    item->setData(type_role, kind_code);
    item->setData(user_data_number, number);

    request.list_item = item;
    // A reused editor was connected when it was made, so only a new one goes through adopt.
    AttributeEditor *editor = reused(request);
    const bool made = editor == nullptr;
    if (made) {
        editor = m_factory.create(request, m_context);
        editor->set_list_item(item);
        adopt(editor, request.kind);
    } else {
        editor->set_list_item(item);
    }
    // Set for reused editors too, since the last row they served may have had another number.
    editor->set_panel_row(int(request.kind), request.number);
    editor->formula_widget_close = m_context.formula_widget_close;
    editor->loading();

    // As wide as the editor needs, never as wide as it happens to be: the list stretches every
    // row to its own width, and a wider row would call for a horizontal scroll bar.
    const int width = editor->minimumSizeHint().width();
    // Measured after loading, because an editor without a fixed height takes the height its
    // content asks for.
    item->setSizeHint(QSize(width, editor->fixed_height() ? 40 : editor->sizeHint().height()));
    if (made)
        editor->focus_order();
    panel->setItemWidget(item, editor);
    // Comes after setItemWidget, which puts the editor inside the list: a tab order can only join
    // widgets of one window.
    chain_focus(editor);
    return true;
}

void AttributesDetailLoader::connect_title(AttributeEditor *editor)
{
    auto *title = qobject_cast<AttributeTitle *>(editor);
    if (title == nullptr)
        return;
    connect(title->ui->attribute_add_bt, &QPushButton::clicked, this, [this] {
        // A callback may rebuild the panel and drop the very row whose button was clicked. While
        // this counts, may_keep refuses that row, so it is not reused before its click has been
        // handled.
        const Acting acting(this);
        if (m_context.attributs_ajouter)
            m_context.attributs_ajouter();
    });
    // Each button stands for an order, a column and a custom flag. order_custom has the same 0 and
    // 0 as order_19, so only the flag tells them apart.
    const struct
    {
        QPushButton *button;
        int order;
        int column;
        bool custom;
    } orders[] = {
        {title->ui->order_19, 0, 0, false},    {title->ui->order_91, 1, 0, false},
        {title->ui->order_az, 0, 1, false},    {title->ui->order_za, 1, 1, false},
        {title->ui->order_custom, 0, 0, true},
    };
    for (const auto &entry : orders) {
        // The values are copied into the handler, because the table is gone once this method
        // returns.
        connect(entry.button, &QPushButton::clicked, this,
                [this, order = entry.order, column = entry.column, custom = entry.custom] {
                    const Acting acting(this);
                    if (m_context.attributes_order_changed)
                        m_context.attributes_order_changed(order, column, custom);
                });
    }
    connect(title->ui->order_setting, &QPushButton::clicked, this, [this] {
        const Acting acting(this);
        if (m_context.attributes_order_custom_clicked)
            m_context.attributes_order_custom_clicked();
    });
}

bool AttributesDetailLoader::add_name(QStandardItem *qs_value,
                                      const QList<QStandardItem *> &qs_selection_list)
{
    if (CatalogItem::from(qs_value) == nullptr)
        return refuse("add_name", QStringLiteral("value is no catalog item"));
    EditorRequest request;
    request.kind = EditorKind::name;
    request.element = qs_value;
    request.selection = qs_selection_list;
    // Without host data the definition stays null and the row is still added; add_code, in
    // contrast, refuses a missing definition.
    if (m_context.tarvelo != nullptr)
        request.definition = m_context.tarvelo->attributes_dict.value(attribut_default_obj.current);
    return install(type_nom, attribut_default_obj.current, false, request);
}

bool AttributesDetailLoader::add_lien(const QModelIndex &qm_parent, int current_row,
                                      QStandardItemModel *link_model)
{
    if (link_model == nullptr)
        return refuse("add_lien", QStringLiteral("no link model"));
    if (current_row < 0)
        return refuse("add_lien", QStringLiteral("no row"));
    // The hierarchy is optional: without it the title falls back to the translated word for a link
    // and the description is empty.
    const CatalogModel *model =
        m_context.hierarchy != nullptr ? m_context.hierarchy->cat_model() : nullptr;
    const QModelIndex name_index =
        model != nullptr ? model->index(current_row, col_cat_value, qm_parent) : QModelIndex();
    const QModelIndex desc_index =
        model != nullptr ? model->index(current_row, col_cat_desc, qm_parent) : QModelIndex();
    const QString name = name_index.isValid() ? name_index.data().toString() : tr("Lien");
    const QString description = desc_index.isValid() ? desc_index.data().toString() : QString();

    EditorRequest request;
    request.kind = EditorKind::link;
    request.link_model = link_model;
    request.link_parent = qm_parent;
    request.link_row = current_row;
    // A name M1 with the description Wall gives "M1 - Wall"; an empty description, or one equal to
    // the name, gives just "M1".
    request.link_title = description.isEmpty() || description == name
                             ? name
                             : name + QStringLiteral(" - ") + description;
    request.text = name;
    const bool added = install(type_lien, link_number, false, request);
    // The preview belongs to the row.
    if (added && link_model->parent() == nullptr)
        link_model->setParent(
            m_context.panel->itemWidget(m_context.panel->item(m_context.panel->count() - 1)));
    return added;
}

bool AttributesDetailLoader::add_code(QStandardItem *qs_value,
                                      const QStringList &forbidden_names_list,
                                      const AttributeDatasPtr &attribute_obj, bool material_linked)
{
    if (CatalogItem::from(qs_value) == nullptr)
        return refuse("add_code", QStringLiteral("value is no catalog item"));
    if (!attribute_obj)
        return refuse("add_code", QStringLiteral("no definition"));
    EditorRequest request;
    request.kind = EditorKind::code;
    request.element = qs_value;
    request.forbidden_names = forbidden_names_list;
    request.material_linked = material_linked;
    request.definition = attribute_obj;
    return install(type_code, attribut_default_obj.current, false, request);
}

// The shared last step for rows that edit one value cell. It sets the value, element and
// definition itself, so callers fill in only what is special to their kind. The element comes from
// the value cell through catalog_parent, and the builder name serves only the log.
bool AttributesDetailLoader::add_value_row(EditorRequest request, const QString &kind_code,
                                           QStandardItem *qs_value,
                                           const AttributeDatasPtr &attribute_obj,
                                           const char *builder)
{
    if (CatalogItem::from(qs_value) == nullptr)
        return refuse(builder, QStringLiteral("value is no catalog item"));
    if (!attribute_obj)
        return refuse(builder, QStringLiteral("no definition"));
    request.value = qs_value;
    request.element = catalog_parent(qs_value);
    request.definition = attribute_obj;
    return install(kind_code, attribute_obj->number, true, request);
}

bool AttributesDetailLoader::add_lineedit(QStandardItem *qs_value,
                                          const AttributeDatasPtr &attribute_obj, bool is_material)
{
    EditorRequest request = request_of(EditorKind::line);
    request.is_material = is_material;
    return add_value_row(request, type_ligne, qs_value, attribute_obj, "add_lineedit");
}

// Shares the kind code type_ligne with add_lineedit; the request's kind is what leads to a
// different editor. The element index is checked first, because add_value_row knows nothing of it.
bool AttributesDetailLoader::add_lineedit_str(const QModelIndex &qm_parent, QStandardItem *qs_value,
                                              QStandardItem *qs_desc,
                                              const AttributeDatasPtr &attribute_obj,
                                              bool is_material)
{
    if (!qm_parent.isValid())
        return refuse("add_lineedit_str", QStringLiteral("no element index"));
    EditorRequest request = request_of(EditorKind::text);
    request.element_index = qm_parent;
    request.description = qs_desc;
    request.is_material = is_material;
    return add_value_row(request, type_ligne, qs_value, attribute_obj, "add_lineedit_str");
}

bool AttributesDetailLoader::add_formula(QStandardItem *qs_value,
                                         const AttributeDatasPtr &attribute_obj)
{
    EditorRequest request = request_of(EditorKind::formula);
    const SpecialFilterProxyModel *filter =
        m_context.hierarchy != nullptr ? m_context.hierarchy->cat_filter_1() : nullptr;
    // True only while the tree is filtered by formule_ok_role; without a hierarchy or a filter it
    // is false.
    request.search_error_active = filter != nullptr && filter->filterRole() == formule_ok_role;
    return add_value_row(request, type_formule, qs_value, attribute_obj, "add_formula");
}

bool AttributesDetailLoader::add_combobox(QStandardItem *qs_value, QStandardItem *qs_index,
                                          const AttributeDatasPtr &attribute_obj)
{
    // The value is checked first, then the index cell, then the definition.
    if (CatalogItem::from(qs_value) == nullptr)
        return refuse("add_combobox", QStringLiteral("value is no catalog item"));
    // add_value_row does not look at the index cell, so a missing one has to be caught here.
    if (qs_index == nullptr)
        return refuse("add_combobox", QStringLiteral("no index cell"));
    EditorRequest request = request_of(EditorKind::combo);
    request.index = qs_index;
    return add_value_row(request, type_combo, qs_value, attribute_obj, "add_combobox");
}

bool AttributesDetailLoader::ajouter_checkbox(QStandardItem *qs_value,
                                              const AttributeDatasPtr &attribute_obj)
{
    return add_value_row(request_of(EditorKind::checkbox), type_checkbox, qs_value, attribute_obj,
                         "ajouter_checkbox");
}

bool AttributesDetailLoader::add_date(QStandardItem *qs_value,
                                      const AttributeDatasPtr &attribute_obj)
{
    return add_value_row(request_of(EditorKind::date), type_date, qs_value, attribute_obj,
                         "add_date");
}

bool AttributesDetailLoader::add_surface(QStandardItem *qs_value,
                                         const AttributeDatasPtr &attribute_obj)
{
    return add_value_row(request_of(EditorKind::texture), type_texture, qs_value, attribute_obj,
                         "add_surface");
}

// One row for several attributes, filed under the number of the first; the map goes to the editor
// as the request's members. Layers, fillings and rooms differ only in the constants they pass. The
// definition is looked up by that first number and may be null, which does not stop the row.
bool AttributesDetailLoader::add_group(EditorKind kind, const QString &kind_code,
                                       const QString &first_number, QStandardItem *qs_value,
                                       const QMap<QString, int> &datas_index_row,
                                       const char *builder)
{
    if (CatalogItem::from(qs_value) == nullptr)
        return refuse(builder, QStringLiteral("element is no catalog item"));
    EditorRequest request;
    request.kind = kind;
    request.element = qs_value;
    request.members = datas_index_row;
    if (m_context.tarvelo != nullptr)
        request.definition = m_context.tarvelo->attributes_dict.value(first_number);
    return install(kind_code, first_number, true, request);
}

bool AttributesDetailLoader::add_layer(QStandardItem *qs_value,
                                       const QMap<QString, int> &datas_index_row)
{
    return add_group(EditorKind::layer, type_layer, attribute_val_layer_first, qs_value,
                     datas_index_row, "add_layer");
}

bool AttributesDetailLoader::add_filling(QStandardItem *qs_value,
                                         const QMap<QString, int> &datas_index_row)
{
    return add_group(EditorKind::filling, type_fill, attribute_val_fill_first, qs_value,
                     datas_index_row, "add_filling");
}

bool AttributesDetailLoader::add_room(QStandardItem *qs_value,
                                      const QMap<QString, int> &datas_index_row)
{
    return add_group(EditorKind::room, type_room, attribute_val_room_first, qs_value,
                     datas_index_row, "add_room");
}

bool AttributesDetailLoader::add_unknown(const AttributeDatasPtr &attribute_obj,
                                         const QVariant &value)
{
    if (!attribute_obj)
        return refuse("add_unknown", QStringLiteral("no definition"));
    EditorRequest request;
    request.kind = EditorKind::unknown;
    request.definition = attribute_obj;
    // Only a string is shown: a variant holding the integer 12 gives an empty text, as does an
    // invalid one.
    request.text = value.type() == QVariant::String ? value.toString() : QString();
    return install(type_unknown, attribute_obj->number, true, request);
}

bool AttributesDetailLoader::add_title(const QString &title)
{
    EditorRequest request;
    request.kind = EditorKind::title;
    request.text = title;
    // A title has no attribute number, so its kind code stands in for one.
    return install(type_title, type_title, false, request);
}

// The clearing resets the list's model, and adopt has tied that signal to retire, so each editor
// lets go of its cells first. The pool and the queue are not emptied here.
void AttributesDetailLoader::panel_clear()
{
    // The list hands its row widgets to its delegate: to the pool, or to deleteLater.
    if (m_context.panel != nullptr)
        m_context.panel->clear();
}

// Makes the row of a pressed control current, then reports the click. The press is passed on, so
// the control still reacts to it.
bool AttributesDetailLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    QListWidget *panel = m_context.panel;
    auto *control = qobject_cast<QWidget *>(watched);
    QWidget *editor = control != nullptr ? control->parentWidget() : nullptr;
    // In a combo box or a text box the press lands on an inner widget, whose parent is the box and
    // not the row, so one more step up is needed.
    if (editor != nullptr && (qobject_cast<QComboBox *>(editor) != nullptr ||
                              qobject_cast<QPlainTextEdit *>(editor) != nullptr))
        editor = editor->parentWidget();
    if (editor != nullptr && panel != nullptr && panel->count() >= 2) {
        // Starts at 1, so a press in the first row leaves the current row as it is; that is also
        // why a panel of fewer than two rows is skipped.
        for (int row = 1; row < panel->count(); ++row) {
            if (panel->itemWidget(panel->item(row)) == editor) {
                panel->setCurrentRow(row);
                break;
            }
        }
    }
    // Called for each press on a watched control, even when no row was matched.
    if (m_context.attribut_clic)
        m_context.attribut_clic();
    return QObject::eventFilter(watched, event);
}
