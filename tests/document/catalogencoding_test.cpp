#include "samplehost.h"

#include "document/catalogfilecheck.h"

#include "tree/catalogmodel.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

// The showcase of the sample user, as the program wrote it (UTF-8).
QString showcase_text(const SampleHost &host)
{
    QFile file(host.environment.root() +
               "/sample/C/Users/demo/Documents/Catalogues/Vitrine Quillory.xml");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// The text with its declaration naming `encoding`.
QString declared(QString text, const QString &encoding)
{
    static const QRegularExpression declaration(QStringLiteral("encoding='[^']*'"));
    return text.replace(declaration, "encoding='" + encoding + "'");
}

// Characters the encoding cannot write, as character references (the showcase has them only
// in values).
QString referenced_outside_latin1(const QString &text)
{
    QString result;
    for (const QChar character : text) {
        if (character.unicode() > 0xFF)
            result += "&#" + QString::number(character.unicode()) + ";";
        else
            result += character;
    }
    return result;
}

QByteArray encoded(const QString &text, const char *codec, bool byte_order_mark)
{
    QTextEncoder encoder(QTextCodec::codecForName(codec), byte_order_mark
                                                              ? QTextCodec::DefaultConversion
                                                              : QTextCodec::IgnoreHeader);
    return encoder.fromUnicode(text);
}

} // namespace

// Other programs save catalogs in the encodings XML allows: each reads as the same tree, whether
// opened (the check's pass played back) or read as a library (the reader's own pass).
TEST(CatalogEncoding, TheShowcaseInEveryEncodingReadsAsTheSameTree)
{
    SampleHost host;
    const QString text = showcase_text(host);
    ASSERT_FALSE(text.isEmpty());
    const QString path = host.environment.root() + "/catalogs/Vitrine.xml";
    const auto write = [&path, &host](const QByteArray &bytes) {
        host.environment.write_file("catalogs/Vitrine.xml", bytes);
    };

    write(text.toUtf8());
    const ReadResult original = read_catalog(host.datas.get(), path, "Vitrine", true);
    ASSERT_TRUE(original.model);
    const QStringList tree = tree_lines(original.model->invisibleRootItem());
    ASSERT_GT(tree.size(), 50);

    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16LE with a byte order mark",
         encoded(declared(text, "UTF-16"), "UTF-16LE", false).prepend("\xFF\xFE", 2)},
        {"UTF-16BE with its declaration", encoded(declared(text, "UTF-16BE"), "UTF-16BE", false)},
        {"ISO-8859-1 declared", declared(referenced_outside_latin1(text), "ISO-8859-1").toLatin1()},
        // The byte order mark and the declaration contradict each other: the mark, which the
        // bytes themselves carry, is followed.
        {"UTF-8 with a byte order mark, ISO-8859-1 declared",
         "\xEF\xBB\xBF" + declared(text, "ISO-8859-1").toUtf8()},
        {"UTF-16LE with a byte order mark, ISO-8859-1 declared",
         encoded(declared(text, "ISO-8859-1"), "UTF-16LE", false).prepend("\xFF\xFE", 2)},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        write(test.bytes);
        EXPECT_EQ(catalog_file_error(path), QString());
        for (const bool opened : {true, false}) {
            SCOPED_TRACE(opened ? "opened" : "as a library");
            const ReadResult result = read_catalog(host.datas.get(), path, "Vitrine", opened);
            ASSERT_TRUE(result.model);
            EXPECT_EQ(tree_lines(result.model->invisibleRootItem()), tree);
            EXPECT_EQ(result.errors, original.errors);
        }
    }
}
