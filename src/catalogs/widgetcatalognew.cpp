/*
 * Runs one dialog in three modes: creating a catalog, changing the settings of the open one, or
 * converting a database. personnalisation() sets the mode and fills the fields; later edits go
 * through tarvelo_change(), the pickers and catalog_title_change(), which judges the name against
 * the save folder and sets the confirm button. In conversion, recherche_valide() judges a file and
 * convert_define_data() keeps it in m_bdd_type and the path field. catalog_new_creation_start()
 * checks the name again and writes, and puts the shared attribut_default_obj back when a write
 * made under the new attribute fails.
 */
#include "widgetcatalognew.h"

#include "convertkinds.h"
#include "pathfilerollback.h"
#include "ui_widgetcatalognew.h"

#include "document/ui/catalogdatas.h"
#include "foundation/attributedefault.h"
#include "foundation/hostprojects.h"
#include "foundation/icons.h"
#include "foundation/libraryfolders.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/pathtools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/stagedfile.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/browserfolder.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/formatting.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QWheelEvent>

namespace {

const QString name_error_style = QStringLiteral("QLineEdit { border: 2px solid orange; }");

bool folder_exists(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

// Serves both as the tooltip and as the text that catalog_verification_show() compares it with to
// choose its icon, so both have to come from here.
QString verdict_all_good()
{
    return WidgetCatalogNew::tr("C'est tout bon !");
}

} // namespace

// The default modifiers reader asks for the keyboard's present state instead of that of the last
// event received, which matters while a file is dragged in from another program and this window
// gets no key events.
WidgetCatalogNew::WidgetCatalogNew(CatalogDatas *catalog, TarveloDatas *tarvelo, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::CatalogNew>()), catalog(catalog),
      tarvelo(tarvelo), widget_options(new Formatting()),
      m_modifiers([] { return QGuiApplication::queryKeyboardModifiers(); })
{
    ui->setupUi(this);
    bind_button_keys(this);
    // setParent() with a parent alone would reset the window flags and embed the options in this
    // dialog. Passing their own flags keeps them as they were, while the dialog becomes the owner
    // that deletes them.
    widget_options->setParent(this, widget_options->windowFlags());
    // Filled before currentTextChanged is connected below, so that the first entry does not run
    // tarvelo_change() before personnalisation() has set a mode.
    if (tarvelo)
        ui->version_list->addItems(tarvelo->versions_list);
    get_look_combobox(ui->version_list);
    get_look_combobox(ui->attribute_list);
    ui->version_list->installEventFilter(this);

    // textChanged also follows a setText() from code, so a default name or a database title is
    // judged like a typed one.
    connect(ui->cat_name, &QLineEdit::textChanged, this, [this] { catalog_title_change(); });
    connect(ui->verification, &QPushButton::clicked, this,
            &WidgetCatalogNew::catalog_verification_show);
    connect(ui->format_bt, &QPushButton::clicked, this, &WidgetCatalogNew::options_afficher);
    connect(widget_options, &Formatting::save_modif_formatage, this,
            &WidgetCatalogNew::options_retour_datas);
    connect(ui->version_list, &QComboBox::currentTextChanged, this,
            &WidgetCatalogNew::tarvelo_change);
    connect(ui->save_std, &QCheckBox::clicked, this, &WidgetCatalogNew::tarvelo_change);
    // clicked answers the user and not setChecked(), so ticking a box from personnalisation() or
    // datas_browser() opens no folder picker. tarvelo_change() runs first here, and the picker
    // then starts from the refreshed folders.
    connect(ui->save_other, &QCheckBox::clicked, this, [this] {
        tarvelo_change();
        catalog_browser();
    });
    connect(ui->save_browser, &QPushButton::clicked, this, &WidgetCatalogNew::catalog_browser);
    connect(ui->datas_std, &QCheckBox::clicked, this, &WidgetCatalogNew::tarvelo_change);
    connect(ui->datas_prj, &QCheckBox::clicked, this, [this] {
        tarvelo_change();
        datas_browser();
    });
    connect(ui->datas_browser, &QPushButton::clicked, this, &WidgetCatalogNew::datas_browser);
    connect(ui->datas_vxp_browse, &QPushButton::clicked, this, &WidgetCatalogNew::tarvelo_vxp);
    connect(ui->more_options_bt, &QPushButton::clicked, this,
            &WidgetCatalogNew::more_options_clicked);
    connect(ui->bdd_browser, &QPushButton::clicked, this, &WidgetCatalogNew::bdd_browser);
    connect(ui->bt_creation, &QPushButton::clicked, this,
            &WidgetCatalogNew::catalog_new_creation_start);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
}

WidgetCatalogNew::~WidgetCatalogNew() = default;

void WidgetCatalogNew::log_line(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("catalog_new"), QStringLiteral("WidgetCatalogNew"), function, detail});
}

