#include "foundation/excelfunctions.h"
#include "foundation/languages.h"
#include "foundation/xmltools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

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

// Each help file is read whole by the program: no entry is skipped as malformed.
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
        // The same functions in every language.
        if (english_count < 0)
            english_count = int(json.size());
        EXPECT_EQ(int(json.size()), english_count);
    }
    EXPECT_GE(english_count, 50);
}
