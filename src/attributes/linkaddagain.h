#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class LinkAddAgain;
}
class NaturalSortProxyModel;
class QStandardItemModel;

// The list of the materials that links of the catalog already name, in natural order; one is
// chosen and reported as a [title, description] pair.
class LinKAddAgain : public QWidget
{
    Q_OBJECT

public:
    explicit LinKAddAgain(QWidget *parent = nullptr);
    ~LinKAddAgain() override;

    // Lists each target once ([title, description] pairs, in any order); those whose upper-case
    // title is forbidden are locked with "Lien Impossible : boucle". The entry current before
    // stays current when it is still listed.
    void link_again_fill(const QList<QStringList> &targets, const QStringList &forbidden_upper);

    QStandardItemModel *link_model = nullptr;
    NaturalSortProxyModel *link_filter = nullptr;
    std::unique_ptr<Ui::LinkAddAgain> ui;

signals:
    void link_creation_signal(const QList<QStringList> &links);

public slots:
    void add_button_manage();
    void save();
};
