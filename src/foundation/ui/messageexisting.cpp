/*
 * Asks what to do when a pasted element already exists: update it, replace it, duplicate it or
 * quit. The constructor sets up what stays the same between questions, such as the tooltips and
 * connections. show_message_existing() then resets the answer, refills the form and calls run(),
 * with the static responder if one is set. The slots translate the buttons into QMessageBox codes,
 * which callers must read by this dialog's own mapping.
 */
#include "messageexisting.h"

#include "ui_messageexisting.h"

#include "foundation/icons.h"

namespace {

MessageExisting::Responder &responder()
{
    static MessageExisting::Responder current;
    return current;
}

// Rich tooltip of update and replace: what happens to the children and attributes that the
// clipboard does not hold.
QString children_tooltip(const QString &verb, const QString &fate)
{
    // The pre style makes the "\n\n" below show as line breaks, which rich text would otherwise
    // fold into a blank.
    return QStringLiteral("<p style='white-space:pre'><center>") +
           MessageExisting::tr("%1 l'élément et ses enfants :").arg(verb) + QStringLiteral("\n\n") +
           MessageExisting::tr("<b>%1</b> <u>%2</u> !")
               .arg(MessageExisting::tr(
                        "Les enfants et les attributs non présents dans le presse-papier"),
                    fate);
}

} // namespace

MessageExisting::MessageExisting() : m_ui(std::make_unique<Ui::MessageExisting>())
{
    m_ui->setupUi(this);
    set_up_window(search_replace_icon);
    m_ui->update->setIcon(get_icon(refresh_icon));
    m_ui->replace->setIcon(get_icon(search_replace_icon));
    m_ui->quit->setIcon(get_icon(exit_icon));
    m_ui->update->setToolTip(children_tooltip(tr("Mettre à jour"), tr("ne sont pas supprimés")));
    m_ui->replace->setToolTip(children_tooltip(tr("Remplacer"), tr("sont supprimés")));

    connect(m_ui->update, &QPushButton::clicked, this, &MessageExisting::update_clicked);
    connect(m_ui->replace, &QPushButton::clicked, this, &MessageExisting::replace_clicked);
    connect(m_ui->duplicate, &QPushButton::clicked, this, &MessageExisting::duplicate_clicked);
    connect(m_ui->quit, &QPushButton::clicked, this, &MessageExisting::quit_clicked);
}

MessageExisting::~MessageExisting() = default;

void MessageExisting::set_responder(Responder new_responder)
{
    responder() = std::move(new_responder);
}

void MessageExisting::show_message_existing(const QString &message, const QString &bt_update,
                                            const QString &bt_replace, const QString &bt_duplicate,
                                            bool chk_all, int checkbox_index, int checkbox_total,
                                            const QString &checkbox_tooltips,
                                            const std::optional<QStringList> &details,
                                            const QString &default_bouton)
{
    // Clears the answer left by an earlier question put through the same object.
    m_reponse = QMessageBox::NoButton;
    m_ui->message->setText(message);
    // The leading blank leaves a gap between icon and caption.
    m_ui->update->setText(QLatin1Char(' ') + bt_update);
    m_ui->replace->setText(QLatin1Char(' ') + bt_replace);
    m_ui->duplicate->setText(QLatin1Char(' ') + bt_duplicate);
    set_apply_all(m_ui->chk_all, chk_all, checkbox_index, checkbox_total, checkbox_tooltips, false);
    set_details(m_ui->details, details);

    // Replace is the fallback for any name other than the two tested below.
    QPushButton *focused = m_ui->replace;
    if (default_bouton == QLatin1String("bt_maj"))
        focused = m_ui->update;
    else if (default_bouton == QLatin1String("bt_dupliquer"))
        focused = m_ui->duplicate;
    // Making one button the default takes that role from the button an earlier question chose.
    focused->setDefault(true);
    focused->setFocus();

    m_ui->duplicate->setIcon(get_icon(paste_icon));
    run(responder() ? [this] { return responder()(*this); }
                    : std::function<QMessageBox::StandardButton()>());
}

void MessageExisting::update_clicked()
{
    answer(m_ui->chk_all, QMessageBox::Yes, QMessageBox::YesAll);
}

void MessageExisting::replace_clicked()
{
    // Replace is reported as Save or SaveAll, since Yes already stands for update.
    answer(m_ui->chk_all, QMessageBox::Save, QMessageBox::SaveAll);
}

void MessageExisting::duplicate_clicked()
{
    // No means "paste as a duplicate" here, not a refusal; giving up is Cancel.
    answer(m_ui->chk_all, QMessageBox::No, QMessageBox::NoAll);
}

void MessageExisting::quit_clicked()
{
    // Cancel in both forms, so ticking the box makes no difference when quitting.
    answer(m_ui->chk_all, QMessageBox::Cancel, QMessageBox::Cancel);
}
