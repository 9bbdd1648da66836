#include "foundation/excelfunctions.h"
#include "foundation/languages.h"
#include "foundation/xmltools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

// The translation files are checked after refreshing a copy of each from the sources, as the
// quillory_lupdate target does, so that a text added to the code without refreshing and
// translating the files fails here. The files of the source tree are never rewritten.

namespace {

const QString source_language = QStringLiteral("fr");

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    QStringList forms;

    QString key() const { return context + QChar(0) + source + QChar(0) + comment; }
    QString label() const
    {
        return context + QStringLiteral(" | ") + source +
               (comment.isEmpty() ? QString() : QStringLiteral(" (") + comment + ')');
    }
};

xmlNodePtr first_child(xmlNodePtr node, const char *name)
{
    for (xmlNodePtr child = node ? node->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, BAD_CAST name))
            return child;
    return nullptr;
}

QList<xmlNodePtr> children(xmlNodePtr node, const char *name)
{
    QList<xmlNodePtr> found;
    for (xmlNodePtr child = node ? node->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, BAD_CAST name))
            found.append(child);
    return found;
}

// The messages of a .ts file in file order; false when it cannot be read.
bool read_messages(const QString &path, QList<Message> &messages)
{
    const XmlDocument document = xml_get_root(path, false);
    if (!document || !xmlStrEqual(document.root()->name, BAD_CAST "TS"))
        return false;
    for (xmlNodePtr context : children(document.root(), "context")) {
        const QString name = xml_get_value(first_child(context, "name"));
        for (xmlNodePtr node : children(context, "message")) {
            Message message;
            message.context = name;
            message.source = xml_get_value(first_child(node, "source"));
            message.comment = xml_get_value(first_child(node, "comment"));
            message.numerus = xml_attribute(node, "numerus") == QLatin1String("yes");
            const xmlNodePtr translation = first_child(node, "translation");
            message.type = xml_attribute(translation, "type");
            message.translation = xml_get_value(translation);
            for (xmlNodePtr form : children(translation, "numerusform"))
                message.forms.append(xml_get_value(form));
            messages.append(message);
        }
    }
    return true;
}

QString ts_path(const QString &code)
{
    return QStringLiteral(QUILLORY_TRANSLATIONS "/") + code + QStringLiteral(".ts");
}

// A copy of the language's file refreshed from the sources, in `folder`; empty on failure.
QString refreshed_copy(const QString &code, const QTemporaryDir &folder, QString &error)
{
    const QString copy = folder.filePath(code + QStringLiteral(".ts"));
    if (!QFile::copy(ts_path(code), copy)) {
        error = QStringLiteral("cannot copy ") + ts_path(code);
        return QString();
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUILLORY_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("fr_FR"),
                   QStringLiteral("-target-language"), code, QStringLiteral(QUILLORY_SOURCES),
                   QStringLiteral("-ts"), copy});
    if (!lupdate.waitForFinished(60000) || lupdate.exitStatus() != QProcess::NormalExit ||
        lupdate.exitCode() != 0) {
        error = QStringLiteral("lupdate failed : ") + QString::fromLocal8Bit(lupdate.readAll());
        return QString();
    }
    return copy;
}

bool is_current(const Message &message)
{
    return message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete");
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    found.sort();
    return found;
}

// Why a current message does not count as translated; empty when it does.
QString translation_fault(const Message &message)
{
    if (message.type == QLatin1String("unfinished"))
        return QStringLiteral("unfinished");
    if (message.numerus) {
        if (message.forms.isEmpty())
            return QStringLiteral("empty");
        for (const QString &form : message.forms)
            if (form.trimmed().isEmpty())
                return QStringLiteral("empty plural form");
        return QString();
    }
    if (message.translation.trimmed().isEmpty())
        return QStringLiteral("empty");
    if (placeholders(message.translation) != placeholders(message.source))
        return QStringLiteral("placeholders differ : ") + message.translation;
    return QString();
}

std::string listing(const QStringList &lines)
{
    return (QStringLiteral("\n  ") + lines.join(QStringLiteral("\n  "))).toStdString();
}

class TranslationFile : public ::testing::TestWithParam<std::string>
{
protected:
    // The committed messages and those of the refreshed copy.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(read_messages(ts_path(code()), committed)) << ts_path(code()).toStdString();
        QString error;
        const QString copy = refreshed_copy(code(), folder, error);
        ASSERT_FALSE(copy.isEmpty()) << error.toStdString();
        ASSERT_TRUE(read_messages(copy, refreshed));
        ASSERT_FALSE(refreshed.isEmpty());
    }

    QString code() const { return QString::fromStdString(GetParam()); }

    QTemporaryDir folder;
    QList<Message> committed;
    QList<Message> refreshed;
};

// Every language but French holds translations.
class TranslatedFile : public TranslationFile
{
};

std::string code_name(const ::testing::TestParamInfo<std::string> &info)
{
    return info.param;
}

std::vector<std::string> file_codes(bool with_source)
{
    std::vector<std::string> codes;
    for (const QString &code : language_codes())
        if (with_source || code.toLower() != source_language)
            codes.push_back(code.toLower().toStdString());
    return codes;
}

// The glossary beside the translation files: for each French term, the one word every language
// uses for it. A translation holds a term when it contains one of the word's forms.
struct GlossaryTerm
{
    QString french;
    QRegularExpression source;
    QStringList except;
    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
    QHash<QString, QStringList> forms;                 // language → word, then other forms
    QHash<QString, QList<QRegularExpression>> avoided; // language → words of another thing
};

QRegularExpression glossary_pattern(const std::string &pattern)
{
    return QRegularExpression(QString::fromStdString(pattern),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::UseUnicodePropertiesOption);
}

QStringList json_strings(const nlohmann::ordered_json &value)
{
    QStringList strings;
    if (value.is_string())
        strings.append(QString::fromStdString(value.get<std::string>()));
    else if (value.is_array())
        for (const auto &item : value)
            if (item.is_string())
                strings.append(QString::fromStdString(item.get<std::string>()));
    return strings;
}

