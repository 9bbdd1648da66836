/*
 * Fills two host lists from tables built into the program and stores the same key and text pairs
 * in the translations, under "339" and "684". Each loader resets the model first, so it can run
 * again, for instance after a language change. Without a model it returns early and leaves the
 * translations untouched.
 */
#include "fixedenumerations.h"

#include "ifcclasses.h"

#include "foundation/formats.h"

#include <QStandardItemModel>

namespace {

// The macro only marks the texts for translation; host_tr looks them up at each load. Their order
// sets the keys "0" to "2".
const char *const interaction_texts[] = {
    QT_TRANSLATE_NOOP("TarveloDatas", "Aucune"),
    QT_TRANSLATE_NOOP("TarveloDatas", "Dynamique"),
    QT_TRANSLATE_NOOP("TarveloDatas", "Fixe"),
};

} // namespace

void FixedEnumerations::tarvelo_339_loading(QStandardItemModel *model,
                                            EnumerationTranslations &translations)
{
    if (!model)
        return;
    enumeration_reset(model, false);
    EnumerationTable table;
    int position = 0;
    for (const char *source : interaction_texts) {
        const QString key = QString::number(position++);
        const QString text = host_tr(source);
        model->appendRow({new QStandardItem(key), set_style_qs(new QStandardItem(text))});
        table.insert(key, text);
    }
    translations.insert(QStringLiteral("339"), table);
}

void FixedEnumerations::tarvelo_ifc_loading(QStandardItemModel *model,
                                            EnumerationTranslations &translations,
                                            const QString &language)
{
    if (!model)
        return;
    enumeration_reset(model, false);
    const QString undefined = host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "Indéfini"));
    EnumerationTable table{{QStringLiteral("0"), undefined}};
    model->appendRow(enumeration_row(QStringLiteral("0"), undefined));
    const bool french = language.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0;
    for (int index = 0; index < ifc_class_count; ++index) {
        // Key "0" belongs to the undefined entry, so the class at index 0 gets "1".
        const QString key = QString::number(index + 1);
        const QString name = ifc_classes[index].toString();
        QList<QStandardItem *> row = enumeration_row(key, name);
        // The label table may be shorter than the class table, so the index is tested before it is
        // read.
        if (french && index < ifc_french_label_count)
            row.at(1)->setToolTip(ifc_french_labels[index].toString());
        model->appendRow(row);
        table.insert(key, name);
    }
    translations.insert(QStringLiteral("684"), table);
}
