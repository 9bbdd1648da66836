/*
 * Asks what to do with a pasted element's children, using a form that is built once and refilled
 * for each question. show_message_children() clears the last answer, fills in the texts and
 * options, picks the default button and hands over to run(). The button slots then pass answer()
 * two forms of the reply, the plain one and the one for all following elements.
 */
#include "messagechildren.h"

#include "ui_messagechildren.h"

namespace {

// Created on first use, so a responder can be set before any dialog exists.
MessageChildren::Responder &responder()
{
    static MessageChildren::Responder current;
    return current;
}

const QString window_icon = QStringLiteral(":/Images/hierarchy_add_child.svg");

} // namespace

MessageChildren::MessageChildren() : m_ui(std::make_unique<Ui::MessageChildren>())
{
    m_ui->setupUi(this);
    set_up_window(window_icon);
    connect(m_ui->ok, &QPushButton::clicked, this, &MessageChildren::yes_clicked);
    connect(m_ui->no, &QPushButton::clicked, this, &MessageChildren::no_clicked);
    connect(m_ui->quit, &QPushButton::clicked, this, &MessageChildren::quit_clicked);
}

MessageChildren::~MessageChildren() = default;

void MessageChildren::set_responder(Responder new_responder)
{
    responder() = std::move(new_responder);
}

void MessageChildren::show_message_children(const QString &message, const QString &yes_text,
                                            const QString &no_text, bool chk_all,
                                            int checkbox_index, int checkbox_total,
                                            const QString &checkbox_tooltips,
                                            const std::optional<QStringList> &details,
                                            const QString &default_bouton)
{
    // The same object serves many questions, so the previous answer must not survive into this
    // one.
    m_reponse = QMessageBox::NoButton;
    m_ui->message->setText(message);
    m_ui->ok->setText(yes_text);
    m_ui->no->setText(no_text);
    set_apply_all(m_ui->chk_all, chk_all, checkbox_index, checkbox_total, checkbox_tooltips, true);
    set_details(m_ui->details, details);

    QPushButton *focused = default_bouton == QLatin1String("ok") ? m_ui->ok : m_ui->no;
    focused->setDefault(true);
    focused->setFocus();

    // The lambda converts to the type of the other branch, an empty function, which is what run()
    // gets when no responder is set.
    run(responder() ? [this] { return responder()(*this); }
                    : std::function<QMessageBox::StandardButton()>());
}

void MessageChildren::yes_clicked()
{
    answer(m_ui->chk_all, QMessageBox::Yes, QMessageBox::YesAll);
}

void MessageChildren::no_clicked()
{
    answer(m_ui->chk_all, QMessageBox::No, QMessageBox::NoAll);
}

void MessageChildren::quit_clicked()
{
    // Both forms are Cancel, so the tick box cannot change what quitting means.
    answer(m_ui->chk_all, QMessageBox::Cancel, QMessageBox::Cancel);
}
