#pragma once

#include "attributeeditor.h"

#include "host/attributedatas.h"

#include <memory>
#include <optional>

namespace Ui {
class AttributeLineeditStr;
}
class Formatting;

// The row of a text attribute, the description 207 included: one line of text wrapped in a box
// that grows from one to seven lines and then scrolls. Line breaks never enter the text (pasted
// lines are joined), texts of elements other than materials stop at 2048 characters, and the
// edit is committed, trimmed, when the box loses the focus. A description also goes to the
// element's description cell and, for a material, to the links naming it.
class AttributeLineeditStr : public AttributeEditor
{
    Q_OBJECT

public:
    // The request's value and description cells, definition and list item, for the context's
    // host version.
    AttributeLineeditStr(const EditorRequest &request, const PanelContext &context,
                         QWidget *parent = nullptr);
    ~AttributeLineeditStr() override;

    bool bind(const EditorRequest &request, const PanelContext &context) override;
    void loading() override { lineedit_loading(); }
    QList<QWidget *> watched_controls() const override;
    bool fixed_height() const override { return false; }
    QSize sizeHint() const override;
    void lineedit_loading();

    // The owner element's current name.
    QString code_title() const;

    static constexpr int text_limit = 2048;

    QString tarvelo_version;
    QStandardItem *qs_value = nullptr;
    QStandardItem *qs_desc = nullptr;
    int max_row = 7;
    QString current_text;
    bool adjust_height_action = false;
    std::optional<int> max_value;
    bool is_material = false;
    std::unique_ptr<Formatting> formatting_widget;
    std::unique_ptr<Ui::AttributeLineeditStr> ui;

signals:
    // A material's description changed: the links naming it show the new one.
    void link_desc_changed_signal(const QString &material_name, const QString &description);

public slots:
    void adjust_height();
    void adjust_width();
    void lineedit_changed();
    void formatting_show();
    void formatting_changed(const QString &new_text);
    // `force`: commit even when the user typed nothing (a formatting choice, the badge).
    bool lineedit_update(bool force = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void text_set(const QString &text);

    int m_row_height = 40;
};
