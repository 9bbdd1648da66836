/*
 * Fills the list models of four room attributes from per-language code tables, and turns a stored
 * code or position into the code of a wanted language. The position in the list is what the
 * languages share: translate() finds the position of a value, then code_at() gives a code for that
 * position. code_at() tests its candidates with written_position(), so what it returns depends on
 * that search order. The class keeps no state; models, translations and language come from the
 * caller.
 */
#include "roomenumerations.h"

#include "foundation/formats.h"
#include "foundation/languages.h"
#include "foundation/roomtables.h"

#include <QStandardItemModel>

void RoomEnumerations::load(const QString &number, Table codes, Table labels,
                            QStandardItemModel *model, EnumerationTranslations &translations,
                            const QString &language)
{
    // The tables are read and checked before the model is touched, so a null model, an empty code
    // list or labels that do not pair up one to one with the codes leave the former rows and
    // translations in place.
    const QStringList code_list = codes(language);
    const QStringList label_list = labels ? labels(language) : QStringList();
    if (!model || code_list.isEmpty() || (labels && label_list.size() != code_list.size()))
        return;

    enumeration_reset(model, false);
    EnumerationTable table;
    // The row number becomes the key: the third code is stored under "2" in both the model and the
    // table, the form translate() accepts as a position. The model owns the items once the row is
    // appended.
    for (int position = 0; position < code_list.size(); ++position) {
        const QString key = QString::number(position);
        auto *code = set_style_qs(new QStandardItem(code_list.at(position)));
        if (labels)
            code->setToolTip(label_list.at(position));
        model->appendRow({new QStandardItem(key), code});
        table.insert(key, code_list.at(position));
    }
    translations.insert(number, table);
}

void RoomEnumerations::tarvelo_231_loading(QStandardItemModel *model,
                                           EnumerationTranslations &translations,
                                           const QString &language)
{
    load(QStringLiteral("231"), translation_231, nullptr, model, translations, language);
}

void RoomEnumerations::tarvelo_232_loading(QStandardItemModel *model,
                                           EnumerationTranslations &translations,
                                           const QString &language)
{
    load(QStringLiteral("232"), translation_232, translation_232_combo, model, translations,
         language);
}

void RoomEnumerations::tarvelo_233_loading(QStandardItemModel *model,
                                           EnumerationTranslations &translations,
                                           const QString &language)
{
    load(QStringLiteral("233"), translation_233, nullptr, model, translations, language);
}

void RoomEnumerations::tarvelo_235_loading(QStandardItemModel *model,
                                           EnumerationTranslations &translations,
                                           const QString &language)
{
    load(QStringLiteral("235"), translation_235, nullptr, model, translations, language);
}

int RoomEnumerations::written_position(Table table, const QString &code, const QString &region)
{
    // The region's own table comes first because the same code can stand at different positions in
    // two languages. An empty region goes straight to the search through language_codes().
    // indexOf() gives the first of duplicate codes.
    const int own = region.isEmpty() ? -1 : table(region).indexOf(code);
    if (own >= 0)
        return own;
    for (const QString &language : language_codes()) {
        const int position = table(language).indexOf(code);
        if (position >= 0)
            return position;
    }
    return -1;
}

QString RoomEnumerations::code_at(Table table, int position, const QString &language,
                                  const QString &written)
{
    const QStringList target = table(language);
    if (position < 0 || position >= target.size())
        return written;
    // A language may write two positions alike (French 235 writes "SU" for German "NUF" and
    // "NF"): its code would read back as the first one. The code as written, or another
    // language's, keeps the position instead.
    QStringList candidates{target.at(position), written};
    for (const QString &other : language_codes())
        candidates.append(table(other).value(position));
    // A candidate passes when reading it back in `language` gives the same position. If positions
    // 1 and 4 are both "SU", then "SU" reads back as 1 and is refused for 4, and the next
    // candidate that reads as 4 is taken. An empty string, which value() gives for a list that is
    // too short, is skipped.
    for (const QString &candidate : qAsConst(candidates)) {
        if (!candidate.isEmpty() && written_position(table, candidate, language) == position)
            return candidate;
    }
    // No candidate leads back to the position, so the target's own code is returned although it is
    // ambiguous.
    return target.at(position);
}

QString RoomEnumerations::translate(Table table, const QString &value_current,
                                    const QString &region, bool default_value,
                                    const QString &language)
{
    const QStringList target = table(language);
    if (default_value)
        return target.value(0);
    if (target.isEmpty())
        return value_current;

    const QString value = value_current.trimmed();
    const QString region_code = region.toUpper();

    // Digits are a position, not a code: "2" asks for the third code of the target list. A number
    // too large for int, or past the end of the list, comes back trimmed.
    if (is_ascii_digits(value)) {
        bool is_number = false;
        const int position = value.toInt(&is_number);
        if (!is_number || position >= target.size())
            return value;
        return code_at(table, position, language, value);
    }

    // A value already in the target language stays as written, so a code shared by two positions
    // is not given another spelling.
    if (region_code == language.toUpper() && target.contains(value))
        return value;

    // Positions carry over from the catalog's language when both lists have the same length;
    // otherwise the general search below decides.
    const QStringList region_list = region_code.isEmpty() ? QStringList() : table(region_code);
    if (region_list.size() == target.size() && region_list.contains(value))
        return code_at(table, region_list.indexOf(value), language, value);

    // The first language that holds the value decides its position, so the order of
    // language_codes() matters for a code found in several.
    for (const QString &code : language_codes()) {
        const QStringList list = table(code);
        const int position = list.indexOf(value);
        if (position < 0)
            continue;
        if (code == language.toUpper())
            return value;
        return code_at(table, position, language, value);
    }
    return value;
}

QString RoomEnumerations::translate_val_232(const QString &value_current, const QString &region,
                                            bool default_value, const QString &language)
{
    return translate(translation_232, value_current, region, default_value, language);
}

QString RoomEnumerations::translate_val_233(const QString &value_current, const QString &region,
                                            bool default_value, const QString &language)
{
    return translate(translation_233, value_current, region, default_value, language);
}

QString RoomEnumerations::translate_val_235(const QString &value_current, const QString &region,
                                            bool default_value, const QString &language)
{
    return translate(translation_235, value_current, region, default_value, language);
}

int RoomEnumerations::code_position(const QString &number, const QString &code,
                                    const QString &language)
{
    // Unlike translate(), this lookup does not read digits as a position.
    if (number == QLatin1String("231"))
        return written_position(translation_231, code, language);
    if (number == QLatin1String("232"))
        return written_position(translation_232, code, language);
    if (number == QLatin1String("233"))
        return written_position(translation_233, code, language);
    if (number == QLatin1String("235"))
        return written_position(translation_235, code, language);
    return -1;
}