void WidgetCatalogNew::set_database_detector(DatabaseDetector detector)
{
    // An empty detector falls back to detect_database, so that recherche_valide() can call
    // m_detector without testing it.
    m_detector = detector ? std::move(detector) : DatabaseDetector(detect_database);
}

void WidgetCatalogNew::set_modifiers_reader(ModifiersReader reader)
{
    // An empty reader is ignored and the one in place stays, since recherche_valide() calls it
    // untested.
    if (reader)
        m_modifiers = std::move(reader);
}

// -------------------------------------------------------------------------------------------
// Showing

void WidgetCatalogNew::retranslate()
{
    // This puts back the form's own texts, so the ones set from code (title, confirm button,
    // tooltips) have to be set again after it.
    ui->retranslateUi(this);
    mode_texts();
    more_options_manage();
    catalog_title_change();
}

void WidgetCatalogNew::mode_texts()
{
    // The layout holds the source texts and tr() is applied at each call, which is why
    // retranslate() can simply call this again after a language change.
    const CatalogDialogLayout &layout = catalog_dialog_layout(m_mode);
    setWindowTitle(tr(layout.window_title));
    ui->bt_creation->setText(tr(layout.button_text));
}

// Returns false before show() when the flags do not name one mode, when the database given is
// refused, or when the listed host version has no folders. The fields filled up to that point keep
// their new values.
bool WidgetCatalogNew::personnalisation(bool new_mode, bool modify, bool convert_bdd,
                                        const QString &file_path)
{
    // Each flag counts as 0 or 1: modify together with convert_bdd gives 2, no flag gives 0, and
    // both are refused.
    const int modes = int(new_mode) + int(modify) + int(convert_bdd);
    if (modes != 1) {
        log_line(QStringLiteral("personnalisation"), QStringLiteral("not exactly one mode"));
        return false;
    }
    ui->retranslateUi(this);
    // Set before any name is filled in: setText() leads to catalog_title_change(), whose verdict
    // and button state depend on the mode.
    m_mode = new_mode ? CatalogDialogMode::new_catalog
                      : (modify ? CatalogDialogMode::modify : CatalogDialogMode::convert);
    catalog_attribute_load();
    setAcceptDrops(convert_bdd);

    if (modify) {
        ui->cat_name->setText(catalog->files().catalog_name);
    } else if (convert_bdd && !file_path.isEmpty()) {
        // A first showing has no name yet: the default one, which the database's title replaces.
        if (ui->cat_name->text().isEmpty())
            ui->cat_name->setText(catalog_find_name());
        // The file was dropped on the main window, which takes any database file while it is
        // dragged: a refusal is told here, once, or the drop would end in nothing.
        if (!recherche_valide(file_path, true, true))
            return false;
    } else {
        ui->cat_name->setText(catalog_find_name());
    }
    ui->cat_name->setReadOnly(!catalog_dialog_layout(m_mode).name_editable);

    // The host version in use, else the list's own choice.
    if (!tarvelo->version_tarvelo_current.isEmpty()) {
        // Unblocked, the change would run tarvelo_change(), which would set the folders from the
        // boxes as they were ticked before this showing. The folders are worked out below instead.
        const QSignalBlocker blocker(ui->version_list);
        ui->version_list->setCurrentText(tarvelo->version_tarvelo_current);
    }
    TarveloPaths *folders = selected_version_folders();
    if (!folders) {
        log_line(QStringLiteral("personnalisation"),
                 QStringLiteral("version not installed : ") + ui->version_list->currentText());
        return false;
    }
    ui->datas_vxp_browse->setVisible(project_file_button_shown(ui->version_list->currentText()));

    // A modified catalog stays where it is, so the save folder and its boxes are set for the two
    // other modes alone.
    if (!modify) {
        QString reference = catalog->files().catalog_folder;
        if (!folder_exists(reference))
            reference = folders->std_path;
        // An empty std_path is excluded first, because every text contains the empty one and
        // save_std would be ticked wrongly. The comparison ignores case: with "C:/Std" as
        // std_path, a catalog in "C:/STD/Walls" ticks save_std and one in "D:/Walls" ticks
        // save_other.
        const bool std = !folders->std_path.isEmpty() &&
                         reference.toLower().contains(folders->std_path.toLower());
        (std ? ui->save_std : ui->save_other)->setChecked(true);
        // Without a folder of its own the nearest choice is the version's Std catalog folder.
        ui->save_path->setText(folder_exists(catalog->files().catalog_folder)
                                   ? catalog->files().catalog_folder
                                   : folders->std_cat_path);
    }

    // A user folder that no longer exists gives way to the version's std_path. The box then
    // follows from "STD" found anywhere in the path, in any case: "D:/Data/Std" ticks datas_std,
    // "D:/Work/House.prj" ticks datas_prj.
    QString user_folder = tarvelo->catalog_user_path;
    if (!folder_exists(user_folder))
        user_folder = folders->std_path;
    (user_folder.toUpper().contains(QStringLiteral("STD")) ? ui->datas_std : ui->datas_prj)
        ->setChecked(true);
    ui->datas_path->setText(user_folder);

    // The name was already judged when it was set, but the verdict also depends on the save
    // folder, which was filled in after it.
    catalog_title_change();

    const CatalogDialogLayout &layout = catalog_dialog_layout(m_mode);
    ui->save_widget->setVisible(layout.save_shown);
    ui->bdd_widget->setVisible(layout.bdd_shown);
    ui->attribute_global_widget->setVisible(layout.attribute_shown);
    mode_texts();
    // Both branches end in update_height_only(), which measures the layout and so has to follow
    // the visibility changes above.
    if (layout.attribute_shown)
        more_options_manage();
    else
        update_height_only();
    show();
    raise();
    activateWindow();
    return true;
}

