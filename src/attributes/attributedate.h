#pragma once

#include "attributeeditor.h"

#include "host/attributedatas.h"

#include <memory>

namespace Ui {
class AttributeDate;
}
class WidgetCalendar;

// The row of a date: typed in the order of the catalog's Region (day first for a French
// catalog, month first otherwise; the interface language's order for rows read from elsewhere)
// and normalised, or picked in the row's own calendar popup. A text that is no date brings the
// stored value back; a field only entered and left writes nothing, and a stored value is shown
// as it is. A text that is no day of the calendar shows the invalid look, from the row's
// showing on for a stored one, as the number rows do.
class AttributeDate : public AttributeEditor
{
    Q_OBJECT

public:
    // The request's value cell and definition.
    AttributeDate(const EditorRequest &request, const PanelContext &context,
                  QWidget *parent = nullptr);
    ~AttributeDate() override;

    bool bind(const EditorRequest &request, const PanelContext &context) override;
    void loading() override { date_loading(); }
    QList<QWidget *> watched_controls() const override;
    void date_loading();

    QStandardItem *qs_value = nullptr;
    WidgetCalendar *calendar_widget = nullptr;
    std::unique_ptr<Ui::AttributeDate> ui;

public slots:
    bool date_update();
    bool date_changed(const QString &new_date);
    void calendar_show();

private:
    bool date_commit();
    // The invalid look on the field while its text is no date (the empty text is none).
    void invalid_look_update();

    QString m_region;
    QString m_valid_style;
};
