#include "vobrulefile.h"

#include "vobcodetables.h"

#include "foundation/atomicwrite.h"
#include "foundation/backup.h"
#include "foundation/logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextCodec>

#include <algorithm>
#include <exception>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("hostfiles"), QStringLiteral("VobRuleFile"), function, detail});
}

QString code_read(const QString &field, int width, const QString &default_code)
{
    const QString code = field.trimmed();
    if (code == QLatin1String("-1"))
        return default_code;
    return vob_zero_fill(code, width);
}

QString label_read(const VobCodeTable &table, const QString &code, const QString &line)
{
    if (!table.dict.contains(code))
        log_line(QStringLiteral("vob_parse"), QStringLiteral("unknown code ") + code +
                                                  QStringLiteral(" : ") + line);
    return table.label(code);
}

int sort_number(const QString &code)
{
    bool ok = false;
    const int value = code.toInt(&ok);
    return (!ok || value < 0) ? 9999 : value;
}

// A rule as its line is written (codes for labels), with its place in the editor.
struct WrittenRule : VobRule
{
    int position = 0;
};

QString separator_line()
{
    return QStringLiteral("// ") + QString(64, QLatin1Char('='));
}

} // namespace

QVector<VobRule> VobRuleFile::vob_parse(const QStringList &lines, const VobCodeTables &tables)
{
    QVector<VobRule> rules;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || !line.startsWith(QLatin1Char('#')))
            continue;
        if (line.count(QLatin1Char('#')) != 5) {
            log_line(QStringLiteral("vob_parse"), QStringLiteral("not a rule line : ") + line);
            continue;
        }
        const QStringList fields = line.mid(1).split(QLatin1Char('#'));
        VobRule rule;
        rule.trade = label_read(tables.trade, code_read(fields[0], 3, tables.trade.default_code), line);
        rule.object =
            label_read(tables.object, code_read(fields[1], 4, tables.object.default_code), line);
        rule.unit = label_read(tables.unit, code_read(fields[2], 2, tables.unit.default_code), line);
        rule.method =
            label_read(tables.method, code_read(fields[3], 2, tables.method.default_code), line);

        QString formula = fields[4].trimmed();
        QString comment;
        const int semicolon = formula.indexOf(QLatin1Char(';'));
        if (semicolon >= 0) {
            comment = formula.mid(semicolon + 1).remove(QStringLiteral("//")).trimmed();
            formula = formula.left(semicolon).trimmed();
        }
        const int slashes = formula.indexOf(QStringLiteral("//"));
        if (slashes >= 0) {
            comment = formula.mid(slashes + 2).trimmed();
            formula = formula.left(slashes).trimmed();
        }
        rule.formula = formula;
        rule.comment = comment;
        rules.append(rule);
    }
    return rules;
}

