#pragma once

#include <functional>

class QAbstractButton;
class QKeySequence;
class QShortcut;
class QWidget;

// The keys of the buttons of a form.
//
// Qt gives a button the mnemonic of its caption each time the caption is set
// (QAbstractButton::setText replaces the button's shortcut), and the forms set their captions
// again when they are built, shown, switched to another mode or translated. A form therefore
// names a button's key in its .ui file as the button's dynamic property "shortcutKey" (in Qt's
// portable text, "Ctrl+S", "Esc", "Del"), never as the button's own shortcut, and its class
// calls `bind_button_keys` once after building the form.
//
// Each key becomes a window shortcut owned by its button, which no caption touches: it clicks
// the button while the button is visible and enabled in the active window (a hidden tab or a
// disabled button leaves the key alone), does not repeat while the key is held, and gives way
// to the focused widget where that widget edits with the key (a text field keeps Del, Ctrl+C
// and Ctrl+V), as any Qt shortcut does.
namespace ButtonKeys {

// The dynamic property that holds a button's key in the forms.
inline constexpr char key_property[] = "shortcutKey";

} // namespace ButtonKeys

// Binds the key of every button of `form` (children of children included) that names one.
// A button is bound once however often this runs.
void bind_button_keys(QWidget *form);

// The key that the form names for `button`; empty when it names none.
QKeySequence button_key(const QAbstractButton *button);

// Binds `key` to `button` as a form's property does and returns the shortcut, owned by the
// button. `action`, when given, runs in place of the click: for a button whose click reads the
// modifiers held, which the key's own modifiers would change. Bind such a key before
// `bind_button_keys` runs on the form, which then keeps it.
QShortcut *bind_button_key(QAbstractButton *button, const QKeySequence &key,
                           const std::function<void()> &action = {});
