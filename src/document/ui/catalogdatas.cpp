#include "catalogdatas.h"

#include "document/catalogfilecheck.h"
#include "document/catalogload.h"
#include "document/cataloglock.h"
#include "document/catalogsaver.h"
#include "document/converttemplate.h"
#include "document/fileswap.h"
#include "document/guidlookup.h"
#include "document/outofboundsvalues.h"
#include "document/saxrecording.h"
#include "document/tarvelolookup.h"
#include "document/ui/catalogrowintake.h"

#include "foundation/atomicwrite.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/backup.h"
#include "foundation/catalogcheck.h"
#include "foundation/catalogxml.h"
#include "foundation/fileerrors.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/stagedfile.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/splash.h"
#include "foundation/workpulse.h"
#include "foundation/xmlcharacters.h"
#include "foundation/xmltools.h"
#include "host/tarvelodatas.h"
#include "platform/hostpath.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/material.h"
#include "tree/modelrelease.h"
#include "tree/nestingdepth.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

// The group whose first member stands for a number, or the number itself.
QString group_first(const QString &number)
{
    if (attribute_numbers(attribute_val_layer).contains(number))
        return attribute_val_layer_first;
    if (attribute_numbers(attribute_val_fill).contains(number))
        return attribute_val_fill_first;
    if (attribute_numbers(attribute_val_room).contains(number))
        return attribute_val_room_first;
    return number;
}

void collect_numbers(const QStandardItem *parent, QStringList *numbers)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        if (cell == nullptr)
            continue;
        if (CatalogItem::is_kind(cell, ItemKind::attribute)) {
            const QStandardItem *number = parent->child(row, col_cat_number);
            const QVariant text = number ? number->data(Qt::DisplayRole) : QVariant();
            if (text.type() == QVariant::String)
                numbers->append(text.toString());
        } else if (cell->hasChildren()) {
            collect_numbers(cell, numbers);
        }
    }
}

} // namespace

CatalogDatas::CatalogDatas(TarveloDatas *tarvelo_datas, QObject *parent)
    : QObject(parent), m_tarvelo_datas(tarvelo_datas), m_loading(std::make_unique<Splash>())
{
    // "Tous supprimer" of the unknown-attribute question.
    connect(this, &CatalogDatas::attribute_delete_unknown_signal, this,
            [this] { m_attribute_rows.attribute_delete_unknown(); });
}

CatalogDatas::~CatalogDatas() = default;

void CatalogDatas::log_line(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), function, detail});
}

// -------------------------------------------------------------------------------------------
// Opening

CatalogFileVerdict CatalogDatas::no_catalog_folder_or_name()
{
    return {QStringLiteral("no catalog folder or name"),
            tr("Le chemin ne nomme pas de fichier dans un dossier."), QString()};
}

CatalogFileVerdict CatalogDatas::host_folders_missing()
{
    return {QStringLiteral("the host version's folders are missing"),
            tr("Les dossiers de la version de Tarvelo du catalogue sont introuvables."), QString()};
}

void CatalogDatas::catalog_open_refused(const QString &path, const QString &error,
                                        const QString &reason)
{
    log_line(QStringLiteral("catalog_load_start"), path + QStringLiteral(" -- ") + error);
    busy_close();
    // Every way of opening a catalog tells its refusals alike: which file, and why.
    MessageDialog(tr("Le catalogue ne peut pas être ouvert."), QString(), QMessageBox::Ok,
                  QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                  error_icon, label_value(QDir::toNativeSeparators(path), reason), true);
}

void CatalogDatas::catalog_name_warnings(const QString &name)
{
    const QString lower = name.toLower();
    const QString hidden = tr("Tarvelo ne voudra pas l'afficher") + QLatin1Char('.');
    QString message;
    if (lower == QLatin1String("test")) {
        message = tr("Il est déconseillé d'utiliser 'test' comme nom de catalogue") +
                  QStringLiteral(".<br>") + hidden;
    } else {
        const int length = lower.toUcs4().size();
        if (length <= catalog_name_max)
            return;
        message = tr("Le nom de catalogue ne doit pas dépassé 27 caractères") +
                  QStringLiteral(" <br>(") + tr("actuellement : %1").arg(length) +
                  QStringLiteral(".<br>") + hidden;
    }
    // A question never waits under the busy window; the open shows it again after.
    busy_close();
    MessageDialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), information_icon);
}

