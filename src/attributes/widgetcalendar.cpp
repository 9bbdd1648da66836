#include "widgetcalendar.h"

#include "foundation/apptext.h"

#include <QCalendarWidget>
#include <QDate>
#include <QPushButton>
#include <QVBoxLayout>

WidgetCalendar::WidgetCalendar(QWidget *parent)
    : QWidget(parent, Qt::Popup), m_calendar(new QCalendarWidget(this)),
      m_format(app_text.language() == QLatin1String("FR") ? QStringLiteral("dd/MM/yyyy")
                                                          : QStringLiteral("MM/dd/yyyy"))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_calendar);
    auto *today = new QPushButton(tr("Aujourd'hui"), this);
    layout->addWidget(today);
    connect(today, &QPushButton::clicked, this, [this] {
        m_calendar->setSelectedDate(QDate::currentDate());
        close();
    });
    // A click on a day is the mouse release that closes the popup.
    connect(m_calendar, &QCalendarWidget::clicked, this, &QWidget::close);
    connect(m_calendar, &QCalendarWidget::activated, this, &QWidget::close);
}

void WidgetCalendar::calendar_loading(const QString &current_date)
{
    m_current = current_date;
    const QDate date = QDate::fromString(current_date, m_format);
    m_calendar->setSelectedDate(date.isValid() ? date : QDate::currentDate());
    show();
    m_calendar->setFocus();
}

void WidgetCalendar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    const QString chosen = m_calendar->selectedDate().toString(m_format);
    if (chosen != m_current) {
        m_current = chosen;
        emit date_changed(chosen);
    }
}
