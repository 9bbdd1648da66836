/*
 * Binds the title row to one folder or a selection and lets the user choose the icon. The menu
 * entries, the file browser, the reset and the empty icon all end in icon_changed, which records
 * the path and writes it to the folders. bind sets the host data, folder and selection that these
 * steps read, so it runs first. The two path lists keep repeats in order of choice: the repeats
 * give the most used icons, the order the most recent ones.
 */
#include "attributename.h"

#include "attributesdetailloader.h"
#include "editorrequest.h"
#include "panelcontext.h"
#include "ui_attributename.h"

#include "foundation/elementkinds.h"
#include "foundation/iconfile.h"
#include "foundation/icons.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/popupplacement.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"
#include "tree/folder.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

QStringList AttributeName::icon_list;
QStringList AttributeName::recent_icons_list;

namespace {

constexpr int icons_shown = 10;

// A null item, an item that is no Folder and a folder with an empty path all give the standard
// folder icon.
QString folder_icon_path(const QStandardItem *item)
{
    const auto *folder = dynamic_cast<const Folder *>(item);
    return folder != nullptr && !folder->icon_path_str().isEmpty() ? folder->icon_path_str()
                                                                   : folder_icon;
}

} // namespace

AttributeName::AttributeName(const EditorRequest &request, const PanelContext &context,
                             QWidget *parent)
    : TitleRow(request.element, parent), ui(std::make_unique<Ui::AttributeName>())
{
    ui->setupUi(this);
    title_setup(ui->value_attrib, ui->verification_bt, ui->formatting_bt, 1);
    take_form();
    bind(request, context);
    connect(ui->icon_folder, &QPushButton::clicked, this, &AttributeName::icon_menu_show);
    connect(ui->icon_folder, &QPushButton::customContextMenuRequested, this,
            &AttributeName::icon_menu_show);
}

AttributeName::~AttributeName() = default;

// Serves both the constructor and a reused row, so the fields of the former folder are replaced
// here. It accepts whatever it is given and returns true.
bool AttributeName::bind(const EditorRequest &request, const PanelContext &context)
{
    const FormReset reset(this);
    tarvelo = context.tarvelo;
    qs_value = request.element;
    // A selection of none or one is stored as an empty list, so elsewhere an empty list means the
    // single folder in qs_value.
    qs_selection_list = request.selection.size() > 1 ? request.selection : QList<QStandardItem *>();
    forbidden_names_list.clear();
    ui->icon_folder->setIcon(get_icon(folder_icon_path(qs_value)));
    if (!qs_selection_list.isEmpty()) {
        ui->value_attrib->setEnabled(false);
        ui->verification_bt->setEnabled(false);
        ui->formatting_bt->setEnabled(false);
    }
    title_show();
    return true;
}

QList<QWidget *> AttributeName::watched_controls() const
{
    return {ui->value_attrib, ui->formatting_bt, ui->verification_bt};
}

// Lists each path at its first appearance, then sorts by count; the stable sort keeps that order
// for ties. From a, b, c, b, c the counts are 1, 2, 2 and the order becomes b, c, a. The parameter
// hides the static list of the same name.
QStringList AttributeName::icons_most_used(const QStringList &icon_list)
{
    QStringList order;
    QHash<QString, int> counts;
    for (const QString &path : icon_list) {
        if (!counts.contains(path))
            order.append(path);
        ++counts[path];
    }
    std::stable_sort(order.begin(), order.end(), [&counts](const QString &a, const QString &b) {
        return counts.value(a) > counts.value(b);
    });
    // Cut to ten before the sort by path; the other way round, a much used icon late in the
    // alphabet would be lost.
    QStringList used = order.mid(0, icons_shown);
    std::sort(used.begin(), used.end());
    return used;
}

// Walks from the newest entry back and skips repeats, so an icon chosen twice takes one place: a,
// b, a, c gives c, a, b, returned as a, b, c.
QStringList AttributeName::icons_most_recent(const QStringList &recent_icons_list)
{
    QStringList recent;
    for (auto path = recent_icons_list.crbegin();
         path != recent_icons_list.crend() && recent.size() < icons_shown; ++path) {
        if (!recent.contains(*path))
            recent.append(*path);
    }
    std::sort(recent.begin(), recent.end());
    return recent;
}

