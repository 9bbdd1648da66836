#include "buttonkeys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QVariant>

namespace {

// The object name of the shortcuts made here, by which a second binding finds the first.
const QString bound_key_name = QStringLiteral("button_key");

} // namespace

QKeySequence button_key(const QAbstractButton *button)
{
    const QString key = button ? button->property(ButtonKeys::key_property).toString() : QString();
    return QKeySequence(key, QKeySequence::PortableText);
}

QShortcut *bind_button_key(QAbstractButton *button, const QKeySequence &key,
                           const std::function<void()> &action)
{
    if (!button || key.isEmpty())
        return nullptr;
    for (QShortcut *bound :
         button->findChildren<QShortcut *>(bound_key_name, Qt::FindDirectChildrenOnly)) {
        if (bound->key() == key)
            return bound;
    }
    auto *shortcut = new QShortcut(key, button);
    shortcut->setObjectName(bound_key_name);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    if (action) {
        QObject::connect(shortcut, &QShortcut::activated, button, action);
        return shortcut;
    }
    // A plain click, not the animated one of a button's own shortcut: the action has run when
    // the key press returns.
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    return shortcut;
}

void bind_button_keys(QWidget *form)
{
    if (!form)
        return;
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        bind_button_key(button, button_key(button));
}
