#pragma once

#include <QObject>

class Mainwindow;

// The builder of the attribute panel's rows, one per main window. Its row builders come with
// the attribute panel; until then it only exists.
class AttributesDetailLoader : public QObject
{
    Q_OBJECT

public:
    explicit AttributesDetailLoader(Mainwindow *qly, QObject *parent = nullptr);

private:
    Mainwindow *qly;
};
