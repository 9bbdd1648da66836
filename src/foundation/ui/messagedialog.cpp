/*
 * Builds a modal message box, shows it and collects its answer, all within the constructor. Once
 * the form is filled, the answer comes from the first of three sources that applies: a remembered
 * setting, the static responder, or the user through exec(). A responder's reply runs through the
 * same slots as the clicks, so both are stored, remembered and closed alike. The details' box is
 * filled when it is first unfolded or read, and folding or unfolding measures the boxes again and
 * fixes the window's size anew. The replaceable functions are static state shared by all dialogs.
 */
#include "messagedialog.h"

#include "ui_messagedialog.h"

#include "browserfile.h"
#include "dialogmover.h"
#include "foundation/atomicwrite.h"
#include "foundation/fileerrors.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/systemtools.h"
#include "foundation/usermessage.h"
#include "looks.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <QWindow>

#include <cmath>

namespace {

constexpr int dialog_width = 550;
constexpr int message_minimum = 48;
constexpr int details_minimum = 57;
// Beyond this height a box stops growing and scrolls instead.
constexpr int box_maximum = 240;
// Text width both boxes are measured at, before frames and margins.
constexpr int measured_width = 483;

// The dialog's seams, set by the program at start and by tests.
struct Seams
{
    MessageDialog::Responder responder;
    MessageDialog::SettingReader setting_reader;
    MessageDialog::SettingWriter setting_writer;
    MessageDialog::SavePathChooser save_path_chooser;
};

// Created on first use, so the setters can run before any dialog exists. An empty member selects
// the default: the user answers, nothing is remembered, or choose_text_file() picks the path.
Seams &seams()
{
    static Seams current;
    return current;
}

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), QStringLiteral("MessageDialog"), function, detail});
}

// The answers that may skip the question. Any other number the reader returns, Cancel included,
// makes the dialog ask.
bool is_remembered_answer(int code)
{
    return code == QMessageBox::Ok || code == QMessageBox::No || code == QMessageBox::Save;
}

// The file picker in save mode, refusing any name that does not end in ".txt".
QString choose_text_file(QWidget *parent)
{
    const BrowserFile picker(parent, application_name, QString(), app_export_path, true, false,
                             QString(), QString(), true,
                             PickerFilters{{QObject::tr("Fichier TXT"), {QStringLiteral(".txt")}}});
    return picker.result();
}

} // namespace

