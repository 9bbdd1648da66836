/*
 * Turns the lines of a VOB rule file into rules for the editor, and edited rules back into a
 * complete file. Reading splits a line at its "#" signs and puts a label from the code tables in
 * place of each code. Writing goes the other way: codes from labels, a sort, a header, trade
 * headings and one line for each rule. Every written rule is parsed again with the reader's own
 * `line_fields()`, and one that would come back changed stops the save before anything on disk is
 * touched.
 */
#include "vobrulefile.h"

#include "vobcodetables.h"

#include "foundation/atomicwrite.h"
#include "foundation/backup.h"
#include "foundation/fileerrors.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/textfiles.h"
#include "foundation/usermessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextCodec>

#include <algorithm>
#include <exception>
#include <functional>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("hostfiles"), QStringLiteral("VobRuleFile"), function, detail});
}

// Brings a code field to the form of the table keys. "-1" means the default of the table and gives
// `default_code`; other codes are filled up to `width`, so "5" at width 2 finds the key "05".
QString code_read(const QString &field, int width, const QString &default_code)
{
    const QString code = field.trimmed();
    if (code == QLatin1String("-1"))
        return default_code;
    return vob_zero_fill(code, width);
}

// An unknown code is logged with its line but does not drop the rule, which goes on with whatever
// label the table gives for it.
QString label_read(const VobCodeTable &table, const QString &code, const QString &line)
{
    if (!table.dict.contains(code))
        log_line(QStringLiteral("vob_parse"),
                 QStringLiteral("unknown code ") + code + QStringLiteral(" : ") + line);
    return table.label(code);
}

// Sort key of a code: "012" gives 12. A negative code such as "-1", padded or not, and a text that
// is no number give 9999 and so go behind the ordinary codes.
int sort_number(const QString &code)
{
    bool ok = false;
    const int value = code.toInt(&ok);
    return (!ok || value < 0) ? 9999 : value;
}

// A rule as its line is written (codes for labels), with its place in the editor.
struct WrittenRule : VobRule
{
    // Index into the unsorted rules, so that after the sort an error message can still name the
    // rule by its labels.
    int position = 0;
};

QString separator_line()
{
    return QStringLiteral("// ") + QString(64, QLatin1Char('='));
}

// The fields of a trimmed line that begins with "#": four codes as written, then formula and
// comment. False when the line does not hold exactly five "#".
struct LineFields
{
    QStringList codes;
    QString formula;
    QString comment;
};

bool line_fields(const QString &line, LineFields *fields)
{
    // With the leading "#" cut off, five signs leave exactly five parts: "#012#0331#00#05#2*3;//x"
    // gives four codes and "2*3;//x". One more "#" in the formula or comment makes it no rule
    // line.
    if (line.count(QLatin1Char('#')) != 5)
        return false;
    QStringList parts = line.mid(1).split(QLatin1Char('#'));
    QString formula = parts.takeLast().trimmed();
    QString comment;
    // The first ";" ends the formula: "2*3;   //wall" gives "2*3" and "wall". All "//" behind it
    // are removed, not just the leading one, which is why a comment holding "//" cannot be read
    // back unchanged.
    const int semicolon = formula.indexOf(QLatin1Char(';'));
    if (semicolon >= 0) {
        comment = formula.mid(semicolon + 1).remove(QStringLiteral("//")).trimmed();
        formula = formula.left(semicolon).trimmed();
    }
    // Serves lines without a ";" such as "2*3 // wall", where the slashes alone part formula and
    // comment.
    const int slashes = formula.indexOf(QStringLiteral("//"));
    if (slashes >= 0) {
        comment = formula.mid(slashes + 2).trimmed();
        formula = formula.left(slashes).trimmed();
    }
    fields->codes = parts;
    fields->formula = formula;
    fields->comment = comment;
    return true;
}

