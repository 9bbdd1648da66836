#pragma once

#include <QString>
#include <QWidget>

class Mainwindow;

// The shared formula editor window, one per main window. Before it closes, or before another
// command takes the screen, it offers to keep a formula edited in it.
class Formula : public QWidget
{
    Q_OBJECT

public:
    explicit Formula(Mainwindow *qly, QWidget *parent = nullptr);

    // Closes the window when its text is unchanged; otherwise asks whether to keep the edit
    // and closes only on Ok, handing the formula to its target.
    void formula_save_ask(bool closing = false);
    // The attribute number it was opened for (after offering to keep an edit), or the empty
    // text when it is hidden.
    QString formula_selection_changed();

    // What the editor holds and held when it was opened, and for which attribute.
    QString formula_text;
    QString formula_text_start;
    QString attribute_number;

signals:
    void formula_kept(const QString &formula);

private:
    bool ask_to_keep();

    Mainwindow *qly;
};