void CatalogDatas::catalog_error_show(const QStringList &errors)
{
    if (errors.isEmpty())
        return;
    MessageDialog(tr("Des erreurs ont été détectées lors de la lecture du catalogue"), QString(),
                  QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                  QString(), warning_icon, errors, true);
}

void CatalogDatas::depth_refusal_show()
{
    MessageDialog(NestingDepth::refusal(), QString(), QMessageBox::Ok, QMessageBox::Ok,
                  QStringLiteral("Ok"), QString(), QString(), QString(), warning_icon);
}

void CatalogDatas::catalog_number_error_show(const QStringList &numbers)
{
    if (numbers.isEmpty())
        return;
    const QSet<QString> asked(numbers.cbegin(), numbers.cend());
    if (m_unknown_answer != QMessageBox::NoButton && m_unknown_answered.contains(asked)) {
        // Answered already for this catalog: the catalog read again is dealt with as the user
        // said, without asking again (a new data path is chosen once, not at every read).
        log_line(QStringLiteral("catalog_number_error_show"),
                 QStringLiteral("answered already : ") + numbers.join(QLatin1Char(' ')));
        if (m_unknown_answer == QMessageBox::Ok)
            emit attribute_delete_unknown_signal();
        return;
    }
    QStringList sorted = numbers;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &left, const QString &right) {
        return left.toLongLong() < right.toLongLong();
    });
    // Enter keeps the catalog as it is: deleting and choosing another data path are asked for.
    const MessageDialog question(
        tr("Des attributs n'existent pas dans le chemin de données choisi,") +
            QStringLiteral("<br><b>") + tr("Voulez-vous supprimer ces attributs du catalogue ?") +
            QStringLiteral("</b>"),
        QString(), QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
        tr("Tous supprimer"), tr("Modifier le chemin de données"), QString(), tr("Annuler"),
        warning_icon, sorted, true);
    m_unknown_answer = question.response();
    m_unknown_answered.unite(asked);
    if (question.response() == QMessageBox::Ok)
        emit attribute_delete_unknown_signal();
    else if (question.response() == QMessageBox::No)
        emit catalog_modify_signal();
}

namespace {

// The readers an open can run, by loader code: the catalog's own reader, or a database reader
// that builds a new catalog, with the text of the busy window.
struct LoaderKind
{
    const char *code;
    bool conversion_text; // "Conversion de la base de données : <code> ..."
};

constexpr LoaderKind loader_kinds[] = {
    {"xml", false}, {"ZORV", true}, {"VELKOR", true}, {"PENDRIX", false}};

// Any unknown code reads the catalog itself.
const LoaderKind &loader_kind(const QString &code)
{
    for (const LoaderKind &kind : loader_kinds) {
        if (code == QLatin1String(kind.code))
            return kind;
    }
    return loader_kinds[0];
}

} // namespace

void CatalogDatas::catalog_load_start(const QString &path, const QString &loader,
                                      const QString &database_path)
{
    if (&loader_kind(loader) == &loader_kinds[0])
        catalog_open(path);
    else
        catalog_convert(path, loader, database_path);
}

bool CatalogDatas::catalog_load_if_correct(const QString &path, bool message)
{
    // A catalog whose content a cut restore left under another name has been told where it is.
    if (m_files.exchange_leftovers_settle(path) && !QFileInfo::exists(path))
        return false;
    auto events = std::make_unique<SaxRecording>();
    const CatalogFileVerdict verdict = file_checked(path, events.get());
    if (verdict.kind.isEmpty()) {
        busy_close();
        const QString error = verdict.error.isEmpty() ? QStringLiteral("no Node") : verdict.error;
        if (message)
            catalog_open_refused(path, error, verdict.reason);
        else
            log_line(QStringLiteral("catalog_load_if_correct"),
                     path + QStringLiteral(" -- ") + error);
        return false;
    }
    return catalog_open(path, std::move(events), verdict.unkept);
}

