#pragma once

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class Calendar;
}

// The calendar popup of a date field. Only a pick reports a date: a click on a day, Return on
// the selected day or "Aujourd'hui"; the popup then closes. Escape, a click outside it or any
// other way of closing reports nothing.
class WidgetCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetCalendar(QWidget *parent_widget);
    ~WidgetCalendar() override;

    // Dates read and written in the order of that region (a catalog's Region): day first for
    // "FR", else month first. By default the interface language's order.
    void set_region(const QString &region);

    // Selects the date read from the text, in the other order when only that reading is a date
    // (the previous selection stays when it reads as no date), focuses the calendar and shows
    // the popup. The caller places it first.
    void calendar_loading(const QString &current_date);
    void calendar_select_today();
    // Reports the selected date and closes.
    void calendar_pick();

    // Today's date; tests set their own day.
    static std::function<QDate()> today;

    QString current_date;
    QString date_format;
    std::unique_ptr<Ui::Calendar> ui;

signals:
    void date_changed(const QString &date);

private:
    QString m_region;
};
