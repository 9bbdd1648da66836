/*
 * Runs the dialog that adds several elements at once, from a count or from typed names.
 * number_show resets the form and keeps the kind and tab name until number_save hands them back
 * with the entries through number_closed. While names are typed, number_titles_manage derives the
 * count from them and locks the spin box; NumberLinesText does the parsing. The options are read
 * in the constructor and written on close.
 */
#include "number.h"

#include "numberlinestext.h"
#include "separatorhighlighter.h"
#include "ui_number.h"

#include "foundation/icons.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

template <typename T> T setting(const nlohmann::ordered_json &settings, const char *key, T fallback)
{
    // The type is checked before the value is taken, so a missing key, a value of another type or
    // settings that are no object give the fallback instead of an exception.
    if (!settings.is_object() || !settings.contains(key))
        return fallback;
    const nlohmann::ordered_json &value = settings.at(key);
    if constexpr (std::is_same_v<T, bool>)
        return value.is_boolean() ? value.get<bool>() : fallback;
    else if constexpr (std::is_same_v<T, int>)
        return value.is_number_integer() ? int(value.get<long long>()) : fallback;
    else
        return value.is_string() ? QString::fromStdString(value.get<std::string>()) : fallback;
}

} // namespace

Number::Number() : ui(std::make_unique<Ui::Number>())
{
    ui->setupUi(this);
    setWindowIcon(get_icon(app_icon));
    // The same limit as for typed lines, so a count derived from the list always fits the spin
    // box.
    ui->spin->setMaximum(NumberLinesText::number_text_max);
    const nlohmann::ordered_json settings = settings_read(number_setting_file);
    m_size.read(settings, QSize(500, 500));
    ui->description_chk->setChecked(setting(settings, "description", true));
    ui->separator->setText(setting(settings, "separator", QStringLiteral("|")));
    m_highlighter = new SeparatorHighlighter(ui->separator->text(), ui->titles->document());
    connect(ui->titles, &QPlainTextEdit::textChanged, this, &Number::number_titles_manage);
    connect(ui->description_chk, &QCheckBox::clicked, this, &Number::number_description_changed);
    connect(ui->separator, &QLineEdit::textEdited, this, &Number::separator_changed);
    connect(ui->ok_bt, &QPushButton::clicked, this, &Number::number_save);
    connect(ui->quit_bt, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here, where ui_number.h makes Ui::Number complete, as the unique_ptr needs to delete it.
Number::~Number() = default;

void Number::retranslate()
{
    ui->retranslateUi(this);
}

QString Number::current_separator() const
{
    // An empty separator makes NumberLinesText keep each line whole as the title.
    return ui->description_chk->isChecked() ? ui->separator->text() : QString();
}

void Number::number_show(const QString &kind, const QString &tab)
{
    ui->spin->setValue(1);
    ui->titles->clear();
    ui->spin->setEnabled(true);
    ele_type = kind;
    tab_name = tab;
    ui->spin->setFocus();
    ui->spin->selectAll();
    show();
}

void Number::number_titles_manage()
{
    const QString trimmed = ui->titles->toPlainText().trimmed();
    if (trimmed.isEmpty()) {
        ui->spin->setEnabled(true);
        return;
    }
    ui->spin->setEnabled(false);
    if (!trimmed.contains(QLatin1Char('\n'))) {
        ui->spin->setValue(1);
        return;
    }
    const NumberLinesText lines(trimmed, current_separator());
    ui->spin->setValue(lines.count);
    // Compared with the trimmed text, so a line break just typed after the last name causes no
    // rewrite. An empty line between "a" and "b" does: the text becomes two lines and the count is
    // 2.
    if (lines.text != trimmed) {
        // setPlainText would emit textChanged and enter this method again. It also puts the cursor
        // at the start, hence the move to the end.
        const bool blocked = ui->titles->blockSignals(true);
        ui->titles->setPlainText(lines.text);
        ui->titles->blockSignals(blocked);
        ui->titles->moveCursor(QTextCursor::End);
    }
}

QList<QPair<QString, QString>> Number::number_titles_get_list() const
{
    return NumberLinesText(ui->titles->toPlainText().trimmed(), current_separator()).get_list();
}

void Number::number_save()
{
    const int count = ui->spin->value();
    // Closing runs closeEvent, which saves the settings, before the receivers get the entries.
    close();
    QList<QPair<QString, QString>> entries;
    if (ui->titles->toPlainText().trimmed().isEmpty()) {
        for (int i = 0; i < count; ++i)
            entries.append({QString(), QString()});
    } else {
        entries = number_titles_get_list();
    }
    emit number_closed(entries, ele_type, tab_name);
}

bool Number::number_save_settings()
{
    // Read again so that keys other than those set here survive the save.
    nlohmann::ordered_json settings = settings_read(number_setting_file);
    if (!settings.is_object())
        settings = nlohmann::ordered_json::object();
    settings["number"] = ui->spin->value();
    settings["description"] = ui->description_chk->isChecked();
    settings["separator"] = ui->separator->text().toStdString();
    m_size.write(settings, WindowSizeKeeper::MaximizedSize::available_area);
    return settings_save(number_setting_file, settings);
}

void Number::number_description_changed()
{
    ui->separator->setEnabled(ui->description_chk->isChecked());
    m_highlighter->update_separator(current_separator());
}

void Number::separator_changed()
{
    m_highlighter->update_separator(ui->separator->text());
}

void Number::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Hiding sends no close event, so Escape leaves the settings file unwritten.
        hide();
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
               !ui->titles->hasFocus()) {
        number_save();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Number::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void Number::closeEvent(QCloseEvent *event)
{
    number_save_settings();
    QWidget::closeEvent(event);
}