MessageDialog::MessageDialog(const QString &message, const QString &not_again,
                             QMessageBox::StandardButtons buttons,
                             QMessageBox::StandardButton default_bouton, const QString &yes_text,
                             const QString &no_text, const QString &save_text,
                             const QString &cancel_txt, const QString &icon_name,
                             const QVariant &details, bool details_display)
    : m_ui(std::make_unique<Ui::Message>()),
      m_buttons(buttons == QMessageBox::NoButton ? QMessageBox::Ok : buttons),
      m_default_bouton(default_bouton == QMessageBox::NoButton ? QMessageBox::Ok : default_bouton),
      m_not_again(not_again), m_details(details), m_details_display(details_display)
{
    m_ui->setupUi(this);
    // Appended to the form's own style sheet, which setStyleSheet() would otherwise replace.
    setStyleSheet(styleSheet() + common_button_style + checkbox_style);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(application_name);
    setWindowIcon(get_icon(app_icon));

    // Markup is shown as such; a plain message keeps its line breaks.
    if (Qt::mightBeRichText(message))
        m_ui->message->setHtml(message);
    else
        m_ui->message->setPlainText(message);
    m_ui->icon->setIcon(get_icon(icon_name));
    m_ui->copy_msg_bt->setIcon(get_icon(copy_icon));
    m_ui->save_msg_bt->setIcon(get_icon(save_icon));
    m_ui->expand_bt->setIcon(get_icon(QStringLiteral(":/Images/detail_show.svg")));
    m_ui->infos_widget->setVisible(!m_not_again.isEmpty());

    connect(m_ui->yes_bt, &QPushButton::clicked, this, &MessageDialog::yes_bt_clicked);
    connect(m_ui->no_bt, &QPushButton::clicked, this, &MessageDialog::no_bt_clicked);
    connect(m_ui->save_bt, &QPushButton::clicked, this, &MessageDialog::save_bt_clicked);
    connect(m_ui->cancel_bt, &QPushButton::clicked, this, &MessageDialog::cancel_bt_clicked);
    connect(m_ui->expand_bt, &QPushButton::clicked, this, &MessageDialog::expand_clicked);
    connect(m_ui->copy_msg_bt, &QPushButton::clicked, this, &MessageDialog::msg_copy_bt_clicked);
    connect(m_ui->save_msg_bt, &QPushButton::clicked, this, &MessageDialog::msg_save_bt_clicked);

    // Buttons and details are settled before any answer is sought, so that a responder receives
    // the finished dialog. The buttons come first because detail_manage() ends by measuring the
    // layout, which depends on the visible ones.
    buttons_manage(yes_text, no_text, save_text, cancel_txt);
    detail_manage();

    // A remembered answer wins even over a responder. The dialog is then never shown, and
    // response() already holds the answer.
    if (settings_loader())
        return;
    if (seams().responder) {
        answer(seams().responder(*this));
        return;
    }
    // The box belongs to the window the user worked in: a window manager keeps it in front of
    // that window and gives that window the activation back when the box closes, instead of
    // any window of the program.
    QWidget *over = QApplication::activeWindow();
    if (over && over != this && over->isVisible()) {
        // Makes the native window ahead of exec(). Without it windowHandle() would still be null
        // here, and the transient parent could not be set before the box appears.
        create();
        if (QWindow *handle = windowHandle())
            handle->setTransientParent(over->windowHandle());
    }
    // Blocks until the dialog closes, so the caller can read response() as soon as the constructor
    // returns.
    exec();
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::set_responder(Responder new_responder)
{
    seams().responder = std::move(new_responder);
}

// Returns a copy, which the caller can later hand back to set_responder() to restore it.
MessageDialog::Responder MessageDialog::responder()
{
    return seams().responder;
}

void MessageDialog::set_warning_setting_access(SettingReader reader, SettingWriter writer)
{
    seams().setting_reader = std::move(reader);
    seams().setting_writer = std::move(writer);
}

void MessageDialog::set_save_path_chooser(SavePathChooser chooser)
{
    seams().save_path_chooser = std::move(chooser);
}

void MessageDialog::install_as_message_handler()
{
    // The temporary dialog lives for this one statement: its constructor returns after the answer,
    // which is then dropped. As the `not_again` key is empty, no setting is read or written.
    set_user_message_handler([](const UserMessage &message) {
        MessageDialog(message.message, QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(),
                      message.icon.isEmpty() ? information_icon : message.icon, message.details,
                      message.details_display);
    });
}

// The Ok button takes the focus and the default first, and button_manage() moves both if another
// of the four buttons is the requested default. Ok therefore keeps them when the request matches
// none of the four, for example QMessageBox::Yes.
void MessageDialog::buttons_manage(const QString &yes_text, const QString &no_text,
                                   const QString &save_text, const QString &cancel_txt)
{
    m_ui->yes_bt->setFocus();
    m_ui->yes_bt->setDefault(true);
    button_manage(m_ui->yes_bt, QMessageBox::Ok, yes_text);
    button_manage(m_ui->no_bt, QMessageBox::No, no_text);
    button_manage(m_ui->save_bt, QMessageBox::Save, save_text);
    button_manage(m_ui->cancel_bt, QMessageBox::Cancel, cancel_txt);
}

// An empty caption leaves the button's text from the form. Visibility depends on m_buttons alone,
// so passing a caption does not bring up a button whose flag is missing.
void MessageDialog::button_manage(QPushButton *button, QMessageBox::StandardButton flag,
                                  const QString &text)
{
    // "Ok", the standard caption callers give the Ok button, reads as the interface language
    // writes it, as every other caption does.
    if (text == QLatin1String("Ok"))
        button->setText(tr("Ok"));
    else if (!text.isEmpty())
        button->setText(text);
    button->setVisible(m_buttons.testFlag(flag));
    if (flag == m_default_bouton) {
        // Enter presses the default button, whichever button the focus later moves to.
        button->setDefault(true);
        button->setFocus();
    }
}

// Tries the types in order: lists, DetailsTable, maps, then whatever QVariant can convert to a
// string. An invalid QVariant stands for no details and gives an empty text with `ok` true; `ok`
// turns false for a type with no text form, which is how callers tell the two apart. `ok` may be
// null.
QString MessageDialog::details_to_text(const QVariant &details, bool *ok)
{
    if (ok)
        *ok = true;
    if (!details.isValid())
        return QString();
    const int type = details.userType();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList) {
        const QVariantList values = details.toList();
        // Indices are padded with zeros to the number of digits in the count, so that the arrows
        // line up: 12 entries run from "00 ==> " to "11 ==> ". Since the count decides and not the
        // last index, ten entries are numbered 00 to 09.
        const int width = QString::number(values.size()).size();
        QStringList lines;
        // The value goes in with the last arg(), so a "%1" inside it stays as it is.
        for (int index = 0; index < values.size(); ++index)
            lines.append(QStringLiteral("%1 ==> %2")
                             .arg(index, width, 10, QLatin1Char('0'))
                             .arg(values.at(index).toString()));
        return lines.join(QLatin1Char('\n'));
    }
    if (type == qMetaTypeId<DetailsTable>()) {
        QStringList lines;
        // Entries keep the table's own order, whereas the map below yields them sorted by key.
        for (const auto &entry : details.value<DetailsTable>())
            lines.append(entry.first + QStringLiteral(" ==> ") + entry.second.toString());
        return lines.join(QLatin1Char('\n'));
    }
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        const QVariantMap table = details.toMap();
        QStringList lines;
        for (auto entry = table.constBegin(); entry != table.constEnd(); ++entry)
            lines.append(entry.key() + QStringLiteral(" ==> ") + entry.value().toString());
        return lines.join(QLatin1Char('\n'));
    }
    if (details.canConvert<QString>())
        return details.toString();
    if (ok)
        *ok = false;
    return QString();
}