// Code page 1252 with one converter for a whole file (Qt opens one per call otherwise).
class Cp1252
{
public:
    // Must be asked before `encode()`, which uses the codec without a test of its own.
    bool valid() const { return m_codec != nullptr; }
    // The text's bytes; false when a character has none.
    bool encode(const QString &text, QByteArray *bytes)
    {
        // The converter state lives on between calls, so the count left by an earlier text must be
        // cleared or it would condemn this one.
        m_state.invalidChars = 0;
        *bytes = m_codec->fromUnicode(text.constData(), text.size(), &m_state);
        return m_state.invalidChars == 0;
    }

private:
    // Qt keeps its codecs for the whole run; finding one by name is the costly part.
    QTextCodec *m_codec = [] {
        static QTextCodec *const codec = QTextCodec::codecForName("windows-1252");
        return codec;
    }();
    QTextCodec::ConverterState m_state{QTextCodec::IgnoreHeader};
};

// Counterpart of `line_fields()`: the ";" and "//" are written even when the comment is empty, so
// each line has the same shape for the reader.
QString rule_line(const VobRule &row)
{
    QString line = QLatin1Char('#') + row.trade + QLatin1Char('#') + row.object + QLatin1Char('#') +
                   row.unit + QLatin1Char('#') + row.method + QLatin1Char('#') + row.formula +
                   QLatin1Char(';');
    // Lines up the comments at column 50. Codes of 3, 4, 2 and 2 characters with their "#" take
    // 16; a formula of 10 and the ";" make 27, so 23 blanks follow. A longer line is not cut, its
    // comment just starts later.
    if (line.size() < 50)
        line += QString(50 - line.size(), QLatin1Char(' '));
    return line + QStringLiteral("//") + row.comment;
}

// Whether the line of a written rule comes back from the file with its formula and comment:
// the file has no escape, so a "#", a ";" in the formula, a "//", a line break, a character
// outside the code page (or one the reader drops or repairs) would cut or lose the rule.
bool reads_back(const VobRule &row, Cp1252 &codec)
{
    QByteArray bytes;
    if (!codec.encode(rule_line(row) + QStringLiteral("\r\n"), &bytes))
        return false;
    // The bytes are decoded as file content, not compared as text. A good line with its one line
    // break gives two parts, the second empty; a break inside formula or comment gives more.
    const QStringList lines = text_from_file_bytes(bytes).split('\n');
    if (lines.size() != 2 || !lines.at(1).isEmpty())
        return false;
    LineFields fields;
    const QString read = lines.at(0).trimmed();
    // The reader trims both fields, so `row` must hold trimmed texts, as `vob_bytes()` prepares
    // them. The codes themselves are not compared.
    return read.startsWith(QLatin1Char('#')) && line_fields(read, &fields) &&
           fields.formula == row.formula && fields.comment == row.comment;
}

// The shortest piece of `text` (a character, or a pair such as "//") that the line cannot carry
// when `carries` holds it between two letters; the whole text when no piece fails alone.
QString unreadable_piece(const QString &text, const std::function<bool(const QString &)> &carries)
{
    // A UTF-8 sequence read as code page 1252 is at most four characters long.
    for (int length = 1; length <= 4; ++length) {
        for (int start = 0; start + length <= text.size(); ++start) {
            // Half of a surrogate pair would fail on its own and be named in place of the real
            // culprit.
            if (text.at(start).isLowSurrogate() || text.at(start + length - 1).isHighSurrogate())
                continue;
            const QString piece = text.mid(start, length);
            // The letters on both sides keep a blank from being trimmed and so taken for lost.
            // Short pieces go first: in "a//b" each single character passes, then the pair "//" is
            // returned.
            if (!carries(QLatin1Char('x') + piece + QLatin1Char('x')))
                return piece;
        }
    }
    return text;
}