bool CatalogDatas::catalog_open(const QString &path, std::unique_ptr<SaxRecording> checked_events,
                                const QString &unkept)
{
    // The new catalog is checked before anything of the open one is given up.
    std::optional<CatalogFilePaths> paths;
    QString unkept_told = unkept;
    // The file as the open reads it, looked at before: a change made while it is read is found
    // by the next save.
    FileIdentity file_state;
    // What the check parsed, for the read to play back rather than parse the file again.
    if (!path.isEmpty()) {
        CatalogFileVerdict verdict;
        if (!checked_events) {
            // A caller that checked the file has settled what cut restores left.
            if (m_files.exchange_leftovers_settle(path) && !QFileInfo::exists(path))
                return false;
            file_state = FileIdentity::of(path);
            checked_events = std::make_unique<SaxRecording>();
            verdict = file_checked(path, checked_events.get());
            unkept_told = verdict.unkept;
        } else {
            file_state = FileIdentity::of(path);
        }
        if (verdict.error.isEmpty()) {
            paths = CatalogFilePaths::derive(path);
            if (!paths)
                verdict = no_catalog_folder_or_name();
        }
        if (!verdict.error.isEmpty()) {
            catalog_open_refused(path, verdict.error, verdict.reason);
            return false;
        }
    }
    const std::optional<CatalogPaths> settings =
        m_files.catalog_path_file_read(paths ? paths->catalog_setting_path_file : QString());
    if (!settings) {
        if (path.isEmpty())
            log_line(QStringLiteral("catalog_load_start"), QStringLiteral("no host folders"));
        else {
            const CatalogFileVerdict refusal = host_folders_missing();
            catalog_open_refused(path, refusal.error, refusal.reason);
        }
        return false;
    }

    catalog_switch(path, paths ? *paths : CatalogFilePaths());
    m_files.catalog_file_state_keep(file_state);
    busy_show(tr("Chargement en cours ..."));
    m_files.catalog_path_file_apply(*settings);
    m_tarvelo_datas->tarvelo_loading();
    if (path.isEmpty()) {
        busy_close();
        change_made = false;
        return true;
    }
    catalog_reader_run(path, std::move(checked_events), unkept_told);
    return true;
}

void CatalogDatas::catalog_reload()
{
    m_reloading = true;
    catalog_load_start(m_files.catalog_path);
    m_reloading = false;
}

void CatalogDatas::catalog_switch(const QString &path, const CatalogFilePaths &paths)
{
    // Another open, unless the open catalog is read again: the answers given about it go.
    if (!m_reloading || path != m_files.catalog_path) {
        m_unknown_answer = QMessageBox::NoButton;
        m_unknown_answered.clear();
    }
    if (!m_files.catalog_path.isEmpty())
        m_files.catalog_lock_file(m_files.catalog_path, false);
    if (QFileInfo(path).isFile())
        m_files.catalog_lock_file(path, true);
    emit catalog_switch_signal();
    m_files.catalog_paths_store(paths);
    m_history.history_clear();
    // The edits of the catalog given up go with it.
    change_made = false;
    logger.print(QString(60, QLatin1Char('-')));
    if (!path.isEmpty())
        catalog_name_warnings(m_files.catalog_name);
}

