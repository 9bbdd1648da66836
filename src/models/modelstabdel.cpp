#include "modelstabdel.h"

#include "ui_modelstabdel.h"

#include <QKeyEvent>

ModelsTabDel::ModelsTabDel(QWidget *parent)
    : QWidget(parent, Qt::Popup), ui(std::make_unique<Ui::ModelsTabDel>())
{
    ui->setupUi(this);
    connect(ui->supprimer, &QPushButton::clicked, this, &ModelsTabDel::validation);
    connect(ui->annuler, &QPushButton::clicked, this, &QWidget::close);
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
    ui->supprimer->setFocus();
}

void ModelsTabDel::validation()
{
    close();
    emit validation_supprimer(m_tab_index);
}

void ModelsTabDel::keyPressEvent(QKeyEvent *event)
{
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
