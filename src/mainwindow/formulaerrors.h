#pragma once

#include <QObject>
#include <QString>

class Mainwindow;
class QStandardItem;

// Working through the formula-error search: the next element in error comes forward with its
// formula box focused, and a corrected formula may be written into every identical formula of
// the same attribute. Also F2: the name or title field of the panel takes the focus.
class FormulaErrors : public QObject
{
    Q_OBJECT

public:
    explicit FormulaErrors(Mainwindow *qly);

    void select_first_formula_error();
    // True when it corrected the identical formulas or had nothing to do.
    bool formula_correct(const QString &number, const QString &before, const QString &after,
                         const QString &guid);
    void renommer_item();

private:
    bool error_mode() const;
    Mainwindow *qly;
};
