#pragma once

#include <QStringList>
#include <QWidget>

class Mainwindow;

// The shared attribute chooser, one per main window.
class AttributesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AttributesWidget(Mainwindow *qly, QWidget *parent = nullptr);

    // Opens the chooser; the empty mode is the add mode, whose OK sends add_attributs.
    void attribute_show(const QString &mode, QWidget *caller,
                        const QStringList &excluded = QStringList());

signals:
    // The chosen attribute numbers in row order.
    void add_attributs(const QStringList &numbers);

private:
    Mainwindow *qly;
};
