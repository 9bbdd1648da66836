#pragma once

#include <QObject>

// The look every formula field shares: the bracket colouring and the text size. A change made
// in one field reaches every other through these signals; the main window keeps the one
// instance and hands it to the formula windows and rows (FormulaContext::look).
class FormulaLook : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The bracket colouring was switched (TarveloDatas::formula_color).
    void formula_color_change_signal();
    void formula_size_change_signal(int size);
};