// The terms of the glossary text, the editor's terms and the host's alike; false with `error`
// when the text is no glossary.
bool parse_glossary(const QByteArray &text, const std::vector<std::string> &codes,
                    QList<GlossaryTerm> &terms, QString &error)
{
    const auto json = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
    if (!json.is_object()) {
        error = QStringLiteral("the glossary is not a JSON object");
        return false;
    }
    for (const char *group : {"terms", "host_terms"}) {
        if (!json.contains(group) || !json[group].is_array()) {
            error = QStringLiteral("the glossary lacks the list '%1'").arg(group);
            return false;
        }
        for (const auto &entry : json[group]) {
            GlossaryTerm term;
            term.french = json_strings(entry.value("fr", nlohmann::ordered_json())).value(0);
            const QString source =
                json_strings(entry.value("source", nlohmann::ordered_json())).value(0);
            term.source = glossary_pattern(source.toStdString());
            if (term.french.isEmpty() || source.isEmpty() || !term.source.isValid()) {
                error = QStringLiteral("term '%1': missing or invalid 'fr' or 'source'")
                            .arg(term.french);
                return false;
            }
            term.except = json_strings(entry.value("except", nlohmann::ordered_json()));
            if (entry.value("case_sensitive", false))
                term.sensitivity = Qt::CaseSensitive;
            for (const std::string &code : codes) {
                QStringList forms = json_strings(entry.value(code, nlohmann::ordered_json()));
                forms += json_strings(entry.value(code + "-forms", nlohmann::ordered_json()));
                forms.removeAll(QString());
                if (forms.isEmpty()) {
                    error = QStringLiteral("term '%1' has no word for '%2'")
                                .arg(term.french, QString::fromStdString(code));
                    return false;
                }
                term.forms.insert(QString::fromStdString(code), forms);
                const auto avoid = entry.value("avoid", nlohmann::ordered_json::object());
                for (const QString &pattern :
                     json_strings(avoid.value(code, nlohmann::ordered_json()))) {
                    const QRegularExpression expression = glossary_pattern(pattern.toStdString());
                    if (!expression.isValid()) {
                        error = QStringLiteral("term '%1': invalid pattern '%2'")
                                    .arg(term.french, pattern);
                        return false;
                    }
                    term.avoided[QString::fromStdString(code)].append(expression);
                }
            }
            terms.append(term);
        }
    }
    return true;
}

QString glossary_path()
{
    return QStringLiteral(QUILLORY_TRANSLATIONS "/glossary.json");
}

// Where the translations of `code` stray from the glossary: a message whose French source holds
// a term and whose translation lacks that language's word, or uses a word the term avoids.
QStringList glossary_faults(const QList<GlossaryTerm> &terms, const QString &code,
                            const QList<Message> &messages)
{
    QStringList faults;
    for (const Message &message : messages) {
        if (!is_current(message))
            continue;
        const QStringList texts =
            message.numerus ? message.forms : QStringList{message.translation};
        for (const GlossaryTerm &term : terms) {
            if (term.except.contains(message.source) ||
                !term.source.match(message.source).hasMatch())
                continue;
            const QStringList forms = term.forms.value(code);
            for (const QString &text : texts) {
                if (text.trimmed().isEmpty())
                    continue; // an untranslated text is told by the check above
                const bool holds =
                    std::any_of(forms.cbegin(), forms.cend(), [&](const QString &form) {
                        return text.contains(form, term.sensitivity);
                    });
                if (!holds)
                    faults.append(
                        QStringLiteral("%1 -- [%2] term '%3' wants '%4' : %5")
                            .arg(message.label(), code, term.french, forms.first(), text));
                for (const QRegularExpression &avoided : term.avoided.value(code)) {
                    const QRegularExpressionMatch found = avoided.match(text);
                    if (found.hasMatch())
                        faults.append(QStringLiteral("%1 -- [%2] term '%3' is '%4', not '%5' : %6")
                                          .arg(message.label(), code, term.french, forms.first(),
                                               found.captured(), text));
                }
            }
        }
    }
    return faults;
}

// --- French punctuation glued on in the code

// The source with its comments blanked out (line breaks kept) and the extent of each string
// literal, raw ones included: [start of the opening quote, past the closing quote).
struct SourceText
{
    QString text;
    QList<QPair<int, int>> literals;
};

SourceText source_text(const QString &source)
{
    SourceText result{source, {}};
    QString &text = result.text;
    const int size = int(text.size());
    int at = 0;
    while (at < size) {
        const QChar c = text.at(at);
        if (c == '/' && at + 1 < size && text.at(at + 1) == '/') {
            while (at < size && text.at(at) != '\n')
                text[at++] = ' ';
        } else if (c == '/' && at + 1 < size && text.at(at + 1) == '*') {
            const int end = text.indexOf(QStringLiteral("*/"), at + 2);
            const int stop = end < 0 ? size : end + 2;
            for (; at < stop; ++at)
                if (text.at(at) != '\n')
                    text[at] = ' ';
        } else if (c == 'R' && at + 1 < size && text.at(at + 1) == '"' &&
                   (at == 0 || !text.at(at - 1).isLetterOrNumber())) {
            const int open = text.indexOf('(', at + 2);
            const QString close = ')' + text.mid(at + 2, open - at - 2) + '"';
            const int end = open < 0 ? -1 : text.indexOf(close, open);
            const int stop = end < 0 ? size : end + int(close.size());
            result.literals.append({at + 1, stop});
            at = stop;
        } else if (c == '"' || c == '\'') {
            int end = at + 1;
            while (end < size && text.at(end) != c && text.at(end) != '\n')
                end += text.at(end) == '\\' ? 2 : 1;
            if (c == '"')
                result.literals.append({at, std::min(end + 1, size)});
            at = end + 1;
        } else {
            ++at;
        }
    }
    return result;
}

