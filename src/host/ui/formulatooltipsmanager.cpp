/*
 * Passes a formula field's text and selection bounds to the formula services and shows the answer
 * as tooltip.
 */
#include "formulatooltipsmanager.h"

#include "host/formulaservices.h"

#include <QPlainTextEdit>
#include <QTextCursor>

void formula_tooltips_manager(const FormulaServices &services, QWidget *widget)
{
    auto *field = qobject_cast<QPlainTextEdit *>(widget);
    if (field == nullptr)
        return;
    const QTextCursor cursor = field->textCursor();
    const QString tooltip = services.formula_tooltip(field->toPlainText(), cursor.selectionStart(),
                                                     cursor.selectionEnd());
    // A null answer keeps the present tooltip; an empty, non-null one clears it.
    if (!tooltip.isNull())
        field->setToolTip(tooltip);
}