void WidgetCatalogNew::catalog_attribute_load()
{
    ui->attribute_list->clear();
    const QStringList &numbers = AttributeDefault::valid_list;
    for (const QString &number : numbers) {
        if (number.isEmpty()) {
            ui->attribute_list->addItem(tr("Aucun"), QString());
            continue;
        }
        // A number for which the host gives no name is left out of the list, as are all numbered
        // ones when there is no host data.
        const QString name = tarvelo ? tarvelo->find_number_by_number(number) : QString();
        if (!name.isEmpty())
            ui->attribute_list->addItem(number + QStringLiteral(" -- ") + name, number);
    }
    // The current code attribute, else the entry that follows its place.
    const int place = numbers.indexOf(attribut_default_obj.current);
    // An unknown attribute has place -1, which qMax turns into 0, so the search starts at the top.
    // Otherwise it starts at the attribute's own place and goes on past numbers that were left
    // out: if the list runs "1", "2", "3" and the current "2" has no name, "3" is selected.
    for (int position = qMax(place, 0); position < numbers.size(); ++position) {
        const int entry = ui->attribute_list->findData(numbers.at(position));
        if (entry >= 0) {
            ui->attribute_list->setCurrentIndex(entry);
            return;
        }
    }
}

QString WidgetCatalogNew::chosen_code_attribute() const
{
    // Reads the number stored with the entry and not its label "number -- name". The result is
    // empty for "Aucun", and also when nothing is selected.
    return ui->attribute_list->currentData().toString();
}

QString WidgetCatalogNew::catalog_find_name() const
{
    // The leading :: is needed: without it the name would find this method, which takes no
    // arguments, instead of the free function.
    return ::catalog_find_name(catalog->files().catalog_folder, tr("Nouveau catalogue"));
}

