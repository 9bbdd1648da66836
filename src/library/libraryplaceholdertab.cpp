/*
 * Shows a library's kind and path in one centred label, filled once in the constructor; loading
 * leaves it unchanged.
 */
#include "libraryplaceholdertab.h"

#include <QLabel>
#include <QVBoxLayout>

LibraryPlaceholderTab::LibraryPlaceholderTab(const QString &bdd_type, const QString &bdd_path_file,
                                             const QString &title, QWidget *parent)
    : LibraryTabBase(bdd_type, bdd_path_file, title, parent), m_label(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Kind on the first line, path on the second; the title goes only to the base class.
    m_label->setText(bdd_type + QStringLiteral("\n") + bdd_path_file);
}

void LibraryPlaceholderTab::loading_model()
{
    // Nothing to read: the tab only names the database.
}
