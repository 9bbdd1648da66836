#pragma once

#include <QString>
#include <QWidget>

class QCalendarWidget;

// A popup calendar with a button for today, for the date fields. Its date text is "dd/MM/yyyy"
// with a French interface and "MM/dd/yyyy" otherwise, fixed when it is built. It closes at any
// mouse release in it and then reports a date other than the one it was opened on.
class WidgetCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetCalendar(QWidget *parent = nullptr);

    // Opens on the date read from the text (today when it reads as none).
    void calendar_loading(const QString &current_date);
    QString date_format() const { return m_format; }
    QCalendarWidget *calendar() const { return m_calendar; }

signals:
    void date_changed(const QString &date);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QCalendarWidget *m_calendar = nullptr;
    QString m_format;
    QString m_current;
};