// A piece as the message shows it: quoted when it can be seen, else by its code points.
QString piece_name(const QString &piece)
{
    if (piece.contains(QLatin1Char('\n')) || piece.contains(QLatin1Char('\r')))
        return QCoreApplication::translate("VobRuleFile", "un saut de ligne");
    QStringList codes;
    bool visible = true;
    // Goes by code points, so a surrogate pair counts as one character. A no-break space,
    // invisible in quotes, is shown as "U+00A0".
    for (const uint code : piece.toUcs4()) {
        visible = visible && QChar::isPrint(code) && !QChar::isSpace(code);
        codes.append(QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
    }
    return visible ? QCoreApplication::translate("VobRuleFile", "« %1 »").arg(piece)
                   : codes.join(QLatin1Char(' '));
}

// Why a rule cannot be written: the rule by its four labels, the piece and the field.
QString unreadable_text(const VobRule &rule, const VobRule &row, Cp1252 &codec,
                        const VobHeaderTexts &texts)
{
    // The probe keeps the codes of the row but no comment, so that only the formula under test can
    // make it fail.
    VobRule probe = row;
    probe.comment.clear();
    QString field = texts.formula;
    QString piece = unreadable_piece(row.formula, [&probe, &codec](const QString &formula) {
        probe.formula = formula;
        return reads_back(probe, codec);
    });
    // The formula is tested whole and without its comment. If it passes, the comment must be what
    // fails, and the search starts again there with an empty formula.
    if (reads_back(VobRule{row.trade, row.object, row.unit, row.method, row.formula, QString()},
                   codec)) {
        probe.formula.clear();
        field = texts.comment;
        piece = unreadable_piece(row.comment, [&probe, &codec](const QString &comment) {
            probe.comment = comment;
            return reads_back(probe, codec);
        });
    }
    const QString name =
        QStringList{rule.trade, rule.object, rule.unit, rule.method}.join(QStringLiteral(" / "));
    return QCoreApplication::translate(
               "VobRuleFile", "La règle %1 contient %2 dans %3 : le fichier des règles ne "
                              "pourrait pas la relire. Retirez-le puis enregistrez à nouveau.")
        .arg(QCoreApplication::translate("VobRuleFile", "« %1 »").arg(name), piece_name(piece),
             QCoreApplication::translate("VobRuleFile", "« %1 »").arg(field));
}

} // namespace

// Lines that do not begin with "#" after trimming are passed over, header and trade headings
// included, so `vob_bytes()` has to build those anew. A "#" line that does not split into its
// fields is logged and left out of the result. The rules keep the order of the lines.
QVector<VobRule> VobRuleFile::vob_parse(const QStringList &lines, const VobCodeTables &tables)
{
    QVector<VobRule> rules;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || !line.startsWith(QLatin1Char('#')))
            continue;
        LineFields fields;
        if (!line_fields(line, &fields)) {
            log_line(QStringLiteral("vob_parse"), QStringLiteral("not a rule line : ") + line);
            continue;
        }
        VobRule rule;
        rule.trade = label_read(tables.trade,
                                code_read(fields.codes[0], 3, tables.trade.default_code), line);
        rule.object = label_read(tables.object,
                                 code_read(fields.codes[1], 4, tables.object.default_code), line);
        rule.unit =
            label_read(tables.unit, code_read(fields.codes[2], 2, tables.unit.default_code), line);
        rule.method = label_read(tables.method,
                                 code_read(fields.codes[3], 2, tables.method.default_code), line);
        rule.formula = fields.formula;
        rule.comment = fields.comment;
        rules.append(rule);
    }
    return rules;
}

