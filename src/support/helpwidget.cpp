/*
 * Shows the help articles as a filtered tree and hands the chosen one to the browser or the
 * clipboard. The tree starts empty; help_show fills help_model when it has no rows, then selects
 * an article. The view only sees help_filter, so the indexes it gives out are filter indexes,
 * while the search for an id runs on the source model and maps its result back. Closing the window
 * saves the selected id and the size, which the constructor reads.
 */
#include "helpwidget.h"

#include "helpcontents.h"
#include "ui_helpwidget.h"

#include "foundation/helplinks.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/systemtools.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/mycontextmenu.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

// An invalid index also yields an empty string and so counts as a section; callers test isValid()
// first.
bool is_section(const QModelIndex &index)
{
    return index.data(type_role).toString().isEmpty();
}

} // namespace

HelpWidget::HelpWidget(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::Help>()), open_link(&open_address)
{
    ui->setupUi(this);
    get_look_treeview(ui->help_tree);

    const nlohmann::ordered_json settings = settings_read(help_setting_file);
    // A missing key gives a null value instead of the exception of at(), so the is_string() test
    // below falls back to an empty id.
    const auto value = [&settings](const char *key) {
        return settings.contains(key) ? settings.at(key) : nlohmann::ordered_json();
    };
    m_size.read(settings, QSize(600, 800));
    const auto article = value("current_article");
    current_article =
        article.is_string() ? QString::fromStdString(article.get<std::string>()) : QString();

    help_model = new QStandardItemModel(this);
    help_filter = new QSortFilterProxyModel(this);
    // A section stays visible as long as one of its articles matches; without this, a section
    // whose own title does not match would hide them.
    help_filter->setRecursiveFilteringEnabled(true);
    help_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    help_filter->setSortLocaleAware(true);
    help_filter->setSourceModel(help_model);
    ui->help_tree->setModel(help_filter);

    connect(ui->help_tree, &QTreeView::doubleClicked, this, &HelpWidget::help_item_double_clicked);
    connect(ui->help_tree, &QWidget::customContextMenuRequested, this,
            &HelpWidget::help_tree_menu_show);
    connect(ui->search_bar, &QLineEdit::textChanged, this, &HelpWidget::help_search_changed);
    connect(ui->search_clear_bt, &QPushButton::clicked, this, &HelpWidget::help_search_clear);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
    help_search_define_look();
}

HelpWidget::~HelpWidget() = default;

void HelpWidget::help_show(const QString &short_link)
{
    QString link = short_link;
    // The model is empty at the first showing and after a language change. The search is cleared
    // before the selection, so no old filter hides the article. In a tree already filled, an empty
    // id leaves the selection as it is.
    if (help_model->rowCount() == 0) {
        ui->search_bar->clear();
        help_load_model();
        if (link.isEmpty())
            link = current_article;
    }
    if (!link.isEmpty())
        help_model_select_short_link(link);
    // Must follow the selection, which moves the focus to the tree.
    ui->search_bar->setFocus();
    windows_mover.move_center_main(this);
    m_size.show();
}

void HelpWidget::help_load_model()
{
    HelpContents::load(help_model);
}

// Takes an id in either case, whole or partial: "qly00" becomes "QLY00" and selects the first
// article whose stored id contains it. An empty id has to stop at the prefix test, because
// contains() is true for an empty string and would pick the first article.
void HelpWidget::help_model_select_short_link(const QString &short_link)
{
    // Not trimmed: a blank before the id matches nothing.
    const QString link = short_link.toUpper();
    if (!link.startsWith(QLatin1String("QLY")))
        return;
    QModelIndex found;
    for (int section = 0; section < help_model->rowCount() && !found.isValid(); ++section) {
        const QModelIndex parent = help_model->index(section, 0);
        for (int row = 0; row < help_model->rowCount(parent); ++row) {
            const QModelIndex article = help_model->index(row, 0, parent);
            if (article.data(type_role).toString().contains(link)) {
                found = article;
                break;
            }
        }
    }
    // Invalid both when no article matched and when the search filter hides the one found; the
    // selection then stays untouched.
    const QModelIndex shown = help_filter->mapFromSource(found);
    if (!shown.isValid())
        return;
    if (!ui->help_tree->isExpanded(shown.parent()))
        ui->help_tree->expand(shown.parent());
    ui->help_tree->clearSelection();
    ui->help_tree->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
    ui->help_tree->setFocus();
}

void HelpWidget::help_model_clear()
{
    help_model->clear();
    ui->search_bar->clear();
}

QModelIndex HelpWidget::help_tree_get_current() const
{
    const QModelIndexList rows = ui->help_tree->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first() : QModelIndex();
}

QString HelpWidget::help_tree_get_full_link() const
{
    const QModelIndex current = help_tree_get_current();
    if (!current.isValid() || is_section(current))
        return QString();
    return help_get_full_link(current.data(type_role).toString());
}

// Turns the id into an address and back. The result, saved as current_article, is either empty or
// an id that passes the prefix test of help_model_select_short_link.
QString HelpWidget::help_tree_get_short_link() const
{
    const QString full_link = help_tree_get_full_link();
    if (full_link.isEmpty())
        return QString();
    const QString short_link = help_get_short_link(full_link);
    return short_link.startsWith(QLatin1String("QLY")) ? short_link : QString();
}