// -------------------------------------------------------------------------------------------
// Name

QString WidgetCatalogNew::name_verdict(const QString &name) const
{
    // The check while typing and the one at confirmation both pass through here, so the two follow
    // the same rules.
    return catalog_name_verdict(m_mode, name, ui->save_path->text(), catalog->files().catalog_name);
}

QString WidgetCatalogNew::catalog_title_change()
{
    const QString verdict = name_verdict(ui->cat_name->text());
    if (verdict == catalog_verdict_ok) {
        ui->verification->setIcon(QIcon(valid_icon));
        ui->verification->setToolTip(verdict_all_good());
        ui->cat_name->setStyleSheet(QString());
        // In conversion a good name is not enough: until a database has been accepted m_bdd_type
        // is empty and the button stays disabled.
        ui->bt_creation->setEnabled(m_mode != CatalogDialogMode::convert || !m_bdd_type.isEmpty());
        ui->bt_creation->setToolTip(QString());
    } else {
        ui->verification->setIcon(QIcon(error_icon));
        // The tooltip also stores the reason: catalog_verification_show() reads it back to show it
        // in a message.
        ui->verification->setToolTip(verdict);
        ui->cat_name->setStyleSheet(name_error_style);
        ui->bt_creation->setEnabled(false);
        ui->bt_creation->setToolTip(verdict);
    }
    return verdict;
}

void WidgetCatalogNew::catalog_verification_show()
{
    const QString text = ui->verification->toolTip();
    MessageDialog(text, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(),
                  text == verdict_all_good() ? valid_icon : error_icon);
}

void WidgetCatalogNew::options_afficher()
{
    widget_options->formatting_show(ui->format_bt, QString(), ui->cat_name->text(), false, false);
}

void WidgetCatalogNew::options_retour_datas(const QString &text)
{
    ui->cat_name->setText(text);
    // setText() emits nothing when the text is unchanged, so the verdict is refreshed explicitly.
    catalog_title_change();
}

// -------------------------------------------------------------------------------------------
// Version and folders

TarveloPaths *WidgetCatalogNew::selected_version_folders() const
{
    // A version missing from the map gives null, which the callers have to test. The paths of a
    // known version are loaded the first time they are asked for, so switching versions can
    // trigger a load here.
    TarveloPaths *folders = tarvelo->version_datas.value(ui->version_list->currentText());
    if (folders && !folders->loaded)
        folders->load_paths();
    return folders;
}

TarveloPaths *WidgetCatalogNew::chosen_folders() const
{
    if (TarveloPaths *folders = selected_version_folders())
        return folders;
    // Falls back on the current host folders when the listed version has none. These can be null
    // too, hence the tests in the pickers.
    return tarvelo->tarvelo_paths;
}

void WidgetCatalogNew::tarvelo_change()
{
    TarveloPaths *folders = selected_version_folders();
    // Without folders for the version the fields keep their former paths.
    if (!folders)
        return;
    ui->datas_vxp_browse->setVisible(project_file_button_shown(ui->version_list->currentText()));
    // A data folder in Std follows the version, while a project's folder stays when the version
    // changes. The text is tested besides the box, so a Std path left in the field is also
    // replaced when datas_prj has just been clicked.
    if (ui->datas_std->isChecked() ||
        ui->datas_path->text().toUpper().contains(QStringLiteral("STD")))
        ui->datas_path->setText(folders->std_path);
    if (ui->save_std->isChecked())
        ui->save_path->setText(folders->std_cat_path);
    // The save folder may have changed, and a name that was free in the old one can be taken in
    // the new one.
    catalog_title_change();
}

void WidgetCatalogNew::catalog_browser()
{
    const TarveloPaths *folders = chosen_folders();
    const BrowserFolder picker(this, application_title, ui->save_path->text(),
                               folders ? folders->std_path : QString(), false, false,
                               app_setting_file, QStringLiteral("path_catalog_save"));
    // An empty result changes nothing: the former folder and its verdict stay.
    if (picker.result().isEmpty())
        return;
    ui->save_path->setText(picker.result());
    catalog_title_change();
}