namespace {

// A text box's text as it reads, line breaks as "\n" and no-break spaces kept (toPlainText
// would turn them into blanks).
QString shown_text(const QTextEdit *box)
{
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

QString MessageDialog::message_text() const
{
    return shown_text(m_ui->message);
}

QString MessageDialog::details_text() const
{
    // The box may still be empty if the details were never unfolded, so it is filled before it is
    // read.
    details_fill();
    return shown_text(m_ui->details);
}

void MessageDialog::detail_manage()
{
    // Whether the details have a text, without writing it out: a list or a table has one when
    // it has an entry.
    bool has_text = false;
    const int type = m_details.userType();
    if (!m_details.isValid()) {
        has_text = false;
    } else if (type == QMetaType::QStringList) {
        has_text = !m_details.toStringList().isEmpty();
    } else if (type == QMetaType::QVariantList) {
        has_text = !m_details.toList().isEmpty();
    } else if (type == qMetaTypeId<DetailsTable>()) {
        has_text = !m_details.value<DetailsTable>().isEmpty();
    } else if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        has_text = !m_details.toMap().isEmpty();
    } else {
        // Other types must be converted to find out. This text is dropped, and details_fill()
        // builds it again when the box needs it.
        bool ok = true;
        has_text = !details_to_text(m_details, &ok).isEmpty();
        if (!ok)
            log_line(QStringLiteral("detail_manage"),
                     QStringLiteral("details of type %1 have no text")
                         .arg(QString::fromLatin1(m_details.typeName())));
    }
    m_ui->expand_bt->setVisible(has_text);
    // Overrules a caller who asked for unfolded details but gave none, so that no empty box opens
    // and details_shown() is false.
    if (!has_text)
        m_details_display = false;
    detail_display_manage();
}

void MessageDialog::details_fill() const
{
    if (m_details_filled)
        return;
    // The flag is mutable because details_text() is const and still triggers the fill. Filling
    // once is enough, as m_details does not change after construction.
    m_details_filled = true;
    m_ui->details->setPlainText(details_to_text(m_details));
}

// Runs at construction and again at each click on the expand button. The details' visibility and
// the heights of the boxes must be set before the layout is measured, because its minimum size
// depends on both.
void MessageDialog::detail_display_manage()
{
    set_fixed_size(m_ui->message, message_minimum);
    m_ui->details_widget->setVisible(m_details_display);
    if (m_details_display) {
        details_fill();
        set_fixed_size(m_ui->details, details_minimum);
    }
    // The least height the visible rows need, at the fixed width.
    layout()->invalidate();
    // Forces the recalculation now; otherwise minimumSize() could still reflect the state before
    // the change.
    layout()->activate();
    setFixedSize(dialog_width, layout()->minimumSize().height());
    windows_mover.move_center_main(this);
}

// Lays the text out in a separate document with the box's font and margin, so the result does not
// depend on the box's current size. As a side effect it switches off both scroll bars of the box;
// set_fixed_size() brings the vertical one back when the text is too tall.
int MessageDialog::get_content_height(QWidget *box, int minimum)
{
    auto *text_box = qobject_cast<QTextEdit *>(box);
    if (!text_box || !text_box->document()) {
        log_line(QStringLiteral("get_content_height"), QStringLiteral("not a text box"));
        return minimum;
    }
    text_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const qreal margin = text_box->document()->documentMargin();
    QTextDocument document;
    document.setDefaultFont(text_box->font());
    document.setDocumentMargin(margin);
    document.setPlainText(text_box->toPlainText());
    // With a frame of 1 and a document margin of 4, the text is wrapped at 483 - 2 - 2 - 8 = 471.
    document.setTextWidth(measured_width - 2 * text_box->frameWidth() - 2 - std::floor(2 * margin));
    // The margin is added once more above and below: with a margin of 4, a document 60 high gives
    // 68.
    return qRound(document.size().height()) + 2 * static_cast<int>(std::floor(margin));
}

// Keeps the height between `minimum` and box_maximum. For the message, whose minimum is 48, a
// measured 30 becomes 48, 100 stays, and 300 becomes 240 with a scroll bar.
void MessageDialog::set_fixed_size(QTextEdit *box, int minimum)
{
    int height = get_content_height(box, minimum);
    if (height < minimum) {
        height = minimum;
    } else if (height > box_maximum) {
        height = box_maximum;
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    box->setFixedHeight(height);
}

void MessageDialog::expand_clicked()
{
    m_details_display = !m_details_display;
    detail_display_manage();
}

// Returns false when the question has to be asked: there is no key, no reader, or the stored
// number is not one of the remembered answers.
bool MessageDialog::settings_loader()
{
    if (m_not_again.isEmpty() || !seams().setting_reader)
        return false;
    const int stored = seams().setting_reader(m_not_again);
    if (!is_remembered_answer(stored))
        return false;
    m_response = static_cast<QMessageBox::StandardButton>(stored);
    return true;
}

// Expects m_response to be set already, so the slots assign it first. A missing writer or a failed
// write is logged and nothing more; the answer still holds for this dialog.
void MessageDialog::settings_saver()
{
    if (m_not_again.isEmpty() || !m_ui->not_again_chk->isChecked())
        return;
    if (!seams().setting_writer || !seams().setting_writer(m_not_again, m_response))
        log_line(QStringLiteral("settings_saver"),
                 QStringLiteral("answer not stored for ") + m_not_again);
}

// Ends the dialog as a click on the matching button would, remembering included. Codes other than
// Ok, No and Save, such as Yes or NoButton, count as Cancel.
void MessageDialog::answer(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        yes_bt_clicked();
        break;
    case QMessageBox::No:
        no_bt_clicked();
        break;
    case QMessageBox::Save:
        save_bt_clicked();
        break;
    default:
        cancel_bt_clicked();
        break;
    }
}

void MessageDialog::yes_bt_clicked()
{
    m_response = QMessageBox::Ok;
    settings_saver();
    close();
}

void MessageDialog::no_bt_clicked()
{
    m_response = QMessageBox::No;
    settings_saver();
    close();
}

void MessageDialog::save_bt_clicked()
{
    m_response = QMessageBox::Save;
    settings_saver();
    close();
}

// Leaves m_response at its initial Cancel, the same result as closing the window. settings_saver()
// is not called, so a ticked box does not make a Cancel permanent.
void MessageDialog::cancel_bt_clicked()
{
    close();
}

void MessageDialog::msg_copy_bt_clicked()
{
    copy_to_clipboard(details_text());
}

void MessageDialog::msg_save_bt_clicked()
{
    const QString path =
        seams().save_path_chooser ? seams().save_path_chooser(this) : choose_text_file(this);
    // Without a path nothing is written and no message appears.
    if (path.isEmpty())
        return;
    QString content = details_text();
    // The file gets CR LF line ends: "a\nb" is written as four bytes.
    content.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QString error;
    if (write_file_atomic(path, content.toUtf8(), &error))
        return;
    log_line(QStringLiteral("msg_save_bt_clicked"),
             QStringLiteral("error : ") + path + QStringLiteral(" : ") + error);
    // Opens a second modal box while this one stays open, so the user can try another path. A
    // static responder, if set, answers this box too.
    MessageDialog(file_write_failure(path, error), QString(), QMessageBox::Ok, QMessageBox::Ok,
                  QStringLiteral("Ok"), QString(), QString(), QString(), error_icon);
}

void MessageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The centring done during construction came before the window was on screen, so it is
    // repeated here.
    windows_mover.move_center_main(this);
}
