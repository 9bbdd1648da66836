/*
 * Completes the word before a field's cursor from a popup that takes the keyboard while it is
 * open. Each scan in gestion_widget stores the cursor position and the word length, filters the
 * shared model through a proxy, then shows or hides the list. ajouter_element relies on those two
 * stored numbers, so a scan must come before an insertion and the text must not change in between.
 * Keys that are not for the list are sent on to the field, and some of them start a new scan.
 */
#include "widgetautocompletion.h"

#include "core/completionscan.h"
#include "ui_widgetautocompletion.h"

#include "foundation/logger.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/popupclickthrough.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTextCursor>

#include <exception>

namespace {

// Null while the host data or its formula services are missing. The model belongs to the host, so
// it is fetched anew at each use and not kept here.
QStandardItemModel *completion_model(const TarveloDatas *tarvelo)
{
    if (tarvelo == nullptr || tarvelo->formulas == nullptr)
        return nullptr;
    return tarvelo->formulas->model_autocompletion;
}

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("formulas"), QStringLiteral("WidgetAutocompletion"), function, detail});
}

} // namespace

WidgetAutocompletion::WidgetAutocompletion(TarveloDatas *tarvelo, QWidget *widget)
    : QWidget(nullptr, Qt::Popup), ui(std::make_unique<Ui::Autocompletion>()), tarvelo(tarvelo),
      widget(widget), filtre_liste(new QSortFilterProxyModel(this))
{
    if (tarvelo != nullptr)
        connect(tarvelo, &TarveloDatas::autocompletion_refresh_signal, this,
                &WidgetAutocompletion::autocompletion_refresh);
    ui->setupUi(this);
    setWindowFlags(Qt::Popup);
    filtre_liste->setFilterKeyColumn(0);
    filtre_liste->setFilterCaseSensitivity(Qt::CaseInsensitive);
    filtre_liste->setSourceModel(completion_model(tarvelo));
    ui->liste->setModel(filtre_liste);
    connect(ui->liste, &QAbstractItemView::doubleClicked, this,
            &WidgetAutocompletion::ajouter_element);
    gestion_header();
    changer_selection_apparence(ui->liste);
    // A click outside the list closes it and still does what it does there.
    PopupClickThrough::install(this);
}

WidgetAutocompletion::~WidgetAutocompletion() = default;

// The cast gives null for a widget that is not a plain text edit, and the methods that need a
// field stop on that.
QPlainTextEdit *WidgetAutocompletion::field() const
{
    return qobject_cast<QPlainTextEdit *>(widget);
}

QModelIndex WidgetAutocompletion::current_index() const
{
    return ui->liste->currentIndex();
}

void WidgetAutocompletion::autocompletion_refresh()
{
    // The pointer is read again because the host may hold another model object by now.
    filtre_liste->setSourceModel(completion_model(tarvelo));
    ui->liste->setModel(filtre_liste);
}

void WidgetAutocompletion::gestion_header()
{
    const QStandardItemModel *model = completion_model(tarvelo);
    // Without rows the header is left as it is.
    if (model == nullptr || model->rowCount() == 0)
        return;
    ui->liste->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const int half = qRound(ui->liste->width() / 2.0);
    ui->liste->setColumnWidth(0, half);
    ui->liste->setColumnWidth(1, half);
}

void WidgetAutocompletion::gestion_widget()
{
    QPlainTextEdit *edit = field();
    const QStandardItemModel *model = completion_model(tarvelo);
    if (edit == nullptr || model == nullptr)
        return;
    // An open list is closed before the new scan, so every early return below leaves it closed.
    if (isVisible())
        hide();
    const QString text = edit->toPlainText();
    if (text.isEmpty()) {
        edit->setFocus();
        return;
    }
    // Kept for ajouter_element, which replaces text relative to this position and not to the
    // cursor of a later moment.
    position_cursor = edit->textCursor().position();
    const QString before = text.left(position_cursor);
    // Right after a bracket there is no word to complete. A bracket that is the first character
    // still goes on to the scan, as the position is then 1.
    if (position_cursor > 1 &&
        (before.endsWith(QLatin1Char('(')) || before.endsWith(QLatin1Char(')')))) {
        hide();
        edit->setFocus();
        return;
    }

    // Tells the scan whether a candidate occurs anywhere in a first-column entry, ignoring case as
    // the proxy filter does. One hit is enough, so the search stops there.
    const auto known = [model](const QString &candidate) {
        return !model->match(model->index(0, 0), Qt::DisplayRole, candidate, 1, Qt::MatchContains)
                    .isEmpty();
    };
    const CompletionScan scan = completion_scan(before, known);
    if (!scan.found) {
        len_position = 1;
        hide();
        return;
    }
    const QString word = scan.accepted.trimmed();
    // The length is that of the trimmed word, so "abc" gives 3. An empty word falls back to 1, the
    // same value as when nothing is found.
    len_position = word.isEmpty() ? 1 : int(word.size());
    filtre_liste->setFilterFixedString(word);
    // An empty filter lets every row through. With an empty word the list therefore opens only
    // after the first character of the formula, and only when the scan returned a candidate.
    if (filtre_liste->rowCount() > 0 &&
        (!word.isEmpty() || (!scan.candidate.isEmpty() && position_cursor == 1)))
        personnaliser();
    else
        hide();
    edit->setFocus();
}

