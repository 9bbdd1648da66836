#pragma once

#include "attributeeditorfactory.h"
#include "editorpool.h"
#include "panelcontext.h"

#include "host/attributedatas.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;

// The builder of the attribute panel's rows, one per main window; it is never shown. Each
// builder appends one row: a list item carrying the row kind (type_role) and the attribute
// number (user_data_number), and the editor that the factory makes for it, loaded before it is
// installed so that loading never commits. It connects each editor's change report to the
// document's undo recording, and watches presses in the editors' controls so that a press makes
// that row current. Which rows appear, and in which order, is the action bar's business.
//
// A rebuild hands the editors of the rows it drops to the pool; a row of a kind whose editors
// bind again takes one back, bound to the new row, rather than a new editor, since building an
// editor under the window's style sheets is most of a selection's cost. The pool keeps nothing
// while a row's own signal runs outside the panel, while an editor writes, or while a dialog or
// popup is open: that row may still run once it returns. The keyboard goes through the rows'
// controls in row order, each row's in its form's order, whichever editors the rows took.
//
// A stock pass (PanelFiller::stock) has the loader build, when the event loop is idle, the
// editors that the rows of some elements would take, so that the first selections find them
// ready too.
//
// A builder given arguments of the wrong kind logs, adds nothing and answers false.
class AttributesDetailLoader : public QObject
{
    Q_OBJECT

public:
    explicit AttributesDetailLoader(QObject *parent = nullptr);

    // Set by the main window once the panel's neighbours exist.
    void set_context(const PanelContext &context);
    const PanelContext &context() const { return m_context; }
    AttributeEditorFactory &factory() { return m_factory; }

    bool add_name(QStandardItem *qs_value, const QList<QStandardItem *> &qs_selection_list = {});
    bool add_lien(const QModelIndex &qm_parent, int current_row, QStandardItemModel *link_model);
    bool add_code(QStandardItem *qs_value, const QStringList &forbidden_names_list,
                  const AttributeDatasPtr &attribute_obj, bool material_linked = false);
    bool add_lineedit(QStandardItem *qs_value, const AttributeDatasPtr &attribute_obj,
                      bool is_material = false);
    bool add_lineedit_str(const QModelIndex &qm_parent, QStandardItem *qs_value,
                          QStandardItem *qs_desc, const AttributeDatasPtr &attribute_obj,
                          bool is_material = false);
    bool add_formula(QStandardItem *qs_value, const AttributeDatasPtr &attribute_obj);
    bool add_combobox(QStandardItem *qs_value, QStandardItem *qs_index,
                      const AttributeDatasPtr &attribute_obj);
    bool ajouter_checkbox(QStandardItem *qs_value, const AttributeDatasPtr &attribute_obj);
    bool add_date(QStandardItem *qs_value, const AttributeDatasPtr &attribute_obj);
    bool add_surface(QStandardItem *qs_value, const AttributeDatasPtr &attribute_obj);
    bool add_layer(QStandardItem *qs_value, const QMap<QString, int> &datas_index_row);
    bool add_filling(QStandardItem *qs_value, const QMap<QString, int> &datas_index_row);
    bool add_room(QStandardItem *qs_value, const QMap<QString, int> &datas_index_row);
    // A value that is not a text shows as empty.
    bool add_unknown(const AttributeDatasPtr &attribute_obj, const QVariant &value);
    bool add_title(const QString &title);

    // Removes every row; the editors go to the pool or are deleted once the current event is
    // handled, since a rebuild often starts inside a signal of one of them.
    void panel_clear();

    // Whether rows take kept editors (on by default); off, every row gets a new editor, and
    // dropped editors are still kept.
    void set_reuse(bool reuse);
    // While set, the row builders add no row: they queue the editors that the rows would take
    // and that the pool lacks, to be built one at a time when the event loop is idle.
    void set_stocking(bool stocking);
    bool stocking() const { return m_stocking; }
    // Builds every queued editor now.
    void stock_now();
    int stock_pending() const { return m_stock_queue.size(); }
    // Keeps none of the editors made so far, shown or kept: their forms hold the texts of the
    // interface language they were built in.
    void editors_forget();

    // True while an editor of the panel writes the cells of a finished edit: the panel shows
    // those values already, so their change calls for no rebuild of the panel (see
    // PanelRefresh).
    bool writing() const { return m_writing > 0; }
    // True while a row's signal runs what lies outside the panel (a jump to another element, a
    // new order, a dialog): a rebuild meanwhile keeps none of the rows, since the row that
    // called may still run once it returns.
    bool acting() const { return m_acting > 0; }

    // Counts itself in `writing` or `acting` for its scope, while the loader lives; without a
    // loader (an editor made outside a panel) it counts nothing.
    class Hold
    {
    public:
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    protected:
        Hold(AttributesDetailLoader *loader, int AttributesDetailLoader::*count);

    private:
        QPointer<AttributesDetailLoader> m_loader;
        int AttributesDetailLoader::*m_count;
    };
    // Held by an editor while it writes the cells of one finished edit.
    class Writing : public Hold
    {
    public:
        explicit Writing(AttributesDetailLoader *loader)
            : Hold(loader, &AttributesDetailLoader::m_writing)
        {
        }
    };
    // Held by a row's signal while it runs what lies outside the panel.
    class Acting : public Hold
    {
    public:
        explicit Acting(AttributesDetailLoader *loader)
            : Hold(loader, &AttributesDetailLoader::m_acting)
        {
        }
    };

signals:
    // The panel's width may have changed (splitter moved, window resized): rows that wrap
    // their text follow it. Editor makers connect to it through PanelContext::loader.
    void width_changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool install(const QString &kind_code, const QString &number, bool selectable,
                 EditorRequest request);
    // A kept editor bound to the request, or null.
    AttributeEditor *reused(const EditorRequest &request);
    // The connections of a new editor, made once for its life.
    void adopt(AttributeEditor *editor, EditorKind kind);
    // The row's controls come next to the keyboard after the former row's.
    void chain_focus(AttributeEditor *editor);
    bool may_keep(const AttributeEditor *editor) const;
    bool dialog_open() const;
    void stock_queue(const EditorRequest &request);
    void stock_one();
    bool add_group(EditorKind kind, const QString &kind_code, const QString &first_number,
                   QStandardItem *qs_value, const QMap<QString, int> &datas_index_row,
                   const char *builder);
    // A row of one attribute value: the request's own fields, then the value cell, its element
    // and the definition.
    bool add_value_row(EditorRequest request, const QString &kind_code, QStandardItem *qs_value,
                       const AttributeDatasPtr &attribute_obj, const char *builder);
    void connect_title(AttributeEditor *editor);
    bool refuse(const char *builder, const QString &check) const;

    PanelContext m_context;
    AttributeEditorFactory m_factory;
    EditorPool m_pool;
    bool m_reuse = true;
    bool m_stocking = false;
    // Requests of the stock pass under way, counted by kind and number.
    QHash<QString, int> m_stock_needed;
    QList<EditorRequest> m_stock_queue;
    QTimer m_stock_timer;
    int m_writing = 0;
    int m_acting = 0;
};
