#pragma once

#include "vobrule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class VobCodeTables;

// The texts of the written header that come from the window (its panel labels).
struct VobHeaderTexts
{
    QString trade;
    QString object;
    QString unit;
    QString method;
    QString formula;
    QString comment;
    QString country;  // the open file's country
    QString language; // the open file's language (".deu"), empty for ".dat"
};

// Reader and writer of the VOB quantity-rule file (code page 1252, CR LF).
class VobRuleFile
{
public:
    // The rules of the lines, in file order; lines that break the rule form are skipped.
    static QVector<VobRule> vob_parse(const QStringList &lines, const VobCodeTables &tables);

    // The file's bytes. Every rule is checked before anything is returned: the format has no
    // escape, so a rule whose line would not read back whole (a "#", a ";" in the formula, a
    // "//", a line break, a character outside code page 1252) gives empty bytes and, in
    // *error, the rule, the piece of text and its field.
    static QByteArray vob_bytes(const QVector<VobRule> &rules, const VobCodeTables &tables,
                                const VobHeaderTexts &texts, QString *error = nullptr);

    // Backup rotation of `open_path`, then the bytes written to `target_path` through a
    // temporary file; false (logged) when any step fails. A backup or write that fails is told
    // here, in one sentence naming the file and the reason; *error receives only why the
    // rules cannot be written.
    static bool vob_save(const QString &open_path, const QString &target_path,
                         const QVector<VobRule> &rules, const VobCodeTables &tables,
                         const VobHeaderTexts &texts, QString *error = nullptr);
};
