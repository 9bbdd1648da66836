#pragma once

#include "attributeeditor.h"

#include <QModelIndex>
#include <QPoint>

#include <memory>

namespace Ui {
class AttributeLink;
}
class QStandardItemModel;
class TarveloDatas;

// The row of a selected link: the linked material's title and description, a button that shows
// that material, and a read-only tree of what it holds (its components, and through its own
// links the contents of further materials). A double click or the context menu of the tree
// shows the material or component of the row. The row edits nothing.
class AttributeLink : public AttributeEditor
{
    Q_OBJECT

public:
    AttributeLink(TarveloDatas *tarvelo, QStandardItemModel *link_model, QWidget *parent = nullptr);
    ~AttributeLink() override;

    QList<QWidget *> watched_controls() const override;
    bool fixed_height() const override { return false; }

    // The first cell of the row of an index, whichever cell it is.
    static QModelIndex first_cell(const QModelIndex &index);

    TarveloDatas *tarvelo = nullptr;
    QStandardItemModel *link_model = nullptr;
    QString material_name;
    std::unique_ptr<Ui::AttributeLink> ui;

signals:
    void material_open(const QString &material);
    void component_open(const QString &material, const QString &component);

public slots:
    void material_show();
    void component_show(const QModelIndex &qm);
    void menu_show(const QPoint &point);
    void link_manage_header();
};