// The statements of the code that glue a text beginning with French punctuation (a blank, then
// ":", "?" or "!") onto another text outside the translations, as "file:line: statement".
// Statements that write the log, or the details of a failure meant for it, are left alone: the
// log is not translated.
QStringList glued_punctuation(const QString &source, const QString &file)
{
    static const QRegularExpression glue(
        QStringLiteral("^\"[ \\x{00A0}]+[:?!](?=[ \\x{00A0}<@]|\"|\\\\n)"));
    static const QRegularExpression translation(QStringLiteral(
        "(?:\\btr|\\btranslate|\\bQT_TRANSLATE_NOOP|\\bQT_TR_NOOP)\\s*\\(\\s*(?:\"[^\"]*\"\\s*,"
        "\\s*)?(?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)*$"));
    static const QRegularExpression log(QStringLiteral(
        "\\b(?:\\w+_)?log(?:_\\w+)?\\s*\\(|\\blogger\\s*\\.\\s*print\\b|\\bwrite_terminal\\s*\\(|"
        "\\breport\\s*\\(|\\b(?:fail|refuse)\\s*\\(|\\b\\w*(?:error\\w*|failures)\\s*"
        "(?:=(?!=)|\\.\\s*append\\s*\\()"));
    const SourceText parsed = source_text(source);
    const QString &text = parsed.text;
    QStringList found;
    int literal = 0;
    int start = 0;
    int depth = 0;
    for (int at = 0; at <= text.size(); ++at) {
        while (literal < parsed.literals.size() && parsed.literals.at(literal).first == at) {
            at = parsed.literals.at(literal).second;
            ++literal;
        }
        if (at > text.size())
            break;
        const QChar c = at < text.size() ? text.at(at) : QChar(';');
        if (c == '(')
            ++depth;
        else if (c == ')')
            depth = std::max(0, depth - 1);
        if (depth > 0 || (c != ';' && c != '{' && c != '}'))
            continue;
        const QString statement = text.mid(start, at - start);
        if (!log.match(statement).hasMatch()) {
            for (const auto &extent : parsed.literals) {
                if (extent.first < start || extent.second > at)
                    continue;
                const QString quoted = text.mid(extent.first, extent.second - extent.first);
                if (!glue.match(quoted).hasMatch() ||
                    translation.match(text.mid(start, extent.first - start)).hasMatch())
                    continue;
                const int line = int(text.left(extent.first).count('\n')) + 1;
                found.append(
                    QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(statement.simplified()));
                break;
            }
        }
        start = at + 1;
    }
    return found;
}

// The untranslated texts of a form made of punctuation alone (a label ":" beside a translated
// label), as "file:line: text".
QStringList form_punctuation(const QString &form, const QString &file)
{
    static const QRegularExpression alone(
        QStringLiteral("<string notr=\"true\">[ \\x{00A0}]*[:?!][ \\x{00A0}]*</string>"));
    QStringList found;
    for (auto match = alone.globalMatch(form); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        found.append(QStringLiteral("%1:%2: %3")
                         .arg(file)
                         .arg(form.left(next.capturedStart()).count('\n') + 1)
                         .arg(next.captured()));
    }
    return found;
}

// --- Counts

// The plural forms each language's grammar has, as Qt's rules count them (lupdate writes that
// many <numerusform> for a "%n" message): Slavic languages and Romanian change the noun after 2,
// 5 and more, Slovenian after 2, 3 and 4 as well.
int plural_forms(const QString &code)
{
    static const QHash<QString, int> forms = {
        {QStringLiteral("fr"), 2}, {QStringLiteral("en"), 2}, {QStringLiteral("de"), 2},
        {QStringLiteral("it"), 2}, {QStringLiteral("es"), 2}, {QStringLiteral("hr"), 3},
        {QStringLiteral("ro"), 3}, {QStringLiteral("ru"), 3}, {QStringLiteral("cs"), 3},
        {QStringLiteral("sk"), 3}, {QStringLiteral("sl"), 4}};
    return forms.value(code, 0);
}

// Whether a French source counts things with a plain placeholder ("%2 éléments"), which no
// language can then inflect: a placeholder followed by a plural noun. A limit ("plus de %1
// niveaux") or a dimension ("%1 × %1 pixels") is no count.
bool counts_without_plural(const QString &source)
{
    static const QRegularExpression counted(
        QStringLiteral("(?<!plus de )(?<!× )%L?\\d+[ \\x{00A0}]+(\\p{L}+[sx])(?!\\p{L})"),
        QRegularExpression::UseUnicodePropertiesOption);
    // French words ending in s or x that are no plural nouns (articles and pronouns among them).
    static const QStringList invariable = {
        QStringLiteral("dans"),   QStringLiteral("sous"),  QStringLiteral("sans"),
        QStringLiteral("vers"),   QStringLiteral("plus"),  QStringLiteral("puis"),
        QStringLiteral("après"),  QStringLiteral("très"),  QStringLiteral("chez"),
        QStringLiteral("mais"),   QStringLiteral("alors"), QStringLiteral("depuis"),
        QStringLiteral("jamais"), QStringLiteral("moins"), QStringLiteral("pas"),
        QStringLiteral("fois"),   QStringLiteral("dont"),  QStringLiteral("ms"),
        QStringLiteral("des"),    QStringLiteral("les"),   QStringLiteral("aux"),
        QStringLiteral("ses"),    QStringLiteral("leurs"), QStringLiteral("nous"),
        QStringLiteral("vous")};
    for (auto match = counted.globalMatch(source); match.hasNext();)
        if (!invariable.contains(match.next().captured(1).toLower()))
            return true;
    return false;
}

// Why a current message does not give a count its plural forms in the language; empty when it
// does.
QString plural_fault(const Message &message, const QString &code)
{
    if (!message.numerus)
        return counts_without_plural(message.source)
                   ? QStringLiteral("counts with a plain placeholder (use %n)")
                   : QString();
    const int wanted = plural_forms(code);
    if (message.forms.size() != wanted)
        return QStringLiteral("%1 plural form(s), the language has %2")
            .arg(message.forms.size())
            .arg(wanted);
    // "%Ln" writes the count as the language groups its digits ("478 300").
    for (const QString &form : message.forms)
        if (form.trimmed().isEmpty() ||
            !(form.contains(QLatin1String("%n")) || form.contains(QLatin1String("%Ln"))))
            return QStringLiteral("a plural form without the count : ") + form;
    return QString();
}

// Where a French text parts a sign from its word by a breakable blank, or by nothing: the blank
// before "?", "!", ":" and ";" and inside guillemets is a no-break space, so that a line never
// begins or ends with the sign alone. A colon or semicolon counts where a blank or the end
// follows it (not in "C:\\" or "12:30"), a semicolon neither within parentheses (a formula's
// arguments) nor at the end of a character reference ("&amp;"). The faults, as "text -- sign".
QStringList loose_punctuation(const QString &text)
{
    static const QRegularExpression reference(QStringLiteral("&#?\\w+$"));
    const QChar no_break(0x00a0);
    QStringList faults;
    int depth = 0;
    for (int at = 0; at < text.size(); ++at) {
        const QChar sign = text.at(at);
        const QChar before = at > 0 ? text.at(at - 1) : QChar();
        const QChar after = at + 1 < text.size() ? text.at(at + 1) : QChar();
        if (sign == '(')
            ++depth;
        else if (sign == ')')
            depth = std::max(0, depth - 1);
        if (sign == QChar(0x00ab) && after == ' ') {
            faults.append(QStringLiteral("«"));
            continue;
        }
        if (sign == QChar(0x00bb) && before == ' ') {
            faults.append(QStringLiteral("»"));
            continue;
        }
        if (!QStringLiteral("?!:;").contains(sign) || at == 0)
            continue;
        const bool ends =
            after.isNull() || after.isSpace() || after == '<' ||
            (QStringLiteral("?!").contains(sign) && QStringLiteral("?!\"')\u00bb").contains(after));
        if (!ends || before == no_break || QStringLiteral("?!").contains(before))
            continue;
        if (sign == ';' && (depth > 0 || reference.match(text.left(at)).hasMatch()))
            continue;
        faults.append(before == ' ' ? QStringLiteral("blank before ") + sign
                                    : QStringLiteral("nothing before ") + sign);
    }
    return faults;
}

