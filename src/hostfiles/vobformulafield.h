#pragma once

#include <QPlainTextEdit>

class TarveloDatas;

// The formula field of the VOB editor's detail panel. Stand-in for the program's formula text
// field: a plain-text field that moves the focus on with Tab and emits editingFinished() when
// it loses the focus; the window shows the check result around it. The VOB form names this
// class for `value_attrib`: when the shared formula field exists, this class becomes it here.
class VobFormulaField : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit VobFormulaField(QWidget *parent = nullptr);

    // Prepares the field with the host data (completion and tooltips come with the shared field).
    void chargement(TarveloDatas *tarvelo_datas);

signals:
    void editingFinished();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    TarveloDatas *m_tarvelo_datas = nullptr;
};
