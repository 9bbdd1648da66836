#pragma once

#include "browser.h"

// The folder picker; its result ends with "/". See Browser for the sequence. Qt's folder
// dialog picks one folder, so a multiple choice holds at most one; `use_save` has no effect.
class BrowserFolder : public Browser
{
    Q_OBJECT

public:
    BrowserFolder(QWidget *parent, const QString &title, const QString &current_path = QString(),
                  const QString &default_path = QString(), bool use_save = false,
                  bool multiselect = false, const QString &setting_name = QString(),
                  const QString &setting_infos = QString(), bool use_setting_first = true);

protected:
    void browser_new() override;
    QString to_result(const QString &name) const override;
};
