#include "popupclickthrough.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The widget under the pointer; on a platform that cannot tell (no window system), the active
// window's.
QWidget *widget_under(const QPoint &global)
{
    if (QWidget *found = QApplication::widgetAt(global))
        return found;
    QWidget *window = QApplication::activeWindow();
    if (window == nullptr || !window->frameGeometry().contains(global))
        return nullptr;
    QWidget *child = window->childAt(window->mapFromGlobal(global));
    return child != nullptr ? child : window;
}

} // namespace

PopupClickThrough::PopupClickThrough(QWidget *popup) : QObject(popup) {}

void PopupClickThrough::install(QWidget *popup)
{
    if (popup == nullptr ||
        popup->findChild<PopupClickThrough *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // The press is handed on here: the platform must not hand it on a second time.
    popup->setAttribute(Qt::WA_NoMouseReplay);
    popup->installEventFilter(new PopupClickThrough(popup));
}

bool PopupClickThrough::eventFilter(QObject *watched, QEvent *event)
{
    auto *popup = qobject_cast<QWidget *>(watched);
    if (popup == nullptr || event->type() != QEvent::MouseButtonPress || !popup->isVisible())
        return false;
    const auto *press = static_cast<QMouseEvent *>(event);
    if (popup->rect().contains(press->pos()))
        return false;
    const QPoint global = press->globalPos();
    popup->hide();
    const QPointer<QWidget> target = widget_under(global);
    // Not to a window a modal one shuts off, nor through another popup.
    const QWidget *modal = QApplication::activeModalWidget();
    if (target == nullptr || QApplication::activePopupWidget() != nullptr ||
        (modal != nullptr && target->window() != modal))
        return true;
    // The focus goes where a click gives it: the first widget up from the one clicked that
    // takes it by click.
    for (QWidget *taker = target; taker != nullptr; taker = taker->parentWidget()) {
        if (taker->isEnabled() && (taker->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            taker->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (taker->isWindow())
            break;
    }
    if (target == nullptr)
        return true;
    QMouseEvent handed(QEvent::MouseButtonPress, target->mapFromGlobal(global), global,
                       press->button(), press->buttons(), press->modifiers());
    QApplication::sendEvent(target, &handed);
    return true;
}
