/*
 * Shows a calendar popup and reports the picked day as text in the region's date format.
 * calendar_loading keeps the field's text, and calendar_pick compares its result with it, so
 * picking the date already shown emits nothing. set_region has to come before calendar_loading
 * when the region differs from the interface language.
 */
#include "widgetcalendar.h"

#include "ui_widgetcalendar.h"

#include "foundation/apptext.h"
#include "foundation/formats.h"

#include <QCalendarWidget>

std::function<QDate()> WidgetCalendar::today = [] { return QDate::currentDate(); };

WidgetCalendar::WidgetCalendar(QWidget *parent_widget)
    : QWidget(parent_widget, Qt::Popup), ui(std::make_unique<Ui::Calendar>())
{
    ui->setupUi(this);
    // A pick is a date the date fields take.
    ui->calendar_widget->setDateRange(earliest_date(), latest_date());
    set_region(app_text.language());
    ui->calendar_widget->setSelectedDate(today());
    connect(ui->today, &QPushButton::clicked, this, [this] {
        // Selecting by code does not emit clicked, so the pick has to be called, and after the
        // selection it reads.
        calendar_select_today();
        calendar_pick();
    });
    connect(ui->calendar_widget, &QCalendarWidget::clicked, this, &WidgetCalendar::calendar_pick);
    connect(ui->calendar_widget, &QCalendarWidget::activated, this, &WidgetCalendar::calendar_pick);
}

WidgetCalendar::~WidgetCalendar() = default;

void WidgetCalendar::set_region(const QString &region)
{
    m_region = region;
    date_format = date_format_of(region);
}

void WidgetCalendar::calendar_loading(const QString &current_date)
{
    this->current_date = current_date;
    const QDate date = date_read(current_date, m_region);
    if (date.isValid())
        ui->calendar_widget->setSelectedDate(date);
    show();
    ui->calendar_widget->setFocus();
}

void WidgetCalendar::calendar_select_today()
{
    ui->calendar_widget->setSelectedDate(today());
}

void WidgetCalendar::calendar_pick()
{
    const QString picked = ui->calendar_widget->selectedDate().toString(date_format);
    close();
    // Compared as text: the same day written in another form counts as a change.
    if (picked != current_date)
        emit date_changed(picked);
}
