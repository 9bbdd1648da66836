/*
 * Asks for confirmation before a tab is deleted and reports only a yes. del_ask_show() stores the
 * tab index and shows the popup; the confirming button and Enter both reach validation(), which
 * emits that index. Cancel and Escape just close.
 */
#include "tabdeletequestion.h"

#include "ui_tabdeletequestion.h"

#include "buttonkeys.h"

#include <QKeyEvent>

TabDeleteQuestion::TabDeleteQuestion(QWidget *parent)
    : QWidget(parent, Qt::Popup), ui(std::make_unique<Ui::TabDeleteQuestion>())
{
    ui->setupUi(this);
    bind_button_keys(this);
    connect(ui->bt_supprimer, &QPushButton::clicked, this, &TabDeleteQuestion::validation);
    connect(ui->bt_annuler, &QPushButton::clicked, this, &QWidget::close);
}

TabDeleteQuestion::~TabDeleteQuestion() = default;

void TabDeleteQuestion::retranslate()
{
    ui->retranslateUi(this);
}

void TabDeleteQuestion::set_texts(const QString &question, const QString &confirm)
{
    ui->titre->setText(question);
    ui->bt_supprimer->setText(confirm);
    // The new texts may need another size, and a caller placing the popup relies on it.
    adjustSize();
}

void TabDeleteQuestion::del_ask_show(int tab_index)
{
    m_tab_index = tab_index;
    show();
    ui->bt_supprimer->setFocus();
}

void TabDeleteQuestion::validation()
{
    // Closed before the signal, so the popup is already gone when directly connected slots run.
    close();
    emit validation_supprimer(m_tab_index);
}

void TabDeleteQuestion::keyPressEvent(QKeyEvent *event)
{
    // Enter confirms whichever button has the focus.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        validation();
        // Returning here keeps the key from the base class.
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
