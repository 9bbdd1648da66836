/*
 * Checks the pictures built into the program under :/Images/: that they draw, that the names the
 * code uses resolve, and that certain pictures keep fixed sizes. Two helpers gather the names:
 * icon_constants reads them out of the header sources, and run_time_names builds them from kind
 * and language codes. The tests load these paths directly, through get_icon, or both, and expect a
 * null icon for a name outside the collection.
 */
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/languages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

const QString prefix = QStringLiteral(":/Images/");

const QStringList kind_codes = {folder_code, material_code, component_code, link_code,
                                attribute_code};
// Stems completed by a language code in lower case, as in room_231_cs.png.
const QStringList room_pictures = {"room_231_", "room_233_", "room_235_"};

// Draws a picture of the collection the way the program shows it; empty when it cannot.
QImage draw(const QString &path)
{
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
        // A new QImage has uninitialized pixels, and without this fill leftovers could pass for
        // visible ones.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    return QImage(path);
}

// Stops at the first pixel whose alpha is not zero. A null image has no pixels and gives false.
bool has_visible_pixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// The resource paths named by the constants of the foundation's headers.
QStringList icon_constants()
{
    QStringList paths;
    // Captures the path without its quotes. The search runs over plain header text, so a quoted
    // path inside a comment counts too.
    const QRegularExpression literal(QStringLiteral("\"(:/Images/[^\"]+)\""));
    const QDir folder(QStringLiteral(QUILLORY_FOUNDATION_DIR));
    for (const QString &name : folder.entryList({QStringLiteral("*.h")}, QDir::Files)) {
        QFile header(folder.filePath(name));
        if (!header.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(header.readAll());
        for (auto match = literal.globalMatch(source); match.hasNext();)
            paths << match.next().captured(1);
    }
    return paths;
}

// Every name the program builds at run time from a kind, a language or a host language.
QStringList run_time_names()
{
    QStringList names;
    for (const QString &kind : kind_codes)
        names << prefix + kind.toLower() + ".png";
    for (const QString &language : language_codes()) {
        // The picture of a language keeps the letter case of its code, while the room pictures
        // take it in lower case. Resource names are case sensitive, so the two forms cannot be
        // swapped.
        names << prefix + language + ".png";
        for (const QString &room : room_pictures)
            names << prefix + room + language.toLower() + ".png";
    }
    // Passing the host code through language_icon tests the name that the lookup returns, not just
    // the table's entries.
    for (const LanguageIcon &host : language_icons)
        names << prefix + language_icon(host.host_code.toString()) + ".png";
    return names;
}

} // namespace

TEST(IconResources, EveryFileOfTheCollectionIsAPictureThatDraws)
{
    int count = 0;
    // Without the Subdirectories flag the iterator stays at the top level, so the count below
    // leaves out pictures in nested folders.
    for (QDirIterator it(prefix); it.hasNext();) {
        const QString path = it.next();
        ++count;
        SCOPED_TRACE(path.toStdString());
        // Suffix and detected format must agree because draw picks the SVG renderer by suffix
        // alone.
        const QByteArray format = QImageReader(path).format();
        EXPECT_TRUE((path.endsWith(".png") && format == "png") ||
                    (path.endsWith(".svg") && format == "svg"))
            << "format " << format.toStdString();
        const QImage image = draw(path);
        ASSERT_FALSE(image.isNull());
        // The empty icon is the one picture allowed to be fully transparent.
        if (path != empty_icon) {
            EXPECT_TRUE(has_visible_pixel(image));
        }
        EXPECT_FALSE(get_icon(path).pixmap(24, 24).isNull());
    }
    // An exact count, so adding or removing a picture means changing this number too.
    EXPECT_EQ(count, 189);
}

TEST(IconResources, EveryIconConstantNamesAPictureOfTheCollection)
{
    const QStringList constants = icon_constants();
    ASSERT_GE(constants.size(), 90); // the headers were read
    for (const QString &path : constants) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_FALSE(get_icon(path).isNull());
    }
}

TEST(IconResources, RunTimeNamesResolveForEveryLanguageAndKind)
{
    for (const QString &path : run_time_names()) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(QImage(path).isNull());
        EXPECT_FALSE(get_icon(path).isNull());
    }
}

TEST(IconResources, PicturesUnderFixedFormsHaveTheirSizes)
{
    // Each stem has one size for all languages, so a picture redrawn for one language must keep
    // it.
    const QList<QPair<QString, QSize>> sizes = {
        {"room_231_", {321, 450}}, {"room_233_", {378, 455}}, {"room_235_", {650, 377}}};
    for (const auto &room : sizes)
        for (const QString &language : language_codes())
            EXPECT_EQ(QImage(prefix + room.first + language.toLower() + ".png").size(), room.second)
                << room.first.toStdString() << language.toStdString();
    EXPECT_EQ(QImage(prefix + "room_schema.png").size(), QSize(574, 520));
    EXPECT_EQ(QImage(prefix + "menu.png").size(), QSize(129, 40));
    for (const QString &box : QStringList{"checkbox_on", "checkbox_off", "checkbox_on_hover",
                                          "checkbox_off_hover", "checkbox_disabled"})
        EXPECT_EQ(QImage(prefix + box + ".png").size(), QSize(17, 17)) << box.toStdString();
}

TEST(IconResources, SlovakRoomPicturesAreTheCzechOnes)
{
    // QImage equality compares the pictures' contents, so the two files need not be identical byte
    // for byte.
    for (const QString &room : room_pictures)
        EXPECT_EQ(QImage(prefix + room + "sk.png"), QImage(prefix + room + "cs.png"))
            << room.toStdString();
}

TEST(IconResources, NameOutsideTheCollectionGivesAnEmptyIconSilently)
{
    // A message handler is a plain function pointer, so the lambda below cannot capture; a static
    // list is still within its reach. It is cleared because it would outlive one run of the test.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { messages << text; });
    // Names are exact: a listed name in other letter case, or with a stray character, is not.
    const QStringList outside = {
        "folder_paste.svg", "Folder.png", "fr.png", "style.png", "windows_close_hover.png.", ""};
    // The empty name leaves only the prefix, which is a folder and not a picture.
    for (const QString &name : outside)
        EXPECT_TRUE(get_icon(prefix + name).isNull()) << "name '" << name.toStdString() << "'";
    // The former handler must come back before the test ends, or later messages in this process
    // would vanish into the list. The loop above uses EXPECT, which does not leave the test on
    // failure, so this line is still reached.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST(IconResources, StyleIconIsTheLayerStylePicture)
{
    EXPECT_EQ(style_icon, prefix + "style.svg");
    const QIcon icon = get_icon(style_icon);
    ASSERT_FALSE(icon.isNull());
    // An icon that is not null can still paint nothing, so its rendered pixels are checked as
    // well.
    EXPECT_TRUE(has_visible_pixel(icon.pixmap(20, 20).toImage()));
}
