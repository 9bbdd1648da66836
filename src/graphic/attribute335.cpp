/*
 * Edits the path of a texture: a text line checked as it changes, with a menu, a file picker and a
 * picture preview around it. Typed text, a menu entry and a picked file all end in
 * surface_set_new_path, which converts the path, shows it, warns when it is invalid, has
 * surface_update store it in the value cell, and adds it to the lists that feed the menu and the
 * completer. Those lists belong to the host data object, or to this file when there is none, so
 * editors share them.
 */
#include "attribute335.h"

#include "ui_attribute335.h"
#include "widgetapercu.h"

#include "attributes/attributesdetailloader.h"
#include "attributes/editorrequest.h"
#include "attributes/panelcontext.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/popupplacement.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"
#include "tree/catalogitem.h"
#include "tree/catalogrows.h"

#include <QCollator>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStringListModel>

#include <algorithm>

namespace {

// Lists of a run without host data object.
QStringList own_surface_list;
QStringList own_surface_all_list;
QStringList own_recent_list;

// Replaces the line's whole style sheet, so the padding and the rounded left corners are stated
// here along with the border.
const QString error_style = QStringLiteral(
    "QLineEdit{padding-left: 5px; border: 2px solid orange; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px;}");

} // namespace

Attribute335::Attribute335(const EditorRequest &request, const PanelContext &context,
                           QWidget *parent)
    : AttributeEditor(parent), paths(TexturePaths::of(context.tarvelo)),
      ui(std::make_unique<Ui::Attribute335>())
{
    ui->setupUi(this);
    set_appearance_button(ui->preview_bt);
    set_appearance_button(ui->browser_bt);
    // Read before the first check: verification_surface_path may put error_style on the line, and
    // this is the style it goes back to.
    m_normal_style = ui->value_attrib->styleSheet();
    auto *completer = new QCompleter(new QStringListModel(this), this);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    ui->value_attrib->setCompleter(completer);
    take_form();
    // Comes before the connections below, so the first filling of the line runs neither handler;
    // surface_load_picture, at the end of bind, makes the check itself.
    bind(request, context);

    connect(ui->value_attrib, &QLineEdit::textChanged, this,
            [this] { verification_surface_path(false); });
    connect(ui->value_attrib, &QLineEdit::editingFinished, this, [this] {
        // Entering and leaving the line is no edit.
        if (!ui->value_attrib->isModified())
            return;
        // Cleared before the path is set: the warning dialog can take the focus from the line and
        // bring a second editingFinished, which then stops at the test above.
        ui->value_attrib->setModified(false);
        surface_set_new_path(ui->value_attrib->text());
    });
    ui->value_attrib->installEventFilter(this);
    connect(ui->browser_bt, &QPushButton::clicked, this, &Attribute335::surface_menu_show);
    connect(ui->browser_bt, &QPushButton::customContextMenuRequested, this,
            &Attribute335::surface_menu_show);
    connect(ui->preview_bt, &QPushButton::clicked, this, &Attribute335::preview_show);
}

// Defined here, where ui_attribute335.h is included: the header only declares Ui::Attribute335,
// and unique_ptr needs the complete type to delete it.
Attribute335::~Attribute335() = default;

bool Attribute335::bind(const EditorRequest &request, const PanelContext &context)
{
    {
        const FormReset reset(this);
        // Set before anything else is read, since TexturePaths and the list accessors below depend
        // on this pointer.
        tarvelo = context.tarvelo;
        qs_value = request.value;
        paths = TexturePaths::of(tarvelo);
        definition_show(ui->num_attrib, ui->name_attrib, request.definition.get());
        ui->value_attrib->setText(qs_value != nullptr ? qs_value->text() : QString());
        // The textures known now, as a new row would offer them.
        QStringList &values = surface_list();
        // The sort works through the reference, so it reorders the shared list itself, not just
        // what this editor offers.
        QCollator collator;
        std::sort(values.begin(), values.end(), collator);
        if (auto *known = qobject_cast<QStringListModel *>(ui->value_attrib->completer()->model()))
            known->setStringList(values);
    }
    surface_load_picture();
    return true;
}

QList<QWidget *> Attribute335::watched_controls() const
{
    return {ui->value_attrib, ui->browser_bt, ui->preview_bt};
}

// Gives a reference because bind sorts through it and surface_set_new_path appends through it; a
// copy would lose both. The two accessors below follow the same pattern.
QStringList &Attribute335::surface_list()
{
    return tarvelo != nullptr ? tarvelo->surface_list : own_surface_list;
}

QStringList &Attribute335::surface_all_list()
{
    return tarvelo != nullptr ? tarvelo->surface_all_list : own_surface_all_list;
}

QStringList &Attribute335::recent_list()
{
    return tarvelo != nullptr ? tarvelo->recent_icons_list : own_recent_list;
}

bool Attribute335::verification_surface_path(bool warning)
{
    const bool valid = paths.valid(ui->value_attrib->text());
    ui->preview_bt->setVisible(valid);
    ui->value_attrib->setStyleSheet(valid ? m_normal_style : error_style);
    if (!valid && warning) {
        MessageDialog dialog(tr("La texture choisie ne semble pas exister"), QString(),
                             QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                             QString(), QString(), warning_icon);
    }
    return valid;
}