QByteArray VobRuleFile::vob_bytes(const QVector<VobRule> &rules, const VobCodeTables &tables,
                                  const VobHeaderTexts &texts, QString *error)
{
    QTextCodec *codec = QTextCodec::codecForName("windows-1252");
    if (!codec) {
        if (error)
            *error = QStringLiteral("no windows-1252 codec");
        return {};
    }

    QVector<WrittenRule> written;
    written.reserve(rules.size());
    for (int index = 0; index < rules.size(); ++index) {
        const VobRule &rule = rules[index];
        WrittenRule row;
        row.trade = vob_get_index(rule.trade);
        if (row.trade == QLatin1String("-1"))
            row.trade = QStringLiteral(" -1");
        row.object = vob_get_index(rule.object);
        if (row.object == QLatin1String("-1"))
            row.object = QStringLiteral("  -1");
        row.unit = vob_get_index(rule.unit);
        row.method = vob_get_index(rule.method);
        row.formula = rule.formula.trimmed();
        row.comment = rule.comment.trimmed();
        row.position = index;
        written.append(row);
    }
    std::stable_sort(written.begin(), written.end(), [](const WrittenRule &a, const WrittenRule &b) {
        const int keys_a[] = {sort_number(a.trade), sort_number(a.object), sort_number(a.unit),
                              sort_number(a.method)};
        const int keys_b[] = {sort_number(b.trade), sort_number(b.object), sort_number(b.unit),
                              sort_number(b.method)};
        return std::lexicographical_compare(std::begin(keys_a), std::end(keys_a),
                                            std::begin(keys_b), std::end(keys_b));
    });

    const QString defaut = tables.defaut_text;
    auto method_text = [&tables](int code) {
        return tables.method.dict.value(vob_zero_fill(QString::number(code), 2));
    };
    QString header;
    const auto add = [&header](const QString &line) { header += line + QStringLiteral("\r\n"); };
    add(QStringLiteral("//COMPANY=VELDRAMONT"));
    add(QStringLiteral("//PRODUCT=TARVELO"));
    add(QStringLiteral("//MODULE=") +
        QCoreApplication::translate("VobRuleFile", "Listes, rapports, définition des quantités"));
    add(QStringLiteral("//TITLE=") +
        QCoreApplication::translate("VobRuleFile", "Définition des quantités conforme au norme VOB"));
    add(QStringLiteral("//VERSION=") +
        QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy - HH:mm:ss")));
    add(QStringLiteral("//COUNTRY=") + texts.country.toUpper());
    add(QStringLiteral("//LANGUAGE=") + texts.language.toUpper());
    add(QStringLiteral("//description:"));
    add(QStringLiteral("//1. -> ") + texts.trade);
    add(QStringLiteral("//2. -> ") + texts.object + QStringLiteral(" (-1 == ") + defaut +
        QStringLiteral("))"));
    add(QStringLiteral("//3. -> ") + texts.unit + QStringLiteral(" (0 = m3 / 1 = m2 / 2 = m / 5 = ") +
        tables.unit.dict.value(QStringLiteral("05")) + QStringLiteral(" / -1 = ") + defaut +
        QStringLiteral(")"));
    QString methods = QStringLiteral("//4. -> ") + texts.method + QStringLiteral(" (-1=") + defaut +
                      QStringLiteral("), 1=") + method_text(1);
    for (int code = 2; code <= 6; ++code)
        methods += QStringLiteral(", ") + QString::number(code) + QLatin1Char('=') + method_text(code);
    add(methods + QStringLiteral(")"));
    add(QStringLiteral("//5. -> ") + texts.formula);
    add(QStringLiteral("//6. -> ") + texts.comment);

    // Header and trade names are comments: a character the code page lacks becomes "?" there.
    QByteArray bytes = codec->fromUnicode(header);
    QString previous_trade;
    for (int index = 0; index < written.size(); ++index) {
        const WrittenRule &row = written[index];
        if (index == 0 || row.trade != previous_trade) {
            const QString key = row.trade.trimmed() == QLatin1String("-1")
                                    ? tables.trade.default_code
                                    : row.trade;
            const QString block = separator_line() + QStringLiteral("\r\n// ") +
                                  tables.trade.dict.value(key) + QStringLiteral("\r\n") +
                                  separator_line() + QStringLiteral("\r\n");
            bytes += codec->fromUnicode(block);
            previous_trade = row.trade;
        }
        QString line = QLatin1Char('#') + row.trade + QLatin1Char('#') + row.object +
                       QLatin1Char('#') + row.unit + QLatin1Char('#') + row.method +
                       QLatin1Char('#') + row.formula + QLatin1Char(';');
        if (line.size() < 50)
            line += QString(50 - line.size(), QLatin1Char(' '));
        line += QStringLiteral("//") + row.comment;
        if (!codec->canEncode(line)) {
            if (error)
                *error = QCoreApplication::translate(
                             "VobRuleFile",
                             "La règle %1 contient un caractère que le fichier ne peut pas "
                             "enregistrer :")
                             .arg(row.position + 1) +
                         QStringLiteral("\n") + line;
            log_line(QStringLiteral("vob_bytes"), QStringLiteral("not cp1252 : ") + line);
            return {};
        }
        bytes += codec->fromUnicode(line + QStringLiteral("\r\n"));
    }
    return bytes;
}

bool VobRuleFile::vob_save(const QString &open_path, const QString &target_path,
                           const QVector<VobRule> &rules, const VobCodeTables &tables,
                           const VobHeaderTexts &texts, QString *error)
{
    try {
        const QByteArray bytes = vob_bytes(rules, tables, texts, error);
        if (bytes.isEmpty())
            return false;
        if (!make_backup(open_path, false)) {
            log_line(QStringLiteral("vob_save"), QStringLiteral("backup refused : ") + open_path);
            return false;
        }
        QString reason;
        if (!write_file_atomic(target_path, bytes, &reason)) {
            log_line(QStringLiteral("vob_save"), target_path + QStringLiteral(" : ") + reason);
            if (error)
                *error = target_path + QStringLiteral(" : ") + reason;
            return false;
        }
        return true;
    } catch (const std::exception &exception) {
        log_line(QStringLiteral("vob_save"), QString::fromUtf8(exception.what()));
        return false;
    }
}
