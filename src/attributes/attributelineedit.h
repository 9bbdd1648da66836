#pragma once

#include "attributeeditor.h"

#include "host/attributedatas.h"
#include "host/valuebounds.h"

#include <memory>
#include <optional>

namespace Ui {
class AttributeLineedit;
}

// The one-line row of a whole or decimal number (or of a text without an editor of its own).
// A decimal keeps the separator of the catalog's host version while it is typed and when the
// edit ends. Only an edit of the user commits: entering and leaving the field writes nothing.
// A value the host cannot hold shows the invalid look from the row's showing on, whether it was
// typed or came with the catalog, a paste or a library, and is left as it is until edited.
class AttributeLineedit : public AttributeEditor
{
    Q_OBJECT

public:
    // The request's value cell and definition, for the context's host version.
    AttributeLineedit(const EditorRequest &request, const PanelContext &context,
                      QWidget *parent = nullptr);
    AttributeLineedit(const QString &tarvelo_version, QStandardItem *qs_value,
                      const AttributeDatasPtr &attribute_obj, bool is_material = false,
                      QWidget *parent = nullptr);
    ~AttributeLineedit() override;

    bool bind(const EditorRequest &request, const PanelContext &context) override;
    void loading() override { lineedit_loading(); }
    QList<QWidget *> watched_controls() const override;
    void lineedit_loading();

    // The typed text with the separator of the version: "," for 2022 and 2023, "." after.
    static QString separator_swap(const QString &text, const QString &version);
    // Whether a whole text (typed or pasted) is a value of the kind; the empty text always is.
    static bool text_valid(const QString &text, const QString &option);
    // Whether the field shows a text it would refuse: no number of the kind, or a number
    // outside the bounds.
    bool value_invalid() const { return m_invalid; }

    QString tarvelo_version;
    QStandardItem *qs_value = nullptr;
    QString attrib_option;
    QString unit_attrib;
    bool is_material = false;
    std::unique_ptr<Ui::AttributeLineedit> ui;

public slots:
    void lineedit_changed();
    void lineedit_float_formatting();
    bool lineedit_update();

private:
    // Sets the field's text without a change report, the cursor where it was.
    void field_set(const QString &text);
    // Whether the text is a value the row writes: of the kind and within the bounds.
    bool value_acceptable(const QString &text) const;
    // The invalid look on the field while its text would be refused.
    void invalid_look_update();

    // What the host holds (ValueBounds).
    ValueBounds m_bounds;
    bool m_invalid = false;
    QString m_valid_style;
};