// --- Manuals

// The manuals list, in the tables of their last section, the sentences the readers tell the user
// about a file: each row's first cell is the sentence as the program shows it, "…" standing for
// what the program puts in (a name, a number). A sentence changed in the code and not in the
// manual, or added to a reader and not listed, fails here.
struct ManualMessages
{
    const char *manual;  // in resources/help
    const char *section; // the heading of the section that lists them
    // Every sentence of these contexts is listed: the readers the manual describes.
    std::vector<const char *> contexts;
};

const ManualMessages manual_messages[] = {
    {"library-excel.md",
     "## 5. Ce qui est refusé et pourquoi",
     {"ConvertExcel", "ConvertCSV", "DbfTable", "ZorvTable", "ConvertZorvComposants",
      "ConvertZorvMaterial", "ConvertTemplate"}},
    {"library-xml.md",
     "## 8. Ce qui est refusé et pourquoi",
     {"ConvertExtern", "CatalogReadMessages", "ConvertTemplate"}},
};

// The sentences the readers of both manuals share, each listed by one manual at least.
const char *const shared_context = "ReaderMessages";

// Texts of those contexts that are no sentence of their own: the words of a question, a prefix
// ("Ligne 4 : " before a sentence of the shared ones) and the places a sentence names.
const QStringList not_sentences = {
    QStringLiteral("ConvertCSV|Définir le type de base de données"),
    QStringLiteral("ConvertCSV|Ouvrage"),
    QStringLiteral("ConvertCSV|Composant"),
    QStringLiteral("ConvertExcel|Ligne … :"),
    QStringLiteral("CatalogReadMessages|au premier niveau du catalogue"),
    QStringLiteral("CatalogReadMessages|dans le dossier « … »"),
    QStringLiteral("CatalogReadMessages|dans l'ouvrage « … »"),
    QStringLiteral("CatalogReadMessages|dans « … »"),
};

// A sentence as a manual shows it: placeholders as "…", plain blanks.
QString as_listed(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+|%L?n"));
    QString listed = text;
    listed.replace(placeholder, QStringLiteral("…"));
    listed.replace(QChar(0x00a0), QLatin1Char(' '));
    return listed.simplified();
}

// The first cells of the table rows of `section` in a manual's Markdown, heading rows aside.
QStringList listed_sentences(const QString &markdown, const QString &section)
{
    const int start = int(markdown.indexOf(QLatin1Char('\n') + section + QLatin1Char('\n')));
    if (start < 0)
        return {};
    const int end = int(markdown.indexOf(QStringLiteral("\n## "), start + 1));
    const QStringList lines = markdown.mid(start, end < 0 ? -1 : end - start).split('\n');
    QStringList listed;
    for (int at = 0; at < lines.size(); ++at) {
        const QString line = lines.at(at).trimmed();
        const bool heading_row = at + 1 < lines.size() && lines.at(at + 1).startsWith("| ---");
        if (!line.startsWith('|') || line.startsWith(QLatin1String("| ---")) || heading_row)
            continue;
        // The cells, a "\|" inside a cell being a bar of its text.
        QString first;
        for (int character = 1; character < line.size(); ++character) {
            if (line.at(character) == '\\' && character + 1 < line.size() &&
                line.at(character + 1) == '|') {
                first += '|';
                ++character;
            } else if (line.at(character) == '|') {
                break;
            } else {
                first += line.at(character);
            }
        }
        listed.append(as_listed(first));
    }
    return listed;
}

} // namespace

TEST_P(TranslationFile, HoldsEveryTextOfTheSources)
{
    QSet<QString> known;
    for (const Message &message : qAsConst(committed))
        if (is_current(message))
            known.insert(message.key());
    QStringList missing;
    for (const Message &message : qAsConst(refreshed))
        if (is_current(message) && !known.contains(message.key()))
            missing.append(message.label());
    EXPECT_TRUE(missing.isEmpty())
        << GetParam() << ".ts lacks " << missing.size()
        << " text(s) of the sources (run the quillory_lupdate target, then translate them):"
        << listing(missing);
}

TEST_P(TranslatedFile, TranslatesEveryText)
{
    QStringList faults;
    for (const Message &message : qAsConst(refreshed)) {
        if (!is_current(message))
            continue;
        const QString fault = translation_fault(message);
        if (!fault.isEmpty())
            faults.append(message.label() + QStringLiteral(" -- ") + fault);
    }
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ".ts leaves " << faults.size()
                                  << " text(s) untranslated:" << listing(faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::ValuesIn(file_codes(true)),
                         code_name);
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedFile, ::testing::ValuesIn(file_codes(false)),
                         code_name);

// The checks above must see a fault where there is one.
TEST(TranslationCheck, FindsUnfinishedEmptyAndMissingTexts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("xx.ts"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr_FR">
<context>
    <name>Ctx</name>
    <message>
        <source>Fait</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>À faire</source>
        <translation type="unfinished">Zu tun</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>  </translation>
    </message>
    <message>
        <source>Fichier &apos;%1&apos; dans %2</source>
        <translation>Datei &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ancien</source>
        <translation type="vanished">Alt</translation>
    </message>
</context>
</TS>
)");
    file.close();
    QList<Message> messages;
    ASSERT_TRUE(read_messages(path, messages));
    ASSERT_EQ(messages.size(), 5);
    EXPECT_EQ(messages.at(3).source, QStringLiteral("Fichier '%1' dans %2"));
    const QStringList expected = {QString(), QStringLiteral("unfinished"), QStringLiteral("empty"),
                                  QStringLiteral("placeholders differ : Datei '%1'")};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(translation_fault(messages.at(i)), expected.at(i)) << i;
    EXPECT_FALSE(is_current(messages.at(4)));
    EXPECT_FALSE(read_messages(folder.filePath(QStringLiteral("none.ts")), messages));
}

