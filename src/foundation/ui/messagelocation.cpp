/*
 * Builds a four-row tree showing where a new element can go and turns the row that is current on
 * acceptance into Yes or No. show_message_location() rebuilds the rows for each question,
 * remembers the child row in m_child_row and passes control to the inherited run(). ok_clicked()
 * compares the current index with that remembered row and stores the result through answer(),
 * which also closes the dialog. A close by any other route stores nothing, and run() turns that
 * into Cancel.
 */
#include "messagelocation.h"

#include "ui_messagelocation.h"

#include "foundation/icons.h"

#include <QStandardItemModel>

namespace {

MessageLocation::Responder &responder()
{
    // Shared by all instances and built on first call, so set_responder() can be used before any
    // dialog exists.
    static MessageLocation::Responder current;
    return current;
}

const QString window_icon = QStringLiteral(":/Images/hierarchy_add_where.svg");

QString quoted(const QString &name)
{
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

// The picture of an element kind; none for a kind without one, such as the hierarchy root.
QIcon kind_icon(const QString &kind)
{
    // Without this test an empty kind would ask for the path ":/Images/.png"; "Folder" gives
    // ":/Images/folder.png".
    if (kind.isEmpty())
        return QIcon();
    return get_icon(QStringLiteral(":/Images/") + kind.toLower() + QStringLiteral(".png"));
}

QStandardItem *shown_row(const QString &text, const QIcon &icon)
{
    auto *row = new QStandardItem(icon, text);
    // Enabled keeps the row from being greyed; leaving out ItemIsSelectable marks it as context
    // rather than a choice.
    row->setFlags(Qt::ItemIsEnabled);
    QFont font = row->font();
    font.setItalic(true);
    row->setFont(font);
    return row;
}

QStandardItem *place_row(const QString &text, const QString &tooltip)
{
    auto *row = new QStandardItem(get_icon(add_icon), text);
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    row->setToolTip(tooltip);
    QFont font = row->font();
    font.setBold(true);
    row->setFont(font);
    return row;
}

} // namespace

MessageLocation::MessageLocation()
    : m_ui(std::make_unique<Ui::MessageLocation>()), m_model(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    set_up_window(window_icon);
    m_reponse = QMessageBox::Cancel;
    m_ui->tree->setModel(m_model);
    // The slot takes no argument, so the double-clicked index is dropped and ok_clicked() reads
    // the tree's current index instead.
    connect(m_ui->tree, &QAbstractItemView::doubleClicked, this, &MessageLocation::ok_clicked);
    connect(m_ui->ok, &QPushButton::clicked, this, &MessageLocation::ok_clicked);
    // Closing leaves m_reponse at NoButton, which run() converts to Cancel once the dialog has
    // ended.
    connect(m_ui->quit, &QPushButton::clicked, this, &QDialog::close);
}

MessageLocation::~MessageLocation() = default;

void MessageLocation::set_responder(Responder new_responder)
{
    responder() = std::move(new_responder);
}

void MessageLocation::show_message_location(const QString &message, const QString &parent_txt,
                                            const QString &parent_type, const QString &child_txt,
                                            const QString &child_type)
{
    m_reponse = QMessageBox::NoButton;
    m_ui->message->setText(message);
    // Clearing deletes the previous rows, so m_child_row dangles from here until it is assigned
    // again below.
    m_model->clear();

    QStandardItem *parent_row = shown_row(parent_txt, kind_icon(parent_type));
    QStandardItem *element_row = shown_row(child_txt, kind_icon(child_type));
    QStandardItem *sibling_row = place_row(
        tr("Ajouter dans") + QLatin1Char(' ') + quoted(parent_txt) + QStringLiteral(" (") +
            tr("Frère") + QLatin1Char(')'),
        tr("Sera frère de") + QLatin1Char(' ') + quoted(parent_txt) + QStringLiteral(" --> ") +
            tr("Ajouter après") + QLatin1Char(' ') + quoted(child_txt));
    m_child_row = place_row(tr("Ajouter dans") + QLatin1Char(' ') + quoted(child_txt) +
                                QStringLiteral(" (") + tr("Enfant") + QLatin1Char(')'),
                            tr("Sera enfant de") + QLatin1Char(' ') + quoted(child_txt) +
                                QStringLiteral(" --> ") + tr("Ajouter comme 1er enfant"));
    // The model takes ownership through these appends. The child row must be in the model before
    // its index() is valid, so expanding and selecting come last.
    element_row->appendRow(m_child_row);
    parent_row->appendRow(element_row);
    parent_row->appendRow(sibling_row);
    m_model->appendRow(parent_row);
    m_ui->tree->expandAll();
    m_ui->tree->setCurrentIndex(m_child_row->index());

    // An empty function makes run() execute the dialog; otherwise the responder receives this
    // dialog already filled in.
    run(responder() ? [this] { return responder()(*this); }
                    : std::function<QMessageBox::StandardButton()>());
}

void MessageLocation::ok_clicked()
{
    const QModelIndex current = m_ui->tree->currentIndex();
    if (!current.isValid())
        return;
    // The row itself tells, not its tooltip: an element name may hold any text.
    const bool child = m_child_row && current == m_child_row->index();
    // With no box, answer() takes its single form, so the NoButton given as the "all" form is
    // never stored.
    answer(nullptr, child ? QMessageBox::Yes : QMessageBox::No, QMessageBox::NoButton);
}