void WidgetAutocompletion::personnaliser()
{
    placement_autocompletion();
    const QModelIndex first = filtre_liste->index(0, 0);
    ui->liste->setCurrentIndex(first);
    ui->liste->scrollTo(first);
    show();
}

void WidgetAutocompletion::ajouter_element(const QModelIndex &index)
{
    QPlainTextEdit *edit = field();
    if (!index.isValid() || edit == nullptr) {
        hide();
        return;
    }
    // Both columns are read through the proxy, since the index's row counts filtered rows and not
    // rows of the source model.
    const QVariant shown = filtre_liste->index(index.row(), 0).data(Qt::DisplayRole);
    if (shown.type() != QVariant::String) {
        hide();
        return;
    }
    const QString entry = completion_entry(
        shown.toString(), filtre_liste->index(index.row(), 1).data(Qt::DisplayRole).toString());
    const auto result =
        completion_insert(edit->toPlainText(), position_cursor, len_position, entry);
    if (!result)
        return;

    // The edit block makes the replacement a single undo step.
    QTextCursor whole(edit->document());
    whole.beginEditBlock();
    whole.select(QTextCursor::Document);
    whole.insertText(result->text, QTextCharFormat());
    whole.endEditBlock();
    QTextCursor cursor = edit->textCursor();
    // Handlers of the text change may have rewritten the text by now, so the position is capped at
    // the present length: 12 in a text of 10 characters becomes 10.
    cursor.setPosition(qMin(result->cursor, int(edit->toPlainText().size())));
    edit->setTextCursor(cursor);
    hide();
}

void WidgetAutocompletion::placement_autocompletion()
{
    QPlainTextEdit *edit = field();
    if (edit == nullptr)
        return;
    const QRect cursor_rect = edit->cursorRect();
    // The cursor rectangle is in viewport coordinates, so it is mapped to the field before the
    // field's global origin is added.
    const QPoint cursor = edit->viewport()->mapTo(edit, cursor_rect.topLeft());
    const QPoint origin = edit->mapToGlobal(QPoint(0, 0));
    int x = origin.x() + cursor.x() - 10;
    // A list that would pass the field's right edge opens leftwards, ending 10 pixels right of the
    // cursor. With a field 400 wide, a list 300 wide and the cursor at 150, the list runs from
    // -140 to 160 relative to the field.
    if (cursor.x() + width() >= edit->width())
        x = origin.x() + cursor.x() - (width() - 10);
    int y = origin.y() + cursor.y() + 20;
    // The bottom of the screen the field is on, whatever its height.
    QScreen *screen = QGuiApplication::screenAt(origin);
    if (screen == nullptr)
        screen = edit->screen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        if (y + height() > area.y() + area.height())
            y = origin.y() - height();
    }
    move(x, y);
}

void WidgetAutocompletion::keyPressEvent(QKeyEvent *event)
{
    // The base handler leaves an ordinary key marked as ignored, which is why the branches below
    // accept the event themselves.
    QWidget::keyPressEvent(event);
    QPlainTextEdit *edit = field();
    if (edit == nullptr)
        return;
    const int row = ui->liste->currentIndex().row();
    switch (event->key()) {
    case Qt::Key_Up:
        if (row > 0)
            ui->liste->setCurrentIndex(filtre_liste->index(row - 1, 0));
        event->accept();
        return;
    case Qt::Key_Down:
        // With no current row the row is -1, so Down selects row 0 while Up does nothing. Neither
        // key wraps round at the ends.
        if (row + 1 < filtre_liste->rowCount())
            ui->liste->setCurrentIndex(filtre_liste->index(row + 1, 0));
        event->accept();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Tab:
        // With no current row the index is invalid, and the call merely closes the list.
        ajouter_element(ui->liste->currentIndex());
        event->accept();
        return;
    case Qt::Key_Escape:
        // Escape dismisses the list only: passed on to the field, it would reach the window
        // that holds the field, which closes on it (the list opens by itself while typing).
        hide();
        edit->setFocus();
        event->accept();
        return;
    default:
        break;
    }

    // The field gets a copy, so whatever it does with the accepted flag leaves the popup's own
    // event accepted.
    QKeyEvent passed(event->type(), event->key(), event->modifiers(), event->text(),
                     event->isAutoRepeat(), event->count());
    event->accept();
    // The list stays in use for these keys. The field handles the key first, so the scan that
    // follows reads the text with the key already applied.
    if (completion_passed_key(event->text())) {
        try {
            QCoreApplication::sendEvent(edit, &passed);
        } catch (const std::exception &error) {
            log_line(QStringLiteral("keyPressEvent"),
                     QStringLiteral("error : ") + QString::fromLocal8Bit(error.what()));
            return;
        }
        gestion_widget();
        return;
    }
    // Any other key ends the completion: the list closes and the field has the focus back before
    // it receives the key.
    hide();
    edit->setFocus();
    try {
        QCoreApplication::sendEvent(edit, &passed);
    } catch (const std::exception &error) {
        log_line(QStringLiteral("keyPressEvent"),
                 QStringLiteral("error : ") + QString::fromLocal8Bit(error.what()));
    }
}