bool CatalogDatas::catalog_convert(const QString &path, const QString &loader,
                                   const QString &database_path, StagedFile *path_file)
{
    const LoaderKind &kind = loader_kind(loader);
    const QString code = QLatin1String(kind.code);
    const DatabaseReaderMaker maker = m_database_readers.value(code);
    CatalogFileVerdict refusal;
    std::optional<CatalogFilePaths> paths;
    std::optional<CatalogPaths> settings;
    // A database gone since it was picked is told as missing: no catalog is at fault.
    if (maker && (database_path.isEmpty() || !QFileInfo::exists(database_path))) {
        log_line(QStringLiteral("catalog_convert"),
                 QStringLiteral("database not found : ") + database_path);
        MessageDialog(tr("La base de données n'existe pas."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      error_icon, database_path, true);
        return false;
    }
    if (!maker)
        refusal = {QStringLiteral("no reader for ") + code,
                   tr("Le programme ne sait pas lire les bases de données %1.").arg(code),
                   QString()};
    else if (!(paths = CatalogFilePaths::derive(path)))
        refusal = no_catalog_folder_or_name();
    else if (!(settings =
                   m_files.catalog_path_file_read(paths->catalog_setting_path_file,
                                                  path_file ? path_file->temporary() : QString())))
        refusal = host_folders_missing();
    if (!refusal.error.isEmpty()) {
        catalog_open_refused(path, refusal.error, refusal.reason);
        return false;
    }

    // The open catalog stays open until the new one is written: the new catalog's host
    // settings are in force for the reading and the writing only, and the names the reader
    // registers are its own until then.
    const CatalogPaths former{m_tarvelo_datas->catalog_user_path,
                              m_tarvelo_datas->version_tarvelo_current,
                              attribut_default_obj.current};
    const bool other_host = settings->tarvelo_version != former.tarvelo_version ||
                            CatalogFiles::user_folder(*settings) != former.user_data_path;
    const auto give_up = [&] {
        m_files.catalog_path_file_apply(former);
        if (other_host)
            m_tarvelo_datas->tarvelo_loading();
        busy_close();
        return false;
    };
    busy_show(kind.conversion_text ? tr("Conversion de la base de données : %1 ...").arg(code)
                                   : tr("Chargement en cours ..."));
    m_files.catalog_path_file_apply(*settings);
    if (other_host)
        m_tarvelo_datas->tarvelo_loading();
    const std::unique_ptr<ConvertTemplate> reader =
        maker(m_tarvelo_datas, database_path, paths->catalog_name);
    if (!reader) {
        log_line(QStringLiteral("catalog_convert"), QStringLiteral("no reader : ") + code);
        return give_up();
    }
    log_line(QStringLiteral("catalog_convert"),
             QStringLiteral("starting conversion : ") + paths->catalog_name);
    reader->run();
    CatalogModel *model = reader->model();
    if (!model || model->rowCount() == 0) {
        // Nothing was read: no catalog is written and the user learns why.
        log_line(QStringLiteral("catalog_convert"),
                 QStringLiteral("nothing read : ") + database_path);
        give_up();
        MessageDialog(tr("Aucun élément n'a pu être lu dans la base de données."), QString(),
                      QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                      QString(), error_icon, QStringList{database_path} + reader->errors(), true);
        return false;
    }

    // Texts an XML file cannot hold came from the database: made storable before the save,
    // and told once the new catalog is open. Its dates follow the rule of a library add: a day
    // takes the catalog's order, a date that names no day is left out.
    OutOfBoundsValues brought(
        m_tarvelo_datas != nullptr ? &m_tarvelo_datas->attributes_dict : nullptr, model->region());
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!brought.make_storable(catalog_row_at(model->invisibleRootItem(), row)))
            model->removeRow(row--);
    }

    busy_show(tr("Enregistrement du catalogue ..."));
    if (path_file && !m_files.catalog_path_file_commit(*path_file))
        return give_up();
    const HostAttributeLookup host = tarvelo_attribute_lookup(m_tarvelo_datas);
    CatalogSaver saver(model, reader->expanded(), reader->selected(), &host, paths->catalog_path,
                       paths->catalog_setting_display_file);
    const CatalogSaver::Result saved = saver.save();
    // The user learns what failed; without a catalog file nothing changes.
    CatalogSaver::tell(saved);
    if (!saved.written)
        log_line(QStringLiteral("catalog_convert"),
                 QStringLiteral("not saved : ") + paths->catalog_path);
    if (!QFileInfo(paths->catalog_path).isFile())
        return give_up();

    // The new catalog exists: it becomes the open one, with the tree and the names read.
    catalog_switch(paths->catalog_path, *paths);
    m_files.catalog_file_state_keep(FileIdentity::of(paths->catalog_path));
    // The names as the tree now holds them.
    const auto storable = [](QStringList names) {
        for (QString &name : names)
            name = XmlCharacters::storable_form(name);
        // The elements without a code were left out.
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [](const QString &name) { return name.trimmed().isEmpty(); }),
                    names.end());
        return names;
    };
    CatalogNames &names = model->catalog_names();
    names.material_list = storable(names.material_list);
    names.material_upper_list = storable(names.material_upper_list);
    names.link_list = storable(names.link_list);
    names.material_with_link_list = storable(names.material_with_link_list);
    if (m_hierarchy)
        m_hierarchy->loading_model(model, reader->expanded(), reader->selected(), reader->title());
    else
        catalog_model_keep(model, reader.get());
    catalog_load_end(model);
    out_of_bounds_tell(brought);
    catalog_error_show(reader->errors());
    catalog_number_error_show(reader->unknown_numbers());
    return true;
}

void CatalogDatas::catalog_load_end(CatalogModel *model)
{
    m_model = model;
    m_shown_path = m_files.catalog_path;
    // Cut entries name rows of the catalog that was open: they cannot be moved any more.
    m_clipboards.cuts_clear();
    settings_save_value(app_setting_file, QStringLiteral("path_catalog"), m_files.catalog_path);
    emit open_list_signal(settings_list(cat_list_file, m_files.catalog_path));
    emit title_signal();
    m_history.history_clear();
    m_history.undo_button_manage();
    m_history.redo_button_manage();
    change_made = false;
    // The view has put back the rows the display file holds opened and selected. Its walk
    // over the tree takes a while for the biggest catalogs: the busy window stays till then.
    WorkPulse::now();
    m_files.display_state_keep();
    busy_close();
}

