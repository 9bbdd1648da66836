#include "longlistcombo.h"

#include "looks.h"
#include "popupclickthrough.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

constexpr int text_column = 1;

// The completion of a combo box's field, made when the field is first entered or typed in:
// a panel shows a few such fields at every selection and the user types in few of them, while
// the filter over a long list costs a walk of the list. The focus and the keys a user gives go
// to the combo box, which hands them to its line without the line's event filters: both are
// watched.
class LongListCompletion : public QObject
{
public:
    LongListCompletion(QComboBox *combo, QStandardItemModel *list, const QSize &popup_icons)
        : QObject(combo), m_combo(combo), m_list(list), m_popup_icons(popup_icons)
    {
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            if (m_combo != nullptr) {
                m_combo->removeEventFilter(this);
                m_combo->lineEdit()->removeEventFilter(this);
            }
            install();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void install()
    {
        if (m_combo == nullptr || m_list == nullptr)
            return;
        auto *filter = new QSortFilterProxyModel(m_combo);
        filter->setSourceModel(m_list);
        filter->setFilterKeyColumn(text_column);
        filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
        auto *completer = new QCompleter(filter, m_combo);
        completer->setCompletionColumn(text_column);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        if (m_popup_icons.isValid())
            completer->popup()->setIconSize(m_popup_icons);
        m_combo->setCompleter(completer);
        // A click outside the list closes it and still does what it does there.
        PopupClickThrough::install(completer->popup());
        connect(m_combo->lineEdit(), &QLineEdit::textEdited, filter,
                &QSortFilterProxyModel::setFilterFixedString);
    }

    QPointer<QComboBox> m_combo;
    QPointer<QStandardItemModel> m_list;
    QSize m_popup_icons;
};

} // namespace

void show_long_list(QComboBox *combo, QStandardItemModel *list, const QSize &popup_icons)
{
    combobox_for_long_list(combo);
    // The column first: set after the model, it makes the combo box's own completer and list
    // walk every entry.
    combo->setModelColumn(text_column);
    combo->setModel(list);
    combo->setInsertPolicy(QComboBox::NoInsert);
    new LongListCompletion(combo, list, popup_icons);
}
