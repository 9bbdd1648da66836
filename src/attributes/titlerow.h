#pragma once

#include "attributeeditor.h"
#include "titlecheck.h"

#include <QStringList>

#include <memory>

class Formatting;
class QLineEdit;
class QPushButton;

// What the folder name row and the material and component title row share: a title field
// checked while it is typed (verification button, orange border), committed trimmed when the
// edit ends or a format is chosen, and reported under the code attribute's number with the
// element itself as owner.
class TitleRow : public AttributeEditor
{
    Q_OBJECT

public:
    ~TitleRow() override;

    // The titles refused, in upper case; empty for titles that are free.
    QStringList forbidden_names_list;
    QStandardItem *qs_value = nullptr;
    std::unique_ptr<Formatting> formatting_widget;

public slots:
    // The live check of the typed text.
    void title_loading();
    // Commits the field's text when the user changed it.
    bool title_check_end();
    // Validates and commits a title; false only when the element cannot be reported.
    bool title_check_before_update(const QString &value_new);
    void formatting_show();
    bool formatting_changed(const QString &new_text);
    void verification_show_msg();

protected:
    TitleRow(QStandardItem *qs_value, QWidget *parent);
    // Called once the derived form exists.
    void title_setup(QLineEdit *field, QPushButton *verification, QPushButton *formatting,
                     int border_width);
    // Shows the title of `qs_value` and checks it; called once the row is bound.
    void title_show();
    // Just before the element takes the new title.
    virtual void title_renaming(const QString &, const QString &) {}

private:
    QLineEdit *m_field = nullptr;
    QPushButton *m_verification = nullptr;
    QPushButton *m_formatting = nullptr;
    QString m_normal_style;
    QString m_error_style;
};
