#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

// The questions of an attribute-row paste, through MessageDialog.
class AttributePasteQuestions
{
    Q_DECLARE_TR_FUNCTIONS(AttributePasteQuestions)

public:
    // Asked before `rows` rows go into several elements: true to go on.
    static bool several_elements(int rows);
    // Asked for an element holding rows of the paste, `number` the first of them: Ok updates
    // them, No leaves them as they are, anything else cancels the paste.
    static QMessageBox::StandardButton update(const QString &number);
};
