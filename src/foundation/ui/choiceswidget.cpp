/*
 * Asks for one key of a caller's table and answers through save_modif_choice. choice_show stores
 * the table, clears m_save_ok and blocks in exec(). choices_save sends the picked key with its
 * values and sets the flag, and done() sends the empty answer when the flag is still clear. The
 * flag keeps the answer single, because choices_save goes on to close(), which itself ends in
 * done().
 */
#include "choiceswidget.h"

#include "ui_choiceswidget.h"

#include "buttonkeys.h"
#include "dialogmover.h"
#include "foundation/icons.h"
#include "foundation/maindatas.h"
#include "looks.h"

#include <QStandardItemModel>

namespace {

const ChoicesWidget::ChoiceTable::value_type *find_choice(const ChoicesWidget::ChoiceTable &table,
                                                          const QString &key)
{
    for (const auto &entry : table) {
        if (entry.first == key)
            return &entry;
    }
    return nullptr;
}

} // namespace

ChoicesWidget::ChoicesWidget(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::Choices>()),
      m_choices_model(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    bind_button_keys(this);
    setStyleSheet(styleSheet() + common_button_style);
    setWindowTitle(application_title);
    setWindowIcon(get_icon(app_icon));
    m_ui->choices_table->setModel(m_choices_model);
    changer_selection_apparence(m_ui->choices_table);

    connect(m_ui->choices_table, &QAbstractItemView::doubleClicked, this,
            &ChoicesWidget::choices_save);
    connect(m_ui->ok, &QPushButton::clicked, this, &ChoicesWidget::choices_save);
    connect(m_ui->quit, &QPushButton::clicked, this, &QDialog::close);
}

ChoicesWidget::~ChoicesWidget() = default;

void ChoicesWidget::retranslate()
{
    // retranslateUi writes the form's own texts again, so the title given by choice_show is kept
    // aside and put back.
    const QString title = m_ui->title->text();
    m_ui->retranslateUi(this);
    m_ui->title->setText(title);
    setWindowTitle(application_title);
}

void ChoicesWidget::choice_show(const ChoiceTable &choice_dict, const QString &title)
{
    // The same dialog can be shown again: a flag left set by the last showing would make a close
    // without a choice send nothing.
    m_save_ok = false;
    m_choice_dict = choice_dict;
    m_ui->title->setText(title);

    m_choices_model->clear();
    QStringList shown;
    for (const auto &entry : choice_dict) {
        // A repeated key gets one row, in line with find_choice, which returns the first entry of
        // that key: keys A, B, A show A and B, and A sends the first entry's values.
        if (entry.first.isEmpty() || shown.contains(entry.first))
            continue;
        shown.append(entry.first);
        m_choices_model->appendRow(new QStandardItem(entry.first));
    }
    if (m_choices_model->rowCount() > 0)
        m_ui->choices_table->selectRow(0);
    m_ui->ok->setFocus();

    windows_mover.move_center_main(this);
    exec();
}

void ChoicesWidget::choices_save()
{
    const QModelIndexList selected = m_ui->choices_table->selectionModel()->selectedRows();
    // With no row selected nothing is sent here, and close() leads to the empty answer in done().
    if (selected.size() == 1) {
        const QString key = selected.first().data().toString();
        if (const auto *entry = find_choice(m_choice_dict, key)) {
            m_save_ok = true;
            emit save_modif_choice(key, entry->second);
        }
    }
    close();
}

void ChoicesWidget::done(int result)
{
    // Every way of closing ends here: Escape, "Annuler", the window's close button.
    if (!m_save_ok) {
        // Set before the signal, so that a slot that closes the dialog again cannot cause a second
        // answer.
        m_save_ok = true;
        emit save_modif_choice(QString(), QStringList());
    }
    QDialog::done(result);
}
