#pragma once

#include "formstate.h"

#include "document/historyrecorder.h"
#include "tree/history/attributemodifydata.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class AttributeDatas;
class AttributesDetailLoader;
class QComboBox;
class QLabel;
class QListWidgetItem;
class QPlainTextEdit;
class QStandardItem;
struct EditorRequest;
struct PanelContext;

// Base of every row editor of the attribute panel. An editor holds the catalog tree's own
// cells, never copies. Its constructor and its loading show the stored values and change
// nothing; only a finished user edit commits: the editor writes the cells, then reports the
// change with attribute_changed_signal, which the panel connects to the document's undo
// recording. When a rebuild drops its row, the panel keeps an editor of a kind whose editors
// bind again (see AttributeEditorFactory) and hands it to a later row of that kind (see
// EditorPool); otherwise it is destroyed.
class AttributeEditor : public QWidget
{
    Q_OBJECT

public:
    explicit AttributeEditor(QWidget *parent = nullptr);

    // Shows the row of the request. An editor that serves several rows binds its first one from
    // its constructor and each later one when the panel hands it over, so that a new editor and
    // a kept one show a row alike; each later row starts from the form as it was built (see
    // FormReset). False, the editor left as it was, when it cannot stand for the request (another
    // choice list, other host lists); an editor that does not override it stands for the row it
    // was made for only.
    virtual bool bind(const EditorRequest &request, const PanelContext &context);
    // Called by the panel after construction or binding, before the row is installed and shown.
    virtual void loading() {}
    // Input controls on which a mouse press makes this row the panel's current row.
    virtual QList<QWidget *> watched_controls() const { return {}; }
    // True for rows of a fixed 40-pixel height; false for rows sized by their own hint.
    virtual bool fixed_height() const { return true; }
    // A formula row reopens the formula editor window on itself; false for other rows.
    virtual bool reopen_formula_editor() { return false; }
    // The row's list item, for editors that change their row's height later.
    void set_list_item(QListWidgetItem *item) { m_list_item = item; }
    // Set by the panel: closes the formula editor window.
    std::function<void()> formula_widget_close;
    QListWidgetItem *list_item() const { return m_list_item; }
    // After lines of the row were shown or hidden: the row takes the height they need at once.
    // Its width stays the one the panel gives it.
    void fit_height();
    // The panel dropped the row: the editor forgets its list item and, until the list deletes
    // it, its controls answer no signal (a host list reloaded meanwhile, with the next catalog,
    // would otherwise make it commit into the cells of the catalog just closed).
    void retire();
    // Undoes `retire` for an editor the panel binds to a new row: its controls answer again.
    void revive();
    bool retired() const { return m_retired; }
    // Whether the panel may keep the dropped editor for another row: not while a window of
    // the row (a popup, a picker) is open. Editors add their own conditions.
    virtual bool may_reuse() const;

    // The kind and number the panel last made or bound the editor for.
    void set_panel_row(int kind, const QString &number)
    {
        m_panel_kind = kind;
        m_panel_number = number;
    }
    int panel_kind() const { return m_panel_kind; }
    QString panel_number() const { return m_panel_number; }
    // The controls that take the keyboard focus, in the form's own order, taken once when the
    // form is whole: the panel chains the rows' controls in row order with it.
    const QList<QPointer<QWidget>> &focus_order();

    // The panel's builder that made the editor, set once; null outside a panel. Its writes and
    // its calls outside the panel are counted there (AttributesDetailLoader::Writing, Acting).
    void set_loader(AttributesDetailLoader *loader);
    AttributesDetailLoader *loader() const;

signals:
    // One finished edit: the owner's guid, what a replay writes back, the owner's text, the
    // values as [old, new] by number, and the group label of a whole group's edit.
    void attribute_changed_signal(const QString &guid_parent,
                                  const QList<AttributeModifyData> &attribute_data,
                                  const QString &owner_text, const AttributeChanges &changes,
                                  const QString &group_label);

protected:
    // The commit of one attribute: when `text` (or `index_text`) differs from the cells, writes
    // the cells (and the element's description cell for 207), then reports the change. False
    // when nothing changed or the owner could not be found; nothing is written then.
    bool commit_value(const QString &number, QStandardItem *value, const QString &text,
                      QStandardItem *index = nullptr, const QString &index_text = QString(),
                      QStandardItem *description = nullptr);
    // Before a menu, a file picker or a popup of the row opens.
    void formula_close()
    {
        if (formula_widget_close)
            formula_widget_close();
    }
    // Lines the box's text takes at the box's current width, wrapped lines included. The
    // plain-text layout lays blocks out lazily (after a width change, only when they are
    // painted), so the blocks are laid out here first.
    static int wrapped_lines(const QPlainTextEdit *box);
    // Hands an event of a list of the row to the panel around the row: the wheel to its scroll
    // bar, a key to the panel itself. A list scrolls the panel, never its entry, with the wheel
    // while it lacks the focus and with the arrow keys.
    void pass_to_panel(QEvent *event);
    // The wheel and the keys of a list of the row, before the list's own handling: the wheel
    // while the list lacks the focus and the up and down keys go to the panel (pass_to_panel);
    // Escape takes back what was typed, the stored entry, through `restore`, and nothing is
    // written. True when the event was taken.
    bool list_event_taken(QComboBox *combo, QEvent *event, const std::function<void()> &restore);
    // The number and name labels of a row show its definition's, the name cut to its label and
    // whole in its tooltip; without a definition they are left as they are.
    static void definition_show(QLabel *number, QLabel *name, const AttributeDatas *definition);
    // Editors commit only while shown, so that loading a stored value never records anything.
    bool may_commit() const { return isVisible(); }
    // Editors that serve several rows take their form's state once it is built, before their
    // first row.
    void take_form();
    // Held by `bind` while it shows a row. From the second row on, the form is first put back as
    // it was taken, its widgets silent until the row is shown, as they are while a new editor's
    // constructor shows its row (its own connections come after). Their parts (a text box's
    // scroll bars) keep their signals.
    class FormReset
    {
    public:
        explicit FormReset(AttributeEditor *editor);
        ~FormReset();
        FormReset(const FormReset &) = delete;
        FormReset &operator=(const FormReset &) = delete;

    private:
        AttributeEditor *m_editor;
        QList<QPointer<QWidget>> m_silenced;
    };

private:
    QListWidgetItem *m_list_item = nullptr;
    bool m_retired = false;
    // The controls `retire` silenced, given back by `revive`.
    QList<QPointer<QWidget>> m_silenced;
    int m_panel_kind = -1;
    QString m_panel_number;
    QList<QPointer<QWidget>> m_focus_order;
    bool m_focus_order_taken = false;
    FormState m_form;
    bool m_row_shown = false;
    QPointer<AttributesDetailLoader> m_loader;
};
