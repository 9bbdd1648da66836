#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class LinkAdd;
}
class CatalogDatas;
class Hierarchy;
class NaturalSortProxyModel;
class QStandardItem;
class QStandardItemModel;

// The entries of the add-link lists carry the material's title under type_role and its
// description under this role.
constexpr int link_description_role = Qt::UserRole + 2;

// "Ajouter un nouveau lien": every material of the catalog, in natural order, of which several
// can be chosen; the current material and those that would close a loop are listed locked. It
// reports the chosen [title, description] pairs and changes nothing itself.
class LinkAdd : public QWidget
{
    Q_OBJECT

public:
    LinkAdd(CatalogDatas *catalog, Hierarchy *hierarchy, QWidget *parent = nullptr);
    ~LinkAdd() override;

    // Fills the list for the material that receives the links, and shows the dialog.
    void link_creation_show(const QString &material_text);
    void link_fill(const QString &material_text);
    // One entry; with a message it is locked, red, and carries no data.
    static QStandardItem *creation_qs(const QString &material_name, const QString &description,
                                      const QString &message = QString());
    // The title an entry shows: the description joins when it says something more.
    static QString entry_title(const QString &material_name, const QString &description);

    // The upper-case titles a link of the material may not name; from the shown tree unless
    // the document gives them.
    std::function<QStringList(const QString &material)> forbidden_lookup;

    CatalogDatas *catalog = nullptr;
    Hierarchy *hierarchy = nullptr;
    QStandardItemModel *link_model = nullptr;
    NaturalSortProxyModel *link_filter = nullptr;
    std::unique_ptr<Ui::LinkAdd> ui;

signals:
    void link_add_signal(const QList<QStringList> &links);

public slots:
    void add_button_manage();
    void save();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
