#pragma once

#include "attributeeditorfactory.h"
#include "panelcontext.h"

#include "host/attributedatas.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QStringList>
#include <QVariant>

class Mainwindow;
class QStandardItem;
class QStandardItemModel;

// The builder of the attribute panel's rows, one per main window; it is never shown. Each
// builder appends one row: a list item carrying the row kind (type_role) and the attribute
// number (user_data_number), and the editor that the factory makes for it, loaded before it is
// installed so that loading never commits. It connects each editor's change report to the
// document's undo recording, and watches presses in the editors' controls so that a press makes
// that row current. Which rows appear, and in which order, is the action bar's business.
//
// A builder given arguments of the wrong kind logs, adds nothing and answers false.
class AttributesDetailLoader : public QObject
{
    Q_OBJECT

public:
    explicit AttributesDetailLoader(Mainwindow *qly, QObject *parent = nullptr);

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

    // Removes every row; the editors are deleted once the current event is handled, since a
    // rebuild often starts inside a signal of one of them.
    void panel_clear();

signals:
    // The panel's width may have changed (splitter moved, window resized): rows that wrap
    // their text follow it. Editor makers connect to it through PanelContext::loader.
    void width_changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool install(const QString &kind_code, const QString &number, bool selectable,
                 EditorRequest request);
    bool add_group(EditorKind kind, const QString &kind_code, const QString &first_number,
                   QStandardItem *qs_value, const QMap<QString, int> &datas_index_row,
                   const char *builder);
    bool add_value_row(EditorKind kind, const QString &kind_code, QStandardItem *qs_value,
                       const AttributeDatasPtr &attribute_obj, const char *builder);
    void connect_title(AttributeEditor *editor);
    bool refuse(const char *builder, const QString &check) const;

    Mainwindow *qly;
    PanelContext m_context;
    AttributeEditorFactory m_factory;
};
