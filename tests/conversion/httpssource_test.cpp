/*
 * Checks which addresses HttpsSource fetches and that it accepts only a certificate it can verify,
 * against a LocalTlsServer living in the same process. The server's connection count tells an
 * address refused before connecting from a fetch that failed during the handshake.
 */
#include "localtlsserver.h"

#include "conversion/httpssource.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpsSourceTest, OnlyHttpsAddressesAreFetched)
{
    LocalTlsServer server({{"/table", "table"}});
    for (const QString &address :
         {server.address(QStringLiteral("http"), QStringLiteral("/table")),
          server.address(QStringLiteral("ftp"), QStringLiteral("/table")), QString(),
          QStringLiteral("https://"), QStringLiteral("/tmp/table.xlsx")}) {
        EXPECT_FALSE(HttpsSource::is_https(address)) << address.toStdString();
        EXPECT_FALSE(HttpsSource::get(address).has_value()) << address.toStdString();
    }
    EXPECT_EQ(server.connections, 0);
}

TEST(HttpsSourceTest, TheCertificateIsVerified)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS library";
    LocalTlsServer server({{"/table", "table"}});
    ASSERT_TRUE(server.ready());
    const QString address = server.address(QStringLiteral("https"), QStringLiteral("/table"));
    EXPECT_FALSE(HttpsSource::get(address).has_value());
    // A connection was made, so the fetch failed on the certificate and not on the address.
    EXPECT_GE(server.connections, 1);

    // Until the end of the test the default TLS configuration includes this certificate, so the
    // same address now succeeds, while the 404 of an unknown path still gives no value.
    const TrustedCertificate trusted(server.certificate());
    EXPECT_EQ(HttpsSource::get(address).value_or(QByteArray()), QByteArray("table"));
    EXPECT_FALSE(HttpsSource::get(server.address(QStringLiteral("https"), QStringLiteral("/none")))
                     .has_value());
}

} // namespace
