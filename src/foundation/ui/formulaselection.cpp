/*
 * Shows which bracket belongs to the selected one in a formula edit. Each call first resets the
 * character formats of the whole document, which removes the previous mark, then colours the
 * partner found in the list of bracket pairs.
 */
#include "formulaselection.h"

#include "foundation/formulabrackets.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

void formula_parenthesis_select(QWidget *widget)
{
    auto *edit = qobject_cast<QPlainTextEdit *>(widget);
    if (!edit)
        return;
    const QTextCursor selection = edit->textCursor();
    const int position = selection.selectionStart();
    {
        // A change of format also makes the edit emit textChanged; blocked, it does not pass for
        // typing.
        const QSignalBlocker blocker(edit);
        QTextCursor whole(edit->document());
        whole.select(QTextCursor::Document);
        whole.setCharFormat(QTextCharFormat());
    }
    const QString selected = selection.selectedText();
    if (selected != QLatin1String("(") && selected != QLatin1String(")"))
        return;

    // Stays -1 for a bracket without a partner. In "(a+b)" the pair is 0 and 4, so selecting
    // either one marks the other.
    int partner = -1;
    for (const auto &[opening, closing] : formula_parenthesis_get_positions(edit->toPlainText())) {
        if (opening == position)
            partner = closing;
        else if (closing == position)
            partner = opening;
    }
    if (partner < 0 || partner == position)
        return;
    const QSignalBlocker blocker(edit);
    QTextCursor mark(edit->document());
    mark.setPosition(partner);
    mark.setPosition(partner + 1, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setBackground(QColor(0, 120, 215));
    mark.mergeCharFormat(format);
}