// A count is a "%n" message, and each language gives it every plural form its grammar has: a
// Czech user reads "2 prvky" and "5 prvků", not "2 prvků".
TEST_P(TranslatedFile, GivesCountsTheirPluralForms)
{
    ASSERT_GT(plural_forms(code()), 0) << "no plural rule for " << GetParam();
    QStringList faults;
    for (const Message &message : qAsConst(refreshed)) {
        if (!is_current(message))
            continue;
        const QString fault = plural_fault(message, code());
        if (!fault.isEmpty())
            faults.append(message.label() + QStringLiteral(" -- ") + fault);
    }
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ".ts lacks plural forms in " << faults.size()
                                  << " text(s):" << listing(faults);
}

// The check above sees a count without plural forms where there is one.
TEST(PluralCheck, FindsCountsWithoutTheirForms)
{
    const auto message = [](const QString &source, const QStringList &forms = {}) {
        Message made;
        made.source = source;
        made.numerus = !forms.isEmpty();
        made.forms = forms;
        return made;
    };
    EXPECT_FALSE(plural_fault(message("%1 : %2 éléments"), "cs").isEmpty());
    EXPECT_FALSE(plural_fault(message("Voulez-vous corriger les %1 formules ?"), "de").isEmpty());
    EXPECT_FALSE(plural_fault(message("%1 : %n éléments", {"%1: %n prvky", "%1: %n prvků"}), "cs")
                     .isEmpty());
    EXPECT_FALSE(
        plural_fault(message("%1 : %n éléments", {"%1: %n prvek", "%1: prvky", "%1: %n prvků"}),
                     "cs")
            .isEmpty());
    EXPECT_TRUE(
        plural_fault(message("%1 : %n éléments", {"%1: %n prvek", "%1: %n prvky", "%1: %n prvků"}),
                     "cs")
            .isEmpty());
    for (const char *source :
         {"Le fichier %1 n'a pas pu être écrit : %2", "Type impossible ici : %1 dans '%2'",
          "plus de %1 niveaux", "plus de %1 × %1 pixels", "%1 Mo", "%1 : %2 ms"})
        EXPECT_TRUE(plural_fault(message(source), "cs").isEmpty()) << source;
}

// French is the source language, yet its counts need the French file too: a "%n" source is the
// plural, and the file gives the singular ("la formule identique", not "les 1 formules
// identiques"). Every count of the French file has its two forms, none empty.
TEST(SourceFile, GivesCountsTheirFrenchForms)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString error;
    const QString copy = refreshed_copy(source_language, folder, error);
    ASSERT_FALSE(copy.isEmpty()) << error.toStdString();
    QList<Message> messages;
    ASSERT_TRUE(read_messages(copy, messages));
    QStringList faults;
    int counts = 0;
    for (const Message &message : qAsConst(messages)) {
        if (!is_current(message) || !message.numerus)
            continue;
        ++counts;
        const QString fault = translation_fault(message);
        if (!fault.isEmpty() || message.forms.size() != plural_forms(source_language))
            faults.append(message.label() + QStringLiteral(" -- ") +
                          (fault.isEmpty() ? QStringLiteral("wrong number of forms") : fault));
    }
    EXPECT_GT(counts, 0);
    EXPECT_TRUE(faults.isEmpty()) << "fr.ts leaves " << faults.size()
                                  << " count(s) without their French forms:" << listing(faults);
}

