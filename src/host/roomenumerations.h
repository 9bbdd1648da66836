#pragma once

#include "hostlists.h"

#include <QString>
#include <QStringList>

class QStandardItemModel;

// The room attributes with fixed per-language codes: 231 (room type), 232 (net-area rule),
// 233 (use) and 235 (area kind). Their lists hold (position, code) in the interface language,
// and a code written in any language, or as a position, is turned into the interface
// language's code.
class RoomEnumerations
{
public:
    // Rebuild the model and the value-name table of their attribute; a language without a list
    // leaves both as they were.
    static void tarvelo_231_loading(QStandardItemModel *model,
                                    EnumerationTranslations &translations, const QString &language);
    static void tarvelo_232_loading(QStandardItemModel *model,
                                    EnumerationTranslations &translations, const QString &language);
    static void tarvelo_233_loading(QStandardItemModel *model,
                                    EnumerationTranslations &translations, const QString &language);
    static void tarvelo_235_loading(QStandardItemModel *model,
                                    EnumerationTranslations &translations, const QString &language);

    // A stored code of 232, 233 or 235 in the code of `language`. `region` is the two-letter
    // language the catalog was written in, or empty. With `default_value` the language's first
    // code. Values that match nothing come back trimmed.
    static QString translate_val_232(const QString &value_current, const QString &region,
                                     bool default_value, const QString &language);
    static QString translate_val_233(const QString &value_current, const QString &region,
                                     bool default_value, const QString &language);
    static QString translate_val_235(const QString &value_current, const QString &region,
                                     bool default_value, const QString &language);

    // The position in the code list of 231, 232, 233 or 235 that `code` stands for, the codes
    // of `language` tried first; -1 for none (or another number).
    static int code_position(const QString &number, const QString &code, const QString &language);

private:
    using Table = QStringList (*)(const QString &language);

    static void load(const QString &number, Table codes, Table labels, QStandardItemModel *model,
                     EnumerationTranslations &translations, const QString &language);
    static QString translate(Table table, const QString &value_current, const QString &region,
                             bool default_value, const QString &language);
    // The position a code stands for in a catalog written in `region`, as the reading finds it;
    // -1 for none.
    static int written_position(Table table, const QString &code, const QString &region);
    // The code that stands for `position` in a catalog written in `language`.
    static QString code_at(Table table, int position, const QString &language,
                           const QString &written);
};
