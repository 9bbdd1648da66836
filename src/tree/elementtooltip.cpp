/*
 * Builds the rich-text tooltip of a tree element from a constant table of untranslated French
 * texts. element_tooltip finds the entry for the kind, passes its texts through the application
 * translator, then adds the link count and the guid when they apply. Translation happens on each
 * call, so a translator installed later takes effect on the next tooltip built.
 */
#include "elementtooltip.h"

#include <QCoreApplication>

namespace {

// The context is stored with the texts because a translation is looked up by both, and the folder
// texts use another context than the rest.
struct TooltipTexts
{
    ItemKind kind;
    const char *context;
    const char *title;
    const char *role_line;
    const char *rule_line;
};

// QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged. Its context has
// to match the context field, or the lookup falls back to the French source text.
const TooltipTexts tooltip_texts[] = {
    {ItemKind::folder, "MyQstandarditem", QT_TRANSLATE_NOOP("MyQstandarditem", "Dossier"),
     QT_TRANSLATE_NOOP("MyQstandarditem", "Classement de vos Dossiers ou de vos Ouvrages"),
     QT_TRANSLATE_NOOP("MyQstandarditem", "Un dossier peut contenir des dossiers OU des Ouvrages")},
    {ItemKind::material, "hierarchie_qs", QT_TRANSLATE_NOOP("hierarchie_qs", "Ouvrage"),
     QT_TRANSLATE_NOOP("hierarchie_qs", "Correspond à la Désignation/Matériaux dans Tarvelo"),
     QT_TRANSLATE_NOOP("hierarchie_qs", "Un Ouvrage peut contenir des composants ou des liens")},
    {ItemKind::component, "hierarchie_qs", QT_TRANSLATE_NOOP("hierarchie_qs", "Composant"),
     QT_TRANSLATE_NOOP("hierarchie_qs",
                       "Correspond aux élements calculés s'affichant dans les rapports d'Tarvelo"),
     QT_TRANSLATE_NOOP("hierarchie_qs", "Un Composant ne peut pas contenir d'enfants")},
    {ItemKind::link, "hierarchie_qs", QT_TRANSLATE_NOOP("hierarchie_qs", "Lien"),
     QT_TRANSLATE_NOOP("hierarchie_qs", "Raccourci vers les composants d'un autre Ouvrage"),
     QT_TRANSLATE_NOOP("hierarchie_qs", "Un Lien ne peut pas contenir d'enfants")},
};

// The linked material's rule line and the two halves of its sentence on the link count.
const char *const linked_rule =
    QT_TRANSLATE_NOOP("hierarchie_qs", "Un Ouvrage peut contenir UNIQUEMENT des composants");
const char *const linked_before = QT_TRANSLATE_NOOP("hierarchie_qs", "Cette ouvrage est utilisé");
const char *const linked_after = QT_TRANSLATE_NOOP("hierarchie_qs", "fois en tant que lien");

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

QString element_tooltip(ItemKind kind, bool linked_material, int link_count, const QString &guid)
{
    for (const TooltipTexts &texts : tooltip_texts) {
        if (texts.kind != kind)
            continue;
        // The flag counts for materials only, which also keeps linked_rule and the two sentence
        // halves under the context they were marked with.
        const bool linked = linked_material && kind == ItemKind::material;
        const QString rule_line = translated(texts.context, linked ? linked_rule : texts.rule_line);
        QString text = QStringLiteral("<p style='white-space:pre' align='center'><b><u>") +
                       translated(texts.context, texts.title) + QStringLiteral("</u></b><br>") +
                       translated(texts.context, texts.role_line) +
                       QStringLiteral("<br><br><u>/!\\</u> <b>") + rule_line +
                       QStringLiteral("</b> <u>/!\\</u>");
        // A link_count of 3 gives, untranslated, "Cette ouvrage est utilisé 3 fois en tant que
        // lien."; a count of 0 is written too.
        if (linked)
            text += QStringLiteral("<br><br>") + translated(texts.context, linked_before) +
                    QLatin1Char(' ') + QString::number(link_count) + QLatin1Char(' ') +
                    translated(texts.context, linked_after) + QLatin1Char('.');
        if (!guid.isEmpty())
            text += QStringLiteral("<br>guid=") + guid;
        return text + QStringLiteral("</p>");
    }
    // A kind without a table entry gets a null string, with no markup at all.
    return QString();
}