// -------------------------------------------------------------------------------------------
// The modified flag

void CatalogDatas::mark_modified()
{
    change_made = true;
}

void CatalogDatas::focused_edit_commit()
{
    // A field of the attribute panel keeps what the user typed until it loses the focus: the
    // focus leaves it, so that it commits as that loss would, and comes back to it.
    QWidget *focus = QApplication::focusWidget();
    if (focus == nullptr || m_attributes_detail == nullptr ||
        !m_attributes_detail->isAncestorOf(focus))
        return;
    const QPointer<QWidget> field(focus);
    focus->clearFocus();
    // The commit may have rebuilt the panel.
    if (field != nullptr && field->isVisible())
        field->setFocus(Qt::OtherFocusReason);
}

QStandardItem *CatalogDatas::guid_get_qs(const QString &guid, const QModelIndex &parent,
                                         int column) const
{
    return ::guid_get_qs(m_model, guid, parent, column);
}

// -------------------------------------------------------------------------------------------
// Reader and writer

void CatalogDatas::database_reader_set(const QString &loader, DatabaseReaderMaker maker)
{
    m_database_readers.insert(loader, std::move(maker));
}

void CatalogDatas::catalog_reader_run(const QString &file_path,
                                      std::unique_ptr<SaxRecording> checked_events,
                                      const QString &unkept)
{
    auto reader = std::make_unique<CatalogLoad>(m_tarvelo_datas, file_path, m_files.catalog_name);
    reader->set_checked_events(std::move(checked_events));
    log_line(QStringLiteral("catalog_load_start"),
             QStringLiteral("starting load catalog : ") + m_files.catalog_name);

    // The view installs the tree first, then the end steps run, then the two reports.
    if (m_hierarchy)
        connect(reader.get(), &ConvertTemplate::loading_completed, m_hierarchy,
                &Hierarchy::loading_model);
    const ConvertTemplate *source = reader.get();
    connect(reader.get(), &ConvertTemplate::loading_completed, this,
            [this, source](QStandardItemModel *model) {
                catalog_model_keep(model, source);
                // The tree is installed: its end steps walk it again.
                WorkPulse::now();
                catalog_load_end(qobject_cast<CatalogModel *>(model));
            });
    connect(reader.get(), &ConvertTemplate::number_error_signal, this,
            &CatalogDatas::catalog_number_error_show);
    connect(reader.get(), &ConvertTemplate::errors_signal, this, &CatalogDatas::catalog_error_show);
    if (!reader->run()) {
        // The empty tree of a file that could not be read is never saved over it.
        m_shown_path.clear();
        log_line(QStringLiteral("catalog_reader_run"), QStringLiteral("not read : ") + file_path);
    } else if (!unkept.isEmpty()) {
        // Told once, before the user can save over what the file holds besides the tree.
        log_line(QStringLiteral("catalog_reader_run"),
                 QStringLiteral("content not kept : ") + file_path);
        busy_close();
        MessageDialog(unkept, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), warning_icon);
    }
    // A reader that ended without its report leaves no busy window behind.
    busy_close();
}

void CatalogDatas::catalog_model_keep(QStandardItemModel *model, const ConvertTemplate *reader)
{
    auto *catalog = qobject_cast<CatalogModel *>(model);
    if (!catalog || catalog->parent() != reader)
        return;
    // Later, as the view does: an open started from the reports of this one still runs inside
    // the former reader. A block of rows at a time, the window answering between blocks.
    if (m_own_model)
        let_go_model(m_own_model);
    catalog->setParent(this);
    m_own_model = catalog;
}

CatalogFileVerdict CatalogDatas::file_checked(const QString &path, SaxRecording *events)
{
    // The check reads the whole file, minutes for the biggest catalogs: the busy window comes
    // first, and the check runs beside the window's thread, which keeps it painted.
    busy_show(tr("Chargement en cours ..."));
    CatalogFileVerdict verdict;
    BusyWindow::run_aside([&] { verdict = catalog_file_verdict(path, events); });
    return verdict;
}

