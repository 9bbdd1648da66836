#include "modelstabdel.h"

#include "ui_modelstabdel.h"

#include "foundation/ui/looks.h"

#include <QKeyEvent>

ModelsTabDel::ModelsTabDel(QWidget *parent)
    : QWidget(parent, Qt::Popup), ui(std::make_unique<Ui::ModelsTabDel>())
{
    ui->setupUi(this);
    ui->delete_bt->setStyleSheet(common_button_style);
    ui->cancel_bt->setStyleSheet(common_button_style);
    connect(ui->delete_bt, &QPushButton::clicked, this, &ModelsTabDel::validate);
    connect(ui->cancel_bt, &QPushButton::clicked, this, &ModelsTabDel::cancel);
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
    ui->delete_bt->setFocus();
}

void ModelsTabDel::validate()
{
    close();
    emit validation_supprimer(m_tab_index);
}

void ModelsTabDel::cancel()
{
    close();
}

void ModelsTabDel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        validate();
        return;
    case Qt::Key_Escape:
        cancel();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
