#pragma once

#include "browser.h"
#include "foundation/pickerrules.h"

#include <optional>

// The file picker: open one or several files, or save one. See Browser for the sequence.
// `datas_filters` defaults to one filter admitting any file; `shortcuts_list` (extra places in
// the dialog's side bar) to the export folder. A chosen name whose extension is in no filter
// gives no result.
class BrowserFile : public Browser
{
    Q_OBJECT

public:
    BrowserFile(QWidget *parent, const QString &title, const QString &current_path = QString(),
                const QString &default_path = QString(), bool use_save = false,
                bool multiselect = false, const QString &setting_name = QString(),
                const QString &setting_infos = QString(), bool use_setting_first = true,
                const std::optional<PickerFilters> &datas_filters = std::nullopt,
                const std::optional<QStringList> &shortcuts_list = std::nullopt);

    PickerFilters datas_filters() const { return m_datas_filters; }
    QStringList suffix_list() const { return m_suffix_list; }
    QStringList shortcuts_list() const { return m_shortcuts_list; }

    bool check_suffix(const QString &path) const;
    // The names chosen in the dialog that the filters' extensions refused (the result leaves
    // them out), for a caller that tells the user why.
    QStringList refused_list() const { return m_refused_list; }

protected:
    void browser_new() override;

private:
    PickerFilters m_datas_filters;
    QStringList m_suffix_list;
    QStringList m_shortcuts_list;
    QStringList m_refused_list;
};
