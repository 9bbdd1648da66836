#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class MyContextMenu;

// The popup behind the format button of a text field: the field's text in another case, or the
// code attribute's text or the searched value. The chosen text goes back through
// save_modif_formatage; the caller writes it into its field. The widget itself never shows.
class Formatting : public QWidget
{
    Q_OBJECT

public:
    Formatting();

    // Runs the popup under the button `current_parent` and returns when it closes.
    void formatting_show(QWidget *current_parent, const QString &current_code = QString(),
                         const QString &current_text = QString(), bool show_code = true,
                         bool show_search = false);

    // How far left of the button's right edge the menu opens.
    static int menu_offset(bool show_code, bool show_search);
    // Where the menu's top-left corner goes for a button.
    static QPoint menu_position(QWidget *button, bool show_code, bool show_search);

    QString current_code() const { return m_current_code; }
    QString current_text() const { return m_current_text; }

signals:
    void save_modif_formatage(const QString &text);

private:
    void fill_menu(MyContextMenu &menu, bool show_code, bool show_search);

    QString m_current_code;
    QString m_current_text;
};
