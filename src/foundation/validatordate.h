#pragma once

#include <QValidator>

// Dates typed as digits and "/"; the date itself is checked by the date editors when they
// format the text.
class ValidatorDate : public QValidator
{
    Q_OBJECT

public:
    explicit ValidatorDate(QObject *parent = nullptr);

    State validate(QString &text, int &position) const override;
};
