/*
 * Shows the XML validation log of the selected host version and lets the user open it, show its
 * folder or move it to the recycle bin. report_show() fills the version list and loads the first
 * log; a new selection, the refresh button and a deletion all go through report_version_changed().
 * Each action asks report_get_current_path() for the file again, so a log that has vanished since
 * it was displayed makes the click do nothing. The file buttons are enabled only after text was
 * read.
 */
#include "errorreport.h"

#include "ui_errorreport.h"

#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/systemtools.h"
#include "foundation/textfiles.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "platform/hostpath.h"
#include "platform/shell.h"

#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("all_widget"), QStringLiteral("ErrorReport"), function, detail});
}

// Loads a version's paths on first use; the loaded flag spares later calls the work. The result is
// null without a data object or when the lookup finds nothing, so callers must test it.
TarveloPaths *loaded_paths(const TarveloDatas *datas, const QString &name)
{
    TarveloPaths *paths = datas ? datas->version_datas.value(name) : nullptr;
    if (paths && !paths->loaded)
        paths->load_paths();
    return paths;
}

} // namespace

const QString ErrorReport::log_file_name = QStringLiteral("XML-Validation-Error.log");

ErrorReport::ErrorReport(TarveloDatas *tarvelo_datas, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ErrorReport>()),
      tarvelo_datas(tarvelo_datas)
{
    ui->setupUi(this);
    bind_button_keys(this);
    setWindowTitle(application_title);
    // The signal's index is dropped because the slot reads the version from the list's current
    // text; this lets the refresh button use the same slot.
    connect(ui->version_list, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ErrorReport::report_version_changed);
    connect(ui->error_edit, &QPushButton::clicked, this, &ErrorReport::report_edit_clicked);
    connect(ui->error_open, &QPushButton::clicked, this, &ErrorReport::report_open_clicked);
    connect(ui->error_delete, &QPushButton::clicked, this, &ErrorReport::report_delete_clicked);
    connect(ui->error_refresh, &QPushButton::clicked, this, &ErrorReport::report_version_changed);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here because unique_ptr needs the complete Ui::ErrorReport to delete it, and the header
// only declares that type.
ErrorReport::~ErrorReport() = default;

bool ErrorReport::report_show()
{
    // Clearing, filling and selecting would each emit currentIndexChanged and load a log. Signals
    // stay blocked until the function returns, and the one load needed is called directly.
    const QSignalBlocker blocker(ui->version_list);
    QStringList names;
    if (tarvelo_datas) {
        for (const VersionDatas::Entry &entry : tarvelo_datas->version_datas) {
            if (!entry.second->loaded)
                entry.second->load_paths();
            names.append(entry.first);
        }
    }
    if (names.isEmpty()) {
        MessageDialog(tr("Aucun rapport d'erreurs trouvées."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      information_icon);
        return false;
    }
    // Descending text order puts "2024" before "2023", but also "9" before "10".
    std::sort(names.begin(), names.end(), std::greater<QString>());
    ui->version_list->clear();
    ui->version_list->addItems(names);
    // A non-empty list proves that tarvelo_datas is not null. If the current version is not in the
    // list, the first entry stays selected.
    const int current = names.indexOf(tarvelo_datas->version_tarvelo_current);
    if (current >= 0)
        ui->version_list->setCurrentIndex(current);
    report_version_changed();
    show();
    return true;
}

QString ErrorReport::report_get_current_path() const
{
    TarveloPaths *paths = loaded_paths(tarvelo_datas, ui->version_list->currentText());
    if (!paths)
        return QString();
    // The host makes its Tmp folder when it first runs, which may be after this program
    // started: a version without one looks again.
    if (paths->tmp_path.isEmpty() && !paths->get_tmp_path())
        return QString();
    const QString path = HostPath::child(paths->tmp_path, log_file_name);
    return QFileInfo(path).isFile() ? path : QString();
}

void ErrorReport::report_manage_buttons(bool active)
{
    // The refresh button stays: without a log it is the way to find one the host writes later.
    for (QWidget *button : {ui->error_edit, ui->error_open, ui->error_delete})
        button->setEnabled(active);
}

// Puts the same sentence in the text area and the date field, so no date from an earlier log
// remains beside it.
void ErrorReport::report_state(const QString &text)
{
    ui->report->setPlainText(text);
    ui->error_date->setText(text);
    report_manage_buttons(false);
}

bool ErrorReport::report_version_changed()
{
    ui->report->clear();
    const QString path = report_get_current_path();
    if (path.isEmpty()) {
        report_state(tr("Aucun rapport d'erreurs trouvées."));
        return false;
    }
    const QString text = read_file_to_text(path);
    // An empty log and an unreadable one cannot be told apart here; both show the error text and
    // leave the file buttons disabled.
    if (text.isEmpty()) {
        log_line(QStringLiteral("report_version_changed"),
                 QStringLiteral("empty or unreadable : ") + path);
        report_state(tr("Une erreur est survenue."));
        return false;
    }
    report_manage_buttons(true);
    ui->report->setPlainText(text);
    const QDateTime modified = QFileInfo(path).lastModified();
    // Without a valid date the result is false, yet the log stays displayed and its buttons
    // enabled.
    if (!modified.isValid()) {
        ui->error_date->setText(tr("Une erreur est survenue."));
        return false;
    }
    ui->error_date->setText(
        tr("Date : %1").arg(modified.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"))));
    return true;
}

void ErrorReport::report_edit_clicked()
{
    const QString path = report_get_current_path();
    if (!path.isEmpty())
        open_file(path);
}

void ErrorReport::report_open_clicked()
{
    const QString path = report_get_current_path();
    if (!path.isEmpty())
        open_folder(path);
}

void ErrorReport::report_delete_clicked()
{
    const QString path = report_get_current_path();
    if (path.isEmpty())
        return;
    const MessageDialog question(tr("Voulez-vous supprimer ce rapport ?"), QString(),
                                 QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                 QStringLiteral("Ok"), tr("Non"), QString(), QString(), help_icon);
    // Closing the question with any answer other than Ok leaves the log in place.
    if (question.response() != QMessageBox::Ok)
        return;
    QString error;
    if (!Shell::move_to_trash(path, &error))
        log_line(QStringLiteral("report_delete_clicked"), error + QStringLiteral(" : ") + path);
    // Reloads after a failure too: the log is then still displayed, while after a success the
    // window reports that there is none.
    report_version_changed();
}

void ErrorReport::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}

void ErrorReport::changeEvent(QEvent *event)
{
    // The form's texts follow the interface language; the log and its date stay until the
    // next load.
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() puts the form's own text back into the labels, so the date is saved
        // before the call and restored after it.
        const QString date = ui->error_date->text();
        ui->retranslateUi(this);
        ui->error_date->setText(date);
        setWindowTitle(application_title);
    }
    QWidget::changeEvent(event);
}
