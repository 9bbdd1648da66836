/*
 * Fetches a document in stages, each built on the one before. get_datas_response opens the request
 * and accepts it by its status, fetch reads the body, and the two public body functions return it
 * as bytes or as decoded text. A failure is reported where it is found and then passed up as an
 * empty result, so the outer functions add no report of their own.
 */
#include "httpget.h"

#include "icons.h"
#include "logger.h"
#include "usermessage.h"

#include <QCoreApplication>
#include <QTextCodec>

namespace {

// Logs whatever the flag says; message governs only the dialog, which gets the short text with the
// details attached.
void report(const QString &text, const QString &details, bool message)
{
    logger.print({QStringLiteral("tools"), QStringLiteral("get_datas_requests"), details});
    if (message)
        show_user_message(text, error_icon, details);
}

void report_failure(const HttpResponse &response, const QString &address, bool message)
{
    switch (response.failure()) {
    case HttpResponse::Failure::timeout:
        report(QCoreApplication::translate("tools", "Le délai d'accès au serveur a été dépassé."),
               QStringLiteral("Timeout lors de l'accès à ") + address + QStringLiteral(": ") +
                   response.error_text(),
               message);
        break;
    case HttpResponse::Failure::network:
        report(QCoreApplication::translate("tools", "Impossible d'accéder au serveur."),
               response.error_text() + QStringLiteral(" pour ") + address, message);
        break;
    // Takes Failure::unexpected, which HttpResponse sets for an unknown network error.
    default:
        report(QCoreApplication::translate("tools", "Une erreur est survenue."),
               QStringLiteral("Erreur inattendue pour ") + address + QStringLiteral(": ") +
                   response.error_text(),
               message);
        break;
    }
}

} // namespace

std::unique_ptr<HttpResponse> get_datas_response(const QString &address, int connect_timeout,
                                                 int expected_status, bool message,
                                                 int read_timeout)
{
    auto response = std::make_unique<HttpResponse>(address, connect_timeout, read_timeout);
    // An error status still gets past this test: a 404 fails only the comparison below, which logs
    // "status_code != 200 -> 404" with the default expected status.
    if (!response->wait_for_headers()) {
        report_failure(*response, address, message);
        return nullptr;
    }
    if (response->status_code() != expected_status) {
        report(QCoreApplication::translate("tools", "Une erreur est survenue."),
               QStringLiteral("status_code != %1 -> %2")
                   .arg(expected_status)
                   .arg(response->status_code()),
               message);
        return nullptr;
    }
    return response;
}

namespace {

std::optional<QByteArray> fetch(const QString &address, int connect_timeout, int expected_status,
                                bool message, int read_timeout, QByteArray *charset)
{
    const std::unique_ptr<HttpResponse> response =
        get_datas_response(address, connect_timeout, expected_status, message, read_timeout);
    if (!response)
        return std::nullopt;
    QByteArray body = response->read_all();
    // The connection can still drop or time out after good headers, so the failure is tested again
    // once the body is read; a partial body is not returned.
    if (response->failure() != HttpResponse::Failure::none) {
        report_failure(*response, address, message);
        return std::nullopt;
    }
    // Taken while the response still exists; get_datas_bytes passes null because it does not
    // decode.
    if (charset)
        *charset = response->content_charset();
    return body;
}

} // namespace

std::optional<QByteArray> get_datas_bytes(const QString &address, int connect_timeout,
                                          int expected_status, bool message, int read_timeout)
{
    return fetch(address, connect_timeout, expected_status, message, read_timeout, nullptr);
}

std::optional<QString> get_datas_requests(const QString &address, int connect_timeout,
                                          int expected_status, bool message, int read_timeout)
{
    QByteArray charset;
    const std::optional<QByteArray> body =
        fetch(address, connect_timeout, expected_status, message, read_timeout, &charset);
    if (!body)
        return std::nullopt;
    // No codec is found for an empty or unknown name. codecForUtfText then follows a byte order
    // mark if the body starts with one and otherwise uses UTF-8. The codecs belong to Qt and must
    // not be deleted here.
    const QTextCodec *codec = QTextCodec::codecForName(charset);
    if (!codec)
        codec = QTextCodec::codecForUtfText(*body, QTextCodec::codecForName("UTF-8"));
    return codec->toUnicode(*body);
}
