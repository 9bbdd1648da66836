#pragma once

#include <QWidget>

class Mainwindow;

// The attribute models window, one per main window.
class Models : public QWidget
{
    Q_OBJECT

public:
    explicit Models(Mainwindow *qly, QWidget *parent = nullptr);

    // Reloads the model tabs and shows the window on the named model, else the remembered tab.
    void model_personnaliser(const QString &type_element = QString(),
                             const QString &nom_onglet = QString());

private:
    Mainwindow *qly;
};
