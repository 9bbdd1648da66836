/*
 * Gives the pickers one way to end: closeEvent() calls the derived enregistrer() unless fermer()
 * has just switched that off, and the choice buttons and footer only have to close the popup.
 */
#include "roompicker.h"

#include "foundation/apptext.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFile>
#include <QPalette>
#include <QPixmap>

RoomPicker::RoomPicker(QWidget *owner) : QWidget(owner, Qt::Popup) {}

QStringList RoomPicker::language_list(QStringList (*table)(const QString &language))
{
    const QStringList list = table(app_text.language());
    return list.isEmpty() ? table(QStringLiteral("EN")) : list;
}

void RoomPicker::fermer()
{
    m_lancer_enregistrement = false;
    close();
}

void RoomPicker::closeEvent(QCloseEvent *event)
{
    if (m_lancer_enregistrement)
        enregistrer();
    // Set back for the next showing: the same popup can be opened again, and one cancelled closing
    // would otherwise silence later confirmations too.
    m_lancer_enregistrement = true;
    QWidget::closeEvent(event);
}

bool RoomPicker::eventFilter(QObject *watched, QEvent *event)
{
    // The first click of the double-click has already checked the button.
    if (event->type() == QEvent::MouseButtonDblClick)
        close();
    return QWidget::eventFilter(watched, event);
}

void RoomPicker::watch_choices(const QList<QAbstractButton *> &buttons)
{
    for (QAbstractButton *button : buttons)
        button->installEventFilter(this);
}

void RoomPicker::set_picture(const QString &stem)
{
    // Stem "room_231_" with language "EN" gives ":/Images/room_231_en.png". Without such a picture
    // the palette and background stay as they were.
    const QString path =
        QStringLiteral(":/Images/") + stem + app_text.language().toLower() + QStringLiteral(".png");
    if (!QFile::exists(path))
        return;
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(path)));
    setPalette(palette);
    setAutoFillBackground(true);
}

void RoomPicker::connect_footer(QAbstractButton *valider, QAbstractButton *quitter)
{
    connect(valider, &QAbstractButton::clicked, this, &QWidget::close);
    connect(quitter, &QAbstractButton::clicked, this, &RoomPicker::fermer);
}
