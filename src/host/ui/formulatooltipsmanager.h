#pragma once

class FormulaServices;
class QWidget;

// Sets the tooltip of a formula field (a QPlainTextEdit) from its text and selection; any other
// widget is left alone. The formula fields call it whenever their text or selection changes.
void formula_tooltips_manager(const FormulaServices &services, QWidget *widget);
