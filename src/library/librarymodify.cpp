/*
 * Lets the user add a library or change a listed one: choose a file or a web address, have its
 * kind detected, give it a title, then confirm. tab_modify_show fills the state for one use of the
 * window and must come first. A source comes from the picker, a drop or typing, is compared with
 * the manage tab's list, then goes to DetectionCache; take_detection records what was recognised
 * in m_accepted. valid_button_manage enables the OK button from that map, the title's check and
 * change_made. save then emits a signal with the result and leaves the list itself untouched.
 */
#include "librarymodify.h"

#include "ui_librarymodify.h"

#include "library.h"
#include "libraryconfig.h"
#include "librarytabmanage.h"

#include "foundation/databasekinds.h"
#include "foundation/hostprojects.h"
#include "foundation/icons.h"
#include "foundation/libraryfolders.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/pathtools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/formatting.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"
#include "host/versiondatas.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QStandardItemModel>
#include <QUrl>

namespace {

// One function for the whole program, shared by all windows of this class; empty until set_picker
// is called, and picked_path uses it in place of the file dialog once set.
std::function<QString(LibraryModify &)> &picker_seam()
{
    static std::function<QString(LibraryModify &)> picker;
    return picker;
}

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("library"), QStringLiteral("LibraryModify"), function, detail});
}

const QString title_normal_style = QStringLiteral(
    "QLineEdit { border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 5px; }");
// Serves the path field too, through path_look.
const QString title_error_style = QStringLiteral("QLineEdit { border: 2px solid orange; }");

// The picker's extensions of the host's favourite files, in the table's order.
QStringList favorite_extensions()
{
    QStringList extensions;
    for (const FavoriteFileKind &kind : favorite_file_kinds)
        extensions.append(kind.extension.toString());
    return extensions;
}

} // namespace

LibraryModify::LibraryModify(LibraryTabManage *widget_manage_tab)
    : QWidget(widget_manage_tab, Qt::Window), ui(std::make_unique<Ui::LibraryModify>()),
      widget_manage_tab(widget_manage_tab)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    ui->ok->setStyleSheet(common_button_style);
    ui->quit->setStyleSheet(common_button_style);
    ui->title->setStyleSheet(title_normal_style);
    ui->verification->setFlat(true);
    widget_format = new Formatting;
    // setParent without flags would embed the Formatting widget in this window; Qt::Window keeps
    // it a window of its own, while the parent still deletes it.
    widget_format->setParent(this, Qt::Window);
    detection_cache = new DetectionCache(this);
    connect(detection_cache, &DetectionCache::ready, this, &LibraryModify::web_detection_ready);
    connect(widget_format, &Formatting::save_modif_formatage, this, &LibraryModify::format_save);
    connect(ui->file_radio, &QCheckBox::clicked, this, &LibraryModify::radio_file);
    connect(ui->url_radio, &QCheckBox::clicked, this, &LibraryModify::radio_url);
    // Runs for text set by code as well as typed text, so the methods that fill the field block
    // its signals; otherwise each would start a new check of the path.
    connect(ui->path, &QLineEdit::textChanged, this, [this] {
        path_edit(true);
        valid_button_manage();
    });
    // A QLineEdit has no clicked signal, so eventFilter watches for the mouse release.
    ui->path->installEventFilter(this);
    connect(ui->browser, &QPushButton::clicked, this, &LibraryModify::browser_show);
    connect(ui->title, &QLineEdit::textChanged, this, &LibraryModify::title_verification);
    connect(ui->format_bt, &QPushButton::clicked, this, &LibraryModify::format_show);
    connect(ui->verification, &QPushButton::clicked, this, &LibraryModify::verification_show);
    connect(ui->ok, &QPushButton::clicked, this, &LibraryModify::save);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
}

LibraryModify::~LibraryModify() = default;

void LibraryModify::set_picker(std::function<QString(LibraryModify &)> picker)
{
    picker_seam() = std::move(picker);
}

void LibraryModify::language_changed()
{
    // retranslateUi puts the form's own title back, so the one set by tab_modify_show for adding
    // or modifying is kept and restored.
    const QString title = windowTitle();
    ui->retranslateUi(this);
    setWindowTitle(title);
}

// -------------------------------------------------------------------------------------------
// Showing and the source choice

