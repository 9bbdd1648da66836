/*
 * Fills a two-level tree model of three columns (shown text, kind code, entry id) and reports the
 * row the user clicks. The caller empties the model with clear_menu, adds a group row with
 * append_titre, hangs entries under the item it gives back, then calls chargement to show the
 * popup. A click leads to enregistrer, which reads the three cells of the row, emits coller_menu
 * and closes. The second and third columns stay hidden: they only carry the codes from filling to
 * click.
 */
#include "widgetpaste.h"

#include "ui_widgetpaste.h"

#include "foundation/elementkinds.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/ui/looks.h"

#include <QKeyEvent>
#include <QStandardItemModel>

namespace {

QFont chooser_font(bool bold)
{
    QFont font = interface_font(10);
    font.setBold(bold);
    font.setItalic(!bold);
    return font;
}

QString title_case(const QString &text)
{
    // Splitting keeps empty parts, so double blanks survive the join; "ROOF tile" becomes "Roof
    // Tile".
    QStringList words = text.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

WidgetPaste::WidgetPaste()
    : QWidget(nullptr, Qt::Popup), ui(std::make_unique<Ui::Paste>()),
      model_coller(new QStandardItemModel(this))
{
    ui->setupUi(this);
    get_look_treeview(ui->tree);
    ui->tree->setModel(model_coller);
    connect(ui->tree, &QAbstractItemView::clicked, this, &WidgetPaste::enregistrer);
}

WidgetPaste::~WidgetPaste() = default;

QString WidgetPaste::kind_word(const QString &ele_type)
{
    if (ele_type == folder_code)
        return tr("Dossier");
    if (ele_type == material_code)
        return tr("Ouvrage");
    if (ele_type == component_code)
        return tr("Composant");
    if (ele_type == link_code)
        return tr("Lien");
    if (ele_type == attribute_code)
        return tr("Attribut");
    // An unknown kind shows its own code, recapitalised, so the group row still has a text:
    // enregistrer refuses a row with an empty cell.
    return title_case(ele_type);
}

void WidgetPaste::clear_menu()
{
    model_coller->clear();
}

QStandardItem *WidgetPaste::append_titre(const QString &ele_type)
{
    auto *title = new QStandardItem(
        get_icon(QStringLiteral(":/Images/") + ele_type.toLower() + QStringLiteral(".png")),
        kind_word(ele_type));
    title->setFont(chooser_font(true));
    // The id "0" fills the third cell because a click on a row with an empty cell is dropped.
    model_coller->appendRow(
        {title, new QStandardItem(ele_type), new QStandardItem(QStringLiteral("0"))});
    return title;
}

void WidgetPaste::append_element(QStandardItem *qs_master, const QString &titre,
                                 const QString &type_element, const QString &id_ele)
{
    if (qs_master == nullptr)
        return;
    auto *entry = new QStandardItem(
        get_icon(QStringLiteral(":/Images/") + type_element.toLower() + QStringLiteral(".png")),
        tr("Coller") + QStringLiteral(" ") + titre);
    entry->setFont(chooser_font(false));
    qs_master->appendRow({entry, new QStandardItem(type_element), new QStandardItem(id_ele)});
}

void WidgetPaste::chargement()
{
    // clear_menu also removes the columns, so there are none to hide until a row has been
    // appended.
    if (model_coller->columnCount() == 3) {
        ui->tree->setColumnHidden(1, true);
        ui->tree->setColumnHidden(2, true);
    }
    ui->tree->expandAll();
    ui->tree->resizeColumnToContents(0);
    show();
}

void WidgetPaste::enregistrer()
{
    // The selection model is asked, not the view, because it also lists the cells of hidden
    // columns: one selected row gives three indexes.
    const QModelIndexList cells = ui->tree->selectionModel()->selectedIndexes();
    if (cells.size() != 3) {
        close();
        return;
    }
    QModelIndex value;
    QString kind;
    QString id;
    for (const QModelIndex &cell : cells) {
        if (!cell.isValid() || cell.data().toString().isEmpty()) {
            close();
            return;
        }
        if (cell.column() == 0)
            value = cell;
        else if (cell.column() == 1)
            kind = cell.data().toString();
        else
            id = cell.data().toString();
    }
    if (!value.isValid()) {
        close();
        return;
    }
    // A group row has no parent, which marks it as the choice of the whole kind.
    const bool whole = !value.parent().isValid();
    QString title = value.data().toString();
    const QString word = tr("Coller");
    // Takes off the word append_element put in front: "Coller Mur" is reported as "Mur". A group
    // row never got that word and keeps its title.
    if (!whole && title.startsWith(word))
        title = title.mid(word.size()).trimmed();
    emit coller_menu(title, kind, id, whole);
    logger.print({QStringLiteral("quillory"), QStringLiteral("WidgetPaste"),
                  QStringLiteral("enregistrer"),
                  title + QStringLiteral(" -- ") + kind + QStringLiteral(" -- ") + id});
    close();
}

void WidgetPaste::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}
