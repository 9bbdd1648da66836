/*
 * Fills the form once, in the constructor, from plain strings; the row receives no cell, so it has
 * nothing to write a value back to.
 */
#include "attributereadonly.h"

#include "ui_attributereadonly.h"

#include "foundation/ui/looks.h"

AttributeReadOnly::AttributeReadOnly(const QString &number, const QString &name,
                                     const QString &tooltip, const QString &value, QWidget *parent)
    : AttributeEditor(parent), m_ui(std::make_unique<Ui::AttributeReadOnly>())
{
    m_ui->setupUi(this);
    m_ui->num_attrib->setText(number);
    if (!number.isEmpty())
        set_appearance_number(m_ui->num_attrib);
    // A name longer than its column is cut with an ellipsis; the tooltip gives it whole.
    set_text_fitted(m_ui->name_attrib, name);
    // Set after the fitting, so a given tooltip replaces the one that holds the whole name.
    if (!tooltip.isEmpty())
        m_ui->name_attrib->setToolTip(tooltip);
    m_ui->value_attrib->setText(value);
    // setText leaves the cursor at the end, which would show the tail of a long value.
    m_ui->value_attrib->setCursorPosition(0);
}

AttributeReadOnly::~AttributeReadOnly() = default;

QList<QWidget *> AttributeReadOnly::watched_controls() const
{
    return {m_ui->value_attrib};
}

QString AttributeReadOnly::value_text() const
{
    return m_ui->value_attrib->text();
}