void LibraryModify::tab_modify_show(const QString &bdd_type, const QString &bdd_path_file,
                                    const QString &title, const QStringList &titles_list,
                                    bool used_bool, const QString &default_path,
                                    bool modification_mod)
{
    this->bdd_type = bdd_type;
    this->modification_mod = modification_mod;
    m_accepted.clear();
    // The library's present path counts as accepted from the start, so changing the title alone
    // needs no new detection.
    if (modification_mod)
        m_accepted.insert(bdd_path_file, bdd_type);
    // Has two uses: listed_elsewhere compares it with the listed paths to know the library's own
    // row, and picked_path starts the picker from it.
    this->default_path = default_path;
    original_title = title;
    this->titles_list = titles_list;
    this->used_bool = used_bool;
    // A changed text runs title_verification at once, which reads modification_mod, original_title
    // and titles_list; these must be set before this line.
    ui->title->setText(title);
    if (modification_mod) {
        setWindowTitle(tr("Modifier les paramètres"));
        // The kind of source of a library in use cannot be switched: both choices are disabled,
        // while the title can still be edited.
        ui->file_radio->setEnabled(!used_bool);
        ui->url_radio->setEnabled(!used_bool);
        if (library_is_url(bdd_path_file)) {
            // setChecked does not emit clicked, so the slot of the choice is called by hand, here
            // and below.
            ui->url_radio->setChecked(true);
            radio_url();
        } else {
            ui->file_radio->setChecked(true);
            radio_file();
        }
        // Comes after radio_url or radio_file, as these put the remembered address or file into
        // the field. Signals are blocked so that showing the window starts no detection.
        const bool blocked = ui->path->blockSignals(true);
        ui->path->setText(bdd_path_file);
        ui->path->blockSignals(blocked);
        ui->ok->setText(tr("Modifier"));
    } else {
        ui->file_radio->setEnabled(true);
        ui->url_radio->setEnabled(true);
        setWindowTitle(tr("Ajouter une bibliothèque externe"));
        ui->file_radio->setChecked(true);
        radio_file();
        // radio_file has just put back the file of an earlier use; a new library starts with no
        // path.
        ui->path->clear();
        // Called directly because setText emits nothing when the title is the same as at the last
        // showing, though the list of titles may differ.
        title_verification();
        ui->ok->setText(tr("Ajouter"));
    }
    path_look(QString());
    // The calls above set change_made, so it is cleared last; the OK button then stays disabled
    // until the user changes something.
    change_made = false;
    valid_button_manage();
    show();
}

void LibraryModify::radio_file()
{
    ui->path->setReadOnly(true);
    // Remembers the address for radio_url to put back. The test keeps a file path in the field
    // from replacing it.
    if (library_is_url(ui->path->text()))
        old_url = ui->path->text();
    const bool blocked = ui->path->blockSignals(true);
    ui->path->setText(old_bdd_path_file);
    ui->path->blockSignals(blocked);
    path_look(QString());
    if (locked()) {
        ui->path->setEnabled(false);
        ui->browser->setEnabled(false);
        ui->title->setFocus();
    } else {
        ui->path->setEnabled(true);
        ui->browser->setEnabled(true);
        ui->browser->setFocus();
    }
    change_made = true;
    path_edit(false);
    valid_button_manage();
}

void LibraryModify::radio_url()
{
    ui->path->setReadOnly(false);
    ui->browser->setEnabled(false);
    // The counterpart of old_url in radio_file: a path that passes this test is kept for a return
    // to the file choice.
    if (is_openable_database(ui->path->text()))
        old_bdd_path_file = ui->path->text();
    const bool blocked = ui->path->blockSignals(true);
    ui->path->setText(old_url);
    ui->path->blockSignals(blocked);
    if (locked()) {
        ui->path->setEnabled(false);
        ui->title->setFocus();
    } else {
        ui->path->setEnabled(true);
        ui->path->setFocus();
    }
    change_made = true;
    // The address was put back with signals blocked, so its check is started here.
    path_edit(false);
    valid_button_manage();
}

void LibraryModify::path_edit(bool message)
{
    // Only a typed source is checked here; a picked or dropped file goes through check_valide_bdd.
    if (!ui->url_radio->isChecked() || locked())
        return;
    const QString path = normalised(ui->path->text());
    if (path.isEmpty()) {
        path_look(QString());
        return;
    }
    bool own_address = false;
    if (listed_elsewhere(path, false, &own_address)) {
        path_look(QFileInfo(path).completeBaseName() + QLatin1Char(' ') + tr("existe déjà"));
        return;
    }
    // The library's own address is already in m_accepted, so nothing is detected and its title is
    // not replaced.
    if (own_address) {
        path_look(QString());
        return;
    }
    // A web address is detected away from the window: it may be downloaded. Typing shows no
    // message box; the path field tells what is wrong.
    Q_UNUSED(message)
    if (library_is_url(path)) {
        detection_cache->detect_later(path);
        return;
    }
    const DetectionResult detection = detection_cache->detect(path);
    if (!detection.recognised) {
        path_look(detection.error_message);
        return;
    }
    path_look(QString());
    take_detection(detection);
}

