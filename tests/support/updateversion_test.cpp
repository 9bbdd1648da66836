/*
 * Runs two functions of UpdateVersion over tables of cases: compare, which orders two dotted
 * version strings and reports through a flag whether it could read them, and read, which takes the
 * version and an optional checksum out of the text of a version file. Each table row pairs an
 * input with the expected result, and a loop puts the rows through the same checks.
 */
#include "support/updateversion.h"

#include <gtest/gtest.h>

namespace {

// 64 characters is the length of a SHA-256 in hexadecimal. The letter has an upper-case form, so
// the toUpper() case below shows that read gives the checksum back in lower case.
const QString sum(64, QLatin1Char('a'));

} // namespace

TEST(UpdateVersion, ComparesFieldByFieldAsNumbers)
{
    const struct
    {
        const char *first;
        const char *second;
        // 1 when first is newer, 0 when equal, -1 when older; compare must return exactly these
        // values.
        int order;
    } cases[] = {
        {"2027.0.0.001", "2027.0.0.000", 1},
        {"2027.0.0.000", "2027.0.0.000", 0},
        {"2028.0.1", "2027.0.0.000", 1}, // fewer fields, still newer
        {"2027.0.0.000", "2028.0.1", -1},
        {"2027.0", "2027.0.0.000", 0},     // missing fields count as 0
        {"2027.0.0.010", "2027.0.0.9", 1}, // 10 > 9, not text order
        {"2027.0.0.09", "2027.0.0.9", 0},  // leading zeros do not count
        {"2027.1.0.000", "2027.0.9.999", 1},
        {"99999999999999999999.1", "99999999999999999999.0", 1}, // beyond 64 bits
    };
    for (const auto &test : cases) {
        // Starts at the opposite of what is expected, so a compare that leaves the flag untouched
        // fails the test; the loop over bad texts starts from true for the same reason.
        bool ok = false;
        EXPECT_EQ(UpdateVersion::compare(test.first, test.second, &ok), test.order)
            << test.first << " / " << test.second;
        EXPECT_TRUE(ok) << test.first;
    }
    for (const char *bad :
         {"2028.0.0.beta", "-2027.0.0.1", "2027..0.1", ".2027.0", "2027.0.", "", "2027 0 0"}) {
        bool ok = true;
        UpdateVersion::compare(bad, "2027.0.0.000", &ok);
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(UpdateVersion, ReadsTheVersionAndChecksumLines)
{
    const struct
    {
        QString body;
        UpdateVersion::Error error;
        const char *version;
        QString sha256;
    } cases[] = {
        {"x\n\n  2027.0.0.001  \n" + sum + "\n", UpdateVersion::Error::none, "2027.0.0.001", sum},
        {"x\r\n2027.0.0.001\r\nsha256: " + sum.toUpper() + "\r\n", UpdateVersion::Error::none,
         "2027.0.0.001", sum},
        // The version file as the server gives it: no checksum, the update is still offered.
        {"x\n2027.0.0.001\n", UpdateVersion::Error::none, "2027.0.0.001", ""},
        {"x\n2027.0.0.001\npublished 2027-03-01\n", UpdateVersion::Error::none, "2027.0.0.001", ""},
        {"2027.0.0.001\n", UpdateVersion::Error::invalid_data, "", ""},          // one line only
        {"x\r2027.0.0.001\r" + sum, UpdateVersion::Error::invalid_data, "", ""}, // no line feed
        {"", UpdateVersion::Error::invalid_data, "", ""},
        {"x\n2027.1\n" + sum + "\n", UpdateVersion::Error::invalid_data, "", ""}, // under 7
        {"x\n2028.0.0.beta\n" + sum + "\n", UpdateVersion::Error::conversion, "", ""},
        // A line that gives a checksum must give a whole one.
        {"x\n2027.0.0.001\n" + sum.left(63) + "\n", UpdateVersion::Error::checksum, "", ""},
        {"x\n2027.0.0.001\n" + sum.left(63) + "g\n", UpdateVersion::Error::checksum, "", ""},
        {"x\n2027.0.0.001\nsha256: unknown\n", UpdateVersion::Error::checksum, "", ""},
    };
    for (const auto &test : cases) {
        QString version;
        QByteArray sha256;
        QString details;
        EXPECT_EQ(UpdateVersion::read(test.body, &version, &sha256, &details), test.error)
            << test.body.toStdString();
        // The error cases expect both outputs empty, even where the version line was good and only
        // the checksum was refused.
        EXPECT_EQ(version, QString(test.version));
        EXPECT_EQ(sha256, test.sha256.toLatin1()) << test.body.toStdString();
        if (test.error != UpdateVersion::Error::none) {
            EXPECT_FALSE(details.isEmpty());
        }
    }
}
