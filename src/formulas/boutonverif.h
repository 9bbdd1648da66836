#pragma once

#include <QPushButton>
#include <QString>

class TarveloDatas;

// The check button beside every formula field: it checks a formula, shows the result as its
// icon and tooltip, and a click tells the result in a message.
class BoutonVerif : public QPushButton
{
    Q_OBJECT

public:
    // The parent comes from the layout of the form that holds the button.
    explicit BoutonVerif(QWidget *parent = nullptr);

    // Checks the formula (white space around it ignored) and shows the result.
    void verification(const QString &texte, TarveloDatas *tarvelo);

    // The tooltip of a valid formula.
    static QString valid_text();
    // The tooltip a formula row gives the button of a user attribute, whose formula is read-only.
    static QString user_formula_text();

    bool isvalid = true;

public slots:
    void afficher_message();
};