// Returned by reference, because icon_changed appends to whichever list is in force.
QStringList &AttributeName::icons_used()
{
    return tarvelo != nullptr ? tarvelo->icon_list : icon_list;
}

QStringList &AttributeName::icons_recent()
{
    return tarvelo != nullptr ? tarvelo->recent_icons_list : recent_icons_list;
}

void AttributeName::icon_menu_show()
{
    formula_close();
    MyContextMenu menu;
    menu.add_title(tr("Gestion Icône"));
    menu.add_action(get_icon(folder_icon), tr("Remettre icône Dossier"), [this] { icon_reset(); });
    menu.add_action(get_icon(none_icon), tr("Aucun icône"), [this] { icon_none(); });
    menu.addSeparator();
    menu.add_action(get_icon(browser_icon), tr("Parcourir icône"), [this] { icon_browse(); });
    if (!icons_used().isEmpty()) {
        const QStringList used = icons_most_used(icons_used());
        const QStringList recent = icons_most_recent(icons_recent());
        if (!used.isEmpty() || !recent.isEmpty())
            menu.addSeparator();
        const auto add_menu = [this, &menu](const QString &icon, const QString &title,
                                            const QStringList &paths) {
            if (paths.isEmpty())
                return;
            QMenu *sub = menu.addMenu(get_icon(icon), title);
            for (const QString &path : paths) {
                // Each action copies its path: the lists made in this block are gone by the time
                // the menu runs.
                sub->addAction(QIcon(path), QFileInfo(path).fileName(),
                               [this, path] { icon_changed(path); });
            }
        };
        add_menu(attribute_model_show_icon, tr("Les plus utilisés"), used);
        add_menu(recent_icon, tr("Les plus récents"), recent);
    }
    menu.exec(find_global_point(ui->icon_folder));
}

bool AttributeName::icon_browse()
{
    QStringList shortcuts{app_icon_path};
    if (tarvelo != nullptr && tarvelo->tarvelo_paths != nullptr)
        shortcuts << tarvelo->tarvelo_paths->std_cat_path << tarvelo->tarvelo_paths->prj_path;
    const QString current = folder_icon_path(qs_value);
    // If the current icon's file no longer exists, the picker gets an empty start path.
    const QString start = QFileInfo::exists(current) ? current : QString();
    BrowserFile picker(this, application_title, start, app_icon_path, false, false,
                       app_setting_file, QStringLiteral("path_icons"), true,
                       PickerFilters{{tr("Image"), {QStringLiteral(".png")}}}, shortcuts);
    if (picker.result().isEmpty())
        return false;
    return icon_file_choose(picker.result());
}

bool AttributeName::icon_file_choose(const QString &file_path)
{
    // Only whether dimensions can be read matters here; their values are not compared with a
    // limit.
    if (!get_image_dimensions(file_path))
        return false;
    icon_changed(file_path);
    return true;
}

void AttributeName::icon_changed(const QString &file_path)
{
    icons_recent().append(file_path);
    ui->icon_folder->setIcon(QIcon(file_path));
    icons_used().append(file_path);
    const QList<QStandardItem *> folders =
        qs_selection_list.isEmpty() ? QList<QStandardItem *>{qs_value} : qs_selection_list;
    // Held until the last folder is written: while it counts, the loader's may_keep refuses rows,
    // so a row dropped by a listener is not kept for reuse in mid-loop.
    const AttributesDetailLoader::Writing writing(loader());
    for (QStandardItem *item : folders) {
        auto *folder = dynamic_cast<Folder *>(item);
        if (folder == nullptr)
            continue;
        // Sent before the write, so a listener can still read the folder's former icon.
        emit icon_changed_signal(folder);
        folder->set_icon_path_str(file_path);
    }
}

// A reset is recorded like any other choice, so the standard icon can enter both lists.
void AttributeName::icon_reset()
{
    icon_changed(folder_icon);
}

// Writes the path of a blank icon rather than an empty path, which folder_icon_path would turn
// back into the folder icon.
void AttributeName::icon_none()
{
    icon_changed(empty_icon);
}
