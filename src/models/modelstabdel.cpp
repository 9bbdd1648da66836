/*
 * Asks in a popup whether a tab is to be deleted: del_ask_show keeps the tab's index, and the
 * delete button or Enter closes the popup and hands that index to validation_supprimer. Cancel,
 * Escape or a click outside, which closes a Qt popup, emit nothing.
 */
#include "modelstabdel.h"

#include "ui_modelstabdel.h"

#include "foundation/ui/buttonkeys.h"

#include <QKeyEvent>

ModelsTabDel::ModelsTabDel(QWidget *parent)
    : QWidget(parent, Qt::Popup), ui(std::make_unique<Ui::ModelTabDel>())
{
    ui->setupUi(this);
    bind_button_keys(this);
    connect(ui->bt_supprimer, &QPushButton::clicked, this, &ModelsTabDel::validation);
    connect(ui->bt_annuler, &QPushButton::clicked, this, &QWidget::close);
}

ModelsTabDel::~ModelsTabDel() = default;

void ModelsTabDel::retranslate()
{
    ui->retranslateUi(this);
}

void ModelsTabDel::del_ask_show(int tab_index)
{
    m_tab_index = tab_index;
    show();
    ui->bt_supprimer->setFocus();
}

void ModelsTabDel::validation()
{
    // The popup is closed first, so the receiver runs without it on screen.
    close();
    emit validation_supprimer(m_tab_index);
}

void ModelsTabDel::keyPressEvent(QKeyEvent *event)
{
    // Enter confirms whichever button has the focus.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        validation();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