void LibraryModify::web_detection_ready(const QString &path, const DetectionResult &detection)
{
    // The answer may come after the window was closed, the choice switched or the text edited. It
    // is dropped unless the field still holds the address that was asked for, compared in the same
    // normalised form as path_edit sent.
    if (!isVisible() || !ui->url_radio->isChecked() || locked() ||
        normalised(ui->path->text()) != path)
        return;
    if (!detection.recognised) {
        path_look(detection.error_message);
        return;
    }
    path_look(QString());
    take_detection(detection);
}

void LibraryModify::path_look(const QString &error)
{
    ui->path->setToolTip(error);
    ui->path->setStyleSheet(error.isEmpty() ? QString() : title_error_style);
}

// -------------------------------------------------------------------------------------------
// Browsing

QString LibraryModify::picked_path()
{
    if (picker_seam())
        return picker_seam()(*this);
    const QStringList favorites = favorite_extensions();
    PickerFilters filters{
        {tr("Fichier bibliothèque"),
         QStringList{QStringLiteral(".xml"), QStringLiteral(".vxp"), QStringLiteral(".prj"),
                     QStringLiteral(".DBF"), QStringLiteral(".ARA"), QStringLiteral(".xlsx"),
                     QStringLiteral(".csv"), QStringLiteral(".FIC"), QStringLiteral(".KAT"),
                     QStringLiteral(".mxdb")} +
             favorites},
        {tr("Fichier Catalogue"),
         {QStringLiteral(".xml"), QStringLiteral(".vxp"), QStringLiteral(".prj")}},
        {tr("Fichier DBF"), {QStringLiteral(".DBF")}},
        {tr("Fichier ARA"), {QStringLiteral(".ARA")}},
        {tr("Fichier XLSX"), {QStringLiteral(".xlsx")}},
        {tr("Fichier CSV"), {QStringLiteral(".csv")}},
        {tr("Fichier FIC"), {QStringLiteral(".FIC")}},
        {tr("Fichier KAT"), {QStringLiteral(".KAT")}},
        {tr("Fichier MXDB"), {QStringLiteral(".mxdb")}},
        {tr("Fichier XPWE"), {QStringLiteral(".xpwe")}},
    };
    // Each favourite kind gets a filter of its own besides its place in the general one; its label
    // is translated in the "main_datas" context, not in this class's.
    for (const FavoriteFileKind &kind : favorite_file_kinds)
        filters.append({tr("Favori %1").arg(QCoreApplication::translate("main_datas", kind.kind)),
                        {kind.extension.toString()}});

    QStringList places;
    TarveloDatas *tarvelo = widget_manage_tab->widget_library->tarvelo_datas;
    // Without the host's data the picker still opens, just without the host's folders among its
    // places.
    if (tarvelo && tarvelo->tarvelo_paths) {
        const TarveloPaths *folders = tarvelo->tarvelo_paths;
        places = QStringList{folders->etc_cat_path, folders->std_cat_path, folders->prj_path,
                             folders->tmp_path};
    }
    get_bdd_paths(places);
    // Before any library was picked, the user's documents, where libraries lie, rather than
    // the program's export folder.
    const QString category_folder = path_to_str(default_path);
    // Falls back to the documents folder both when default_path is empty and when its folder no
    // longer exists.
    const QString start_default = !category_folder.isEmpty() && QFileInfo::exists(category_folder)
                                      ? default_path
                                      : tarvelo_docs;
    const BrowserFile picker(this, application_title, library_native_path(ui->path->text()),
                             start_default, false, false, library_setting_file,
                             QStringLiteral("path_open"), true, filters, places);
    // A file of a kind the filters do not list (a ".txt" list typed in) goes to the check, which
    // tells why it is refused.
    return picker.result().isEmpty() ? picker.refused_list().value(0) : picker.result();
}