void Attribute335::surface_load_picture()
{
    const QString file = paths.resolve(ui->value_attrib->text());
    verification_surface_path(false);
    // Without a file the button keeps its former icon; the check above decides whether the button
    // is seen at all.
    if (!file.isEmpty())
        ui->preview_bt->setIcon(QIcon(picture_loading(file)));
}

void Attribute335::surface_set_new_path(const QString &path)
{
    const QString converted = paths.convert(path);
    {
        // Holds back textChanged, as the check with the warning follows at once. setText also
        // resets the modified flag, so leaving the line later does not set the same path again.
        const QSignalBlocker blocker(ui->value_attrib);
        ui->value_attrib->setText(converted);
    }
    verification_surface_path(true);
    surface_load_picture();
    surface_update();
    if (!surface_list().contains(converted))
        surface_list().append(converted);
    if (!recent_list().contains(converted))
        recent_list().append(converted);
    // Added without looking for duplicates: choosing one path three times adds three entries here,
    // but at most one to each of the two lists above. The menu hands this list to
    // TexturePaths::most_used.
    surface_all_list().append(converted);
}

// True means that the cell holds the line's text, written now or equal already; false means that
// nothing was written.
bool Attribute335::surface_update()
{
    if (qs_value == nullptr || !may_commit())
        return false;
    const QString old_text = qs_value->text();
    const QString new_text = ui->value_attrib->text();
    if (old_text == new_text)
        return true;
    const QStandardItem *owner = catalog_parent(qs_value);
    // An item without this role gives an invalid QVariant, whose type is not String, so it is
    // refused like a missing owner.
    const QVariant guid = owner != nullptr ? owner->data(guid_role) : QVariant();
    if (!CatalogItem::is_element(owner) || guid.type() != QVariant::String) {
        // Nothing is written that no undo step could take back.
        logger.print({QStringLiteral("graphic"), QStringLiteral("Attribute335"),
                      QStringLiteral("surface_update"), QStringLiteral("no owner")});
        return false;
    }
    // Lives until the method returns, so it spans both the change of the cell and the signal that
    // reports it.
    const AttributesDetailLoader::Writing writing(loader());
    qs_value->setText(new_text);
    const QString number = ui->num_attrib->text();
    emit attribute_changed_signal(guid.toString(), {AttributeModifyData(number, old_text)},
                                  owner->text(), {{number, {old_text, new_text}}}, QString());
    return true;
}

void Attribute335::surface_menu_show()
{
    formula_close();
    MyContextMenu menu;
    menu.add_title(tr("Choisir texture"));
    menu.add_action(get_icon(browser_icon), tr("Parcourir texture"), [this] { surface_browser(); });
    if (!surface_list().isEmpty()) {
        // Leaves out paths that resolve to no file at this moment, though they stay in the shared
        // lists. add_menu counts on this when it loads a picture for each entry.
        const auto existing = [this](const QStringList &values) {
            QStringList kept;
            for (const QString &value : values) {
                if (!paths.resolve(value).isEmpty())
                    kept.append(value);
            }
            return kept;
        };
        const QStringList recent = existing(TexturePaths::most_recent(recent_list()));
        const QStringList used = existing(TexturePaths::most_used(surface_all_list()));
        if (!recent.isEmpty() || !used.isEmpty())
            menu.addSeparator();
        const auto add_menu = [this, &menu](const QString &icon, const QString &title,
                                            const QStringList &values) {
            if (values.isEmpty())
                return;
            QMenu *sub = menu.addMenu(get_icon(icon), title);
            for (const QString &value : values) {
                // The action holds its own copy of value: the lists it comes from end with this
                // block, before exec lets the user choose.
                QAction *action =
                    sub->addAction(QIcon(picture_loading(paths.resolve(value))), value,
                                   [this, value] { surface_set_new_path(value); });
                action->setToolTip(value);
            }
        };
        add_menu(attribute_model_show_icon, tr("Les plus utilisés"), used);
        add_menu(recent_icon, tr("Les plus récents"), recent);
    }
    menu.exec(find_global_point(ui->browser_bt));
}

void Attribute335::surface_browser()
{
    formula_close();
    QStringList shortcuts;
    const TarveloPaths *host = tarvelo != nullptr ? tarvelo->tarvelo_paths : nullptr;
    if (host != nullptr) {
        shortcuts << host->std_design_path << host->prj_path << host->tmp_path;
        // Joined without a separator, so catalog_user_path has to end with a slash for this to
        // name its Design subfolder.
        const QString user_design = tarvelo->catalog_user_path + QStringLiteral("Design/");
        if (QFileInfo(user_design).isDir())
            shortcuts << user_design;
    }
    BrowserFile picker(this, application_title, paths.proposed_file(ui->value_attrib->text()),
                       QString(), false, false, attribute_setting_file,
                       QStringLiteral("path_surface"), true,
                       PickerFilters{{tr("Fichier SURF"), {".surf"}}}, shortcuts);
    if (!picker.result().isEmpty())
        surface_set_new_path(picker.result());
}

void Attribute335::preview_show()
{
    formula_close();
    const QString file = paths.resolve(ui->value_attrib->text());
    if (file.isEmpty())
        return;
    auto *popup = new WidgetApercu(this, file);
    popup->show();
    move_widget_under_button(ui->preview_bt, popup);
}

// A double-click in the line opens the picker, and the event still goes to the base class, whose
// answer decides whether the line receives it.
bool Attribute335::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->value_attrib && event->type() == QEvent::MouseButtonDblClick)
        surface_browser();
    return AttributeEditor::eventFilter(watched, event);
}
