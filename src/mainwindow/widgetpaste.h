#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class Paste;
}

class QStandardItem;
class QStandardItemModel;

// The paste chooser: a popup listing, by kind, the clipboard entries that may be pasted at the
// tree's current item. A click on an entry reports that entry; a click on a kind's row reports
// the whole clipboard of that kind. It pastes nothing and reads no clipboard itself.
class WidgetPaste : public QWidget
{
    Q_OBJECT

public:
    WidgetPaste();
    ~WidgetPaste() override;

    void clear_menu();
    // Appends the group row of a kind; its first cell.
    QStandardItem *append_titre(const QString &ele_type);
    void append_element(QStandardItem *qs_master, const QString &titre, const QString &type_element,
                        const QString &id_ele = QStringLiteral("0"));
    void chargement();
    // Handles a click on a row.
    void enregistrer();

    // The kind's word shown on its group row.
    static QString kind_word(const QString &ele_type);

    std::unique_ptr<Ui::Paste> ui;
    QStandardItemModel *model_coller;

signals:
    // The chosen title, kind and entry id; `whole` for a kind's row (the whole clipboard).
    void coller_menu(const QString &title, const QString &kind, const QString &id, bool whole);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
