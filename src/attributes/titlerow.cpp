/*
 * Checks a title while it is typed and writes it to the catalog item when the edit ends. A change
 * of the text runs title_loading, which touches nothing but the widgets: icon, tooltip, border and
 * format button. The end of an edit and a chosen format both lead to title_check_before_update,
 * the one place here that changes qs_value and emits the change. A derived row has to call
 * title_setup before title_show, because the latter works on the widget pointers the former
 * stores.
 */
#include "titlerow.h"

#include "attributesdetailloader.h"

#include "foundation/attributedefault.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/ui/formatting.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/xmlcharacters.h"
#include "tree/catalogitem.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

void show_message(const QString &message, const QString &icon)
{
    MessageDialog dialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                         QString(), QString(), QString(), icon);
}

} // namespace

TitleRow::TitleRow(QStandardItem *qs_value, QWidget *parent)
    : AttributeEditor(parent), qs_value(qs_value), formatting_widget(std::make_unique<Formatting>())
{
}

// Defined here because the header only forward declares Formatting, and the unique_ptr needs the
// complete type to delete it.
TitleRow::~TitleRow() = default;

void TitleRow::title_setup(QLineEdit *field, QPushButton *verification, QPushButton *formatting,
                           int border_width)
{
    m_field = field;
    m_verification = verification;
    m_formatting = formatting;
    // Read before the first check, which may put the orange border on the field; taken later, the
    // error look could be kept as the normal one.
    m_normal_style = field->styleSheet();
    m_error_style = QStringLiteral("QLineEdit{padding-left: 5px; border: %1px solid orange;"
                                   " border-top-left-radius: 5px; border-bottom-left-radius: 5px;}")
                        .arg(border_width);
    set_appearance_button(formatting);
    connect(field, &QLineEdit::textChanged, this, &TitleRow::title_loading);
    connect(field, &QLineEdit::editingFinished, this, &TitleRow::title_check_end);
    connect(formatting, &QPushButton::clicked, this, &TitleRow::formatting_show);
    connect(verification, &QPushButton::clicked, this, &TitleRow::verification_show_msg);
    connect(formatting_widget.get(), &Formatting::save_modif_formatage, this,
            &TitleRow::formatting_changed);
}

void TitleRow::title_show()
{
    {
        // textChanged stays silent when the new text equals the old one, so the check cannot rely
        // on it. The signal is blocked and title_loading called once by hand, whatever the field
        // held before.
        const QSignalBlocker blocker(m_field);
        m_field->setText(qs_value != nullptr ? qs_value->text() : QString());
    }
    m_field->setCursorPosition(0);
    title_loading();
}

void TitleRow::title_loading()
{
    const QString text = m_field->text();
    const QString current = qs_value != nullptr ? qs_value->text() : QString();
    m_formatting->setEnabled(!text.trimmed().isEmpty() && m_field->isEnabled());
    const TitleCheck::State state = TitleCheck::check(text, current, forbidden_names_list);
    // The tooltip also serves as the stored state: verification_show_msg compares it with the
    // reason of a valid title to choose its message.
    m_verification->setToolTip(TitleCheck::reason(state));
    if (state == TitleCheck::State::valid) {
        m_verification->setIcon(get_icon(valid_icon));
        style_sheet_set(m_field, m_normal_style);
    } else {
        m_verification->setIcon(get_icon(error_icon));
        style_sheet_set(m_field, m_error_style);
    }
}

bool TitleRow::title_check_end()
{
    // Entering and leaving the field is no edit.
    if (!m_field->isModified())
        return true;
    // Cleared before the commit, since a refusal opens a dialog that takes the focus from the
    // field. The editingFinished this causes then finds an unmodified field and does not commit a
    // second time.
    m_field->setModified(false);
    return title_check_before_update(m_field->text());
}

bool TitleRow::title_check_before_update(const QString &value_new)
{
    // True here means that nothing had to be reported, not that a title was written.
    if (qs_value == nullptr || !may_commit())
        return true;
    const QString current = qs_value->text();
    // A pasted name may carry characters a catalog cannot hold.
    const QString title = XmlCharacters::storable_form(value_new).trimmed();
    if (title != value_new) {
        const QSignalBlocker blocker(m_field);
        m_field->setText(title);
    }
    const TitleCheck::State state = TitleCheck::check(title, current, forbidden_names_list);
    if (state != TitleCheck::State::valid) {
        show_message(TitleCheck::reason(state), error_icon);
        // Not blocked, unlike the trimming above: textChanged runs title_loading, so the icon and
        // the border follow the restored title.
        m_field->setText(current);
        return true;
    }
    if (title == current)
        return true;

    // The owner is the element itself; it is checked before anything changes.
    const QVariant guid = qs_value->data(guid_role);
    // The item, the list and the signal are all untouched when this fails; the field keeps the
    // typed text.
    if (!CatalogItem::is_element(qs_value) || guid.type() != QVariant::String ||
        guid.toString().isEmpty()) {
        logger.print({QStringLiteral("attributes"), QStringLiteral("TitleRow"),
                      QStringLiteral("title_check_before_update"), QStringLiteral("no guid")});
        return false;
    }
    // Lives until the method returns, so the new item text and the emitted signal both fall within
    // its scope.
    const AttributesDetailLoader::Writing writing(loader());
    const QString current_upper = current.toUpper();
    // The list follows the rename only if it held the element's old title. With {MUR, DALLE},
    // renaming "Mur" to "Porte" leaves {DALLE, PORTE}; an empty list stays empty.
    if (forbidden_names_list.removeAll(current_upper) > 0)
        forbidden_names_list.append(title.toUpper());
    // Called while qs_value still holds the old title, so an override can work from the state
    // before the rename.
    title_renaming(current, title);
    qs_value->setText(title);

    const QString number = attribut_default_obj.current;
    emit attribute_changed_signal(guid.toString(), {AttributeModifyData(number, current)}, title,
                                  {{number, {current, title}}}, QString());
    return true;
}

void TitleRow::formatting_show()
{
    formula_close();
    formatting_widget->formatting_show(m_formatting, QString(), m_field->text(), false);
}

bool TitleRow::formatting_changed(const QString &new_text)
{
    {
        // setText clears the field's modified flag, so title_check_end would take this text for no
        // edit. The check and the commit are therefore called directly below.
        const QSignalBlocker blocker(m_field);
        m_field->setText(new_text);
    }
    title_loading();
    return title_check_before_update(new_text);
}

void TitleRow::verification_show_msg()
{
    if (m_verification->toolTip() == TitleCheck::reason(TitleCheck::State::valid))
        show_message(tr("Ce titre est correct, pas de soucis !"), valid_icon);
    else
        show_message(m_verification->toolTip(), error_icon);
}