// A file kind of a picker's filter is one text ("Fichier CSV"), which each language words as it
// must ("CSV file"): a translated "Fichier" followed by the kind in the code reads "File CSV".
TEST(FileKinds, AreWholeTexts)
{
    static const QRegularExpression glued(QStringLiteral(
        "(?:\\btr|\\btranslate)\\s*\\((?:\\s*\"[^\"]*\"\\s*,)?\\s*\"Fichier\"\\s*\\)\\s*(?:\\+\\s*"
        "(?:QStringLiteral|QLatin1String|QLatin1Char|\")|;)"));
    QStringList faults;
    const QDir sources(QStringLiteral(QUILLORY_SOURCES));
    QDirIterator files(sources.path(), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = glued.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch next = match.next();
            faults.append(QStringLiteral("%1:%2: %3")
                              .arg(sources.relativeFilePath(file.fileName()))
                              .arg(text.left(next.capturedStart()).count('\n') + 1)
                              .arg(next.captured().simplified()));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size()
                                  << " file kind(s) glued onto \"Fichier\":" << listing(faults);
}

// Each message whose French source holds a glossary term uses that language's word for it.
TEST_P(TranslatedFile, UsesTheGlossaryWords)
{
    QFile file(glossary_path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << glossary_path().toStdString();
    QList<GlossaryTerm> terms;
    QString error;
    ASSERT_TRUE(parse_glossary(file.readAll(), {GetParam()}, terms, error)) << error.toStdString();
    const QStringList faults = glossary_faults(terms, code(), committed);
    EXPECT_TRUE(faults.isEmpty())
        << GetParam() << ".ts strays from the glossary " << glossary_path().toStdString() << " in "
        << faults.size()
        << " text(s) (use the glossary's word, or add a form of it there):" << listing(faults);
}

// French sets a blank before "?", "!" and ":"; the other languages do not, so no translation
// copies that blank (the code adds no punctuation of its own around a translated text either).
TEST_P(TranslatedFile, WritesItsOwnPunctuation)
{
    static const QRegularExpression french_blank(
        QStringLiteral("\\S[ \\x{00A0}]+[?!:](?=\\s|$|<)"));
    QStringList faults;
    for (const Message &message : qAsConst(committed)) {
        if (!is_current(message))
            continue;
        const QStringList texts =
            message.numerus ? message.forms : QStringList{message.translation};
        for (const QString &text : texts)
            if (french_blank.match(text).hasMatch())
                faults.append(message.label() + QStringLiteral(" -- [") + code() +
                              QStringLiteral("] blank before the punctuation : ") + text);
    }
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ".ts writes French punctuation in "
                                  << faults.size() << " text(s):" << listing(faults);
}

// Nor does the code add French punctuation around a translated text, nor a form beside one: a
// label and its value are joined by a translated pattern ("%1 : %2"), and a form's label holds
// its colon, so that each language writes its own.
TEST(Punctuation, NoTextOfTheCodeGluesFrenchPunctuationOn)
{
    QStringList faults;
    const QDir sources(QStringLiteral(QUILLORY_SOURCES));
    QDirIterator files(sources.path(),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        const QString name = sources.relativeFilePath(file.fileName());
        faults += name.endsWith(QLatin1String(".ui")) ? form_punctuation(text, name)
                                                      : glued_punctuation(text, name);
    }
    faults.sort();
    EXPECT_TRUE(faults.isEmpty()) << faults.size()
                                  << " statement(s) glue French punctuation onto a text:"
                                  << listing(faults);
}

// French typography in the interface: each French text holds a no-break space before its
// "?", "!", ":" and ";" and inside its guillemets, so that no line of a message, a label or a
// menu begins or ends with the sign alone.
TEST(Punctuation, FrenchTextsKeepTheirSignsWithTheirWords)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString error;
    const QString copy = refreshed_copy(source_language, folder, error);
    ASSERT_FALSE(copy.isEmpty()) << error.toStdString();
    QList<Message> messages;
    ASSERT_TRUE(read_messages(copy, messages));
    QStringList faults;
    QSet<QString> seen;
    for (const Message &message : qAsConst(messages)) {
        if (!is_current(message) || seen.contains(message.source))
            continue;
        seen.insert(message.source);
        const QStringList loose = loose_punctuation(message.source);
        if (!loose.isEmpty())
            faults.append(message.label() + QStringLiteral(" -- ") +
                          loose.join(QStringLiteral(", ")));
    }
    faults.sort();
    EXPECT_TRUE(faults.isEmpty()) << faults.size()
                                  << " French text(s) part a sign from its word (write a no-break "
                                     "space, U+00A0, between them; tools/frenchspaces.py does):"
                                  << listing(faults);
}

// The check above sees a breakable blank or none before the signs and inside guillemets, and
// leaves the no-break space, paths, times, references and a formula's arguments alone.
TEST(Punctuation, TheTypographyCheckSeesLooseSigns)
{
    const struct
    {
        const char *text;
        int faults;
    } cases[] = {
        {"Voulez-vous continuer?", 1},
        {"Voulez-vous continuer ?", 1},
        {"Voulez-vous continuer\u00a0?", 0},
        {"Valeurs permises : de %1 à %2", 1},
        {"Avec un métier: %1", 1},
        {"Ajout possible\u00a0:", 0},
        {"Le choix « Annuler » le garde", 2},
        {"Le choix «\u00a0Annuler\u00a0» le garde", 0},
        {"C:\\Users ou 12:30 ou https://example.invalid/?id=3", 0},
        {"MID(\"texte\" ; 13 ; 10)", 0},
        {"« & » isolé (à écrire &amp;)", 2},
        {"Fini ; la suite", 1},
        {"C'est tout bon!", 1},
        {"Vraiment ?!", 1},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(loose_punctuation(QString::fromUtf8(entry.text)).size(), entry.faults)
            << entry.text;
}

// The check above sees the glue wherever it stands, and leaves the log, the translations and
// the comments alone.
TEST(Punctuation, TheCheckFindsGlueOutsideTheLog)
{
    const struct
    {
        const char *code;
        bool glued;
    } cases[] = {
        {R"(return tr("Dernier enregistrement") + QStringLiteral(" : ") + date;)", true},
        {R"(lines.append(number + QStringLiteral(" : <b>") + value + "</b>");)", true},
        {R"(messages.append(translate("C", "Attribut inconnu") + QStringLiteral(" : @") + n);)",
         true},
        {R"(ask(tr("Voulez-vous continuer") + " ?");)", true},
        {R"(show_user_message(text + QStringLiteral(" :\n") + path, error_icon, error);)", true},
        {R"(log_line(QStringLiteral("run"), path + QStringLiteral(" : ") + error);)", false},
        {R"(logger.print({QStringLiteral("a"), b, c, path + QStringLiteral(" : ") + d});)", false},
        {R"(m_error = QStringLiteral("missing file : ") + path + QStringLiteral(" : ") + why;)",
         false},
        {R"(text = tr("Le fichier %1 : %2").arg(a, b);)", false},
        {R"(text = translate("tools", "Attention" " : la suite").arg(a);)", false},
        {R"(text = tr("Synchronisation") + QStringLiteral(" ..."); // " : " in a comment)", false},
        {R"(const char *json = R"j({"a" : 1})j"; text = tr("A");)", false},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(glued_punctuation(QString::fromUtf8(entry.code), QStringLiteral("x.cpp")).size(),
                  entry.glued ? 1 : 0)
            << entry.code;

    const QString form =
        QStringLiteral("<property name=\"text\"><string>Ajout possible</string></property>\n"
                       "<property name=\"text\"><string notr=\"true\">:</string></property>\n"
                       "<property name=\"text\"><string notr=\"true\">0,0</string></property>\n"
                       "<property name=\"text\"><string>Ajout possible :</string></property>\n");
    EXPECT_EQ(form_punctuation(form, QStringLiteral("x.ui")),
              QStringList{QStringLiteral("x.ui:2: <string notr=\"true\">:</string>")});
}

// A French text says one thing wherever it stands: each language gives it one wording in every
// context. Only words whose form follows the noun they stand for may differ ("Toutes" the
// libraries, "Tous" the attributes...).
TEST_P(TranslatedFile, GivesOneWordingPerMessage)
{
    static const QStringList agreeing = {QStringLiteral("Autres"), QStringLiteral("Autre"),
                                         QStringLiteral("Toutes"), QStringLiteral("Aucun")};
    QHash<QString, QStringList> wordings;
    QHash<QString, QStringList> contexts;
    for (const Message &message : qAsConst(committed)) {
        if (!is_current(message) || message.numerus || !message.comment.isEmpty() ||
            agreeing.contains(message.source) || message.translation.isEmpty())
            continue;
        if (!wordings[message.source].contains(message.translation))
            wordings[message.source].append(message.translation);
        contexts[message.source].append(message.context);
    }
    QStringList faults;
    for (auto entry = wordings.cbegin(); entry != wordings.cend(); ++entry)
        if (entry.value().size() > 1)
            faults.append(entry.key() + QStringLiteral(" -- ") +
                          entry.value().join(QStringLiteral(" / ")) + QStringLiteral(" (") +
                          contexts.value(entry.key()).join(QStringLiteral(", ")) +
                          QLatin1Char(')'));
    faults.sort();
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ".ts words " << faults.size()
                                  << " message(s) differently in different places:"
                                  << listing(faults);
}

// Wordings given up for better ones (a clumsy or wrong phrase, a register, a term that was not
// the product's): no translation uses them again.
TEST_P(TranslatedFile, UsesNoRetiredWording)
{
    static const QHash<QString, QStringList> retired = {
        {QStringLiteral("en"),
         {QStringLiteral("is no JSON object"), QStringLiteral("Maximum of at most"),
          QStringLiteral("Possible addition"), QStringLiteral("No addition possible"),
          QStringLiteral("Rule %1 holds"), QStringLiteral("\\bnew Quillory\\b"),
          QStringLiteral("\\bthe Quillory\\b"), QStringLiteral("Value searched"),
          QStringLiteral("Search and replace"), QStringLiteral("title is reserved\\.$"),
          QStringLiteral("CheckBox"), QStringLiteral("ComboBox")}},
        {QStringLiteral("de"),
         {QStringLiteral("übergeordnete Kennung der Ebene"),
          QStringLiteral("Favoriten (Material|Komponente|Formel)"),
          QStringLiteral("des Quillory Editor\\b(?!s)"), QStringLiteral("Entfernen Sie es\\b"),
          QStringLiteral("Formel direkt in Tarvelo bearbeiten"),
          QStringLiteral("Standardeinstellungen setzen"), QStringLiteral("Gruppe Layer"),
          QStringLiteral("Ein Fehler ist aufgetreten"),
          QStringLiteral("(?<![Ss]peicher|ab)sichern\\b"), QStringLiteral("^Sichern$"),
          QStringLiteral("Maximum von höchstens"),
          // Commands are verbs, as their neighbours in the menu.
          QStringLiteral("^Eine Sicherung wiederherstellen$")}},
        {QStringLiteral("it"),
         {QStringLiteral("Massimo di al massimo"), QStringLiteral("^Vuoi davvero eliminare"),
          QStringLiteral("Nome preferito"),
          QStringLiteral("Preferiti (materiale|componente|formula)"),
          QStringLiteral("preferiti (materiale|componente|formula)"),
          QStringLiteral("\\bdatabase\\b"), QStringLiteral("attributo 'Code'"),
          QStringLiteral("^Ripristinare un backup$")}},
        {QStringLiteral("es"),
         {QStringLiteral("Máximo de como máximo"), QStringLiteral("Añadido múltiple"),
          QStringLiteral("Grupo Layer"), QStringLiteral("Cerramiento"),
          QStringLiteral("Valor añadido"), QStringLiteral("atributo 'Code'"),
          QStringLiteral("¿Realmente desea"), QStringLiteral("ajustes por defecto")}},
        {QStringLiteral("hr"),
         {QStringLiteral("Favoriti (materijal|komponenta|formula)"), QStringLiteral("Grupa Layer"),
          QStringLiteral("Maksimum najviše"), QStringLiteral("^Vraćanje sigurnosne kopije$")}},
        {QStringLiteral("ro"),
         {QStringLiteral("Grup Layer"), QStringLiteral("Favorite (material|componentă|formulă)"),
          QStringLiteral("salvați lucrul"), QStringLiteral("Maximul a cel mult"),
          QStringLiteral("^Restaurarea unei copii"),
          // The noun names a command, never the familiar imperative.
          QStringLiteral("^\\s*(Adaugă|Afișează|Alege|Anulează|Caută|Copiază|Deschide|Exportă|"
                         "Extinde|Importă|Mută|Oprește|Reîmprospătează|Restrânge|Salvează|"
                         "Selectează|Setează|Șterge|Răsfoiește|Deselectează|Redenumește|"
                         "Definește|Restabilește|Atribuie)\\b")}},
        {QStringLiteral("ru"),
         {QStringLiteral("Максимум не более"), QStringLiteral("Группа Layer"),
          QStringLiteral("^Восстановление резервной копии$"),
          // A formula kept for a later save is not saved.
          QStringLiteral("^Формула сохранена в менеджере")}},
        {QStringLiteral("cs"),
         {QStringLiteral("Maximum nejvýše"), QStringLiteral("Skupina Layer"),
          QStringLiteral("^Obnovení zálohy$")}},
        {QStringLiteral("sl"),
         {QStringLiteral("Maksimum največ"), QStringLiteral("Skupina Layer"),
          QStringLiteral("^Obnovitev varnostne kopije$")}},
        {QStringLiteral("sk"),
         {QStringLiteral("Prehľadávať textúru"), QStringLiteral("Maximum najviac"),
          QStringLiteral("Skupina Layer"), QStringLiteral("^Obnovenie zálohy$")}},
    };
    QStringList faults;
    for (const QString &pattern : retired.value(code())) {
        const QRegularExpression wording(pattern, QRegularExpression::UseUnicodePropertiesOption);
        EXPECT_TRUE(wording.isValid()) << pattern.toStdString();
        for (const Message &message : qAsConst(committed)) {
            if (!is_current(message))
                continue;
            const QStringList texts =
                message.numerus ? message.forms : QStringList{message.translation};
            for (const QString &text : texts)
                if (wording.match(text).hasMatch())
                    faults.append(message.label() + QStringLiteral(" -- '") + pattern +
                                  QStringLiteral("' : ") + text);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ".ts keeps " << faults.size()
                                  << " retired wording(s):" << listing(faults);
}

// The glossary gives a word to every translated language.
TEST(Glossary, NamesAWordInEveryLanguage)
{
    QFile file(glossary_path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << glossary_path().toStdString();
    QList<GlossaryTerm> terms;
    QString error;
    EXPECT_TRUE(parse_glossary(file.readAll(), file_codes(false), terms, error))
        << error.toStdString();
    EXPECT_GE(terms.size(), 10);
}

// The glossary check must see a message that strays, and let inflected forms, compounds and the
// listed exceptions pass.
TEST(GlossaryCheck, FindsAMessageThatStrays)
{
    const QByteArray glossary = R"json({
        "terms": [
            {"fr": "ouvrage", "source": "(?<!\\p{L})ouvrages?(?!\\p{L})",
             "except": ["Ouvrage d'art"], "de": "Material", "avoid": {"de": ["Bauteil"]}},
            {"fr": "CTRL", "source": "(?<!\\p{L})ctrl(?!\\p{L})", "case_sensitive": true,
             "de": "Strg"},
            {"fr": "pièce", "source": "(?<!\\p{L})pièces?(?!\\p{L})", "de": "Raum",
             "de-forms": ["Räum"]}
        ],
        "host_terms": []
    })json";
    QList<GlossaryTerm> terms;
    QString error;
    ASSERT_TRUE(parse_glossary(glossary, {"de"}, terms, error)) << error.toStdString();
    QString unused;
    EXPECT_FALSE(parse_glossary(glossary, {"de", "it"}, terms, unused)); // no Italian word

    const auto message = [](const char *source, const char *translation) {
        Message made;
        made.context = QStringLiteral("Ctx");
        made.source = QString::fromUtf8(source);
        made.translation = QString::fromUtf8(translation);
        return made;
    };
    const QList<Message> good = {
        message("Ajouter des ouvrages", "Materialien hinzufügen"),
        message("Favoris Ouvrage", "Materialfavoriten"),
        message("Ouvrage d'art", "Kunstbauwerk"),
        message("Ouvrir (CTRL + O)", "Öffnen (Strg + O)"),
        message("toutes les pièces", "alle Räume"),
        message("Chef-d'œuvre", "Meisterwerk"),
        message("Ouvrage", ""),
    };
    EXPECT_TRUE(glossary_faults(terms, QStringLiteral("de"), good).isEmpty())
        << listing(glossary_faults(terms, QStringLiteral("de"), good));

    const QList<Message> bad = {
        message("Afficher l'ouvrage", "Position anzeigen"),
        message("Un ouvrage", "Ein Bauteil aus Material"),
        message("Coller (CTRL + V)", "Einfügen (STRG + V)"),
    };
    const QStringList faults = glossary_faults(terms, QStringLiteral("de"), bad);
    ASSERT_EQ(faults.size(), 3) << listing(faults);
    EXPECT_EQ(faults.at(0), QStringLiteral("Ctx | Afficher l'ouvrage -- [de] term 'ouvrage' wants "
                                           "'Material' : Position anzeigen"));
    EXPECT_EQ(faults.at(1), QStringLiteral("Ctx | Un ouvrage -- [de] term 'ouvrage' is 'Material', "
                                           "not 'Bauteil' : Ein Bauteil aus Material"));
    EXPECT_TRUE(faults.at(2).contains(QStringLiteral("term 'CTRL' wants 'Strg'")));
}

// Each help file is read whole by the program: no entry is skipped as malformed. The files are
// read in this order and the first one to name a function wins, so a name that a language shares
// with an earlier one (MAX, COS...) stands only in the earlier file.
TEST(SpreadsheetHelp, EveryShippedFileIsReadWhole)
{
    int english_count = -1;
    for (const char *code : {"en", "fr", "it", "de"}) {
        SCOPED_TRACE(code);
        const QString name = QStringLiteral("excel_functions_%1.ini").arg(code);
        QFile shipped(QStringLiteral(QUILLORY_TRANSLATIONS "/") + name);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const auto json =
            nlohmann::ordered_json::parse(shipped.readAll().toStdString(), nullptr, false);
        ASSERT_TRUE(json.is_object());

        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(shipped.fileName(), folder.filePath(name)));
        const FunctionTable table = read_excel_functions_files(folder.path() + '/');
        EXPECT_EQ(table.names().size(), int(json.size()));
        for (const QString &function : table.names()) {
            EXPECT_FALSE(table.value(function).content.trimmed().isEmpty())
                << function.toStdString();
            EXPECT_EQ(function, function.toUpper()) << function.toStdString();
        }
        if (english_count < 0)
            english_count = int(json.size());
        EXPECT_GE(int(json.size()), english_count / 2);
    }
    EXPECT_GE(english_count, 50);
}

// A function named in two files would only be reported at every start, its second text never
// shown: each name stands in one file only.
TEST(SpreadsheetHelp, EachFunctionStandsInOneFile)
{
    using json = nlohmann::json;
    QHash<QString, QString> first_file;
    QStringList repeated;
    for (const char *code : {"en", "fr", "it", "de"}) {
        const QString name = QStringLiteral("excel_functions_%1.ini").arg(code);
        QFile file(QStringLiteral(QUILLORY_TRANSLATIONS "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        // The keys of the top object as written: a parsed object would keep one of two.
        const json::parser_callback_t keys = [&](int depth, json::parse_event_t event,
                                                 json &parsed) {
            if (depth == 1 && event == json::parse_event_t::key) {
                const QString key = QString::fromStdString(parsed.get<std::string>());
                if (first_file.contains(key))
                    repeated.append(key + " in " + name + " after " + first_file.value(key));
                else
                    first_file.insert(key, name);
            }
            return true;
        };
        const json document = json::parse(bytes.constBegin(), bytes.constEnd(), keys, false);
        EXPECT_FALSE(document.is_discarded()) << name.toStdString();
    }
    EXPECT_TRUE(repeated.isEmpty()) << repeated.join('\n').toStdString();
    EXPECT_GT(first_file.size(), 200);
}

TEST(Manuals, ListTheSentencesTheReadersShow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString error;
    const QString copy = refreshed_copy(source_language, folder, error);
    ASSERT_FALSE(copy.isEmpty()) << error.toStdString();
    QList<Message> messages;
    ASSERT_TRUE(read_messages(copy, messages));
    QHash<QString, QStringList> sentences; // context → its sentences as listed
    QSet<QString> shown;                   // every text of the program, as listed
    for (const Message &message : qAsConst(messages)) {
        if (!is_current(message))
            continue;
        const QString listed = as_listed(message.source);
        shown.insert(listed);
        if (!not_sentences.contains(message.context + QLatin1Char('|') + listed))
            sentences[message.context].append(listed);
    }
    QStringList faults;
    QSet<QString> listed_somewhere;
    for (const ManualMessages &manual : manual_messages) {
        QFile file(QStringLiteral(QUILLORY_HELP "/") + QLatin1String(manual.manual));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << manual.manual;
        const QStringList listed =
            listed_sentences(QString::fromUtf8(file.readAll()), QString::fromUtf8(manual.section));
        EXPECT_FALSE(listed.isEmpty()) << manual.manual << ": no table under " << manual.section;
        const QSet<QString> in_manual(listed.cbegin(), listed.cend());
        listed_somewhere.unite(in_manual);
        for (const QString &sentence : listed)
            if (!shown.contains(sentence))
                faults.append(QStringLiteral("%1 lists what the program no longer shows : %2")
                                  .arg(QLatin1String(manual.manual), sentence));
        for (const char *context : manual.contexts)
            for (const QString &sentence : sentences.value(QLatin1String(context)))
                if (!in_manual.contains(sentence))
                    faults.append(
                        QStringLiteral("%1 does not list (%2) : %3")
                            .arg(QLatin1String(manual.manual), QLatin1String(context), sentence));
    }
    for (const QString &sentence : sentences.value(QLatin1String(shared_context)))
        if (!listed_somewhere.contains(sentence))
            faults.append(QStringLiteral("no manual lists (%1) : %2")
                              .arg(QLatin1String(shared_context), sentence));
    EXPECT_TRUE(faults.isEmpty())
        << faults.size()
        << " sentence(s) differ between the readers and the manuals' tables of what is refused "
           "(resources/help; a row: the sentence, \"…\" for each placeholder, then its cause):"
        << listing(faults);
}
