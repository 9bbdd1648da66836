#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QRgb>
#include <QString>

class QStandardItem;
class QStandardItemModel;

// Conventions shared by the host definition loaders: the choice-list models (column 0 the key,
// column 1 the text shown), the value-name tables and the loaders' log lines.

// Key text to shown text of one attribute's choices.
using EnumerationTable = QHash<QString, QString>;
// Attribute number (or the codes "GW" and "OBJ") to its value-name table.
using EnumerationTranslations = QHash<QString, EnumerationTable>;

// The key of the blank row that begins most lists.
inline const QString enumeration_blank_key = QStringLiteral("-1");

// The name under which a list shows a value a catalog names but the host's file lacks, and the
// background of its cells.
inline const QString missing_value_name = QStringLiteral("???");
inline constexpr QRgb missing_value_background = 0xFFFFD6D6;

// A two-cell list row.
QList<QStandardItem *> enumeration_row(const QString &key, const QString &text);
// Empties the model's rows (its headers stay), then appends the blank row ("-1", "") on request.
void enumeration_reset(QStandardItemModel *model, bool blank_row);

// Texts of the host data, translated in the context "TarveloDatas"; literals are marked with
// QT_TRANSLATE_NOOP("TarveloDatas", ...) so that lupdate finds them.
inline QString host_tr(const char *source)
{
    return QCoreApplication::translate("TarveloDatas", source);
}

// True for a non-empty text made of the digits 0 to 9 only.
bool is_ascii_digits(const QString &text);

// One log line "tarvelo_manage -- TarveloDatas -- function -- detail".
void host_log(const QString &function, const QString &detail);