void LibraryModify::browser_show()
{
    if (locked())
        return;
    QString path = picked_path();
    if (path.isEmpty())
        return;
    // A .vxp or .prj file is replaced by the path that get_real_path_of_vxp_file finds for it,
    // which needs the project folder of a host version.
    if (path.endsWith(QLatin1String(".vxp"), Qt::CaseInsensitive) ||
        path.endsWith(QLatin1String(".prj"), Qt::CaseInsensitive)) {
        TarveloDatas *tarvelo = widget_manage_tab->widget_library->tarvelo_datas;
        TarveloPaths *folders = nullptr;
        for (const QString &version : {QStringLiteral("2024"), QStringLiteral("2025"),
                                       QStringLiteral("2026"), QStringLiteral("2027")}) {
            // The versions are tried from 2024 upwards and the first one present is taken; value()
            // gives a null pointer for a version that is not there, so the loop goes on.
            if (tarvelo && (folders = tarvelo->version_datas.value(version)))
                break;
        }
        // Without a host version the picked file is dropped, with a line in the log and no message
        // box.
        if (!folders) {
            log_line(QStringLiteral("browser_show"), QStringLiteral("no host version"));
            return;
        }
        if (!folders->loaded)
            folders->load_paths();
        path = get_real_path_of_vxp_file(path, folders->prj_path, true);
    }
    const QString folder = find_folder_path(path);
    // Kept before the check, so the next picker starts in this folder even if the file is refused.
    if (!folder.isEmpty())
        default_path = folder;
    check_valide_bdd(path, true, true);
}

// -------------------------------------------------------------------------------------------
// Checking a source

QString LibraryModify::normalised(const QString &path)
{
    // Gives the spelling in which the list and the keys of m_accepted hold a path. Both are
    // compared exactly, so a path must pass here before it is looked up.
    QString result = path;
    if (library_is_url(result))
        return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return library_stored_path(result);
}

bool LibraryModify::listed_elsewhere(const QString &path, bool message, bool *own_address)
{
    *own_address = false;
    const QStandardItemModel *model = widget_manage_tab->library_model;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, LibraryTabManage::bdd_path_col).data().toString() != path)
            continue;
        // The row of the library being modified is no duplicate: the result is false and
        // own_address tells the caller to skip the detection.
        if (default_path == path) {
            *own_address = true;
            return false;
        }
        if (message)
            MessageDialog(QFileInfo(library_native_path(path)).completeBaseName() +
                              QLatin1Char(' ') + tr("existe déjà"),
                          QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                          QString(), QString(), QString(), error_icon);
        return true;
    }
    return false;
}

// Tells whether the source can be taken. With add false it is a mere test, as during a drag; with
// add true a recognised source also fills the window. With message false a refusal shows no
// message box.
bool LibraryModify::check_valide_bdd(const QString &path, bool add, bool message)
{
    if (path.isEmpty())
        return false;
    const QString source = normalised(path);
    bool own_address = false;
    if (listed_elsewhere(source, message, &own_address))
        return false;
    // Valid as it stands: returns without detection and leaves the fields alone, even with add
    // true.
    if (own_address)
        return true;
    // The detection gets the native path, as the host form stored in the list need not be one the
    // file system can open.
    const DetectionResult detection = detection_cache->detect(library_native_path(source));
    if (!detection.recognised) {
        if (message)
            MessageDialog(detection.error_message, QString(), QMessageBox::Ok, QMessageBox::Ok,
                          QStringLiteral("Ok"), QString(), QString(), QString(), error_icon);
        return false;
    }
    if (add)
        take_detection(detection);
    return true;
}

void LibraryModify::take_detection(const DetectionResult &detection)
{
    bdd_type = detection.kind;
    const QString path = library_stored_path(detection.file_path);
    // Recorded under the very text put into the field below, since valid_button_manage looks that
    // text up.
    m_accepted.insert(path, bdd_type);
    // Without the block, path_edit would detect the same source again.
    const bool blocked = ui->path->blockSignals(true);
    ui->path->setText(path);
    ui->path->blockSignals(blocked);
    ui->title->setText(detection.title);
    ui->title->setFocus();
    change_made = true;
    // Needed besides title_verification, which does not run when the detected title equals the one
    // already shown.
    valid_button_manage();
    // Comes last because it reads the kind and the path field set above.
    save_settings();
}

void LibraryModify::save_settings()
{
    nlohmann::ordered_json settings = settings_read(library_setting_file);
    QString key = library_folder_key(bdd_type);
    // A key absent from the settings is not created; the folder goes under the general key
    // instead.
    if (settings.find(key.toStdString()) == settings.end())
        key = QStringLiteral("path_open");
    const QString native = library_native_path(ui->path->text());
    // A web address has no folder to remember.
    if (native.isEmpty() || library_is_url(native))
        return;
    const QString folder = find_folder_path(native);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    settings[key.toStdString()] = folder;
    settings_save(library_setting_file, settings);
}

// -------------------------------------------------------------------------------------------
// The title

