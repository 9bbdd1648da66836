#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;

// Base of the four room pickers: a popup opened under a field's button that hands back one
// code of the interface language. Closing confirms (Valider, Ctrl+S, a double-click on a
// choice, a click outside); only Annuler or Esc closes without an answer. The owner sets
// valeur_actuelle, places the popup, calls personnaliser() and shows it.
class RoomPicker : public QWidget
{
    Q_OBJECT

public:
    explicit RoomPicker(QWidget *owner);

    // The value the owner's field shows, written before each showing.
    QString valeur_actuelle;

    // Preselects the choice that matches valeur_actuelle.
    virtual void personnaliser() = 0;
    // Emits modif_termine with the chosen code (or nothing when there is none to give).
    virtual void enregistrer() = 0;
    // Cancels: closes without an answer.
    void fermer();
    bool lancer_enregistrement() const { return m_lancer_enregistrement; }

    // The list of a table for the interface language, the English one when it has none.
    static QStringList language_list(QStringList (*table)(const QString &language));

signals:
    void modif_termine(const QString &code);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Choice buttons: a double-click on one confirms.
    void watch_choices(const QList<QAbstractButton *> &buttons);
    // The picture ":/Images/<stem><language>.png" as the window background.
    void set_picture(const QString &stem);
    // Valider closes (and confirms), Annuler cancels.
    void connect_footer(QAbstractButton *valider, QAbstractButton *quitter);

private:
    bool m_lancer_enregistrement = true;
};