void WidgetCatalogNew::datas_browser()
{
    const TarveloPaths *folders = chosen_folders();
    const QString prj = folders ? folders->prj_path : QString();
    const BrowserFolder picker(this, application_title, prj, ui->datas_path->text(), false, false,
                               app_setting_file, QStringLiteral("path_catalog_prj"));
    const QString folder = picker.result();
    if (folder.isEmpty())
        return;
    // The test ignores case, so a folder name ending in ".PRJ" passes as well. A refusal here or
    // below leaves the former data folder in place.
    if (!path_to_str(folder).endsWith(QStringLiteral(".prj"), Qt::CaseInsensitive)) {
        MessageDialog(tr("Le Nom du dossier choisi doit finir par '.prj', désolé"), QString(),
                      QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                      QString(), error_icon);
        return;
    }
    if (prj_setting_is_std(folder)) {
        MessageDialog(tr("L'ensemble des paramètres de ce projet est en STD."), QString(),
                      QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                      QString(), warning_icon);
        return;
    }
    ui->datas_path->setText(folder);
    // Needed because the browse button can be used while datas_std is the choice. As setChecked()
    // emits no clicked, the picker does not open a second time.
    ui->datas_prj->setChecked(true);
}

void WidgetCatalogNew::tarvelo_vxp()
{
    const TarveloPaths *folders = chosen_folders();
    const QString prj = folders ? folders->prj_path : QString();
    const QStringList places = folders ? QStringList{folders->etc_cat_path, folders->std_cat_path,
                                                     folders->prj_path, folders->tmp_path}
                                       : QStringList();
    const BrowserFile picker(
        parentWidget() ? parentWidget() : this, application_title, prj, ui->datas_path->text(),
        false, false, app_setting_file, QStringLiteral("path_catalog_vxp"), true,
        PickerFilters{{tr("Fichier Tarvelo"), {QStringLiteral(".vxp"), QStringLiteral(".prj")}}},
        places);
    if (picker.result().isEmpty())
        return;
    // The version's folders are asked for again without the fallback of chosen_folders(): the
    // picked file has to be resolved against the Prj folder of the version selected, not that of
    // the current one.
    const TarveloPaths *selected = selected_version_folders();
    if (!selected || selected->prj_path.isEmpty()) {
        log_line(QStringLiteral("tarvelo_vxp"), QStringLiteral("no Prj folder"));
        return;
    }
    const QString project = get_real_path_of_vxp_file(picker.result(), selected->prj_path);
    if (project.isEmpty())
        return;
    // The same rule as in datas_browser(), applied to the project folder found from the file and
    // not to the file itself.
    if (prj_setting_is_std(project)) {
        MessageDialog(tr("L'ensemble des paramètres de ce projet est en STD."), QString(),
                      QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                      QString(), warning_icon);
        return;
    }
    ui->datas_path->setText(project);
}

// -------------------------------------------------------------------------------------------
// More options and height

void WidgetCatalogNew::more_options_clicked()
{
    m_more_options = !m_more_options;
    more_options_manage();
}

// Shows the state of m_more_options without changing it, so that personnalisation() and
// retranslate() can call it freely; the toggling is left to more_options_clicked().
void WidgetCatalogNew::more_options_manage()
{
    ui->more_options_bt->setIcon(QIcon(m_more_options ? spin_up_icon : spin_down_icon));
    ui->more_options_bt->setToolTip(m_more_options ? tr("Masquer les options supplémentaires")
                                                   : tr("Afficher plus d'options"));
    ui->attribute_widget->setVisible(m_more_options);
    update_height_only();
}

void WidgetCatalogNew::update_height_only()
{
    // The previous call left the maximum at its own height. It is lifted first, or the window
    // could not grow when more options are shown.
    setMaximumHeight(QWIDGETSIZE_MAX);
    if (layout()) {
        // Widgets just shown or hidden leave the layout's cached sizes out of date; activating it
        // now makes the sizeHint() below count the present ones.
        layout()->invalidate();
        layout()->activate();
    }
    const int height = sizeHint().height();
    resize(width(), height);
    // Pinning the maximum to the height needed lets the user widen the window but not stretch it
    // downwards.
    setMaximumHeight(height);
    windows_mover.move_center_main(this);
}

