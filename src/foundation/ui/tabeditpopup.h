#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLineEdit;

// The popup in which a stored tab gets its title and its icon. It checks the title as it is
// typed (not empty, no other tab's title, nothing the window refuses), lets the user pick or
// clear the icon, and hands the result back on Enter or its save button; Escape, its cancel
// button or a click outside close it. The window's popup gives its form's widgets and reports
// the result with its own signal.
class TabEditPopup : public QWidget
{
    Q_OBJECT

public:
    bool verification();
    void choisir_icone();
    void supprimer_icone();
    void enregistrer();

    QString ancien_titre;
    QStringList liste_onglets;
    QString icone_actuel;
    bool choix_icone_actif = false;

protected:
    struct Fields
    {
        QLineEdit *title = nullptr;
        QAbstractButton *icon = nullptr;
        QAbstractButton *icon_clear = nullptr;
        QAbstractButton *save = nullptr;
        QAbstractButton *cancel = nullptr;
        // The title field's style sheet with "%1" for its background colour.
        QString title_style;
        // The folders the icon picker offers as shortcuts, asked each time it opens.
        std::function<QStringList()> icon_places;
    };

    explicit TabEditPopup(QWidget *parent);

    // Wires the form's widgets; called once after the form is set up.
    void fields_set(Fields fields);
    // Shows the popup on a tab's title and icon, the title selected.
    void open_on(const QString &title, const QString &icon, const QStringList &titles);
    void icon_show();

    // Why the window refuses a title other than empty or taken; empty when it takes it.
    virtual QString title_refusal(const QString &text) const;
    // The checked result, the popup already closed.
    virtual void apply(const QString &old_title, const QString &new_title, const QString &icon) = 0;

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Fields m_fields;
};
