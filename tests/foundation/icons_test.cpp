/*
 * Checks with one saved picture and one absent path that get_icon keeps what it made.
 */
#include "foundation/icons.h"
#include "support/testenvironment.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(Icons, GetIconMakesEachIconOnceAndCachesMissingOnes)
{
    TestEnvironment environment;
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString path = environment.root() + "/red.png";
    ASSERT_TRUE(image.save(path));

    const QIcon first = get_icon(path);
    EXPECT_FALSE(first.isNull());
    // Icons built separately have different cache keys, so equal keys show that the stored icon
    // was returned.
    EXPECT_EQ(get_icon(path).cacheKey(), first.cacheKey());

    const QString missing = environment.root() + "/missing.png";
    EXPECT_TRUE(get_icon(missing).isNull());
    EXPECT_TRUE(icons_dict.contains(missing));
}
