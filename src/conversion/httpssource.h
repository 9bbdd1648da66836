#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A database offered at a web address: fetched with one GET over a verified TLS connection,
// 10 seconds to connect and between two arrivals of data, and only a status 200 counts. Other
// schemes than https are refused without any connection.
class HttpsSource
{
public:
    static constexpr int timeout_seconds = 10;

    static bool is_https(const QString &address);
    // The body; nothing on any failure (logged).
    static std::optional<QByteArray> get(const QString &address);
};
