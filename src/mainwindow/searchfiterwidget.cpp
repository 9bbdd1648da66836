/*
 * A popup that holds the search options and announces them through modify_search_filter. OK and
 * search_set_link_options both go through search_confirm, which hides the popup before it emits.
 */
#include "searchfiterwidget.h"

#include "foundation/attributedefault.h"
#include "foundation/elementkinds.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>

SearchFiterWidget::SearchFiterWidget(QWidget *qly, QPushButton *filter_button)
    : QWidget(qly, Qt::Popup), m_filter_button(filter_button)
{
    search_type = kinds_pattern({folder_code, material_code, component_code, link_code});
    auto *layout = new QHBoxLayout(this);
    m_ok_button = new QPushButton(QStringLiteral("OK"), this);
    m_ok_button->setDefault(true);
    layout->addWidget(m_ok_button);
    connect(m_ok_button, &QPushButton::clicked, this, &SearchFiterWidget::search_confirm);
}

QString SearchFiterWidget::kinds_pattern(const QStringList &kinds)
{
    if (kinds.isEmpty())
        return QString();
    // The anchors demand a whole match: kinds "a" and "b" give "^(a|b)$", which refuses "ab". An
    // empty list gives an empty pattern.
    return QStringLiteral("^(") + kinds.join(QLatin1Char('|')) + QStringLiteral(")$");
}

void SearchFiterWidget::search_show(const QString &search_current)
{
    m_search_current = search_current;
    m_confirmed = false;
    m_changed = false;
    // Sized before placing, because the position below depends on the final width.
    adjustSize();
    if (m_filter_button) {
        const QPoint below = m_filter_button->mapToGlobal(
            QPoint(m_filter_button->width(), m_filter_button->height()));
        // Aligns the right edges: with the button's right edge at 130 and a popup 80 wide, the
        // popup starts at 50.
        move(below.x() - width(), below.y());
    }
    show();
    m_ok_button->setFocus();
}

void SearchFiterWidget::search_set_link_options()
{
    search_type = kinds_pattern({material_code, link_code});
    search_column = 0;
    search_number = attribut_default_obj.current;
    search_mode = 1;
    search_case = QRegularExpression::CaseInsensitiveOption;
    // Confirmed last, so that receivers of the signal find the options already set.
    search_confirm();
}

void SearchFiterWidget::search_confirm()
{
    m_confirmed = true;
    m_changed = false;
    hide();
    emit modify_search_filter();
}

void SearchFiterWidget::closeEvent(QCloseEvent *event)
{
    const bool cancelled = !m_confirmed && m_changed;
    QWidget::closeEvent(event);
    if (cancelled)
        emit cancel_search_filter();
}
