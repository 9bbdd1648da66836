/*
 * Lets the base class handle a lost focus first and only then tells listeners that editing has
 * finished.
 */
#include "vobformulafield.h"

VobFormulaField::VobFormulaField(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void VobFormulaField::chargement(TarveloDatas *tarvelo_datas)
{
    m_tarvelo_datas = tarvelo_datas;
}

void VobFormulaField::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    emit editingFinished();
}
