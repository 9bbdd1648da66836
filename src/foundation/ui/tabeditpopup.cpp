/*
 * Drives the editing of one tab's title and icon. open_on loads both into the form, typing runs
 * verification, and enregistrer checks once more, closes the popup and hands the old title, new
 * title and icon to the subclass's apply. fields_set has to come first, since the other steps use
 * its widget pointers. The old title and current icon live in members that closeEvent empties.
 */
#include "tabeditpopup.h"

#include "browserfile.h"

#include "foundation/icons.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

const QString resource_prefix = QStringLiteral(":/Images/");

} // namespace

TabEditPopup::TabEditPopup(QWidget *parent) : QWidget(parent, Qt::Popup) {}

void TabEditPopup::fields_set(Fields fields)
{
    m_fields = std::move(fields);
    // textEdited fires for typing but not for setText, which is why open_on calls verification
    // itself.
    connect(m_fields.title, &QLineEdit::textEdited, this, &TabEditPopup::verification);
    connect(m_fields.icon, &QAbstractButton::clicked, this, &TabEditPopup::choisir_icone);
    connect(m_fields.icon_clear, &QAbstractButton::clicked, this, &TabEditPopup::supprimer_icone);
    connect(m_fields.save, &QAbstractButton::clicked, this, &TabEditPopup::enregistrer);
    connect(m_fields.cancel, &QAbstractButton::clicked, this, &QWidget::close);
}

void TabEditPopup::icon_show()
{
    m_fields.icon->setIcon(icone_actuel.isEmpty() ? QIcon() : get_icon(icone_actuel));
}

void TabEditPopup::open_on(const QString &title, const QString &icon, const QStringList &titles)
{
    ancien_titre = title;
    m_fields.title->setText(title);
    icone_actuel = icon;
    icon_show();
    liste_onglets = titles;
    show();
    verification();
    m_fields.title->selectAll();
    m_fields.title->setFocus();
}

// The base class refuses nothing. A text returned by an override blocks saving and becomes the
// save button's tooltip.
QString TabEditPopup::title_refusal(const QString &text) const
{
    Q_UNUSED(text)
    return QString();
}

bool TabEditPopup::verification()
{
    const QString text = m_fields.title->text();
    QString reason;
    // An unchanged title skips the checks, so a tab may keep its own name although that name can
    // stand in liste_onglets.
    if (text != ancien_titre) {
        if (text.trimmed().isEmpty())
            reason = tr("Vous ne pouvez pas laisser le titre vide.");
        else
            reason = title_refusal(text);
        // The comparison is exact: with "Gaz" listed, "Gaz" is refused but "gaz" passes.
        if (reason.isEmpty() && liste_onglets.contains(text))
            reason = tr("Ce titre est déjà utilisé.");
    }
    const bool valid = reason.isEmpty();
    m_fields.title->setStyleSheet(
        m_fields.title_style.arg(valid ? QStringLiteral("white") : QStringLiteral("orange")));
    m_fields.save->setToolTip(reason);
    m_fields.save->setEnabled(valid);
    return valid;
}

void TabEditPopup::choisir_icone()
{
    // While this is set closeEvent refuses to close, so it is lowered again before the return on
    // an empty result.
    choix_icone_actif = true;
    QStringList shortcuts{app_icon_path};
    if (m_fields.icon_places)
        shortcuts += m_fields.icon_places();
    // The picker gets a path under app_icon_path in place of a resource path: ":/Images/tab.png"
    // becomes app_icon_path followed by "tab.png".
    const QString current = icone_actuel.startsWith(resource_prefix)
                                ? app_icon_path + icone_actuel.mid(resource_prefix.size())
                                : icone_actuel;
    const PickerFilters filters{
        {tr("Fichier image"), {QStringLiteral(".png"), QStringLiteral(".jpg")}}};
    const BrowserFile picker(this, application_title, current, QString(), false, false,
                             app_setting_file, QStringLiteral("path_icons"), false, filters,
                             shortcuts);
    choix_icone_actif = false;
    if (picker.result().isEmpty())
        return;
    icone_actuel = QFileInfo(picker.result()).absoluteFilePath();
    icon_show();
}

void TabEditPopup::supprimer_icone()
{
    icone_actuel.clear();
    m_fields.icon->setIcon(QIcon());
}

void TabEditPopup::enregistrer()
{
    // Enter arrives here without the save button, so disabling that button would not hold back a
    // refused title.
    if (!verification())
        return;
    // Copies are needed because close() runs closeEvent, which clears ancien_titre and
    // icone_actuel; apply would otherwise receive empty strings.
    const QString old_title = ancien_titre;
    const QString icon = icone_actuel;
    const QString new_title = m_fields.title->text();
    close();
    apply(old_title, new_title, icon);
}

void TabEditPopup::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        enregistrer();
    else if (event->key() == Qt::Key_Escape)
        close();
}

void TabEditPopup::closeEvent(QCloseEvent *event)
{
    // The picker takes the focus away: that is no click outside.
    if (choix_icone_actif) {
        event->ignore();
        return;
    }
    ancien_titre.clear();
    icone_actuel.clear();
    m_fields.title->setStyleSheet(QString());
    m_fields.title->setToolTip(tr("Titre valide"));
    event->accept();
}
