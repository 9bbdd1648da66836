/*
 * Downloads bytes over https only; an address that fails the check is logged and never requested.
 */
#include "httpssource.h"

#include "foundation/httpget.h"
#include "foundation/logger.h"

#include <QUrl>

bool HttpsSource::is_https(const QString &address)
{
    // Strict parsing rejects malformed addresses instead of repairing them. QUrl lowercases the
    // scheme, so "HTTPS" passes too.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

std::optional<QByteArray> HttpsSource::get(const QString &address)
{
    if (!is_https(address)) {
        logger.print({QStringLiteral("conversion"), QStringLiteral("HttpsSource"),
                      QStringLiteral("get"), QStringLiteral("not an https address : ") + address});
        return std::nullopt;
    }
    return get_datas_bytes(address, timeout_seconds, 200, false, timeout_seconds);
}