// Gives the complete file or nothing. An empty result means failure, with the reason in `*error`;
// a good one is never empty, since the header is written even when there are no rules.
QByteArray VobRuleFile::vob_bytes(const QVector<VobRule> &rules, const VobCodeTables &tables,
                                  const VobHeaderTexts &texts, QString *error)
{
    Cp1252 codec;
    if (!codec.valid()) {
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
        // The blanks bring "-1" to the width of its column, three for a trade and four for an
        // object; `code_read()` trims them off again.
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
    // Orders by trade, object, unit and method as numbers, with "-1" last in each: unit "05" comes
    // before unit "-1". The sort is stable, so rules with the same four codes keep the order they
    // have in the editor.
    std::stable_sort(written.begin(), written.end(),
                     [](const WrittenRule &a, const WrittenRule &b) {
                         const int keys_a[] = {sort_number(a.trade), sort_number(a.object),
                                               sort_number(a.unit), sort_number(a.method)};
                         const int keys_b[] = {sort_number(b.trade), sort_number(b.object),
                                               sort_number(b.unit), sort_number(b.method)};
                         return std::lexicographical_compare(std::begin(keys_a), std::end(keys_a),
                                                             std::begin(keys_b), std::end(keys_b));
                     });

    const QString defaut = tables.defaut_text;
    // The table keys have two digits, so method 1 is looked up as "01"; a key the table lacks
    // gives an empty text.
    auto method_text = [&tables](int code) {
        return tables.method.dict.value(vob_zero_fill(QString::number(code), 2));
    };
    QString header;
    const auto add = [&header](const QString &line) { header += line + QStringLiteral("\r\n"); };
    // The first line has to begin with "//" or "#", or `VobFileData::identity_test()` would refuse
    // the saved file.
    add(QStringLiteral("//COMPANY=VELDRAMONT"));
    add(QStringLiteral("//PRODUCT=TARVELO"));
    add(QStringLiteral("//MODULE=") +
        QCoreApplication::translate("VobRuleFile", "Listes, rapports, définition des quantités"));
    add(QStringLiteral("//TITLE=") +
        QCoreApplication::translate("VobRuleFile",
                                    "Définition des quantités conforme au norme VOB"));
    // Because of the time written here, two saves of the same rules can differ in their bytes.
    add(QStringLiteral("//VERSION=") +
        QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy - HH:mm:ss")));
    add(QStringLiteral("//COUNTRY=") + texts.country.toUpper());
    add(QStringLiteral("//LANGUAGE=") + texts.language.toUpper());
    add(QStringLiteral("//description:"));
    add(QStringLiteral("//1. -> ") + texts.trade);
    add(QStringLiteral("//2. -> ") + texts.object + QStringLiteral(" (-1 == ") + defaut +
        QStringLiteral("))"));
    add(QStringLiteral("//3. -> ") + texts.unit +
        QStringLiteral(" (0 = m3 / 1 = m2 / 2 = m / 5 = ") +
        tables.unit.dict.value(QStringLiteral("05")) + QStringLiteral(" / -1 = ") + defaut +
        QStringLiteral(")"));
    QString methods = QStringLiteral("//4. -> ") + texts.method + QStringLiteral(" (-1=") + defaut +
                      QStringLiteral("), 1=") + method_text(1);
    for (int code = 2; code <= 6; ++code)
        methods +=
            QStringLiteral(", ") + QString::number(code) + QLatin1Char('=') + method_text(code);
    add(methods + QStringLiteral(")"));
    add(QStringLiteral("//5. -> ") + texts.formula);
    add(QStringLiteral("//6. -> ") + texts.comment);

    // Header and trade names are comments: a character the code page lacks becomes "?" there.
    QByteArray bytes;
    codec.encode(header, &bytes);
    QString previous_trade;
    for (int index = 0; index < written.size(); ++index) {
        const WrittenRule &row = written[index];
        // The sort has brought the rules of a trade together, so a comparison with the row before
        // is enough to know when a new heading is due.
        if (index == 0 || row.trade != previous_trade) {
            // The written " -1" is not a key of the table, so the heading takes the name of the
            // default trade.
            const QString key =
                row.trade.trimmed() == QLatin1String("-1") ? tables.trade.default_code : row.trade;
            const QString block = separator_line() + QStringLiteral("\r\n// ") +
                                  tables.trade.dict.value(key) + QStringLiteral("\r\n") +
                                  separator_line() + QStringLiteral("\r\n");
            QByteArray block_bytes;
            codec.encode(block, &block_bytes);
            bytes += block_bytes;
            previous_trade = row.trade;
        }
        const QString line = rule_line(row);
        // One rule that does not survive the way back gives up the whole result, so no file is
        // written with a rule missing or cut.
        if (!reads_back(row, codec)) {
            const QString why = unreadable_text(rules.at(row.position), row, codec, texts);
            if (error)
                *error = why;
            log_line(QStringLiteral("vob_bytes"), QStringLiteral("unreadable : ") + line);
            return {};
        }
        QByteArray line_bytes;
        codec.encode(line + QStringLiteral("\r\n"), &line_bytes);
        bytes += line_bytes;
    }
    return bytes;
}

// Builds the bytes first, then backs up `open_path`, then writes `target_path`, which may be
// another file. A rule that cannot be written therefore changes nothing on disk, and a refused
// backup stops the write. `*error` is filled only when the bytes cannot be made; a failed write is
// shown to the user here.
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
            // Told here, as a refused backup is: the file and why, in one sentence.
            show_user_message(file_write_failure(target_path, reason), error_icon);
            return false;
        }
        return true;
    } catch (const std::exception &exception) {
        // A standard exception ends as false like the other failures, so the caller has one result
        // to test.
        log_line(QStringLiteral("vob_save"), QString::fromUtf8(exception.what()));
        return false;
    }
}