void LibraryModify::title_verification()
{
    const QString text = ui->title->text().trimmed();
    QString error;
    // The order matters: when modifying, the library's own title is let through before the list is
    // searched, as it may be in it. A title "Vis" can thus become "VIS". titles_list is searched
    // in upper case, so it must hold upper-case titles.
    if (text.isEmpty())
        error = tr("Vous ne pouvez pas laisser le titre vide.");
    else if (modification_mod && text.compare(original_title, Qt::CaseInsensitive) == 0)
        error.clear();
    else if (titles_list.contains(text.toUpper()))
        error = tr("Ce titre est déjà utilisé.");
    if (error.isEmpty()) {
        ui->verification->setIcon(get_icon(valid_icon));
        // This sentence also serves as the state of the title: valid_button_manage and
        // verification_show compare the tooltip with it, so the three texts must stay identical.
        ui->verification->setToolTip(tr("C'est tout bon !"));
        ui->title->setStyleSheet(title_normal_style);
    } else {
        ui->verification->setIcon(get_icon(error_icon));
        ui->verification->setToolTip(error);
        ui->title->setStyleSheet(title_error_style);
    }
    change_made = true;
    valid_button_manage();
}

void LibraryModify::verification_show()
{
    const QString text = ui->verification->toolTip();
    MessageDialog(text, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(),
                  text == tr("C'est tout bon !") ? valid_icon : error_icon);
}

void LibraryModify::format_show()
{
    widget_format->formatting_show(ui->format_bt, QString(), ui->title->text(), false, false);
}

// Takes the text back from the Formatting window. Setting it runs title_verification, so an empty
// or used title is caught as if typed.
void LibraryModify::format_save(const QString &text)
{
    if (text == original_title)
        return;
    ui->title->setText(text);
    change_made = true;
    valid_button_manage();
}

bool LibraryModify::valid_button_manage()
{
    // The path must be a key of m_accepted, so an address still being detected, or edited since,
    // keeps the button disabled.
    const bool valid = !ui->path->text().isEmpty() && m_accepted.contains(ui->path->text()) &&
                       ui->verification->toolTip() == tr("C'est tout bon !") && change_made;
    ui->ok->setEnabled(valid);
    return valid;
}

void LibraryModify::save()
{
    // Checked again because the Enter key calls save without going through the button, which may
    // be disabled.
    if (!valid_button_manage())
        return;
    // bdd_type holds the kind detected last, which may belong to another source: after a detected
    // address, going back to the earlier file restores its path but not its kind. The map gives
    // the kind recorded for the path shown.
    bdd_type = m_accepted.value(ui->path->text());
    // The two signals take their arguments in different orders: kind first when modifying, title
    // first when adding.
    if (modification_mod)
        emit save_modifications(bdd_type, ui->path->text(), ui->title->text(), original_title);
    else
        emit save_add(ui->title->text(), ui->path->text(), bdd_type);
    close();
}

// -------------------------------------------------------------------------------------------
// Events

void LibraryModify::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Key_Enter is the key of the numeric pad, Key_Return the main one.
    case Qt::Key_Enter:
    case Qt::Key_Return:
        save();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

bool LibraryModify::eventFilter(QObject *watched, QEvent *event)
{
    // With the file choice the field is read-only, so a click in it opens the picker, as the
    // browse button does. The event is still passed on, so the field handles the release as usual.
    if (watched == ui->path && event->type() == QEvent::MouseButtonRelease &&
        ui->file_radio->isChecked() && !locked())
        browser_show();
    return QWidget::eventFilter(watched, event);
}

bool LibraryModify::drag_accepted(const QMimeData *mime, bool add)
{
    if (locked() || !mime || !mime->hasUrls() || mime->urls().size() != 1)
        return false;
    // Just one local file is taken: toLocalFile gives an empty text for a web link, which
    // check_valide_bdd refuses. No message box is asked for, as one would interrupt the drag.
    return check_valide_bdd(mime->urls().constFirst().toLocalFile(), add, false);
}

void LibraryModify::dragEnterEvent(QDragEnterEvent *event)
{
    // Tests without taking anything. The answer counts, as Qt sends the later move and drop events
    // to a widget that accepted the entry.
    if (drag_accepted(event->mimeData(), false))
        event->accept();
    else
        event->ignore();
}

void LibraryModify::dragMoveEvent(QDragMoveEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    if (drag_accepted(event->mimeData(), false))
        event->accept();
    else
        event->ignore();
}

void LibraryModify::dropEvent(QDropEvent *event)
{
    // Copy tells the program the file is dragged from that it stays where it is; a move could make
    // that program remove it.
    event->setDropAction(Qt::CopyAction);
    // The drop is checked anew, this time with add true, so a recognised file fills the path and
    // the title.
    if (drag_accepted(event->mimeData(), true))
        event->accept();
    else
        event->ignore();
}
