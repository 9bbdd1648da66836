/*
 * Takes a date typed in the field or picked in the calendar, normalises it in the order of the
 * row's region and writes it to the value cell. Both ways end in date_commit, which restores the
 * stored text when the input gives no date. The region is chosen at each bind and shared by the
 * calendar, the placeholder, the validity look and the commit, so that they read the same text the
 * same way.
 */
#include "attributedate.h"

#include "editorrequest.h"
#include "ui_attributedate.h"
#include "widgetcalendar.h"

#include "foundation/apptext.h"
#include "foundation/formats.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/popupplacement.h"
#include "foundation/validatordate.h"
#include "tree/catalogmodel.h"

#include <QSignalBlocker>
#include <QStandardItem>

AttributeDate::AttributeDate(const EditorRequest &request, const PanelContext &context,
                             QWidget *parent)
    : AttributeEditor(parent), ui(std::make_unique<Ui::AttributeDate>())
{
    ui->setupUi(this);
    // Kept before the invalid look can replace it, since it is what a valid text goes back to.
    m_valid_style = ui->value_attrib->styleSheet();
    calendar_widget = new WidgetCalendar(this);
    connect(calendar_widget, &WidgetCalendar::date_changed, this, &AttributeDate::date_changed);
    ui->value_attrib->setValidator(new ValidatorDate(ui->value_attrib));
    take_form();
    bind(request, context);
    connect(ui->calendar_bt, &QPushButton::clicked, this, &AttributeDate::calendar_show);
    connect(ui->value_attrib, &QLineEdit::editingFinished, this, &AttributeDate::date_update);
    // Connected after the first bind, which is why bind updates the look itself once the text is
    // set.
    connect(ui->value_attrib, &QLineEdit::textChanged, this, &AttributeDate::invalid_look_update);
}

AttributeDate::~AttributeDate() = default;

bool AttributeDate::bind(const EditorRequest &request, const PanelContext &)
{
    const FormReset reset(this);
    qs_value = request.value;
    // The dates of a catalog keep the order of its Region, whatever the interface language.
    const auto *model = qs_value ? qobject_cast<const CatalogModel *>(qs_value->model()) : nullptr;
    m_region = model && !model->region().isEmpty() ? model->region() : app_text.language();
    calendar_widget->set_region(m_region);
    // A date typed in the other order means another day: the field says which one it takes.
    ui->value_attrib->setPlaceholderText(date_order_shown(m_region));
    definition_show(ui->num_attrib, ui->name_attrib, request.definition.get());
    if (qs_value != nullptr)
        ui->value_attrib->setText(qs_value->text());
    invalid_look_update();
    return true;
}

QList<QWidget *> AttributeDate::watched_controls() const
{
    return {ui->value_attrib, ui->calendar_bt};
}

void AttributeDate::date_loading()
{
    set_appearance_number(ui->num_attrib);
}

bool AttributeDate::date_update()
{
    // Entering and leaving the field is no edit: no check, no warning, nothing written.
    if (!ui->value_attrib->isModified())
        return true;
    return date_commit();
}

bool AttributeDate::date_changed(const QString &new_date)
{
    ui->value_attrib->setText(new_date);
    ui->value_attrib->setFocus();
    // setText has cleared the modified flag, so date_update would see no edit; a picked date is
    // therefore committed directly.
    return date_commit();
}

bool AttributeDate::date_commit()
{
    QLineEdit *field = ui->value_attrib;
    // Cleared first, so that a second editingFinished for the same text, such as Return and then
    // leaving the field, does nothing.
    field->setModified(false);
    if (qs_value == nullptr || !may_commit())
        return true;
    const QString typed = field->text();
    const QString formatted = date_formatting(typed, m_region, WidgetCalendar::today().year());
    if (formatted.isEmpty()) {
        {
            // The blocker holds back textChanged while the stored text returns; the look is then
            // updated once, below.
            const QSignalBlocker blocker(field);
            field->setText(qs_value->text());
        }
        invalid_look_update();
        return true;
    }
    // The normalised text replaces the typed one in the field even when it equals the stored value
    // and nothing is written.
    if (formatted != typed) {
        const QSignalBlocker blocker(field);
        field->setText(formatted);
    }
    invalid_look_update();
    // Another spelling of the stored date ends here, without a commit.
    if (formatted == qs_value->text())
        return true;
    return commit_value(ui->num_attrib->text(), qs_value, formatted);
}

void AttributeDate::calendar_show()
{
    formula_close();
    move_widget_under_button(ui->calendar_bt, calendar_widget);
    // The calendar gets the field's present text, which may not have been committed yet.
    calendar_widget->calendar_loading(ui->value_attrib->text());
}

void AttributeDate::invalid_look_update()
{
    QLineEdit *field = ui->value_attrib;
    const QString text = field->text();
    // The test uses the same region and current year as the commit. Empty text keeps the normal
    // look.
    const bool invalid = !text.isEmpty() &&
                         date_typed(text, m_region, WidgetCalendar::today().year()).text.isEmpty();
    // The date order stays in the tooltip in both looks; an invalid text puts its warning on a
    // line before it.
    const QString order = tr("Ordre des dates : %1").arg(date_order_shown(m_region));
    if (invalid) {
        style_sheet_set(field, QStringLiteral("QLineEdit{padding-left: 5px; border: 1px solid "
                                              "orange; border-right-width: 0px; "
                                              "border-top-left-radius: 5px; "
                                              "border-bottom-left-radius: 5px;}"));
        field->setToolTip(tr("Date non valide : elle ne sera pas enregistrée.") +
                          QLatin1Char('\n') + order);
    } else {
        style_sheet_set(field, m_valid_style);
        field->setToolTip(order);
    }
}
