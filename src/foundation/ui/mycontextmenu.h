#pragma once

#include "foundation/maindatas.h"

#include <QIcon>
#include <QMenu>
#include <QString>

#include <functional>

class QAction;

// The popup menu of the whole program: one look for every menu, framed title rows, and F1 over
// an entry (with the help mode on) asks for the help of that entry. A help id ("QLY" and four
// digits) is kept in the What's This text of the entry, or of the menu for all its entries.
//
//     MyContextMenu menu;
//     menu.add_title(tr("Édition"));
//     menu.add_action(get_icon(copy_icon), tr("Copier"), [this] { copy(); });
//     menu.exec(QCursor::pos());
class MyContextMenu : public QMenu
{
    Q_OBJECT

public:
    // Height of a title row.
    static constexpr int menu_ht_line = 24;

    explicit MyContextMenu(const QString &title = QString(), const QIcon &qicon = QIcon(),
                           bool tooltips_visible = true, const QString &tooltips = QString(),
                           const QString &short_link = QString());

    // A disabled bold row framed by hyphens; a title beginning with "<b>" keeps the frame plain.
    QAction *add_title(const QString &title, const QString &short_link = QString());
    // An entry calling `action` when chosen; its tooltip is `tooltips`, else its title when the
    // menu shows tooltips.
    QAction *add_action(const QIcon &qicon = QIcon(), const QString &title = QString(),
                        const std::function<void()> &action = {},
                        const QString &tooltips = QString(), const QString &objectname = QString(),
                        const QString &short_link = QString());

    // F1 help follows the build's help mode; tests switch it on.
    void set_help_mode(bool help_mode) { m_help_mode = help_mode; }

signals:
    void help_request(const QString &help_id);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_help_mode = switches::help_mode;
};