// -------------------------------------------------------------------------------------------
// Keys and events

void WidgetCatalogNew::keyPressEvent(QKeyEvent *event)
{
    // This is a plain QWidget, which does not close on Escape by itself as a QDialog does.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool WidgetCatalogNew::eventFilter(QObject *watched, QEvent *event)
{
    // Scrolling over the dialog never changes the host version by accident.
    if (watched == ui->version_list && event->type() == QEvent::Wheel &&
        !ui->version_list->hasFocus()) {
        // Returning true keeps the wheel from the list, and ignoring the event lets Qt offer it to
        // the parent widget. Once the list has the focus the wheel works on it as usual.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString WidgetCatalogNew::dragged_file(const QMimeData *data)
{
    // Exactly one file is taken: a drag of two files gives the empty path, which the drag and drop
    // handlers refuse.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return QString();
    const QUrl url = data->urls().first();
    // A link to a web page is a URL as well, but has no local path to open.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

void WidgetCatalogNew::dragEnterEvent(QDragEnterEvent *event)
{
    const QString path = dragged_file(event->mimeData());
    // The file is judged without add or message, so a drag that merely crosses the window takes no
    // database and opens no message box.
    if (m_mode == CatalogDialogMode::convert && !path.isEmpty() && recherche_valide(path))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WidgetCatalogNew::dragMoveEvent(QDragMoveEvent *event)
{
    // Judged again at each move, because the keyboard modifiers count in the verdict and can
    // change while the file is held over the window.
    const QString path = dragged_file(event->mimeData());
    if (m_mode == CatalogDialogMode::convert && !path.isEmpty() && recherche_valide(path))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WidgetCatalogNew::dropEvent(QDropEvent *event)
{
    // The one step of a drag that has effects: add takes the database or gives up the former one,
    // and message tells the reason of a refusal.
    const QString path = dragged_file(event->mimeData());
    if (m_mode == CatalogDialogMode::convert && !path.isEmpty() &&
        recherche_valide(path, true, true))
        event->acceptProposedAction();
    else
        event->ignore();
}

// -------------------------------------------------------------------------------------------
// The database to convert

void WidgetCatalogNew::bdd_browser()
{
    const TarveloPaths *folders = chosen_folders();
    QStringList places;
    if (folders)
        places = QStringList{folders->etc_cat_path, folders->std_cat_path, folders->prj_path,
                             folders->tmp_path};
    get_bdd_paths(places, true);
    const PickerFilters filters{
        {tr("Bible externe"),
         {QStringLiteral(".DBF"), QStringLiteral(".ARA"), QStringLiteral(".KAT"),
          QStringLiteral(".XML")}},
        {tr("Fichier DBF"), {QStringLiteral(".DBF")}},
        {tr("Fichier ARA"), {QStringLiteral(".ARA")}},
        {tr("Fichier KAT"), {QStringLiteral(".KAT")}},
        {tr("Fichier XML"), {QStringLiteral(".XML")}},
    };
    const BrowserFile picker(this, application_title, ui->bdd_path->text(),
                             folders ? folders->std_path : QString(), false, false,
                             app_setting_file, QStringLiteral("path_catalog_import"), true, filters,
                             places);
    if (picker.result().isEmpty())
        return;
    // The result can be dropped: a refusal has already been shown to the user, and has cleared the
    // database taken before.
    recherche_valide(picker.result(), true, true);
}

// Judges a database file. With add false it changes nothing in the dialog and just answers; with
// add true it also takes the file, or clears the one held when this one is refused. message
// decides whether a refusal is shown.
bool WidgetCatalogNew::recherche_valide(const QString &file_path, bool add, bool message)
{
    if (file_path.isEmpty())
        return false;
    const DatabaseDetection detection = m_detector(file_path);
    const Qt::KeyboardModifiers modifiers = m_modifiers();

    // A file refused when it was to be taken is told (once, at the pick or the drop) and the
    // database taken before is given up: the confirm button never converts another file than
    // the one chosen last.
    const auto refuse = [&](const QString &text) {
        if (message)
            MessageDialog(text, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                          QString(), QString(), QString(), error_icon, file_path, true);
        // The empty kind sends convert_define_data() into its clearing branch, which also disables
        // the confirm button.
        if (add)
            convert_define_data(QString(), QString(), QString());
        return false;
    };
    // Recognition comes first, as the kind is judged only for a recognised file. The detector's
    // own reason, when it gives one, is preferred to the general sentence.
    if (!detection.recognised)
        return refuse(detection.error.isEmpty() ? tr("Cette base de données n'a pas été reconnue.")
                                                : detection.error);
    switch (database_refusal(detection.kind, modifiers)) {
    case DatabaseRefusal::component:
        return refuse(tr("Cette base de données est une base composant."));
    case DatabaseRefusal::own_catalog:
        return refuse(tr("Cette base de données est déjà un Quillory."));
    case DatabaseRefusal::not_convertible:
        return refuse(tr("Cette base de données ne peut pas être convertie en catalogue."));
    case DatabaseRefusal::none:
        break;
    }
    if (!add)
        return true;
    // The detector can name another file to read than the one picked; its path then wins and is
    // the one shown and converted.
    const QString read_path = detection.file_path.isEmpty() ? file_path : detection.file_path;
    // Saved under the key that bdd_browser() hands to its picker, so a dropped file updates the
    // remembered folder too.
    settings_save_value(app_setting_file, QStringLiteral("path_catalog_import"),
                        path_to_str(QFileInfo(read_path).absolutePath()));
    return convert_define_data(detection.kind, detection.title, read_path);
}

bool WidgetCatalogNew::convert_define_data(const QString &kind, const QString &title,
                                           const QString &file_path)
{
    // A kind without a loader cannot be converted: the type, the path and the button are reset
    // together, so that no part of the former choice survives.
    if (convert_loader(kind).isEmpty()) {
        m_bdd_type.clear();
        ui->bdd_path->clear();
        ui->bt_creation->setEnabled(false);
        return false;
    }
    m_bdd_type = kind;
    ui->bdd_path->setText(file_path);
    // The default name gives way to the database's title; a name the user typed stays.
    if (ui->cat_name->text().startsWith(tr("Nouveau catalogue")) && !title.isEmpty())
        ui->cat_name->setText(title.left(ui->cat_name->maxLength()));
    // Needed even when the name has not changed and no textChanged came: m_bdd_type is now set,
    // and this call is what enables the confirm button.
    catalog_title_change();
    return true;
}

// -------------------------------------------------------------------------------------------
// Confirmation

void WidgetCatalogNew::catalog_new_creation_start()
{
    const QString name = ui->cat_name->text().trimmed();
    const QString catalog_path =
        QDir(ui->save_path->text()).filePath(name + QStringLiteral(".xml"));
    // The name is judged again after trimming, as the check while typing saw the raw text: "Walls
    // " is judged here as "Walls" and gives "Walls.xml".
    const QString verdict = name_verdict(name);
    if (verdict != catalog_verdict_ok) {
        MessageDialog(verdict, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), error_icon);
        return;
    }
    // A new catalog never lands beside the program for want of a folder.
    if (m_mode != CatalogDialogMode::modify && !folder_exists(ui->save_path->text())) {
        MessageDialog(tr("Le dossier n'existe pas"), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), error_icon,
                      ui->save_path->text());
        return;
    }
    const QString version = ui->version_list->currentText();
    const QString user_folder = ui->datas_path->text();
    const QString code_attribute = chosen_code_attribute();
    // Kept because the branches below change the shared attribute, and a failed write has to put
    // it back.
    const QString old_code_attribute = attribut_default_obj.current;

    switch (m_mode) {
    case CatalogDialogMode::new_catalog:
        // A refusal at this question leaves the dialog open and nothing written.
        if (!catalog->files().catalog_save_ask())
            return;
        // The dialog stays open with what the user typed until the catalog exists.
        if (const PathFileRollback rollback(catalog_path); !catalog->files().catalog_create_new(
                catalog_path, user_folder, version, code_attribute)) {
            // Puts the side files back as they were before the failed creation; the dialog stays
            // open, so the user can try again.
            rollback.restore();
            return;
        }
        close();
        // The attribute becomes current once the catalog exists, and before the load, which then
        // runs under it.
        attribut_default_obj.set_current(code_attribute);
        catalog->catalog_load_start(catalog_path);
        return;

    case CatalogDialogMode::modify:
        // With version, data folder and attribute all unchanged there is nothing to write, so the
        // catalog is neither saved nor loaded again.
        if (version == tarvelo->version_tarvelo_current &&
            user_folder == tarvelo->catalog_user_path && code_attribute == old_code_attribute) {
            close();
            return;
        }
        if (code_attribute != old_code_attribute) {
            // The catalog is written under the new code attribute, whose former rows go: the
            // path file that names it takes its place with the catalog, or neither changes.
            const std::unique_ptr<StagedFile> path_file = CatalogFiles::catalog_path_file_stage(
                catalog->files().catalog_path, user_folder, version, code_attribute);
            if (!path_file)
                return;
            // The save has to run under the new attribute, so the switch comes before it. The old
            // one is handed over as well, to tell which rows to drop, and is put back if the save
            // fails.
            attribut_default_obj.set_current(code_attribute);
            if (!catalog->files().catalog_save_action(old_code_attribute, path_file.get())) {
                attribut_default_obj.set_current(old_code_attribute);
                return;
            }
        } else if (!catalog->files().catalog_save_ask() ||
                   !CatalogFiles::catalog_create_path_file(catalog->files().catalog_path,
                                                           user_folder, version, code_attribute)) {
            // Asked first: a cancelled question leaves the path file as it was.
            return;
        }
        close();
        // Loaded again from the same path: this mode changes the catalog's settings, not its place
        // or name.
        catalog->catalog_load_start(catalog->files().catalog_path);
        return;

    case CatalogDialogMode::convert: {
        if (!catalog->files().catalog_save_ask())
            return;
        const MessageDialog question(
            tr("Attention, une mauvaise configuration de la version d'Tarvelo et du chemin de "
               "données") +
                QStringLiteral(" <br>") +
                tr("peut entrainer la perte d'informations ou la corruption du catalogue") +
                QStringLiteral(".<br>") + tr("Voulez-vous continuer ?"),
            QString(), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QStringLiteral("Ok"),
            QString(), QString(), tr("Annuler"), warning_icon);
        // Cancelling here closes the dialog, whereas refusing the question about saving above
        // leaves it open.
        if (question.response() != QMessageBox::Ok) {
            close();
            return;
        }
        // A conversion that writes no catalog leaves no side file behind, as a creation. The
        // path file is written first, to be told at once when it cannot be, and takes its place
        // only once the database is read.
        const PathFileRollback rollback(catalog_path);
        std::unique_ptr<StagedFile> path_file = CatalogFiles::catalog_path_file_stage(
            catalog_path, user_folder, version, code_attribute);
        if (!path_file) {
            rollback.restore();
            return;
        }
        // Set ahead of the conversion so that the database is read under the chosen attribute; the
        // failure branch puts the former one back.
        attribut_default_obj.set_current(code_attribute);
        if (!catalog_convert_action(catalog_path, convert_loader(m_bdd_type), ui->bdd_path->text(),
                                    path_file.get())) {
            // The staged path file is dropped before the side files are restored, instead of at
            // the end of the block.
            path_file.reset();
            rollback.restore();
            attribut_default_obj.set_current(old_code_attribute);
            return;
        }
        // No load is started here, unlike in the other modes: catalog_convert() has already moved
        // the document to the new catalog.
        close();
        return;
    }
    }
}

// path_file stays the caller's: the pointer is lent so that the path file can take its place
// together with the catalog. On false the caller undoes the side files and the attribute.
bool WidgetCatalogNew::catalog_convert_action(const QString &catalog_path, const QString &loader,
                                              const QString &bdd_path, StagedFile *path_file)
{
    // The document writes the tree read as the new catalog before it gives up the open one;
    // when nothing could be read or written the user has been told.
    if (catalog->catalog_convert(catalog_path, loader, bdd_path, path_file))
        return true;
    log_line(QStringLiteral("catalog_convert_action"),
             QStringLiteral("nothing written : ") + catalog_path);
    return false;
}
