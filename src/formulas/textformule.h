#pragma once

#include <QFont>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

class ParenthesesHighlighter;
class TarveloDatas;
class WidgetAutocompletion;

// The one text field in which every quantity formula is typed. While the user types it writes
// known function names in their canonical case, keeps its tooltip on a readable form of the
// formula, opens its completion popup on the word before the cursor, marks the partner of a
// selected bracket and, while bracket colouring is on, colours each bracket pair. Ctrl and the
// wheel change the text size of every formula field (through the owner's connections).
//
// Owners call chargement() right after construction, connect size_change to the shared
// FormulaLook's formula_size_change_signal and that signal back to setsize(), and its
// formula_color_change_signal to change_highlighter_action().
class TextFormule : public QPlainTextEdit
{
    Q_OBJECT

public:
    using ModifiersReader = std::function<Qt::KeyboardModifiers()>;

    explicit TextFormule(QWidget *parent = nullptr);
    ~TextFormule() override;

    // Binds the field to the host data, makes its popup and takes the stored text size.
    void chargement(TarveloDatas *tarvelo);

    void formula_format_check();
    void formula_convert_name_to_number();
    // The whole text replaced, the cursor put back where it was (at the end when shorter).
    void formula_change_text(const QString &new_formula);

    void zoom_in();
    void zoom_out();
    void reset_font_size();

    // Where the held keys are read when the text changes (tests hold keys here).
    void set_modifiers_reader(ModifiersReader reader);

    WidgetAutocompletion *autocompletion = nullptr;
    QPointer<ParenthesesHighlighter> highlighter;
    int currentsize;

public slots:
    void changement();
    void selection_change();
    void change_highlighter_action();
    void setsize(int font_size);

signals:
    void size_change(int size);
    // Every focus loss, except one to the field's own popup.
    void editingFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Whether a focus loss goes to the field's completion popup, shown or activated late.
    bool focus_to_own_popup(const QFocusEvent *event) const;
    // After the focus went to a closed popup: ends the edit once it lands on another widget.
    void focus_changed(QWidget *now);
    void finish_edit();
    void highlighter_follow();
    void size_step(int size);

    TarveloDatas *tarvelo = nullptr;
    QFont m_font; // the construction font, applied with each new size
    ModifiersReader m_modifiers;
    // The focus left the field for its popup's window after the popup closed.
    bool m_focus_with_closed_popup = false;
};
