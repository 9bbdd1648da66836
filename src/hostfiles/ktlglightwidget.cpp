/*
 * Offers the quick actions on the assigned library and leaves the actual writing to whoever
 * receives its signals. Three of the action buttons are forwarded signal to signal; the favourite
 * button first runs the picker and a check of the chosen file.
 */
#include "ktlglightwidget.h"
#include "ui_ktlglight.h"

#include "ktlgpicker.h"

#include "foundation/icons.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"

KtlgLightWidget::KtlgLightWidget(TarveloDatas *tarvelo_datas, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::KtlgLight>()),
      tarvelo_datas(tarvelo_datas)
{
    ui->setupUi(this);
    bind_button_keys(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(QIcon(app_icon));
    setFixedSize(400, 138);
    connect(ui->current_bt, &QPushButton::clicked, this, &KtlgLightWidget::current_clicked);
    connect(ui->default_bt, &QPushButton::clicked, this, &KtlgLightWidget::default_clicked);
    connect(ui->favorite_bt, &QPushButton::clicked, this, &KtlgLightWidget::favorite_clicked);
    connect(ui->option_bt, &QPushButton::clicked, this, &KtlgLightWidget::more_options);
    connect(ui->quit_bt, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here, where Ui::KtlgLight is a complete type, as the unique_ptr needs to delete it.
KtlgLightWidget::~KtlgLightWidget() = default;

void KtlgLightWidget::retranslate()
{
    // retranslateUi resets the title to the form's own text, so a title set from outside is saved
    // and put back.
    const QString title = windowTitle();
    ui->retranslateUi(this);
    setWindowTitle(title);
}

void KtlgLightWidget::favorite_clicked()
{
    const QString path =
        KtlgPicker::pick(this, file_path, tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr);
    if (path.isEmpty())
        return;
    // A file that cannot be parsed gives an empty root name and so ends in the same message.
    if (KtlgPicker::root_name(path) != QLatin1String("CatalogData")) {
        MessageDialog(tr("Cette base de données n'a pas été reconnue."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      error_icon);
        return;
    }
    emit favorite_changed(path);
}