void HelpWidget::help_tree_copy_to_clipboard()
{
    const QString full_link = help_tree_get_full_link();
    if (!full_link.isEmpty())
        copy_to_clipboard(full_link);
}

void HelpWidget::help_open_article(const QModelIndex &index)
{
    if (!index.isValid() || is_section(index))
        return;
    const QString address = help_get_full_link(index.data(type_role).toString());
    if (!address.isEmpty() && open_link)
        open_link(address);
}

void HelpWidget::help_item_double_clicked()
{
    // The index sent by the signal is ignored; value(0) gives an invalid index when nothing is
    // selected, which help_open_article drops.
    help_open_article(ui->help_tree->selectionModel()->selectedRows().value(0));
}

// The actions hold `current` as a plain filter index, good only until the rows change, so the menu
// has to be used at once. Copying reads the selection again instead.
std::unique_ptr<MyContextMenu> HelpWidget::help_tree_menu(const QModelIndex &current)
{
    // Without a single selected row the menu offers the article entries, which do nothing.
    const bool section = current.isValid() && is_section(current);
    auto menu = std::make_unique<MyContextMenu>();
    if (!section) {
        menu->add_title(tr("Article"));
        menu->add_action(get_icon(open_icon), tr("Afficher l'article"),
                         [this, current] { help_open_article(current); });
        menu->add_action(get_icon(text_copy_icon), tr("Copier le lien dans le presse-papier"),
                         [this] { help_tree_copy_to_clipboard(); });
    }
    menu->add_title(tr("Affichage"));
    const bool expanded = section && ui->help_tree->isExpanded(current);
    if (section && !expanded)
        menu->add_action(get_icon(expand_all_icon), tr("Déplier"),
                         [this, current] { help_tree_expand(current); });
    menu->add_action(get_icon(expand_all_icon), tr("Déplier tous"),
                     [this] { help_tree_expand_all(); });
    menu->addSeparator();
    if (expanded)
        menu->add_action(get_icon(expand_all_icon), tr("Replier"),
                         [this, current] { help_tree_collapse(current); });
    menu->add_action(get_icon(expand_all_icon), tr("Replier tous"),
                     [this] { help_tree_collapse_all(); });
    return menu;
}

void HelpWidget::help_tree_menu_show(const QPoint &point)
{
    const QModelIndex clicked = ui->help_tree->indexAt(point);
    // A click on empty space keeps the selection, so the menu then applies to the row selected
    // before.
    if (clicked.isValid())
        ui->help_tree->selectionModel()->setCurrentIndex(
            clicked, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const std::unique_ptr<MyContextMenu> menu = help_tree_menu(help_tree_get_current());
    menu->exec(ui->help_tree->viewport()->mapToGlobal(point));
}

// The text is used as a pattern: "pdf|csv" keeps titles with either word. The new expression
// brings its own options, so ignoring case is asked for again here. Expanding afterwards reveals
// matches inside collapsed sections, and leaves the whole tree open once the search is emptied.
void HelpWidget::help_search_changed()
{
    // Titles only; a text that is not a valid expression hides every row.
    help_filter->setFilterRegularExpression(
        QRegularExpression(ui->search_bar->text(), QRegularExpression::CaseInsensitiveOption));
    ui->help_tree->expandAll();
    help_search_define_look();
}

void HelpWidget::help_search_clear()
{
    ui->search_bar->clear();
    help_search_define_look();
}

void HelpWidget::help_search_define_look()
{
    // The border is the only sign that a search is in force.
    ui->search_bar->setStyleSheet(
        ui->search_bar->text().isEmpty()
            ? QStringLiteral("QLineEdit { border: 1px solid #8f8f91; font-size: 14px; }")
            : QStringLiteral(
                  "QLineEdit { border: 2px solid orange; font-size: 14px; font-weight: bold; }"));
}

void HelpWidget::help_save_setting()
{
    // Read again before writing, so the other keys of the group keep their stored values.
    nlohmann::ordered_json settings = settings_read(help_setting_file);
    current_article = help_tree_get_short_link();
    settings["current_article"] = current_article.toStdString();
    m_size.write(settings);
    settings_save(help_setting_file, settings);
}

void HelpWidget::help_tree_expand(const QModelIndex &index)
{
    if (index.isValid())
        ui->help_tree->expand(index);
}

void HelpWidget::help_tree_expand_all()
{
    ui->help_tree->expandAll();
}

void HelpWidget::help_tree_collapse(const QModelIndex &index)
{
    if (index.isValid())
        ui->help_tree->collapse(index);
}

void HelpWidget::help_tree_collapse_all()
{
    ui->help_tree->collapseAll();
}

void HelpWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}

void HelpWidget::closeEvent(QCloseEvent *event)
{
    event->accept();
    help_save_setting();
}

void HelpWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The titles are rebuilt in the new language at the next showing.
        ui->retranslateUi(this);
        // Emptying the model is what makes help_show load it again; without an id it then selects
        // current_article, the id of the last save, not the row selected now.
        help_model_clear();
    }
    QWidget::changeEvent(event);
}
