#include "widgethistory.h"

#include "tree/history/actioninfo.h"
#include "tree/history/actionsdata.h"

#include "foundation/interfacetables.h"
#include "foundation/ui/looks.h"

#include <QEvent>

WidgetHistory::WidgetHistory(QWidget *parent, const QString &mode_current)
    : QListWidget(parent), m_mode_current(mode_current)
{
    setWindowFlags(Qt::Popup);
    resize(300, 300);
    move(100, 100);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setIconSize(QSize(20, 20));
    setUniformItemSizes(true);
    setMouseTracking(true);
    changer_selection_apparence(this);
    installEventFilter(this);

    connect(this, &QListWidget::itemEntered, this, &WidgetHistory::item_hovered);
    connect(this, &QListWidget::itemPressed, this, &WidgetHistory::item_selected);
}

void WidgetHistory::chargement(const QList<ActionInfo *> &records)
{
    clear();
    QFont entry_font = font();
    entry_font.setPointSize(taille_police_menu);
    for (auto record = records.crbegin(); record != records.crend(); ++record) {
        if (*record == nullptr)
            continue;
        auto *entry = new QListWidgetItem((*record)->action_icon, (*record)->action_name, this);
        entry->setToolTip((*record)->action_tooltips);
        entry->setFont(entry_font);
        entry->setData(index_action, (*record)->action_id);
        entry->setSizeHint(QSize(0, menu_ht_ligne));
    }
}

void WidgetHistory::chargement(const ActionsData &actions)
{
    chargement(actions.action_dict());
}

void WidgetHistory::item_hovered(QListWidgetItem *item)
{
    const int hovered = row(item);
    if (hovered < 0)
        return;
    for (int position = 0; position < count(); ++position)
        this->item(position)->setSelected(position <= hovered);
}

void WidgetHistory::item_selected()
{
    const int pressed = currentRow();
    m_selected_events.clear();
    for (int position = 0; position <= pressed && position < count(); ++position)
        m_selected_events.append(item(position)->data(index_action).toInt());
    if (m_mode_current == mode_undo)
        emit undo_selection_signal(m_selected_events);
    else if (m_mode_current == mode_redo)
        emit redo_selection_signal(m_selected_events);
    close();
}

bool WidgetHistory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseButtonRelease)
        hide();
    return QListWidget::eventFilter(watched, event);
}
