#pragma once

#include <QRegularExpression>
#include <QString>
#include <QWidget>

class QPushButton;

// The search filter popup under the search button: holds the options of the next tree search
// (kinds, column, attribute number, match mode, case) and confirms them with OK. This is the
// bar's side of the popup: the options themselves keep their defaults until the popup's own
// editors set them.
class SearchFiterWidget : public QWidget
{
    Q_OBJECT

public:
    SearchFiterWidget(QWidget *qly, QPushButton *filter_button);

    // Options read by the search bar when a search runs.
    QString search_type;
    int search_column = 0;
    QString search_number;
    int search_mode = 0;
    QRegularExpression::PatternOptions search_case = QRegularExpression::CaseInsensitiveOption;

    // Places the popup under the filter button, right-aligned with it, and shows it.
    void search_show(const QString &search_current);
    // Kinds Material and Link, the title attribute, exact match; then confirms as OK does.
    void search_set_link_options();
    // OK: keeps the options, closes and sends modify_search_filter.
    void search_confirm();

    // The kind pattern of the element kinds.
    static QString kinds_pattern(const QStringList &kinds);

signals:
    void modify_search_filter();
    void cancel_search_filter();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *m_filter_button;
    QPushButton *m_ok_button;
    QString m_search_current;
    bool m_changed = false;
    bool m_confirmed = false;
};
