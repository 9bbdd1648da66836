#pragma once

class QWidget;

// Run when the selection of a formula edit changes: clears the bracket marks, then, when the
// selection is a single bracket, marks its partner's background.
void formula_parenthesis_select(QWidget *edit);