void CatalogDatas::busy_show(const QString &text)
{
    // The catalog is the main window's: its tree view sits there.
    m_loading->splash_show(text, m_hierarchy ? m_hierarchy->window() : nullptr);
}

void CatalogDatas::busy_close()
{
    m_loading->close();
}

// -------------------------------------------------------------------------------------------
// Queries and the name registries

QStringList CatalogDatas::get_attributes_list(int order_column, int order) const
{
    QStringList all;
    if (m_model)
        collect_numbers(m_model->root(), &all);
    QStringList numbers;
    for (const QString &number : qAsConst(all)) {
        if (number == attribut_default_obj.current || number == QLatin1String("207"))
            continue;
        const QString first = group_first(number);
        if (!numbers.contains(first))
            numbers.append(first);
    }
    const bool descending = order == 1;
    if (order_column == 0) {
        bool all_whole = true;
        for (const QString &number : qAsConst(numbers)) {
            bool ok = false;
            number.toLongLong(&ok);
            all_whole = all_whole && ok;
        }
        if (all_whole)
            std::stable_sort(numbers.begin(), numbers.end(),
                             [descending](const QString &a, const QString &b) {
                                 return descending ? a.toLongLong() > b.toLongLong()
                                                   : a.toLongLong() < b.toLongLong();
                             });
    } else {
        std::stable_sort(numbers.begin(), numbers.end(),
                         [descending](const QString &a, const QString &b) {
                             return descending ? b < a : a < b;
                         });
    }
    return numbers;
}

QStandardItem *CatalogDatas::get_qs_by_material_name(const QString &name) const
{
    return registry().get_qs_by_material_name(name);
}

void CatalogDatas::tree_select_list(const QStringList &guids, bool scroll_to, bool expand)
{
    if (m_hierarchy != nullptr && !guids.isEmpty())
        m_hierarchy->tree_select_list(guids, scroll_to, expand);
}

void CatalogDatas::tree_select_list(const QVector<QStandardItem *> &cells, bool scroll_to,
                                    bool expand)
{
    if (m_hierarchy != nullptr && !cells.isEmpty())
        m_hierarchy->tree_select_list(cells, scroll_to, expand);
}

QList<QStandardItem *> CatalogDatas::selected_elements() const
{
    QList<QStandardItem *> elements;
    if (m_hierarchy == nullptr)
        return elements;
    for (QStandardItem *item : m_hierarchy->get_qs_selection_list()) {
        if (CatalogItem::is_element(item))
            elements.append(item);
    }
    return elements;
}

MaterialRegistry CatalogDatas::registry() const
{
    return MaterialRegistry(m_model ? m_model->root() : nullptr);
}

std::unique_ptr<RowIntake> CatalogDatas::row_intake() const
{
    return std::make_unique<CatalogRowIntake>(
        m_tarvelo_datas != nullptr ? &m_tarvelo_datas->attributes_dict : nullptr,
        m_model != nullptr ? m_model->region() : QString());
}

void CatalogDatas::out_of_bounds_tell(const OutOfBoundsValues &brought)
{
    if (!brought.storable_lines().isEmpty())
        MessageDialog(tr("Des textes ajoutés contenaient des caractères qu'un fichier XML ne "
                         "peut pas contenir : chaque tabulation verticale est devenue un "
                         "retour à la ligne, tout autre caractère de contrôle placé entre deux "
                         "mots un espace, et les autres caractères ont été retirés."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon, QVariant(brought.storable_lines()), true);
    if (!brought.lines().isEmpty())
        MessageDialog(tr("Des valeurs ajoutées sont hors des limites que Tarvelo accepte : elles "
                         "sont gardées telles quelles et marquées dans le panneau."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon, QVariant(brought.lines()), true);
    if (!brought.without_code_lines().isEmpty())
        MessageDialog(tr("Des éléments sans code n'ont pas été ajoutés : leur code est vide, fait "
                         "d'espaces ou de caractères qu'un fichier XML ne peut pas contenir, et le "
                         "catalogue ne pourrait pas les relire. Ils sont nommés ici par leur "
                         "description."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon, QVariant(brought.without_code_lines()),
                      true);
    if (!brought.date_lines().isEmpty())
        MessageDialog(tr("Des dates ajoutées ne correspondent à aucun jour du calendrier : ces "
                         "attributs ont été ajoutés sans valeur."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon, QVariant(brought.date_lines()), true);
}
