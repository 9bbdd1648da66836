#pragma once

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class Autocompletion;
}

class QKeyEvent;
class QPlainTextEdit;
class QSortFilterProxyModel;
class TarveloDatas;

// The completion list that opens under the cursor of a formula field while the user types. It
// shows the host data's one completion model filtered on the word before the cursor; the arrow
// keys move in it while typing goes on in the field, and Enter, Return, Tab or a double click
// put the chosen entry in place of the word.
class WidgetAutocompletion : public QWidget
{
    Q_OBJECT

public:
    // `widget` is the field whose text is scanned and completed; another widget (a window that
    // only wants the refresh) makes a popup that only answers the refresh and hide().
    WidgetAutocompletion(TarveloDatas *tarvelo, QWidget *widget);
    ~WidgetAutocompletion() override;

    // The word scan: shows, refilters or hides the popup.
    void gestion_widget();
    // Places the popup, makes the first row current and shows it.
    void personnaliser();
    // Puts the entry of the index's row in place of the scanned word.
    void ajouter_element(const QModelIndex &index);
    // Next to the field's cursor, above the field when it would pass the screen's bottom.
    void placement_autocompletion();
    void gestion_header();

    QSortFilterProxyModel *filter() const { return filtre_liste; }
    QModelIndex current_index() const;
    int position() const { return position_cursor; }
    int length() const { return len_position; }

public slots:
    // The completion model was refilled (another interface language).
    void autocompletion_refresh();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPlainTextEdit *field() const;

    std::unique_ptr<Ui::Autocompletion> ui;
    TarveloDatas *tarvelo;
    QWidget *widget;
    QSortFilterProxyModel *filtre_liste;
    int position_cursor = 0;
    int len_position = 1;
};
