/*
 * Classifies a proposed title and supplies the message for each result. The checks run on trimmed
 * text, emptiness first, then the save marker, then names in use.
 */
#include "titlecheck.h"

namespace {

const QString marker_hyphens = QString(19, QLatin1Char('-'));

} // namespace

TitleCheck::State TitleCheck::check(const QString &text, const QString &current,
                                    const QStringList &forbidden_upper)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return State::empty;
    if (is_save_marker(trimmed))
        return State::marker;
    const QString upper = trimmed.toUpper();
    // The element's own title is never a clash, even in another case: "Mur" may become "MUR". The
    // forbidden names must already be in upper case.
    if (upper != current.trimmed().toUpper() && forbidden_upper.contains(upper))
        return State::used;
    return State::valid;
}

QString TitleCheck::reason(State state)
{
    switch (state) {
    case State::empty:
        return tr("Impossible de laisser ce titre sans texte.");
    case State::used:
        return tr("Ce titre est déjà utilisé.");
    case State::marker:
        return tr("Ce titre est réservé au repère du dernier enregistrement.");
    case State::valid:
        break;
    }
    return tr("C'est tout bon !");
}

bool TitleCheck::is_save_marker(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Text between the hyphens is optional, so 19 hyphens alone also match.
    return trimmed.startsWith(marker_hyphens) && trimmed.endsWith(marker_hyphens);
}
