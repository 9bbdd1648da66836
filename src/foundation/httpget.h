#pragma once

#include "httpresponse.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// HTTP(S) GET of a document (see HttpResponse for time-outs, redirects and certificates).
// Each failure is logged as "tools -- get_datas_requests -- <details>" and, with `message` on
// the GUI thread, shown to the user. Safe to call from a worker thread with `message` off.

// The open response once its headers have come with the expected status; the caller reads
// its body and drops it. Null on failure.
std::unique_ptr<HttpResponse> get_datas_response(const QString &address, int connect_timeout = 3,
                                                 int expected_status = 200, bool message = false,
                                                 int read_timeout = 60);

// The whole body; absent on failure.
std::optional<QByteArray> get_datas_bytes(const QString &address, int connect_timeout = 3,
                                          int expected_status = 200, bool message = false,
                                          int read_timeout = 60);

// The body decoded by the charset the server names (UTF-8 when it names none or an unknown
// one); absent on failure.
std::optional<QString> get_datas_requests(const QString &address, int connect_timeout = 3,
                                          int expected_status = 200, bool message = false,
                                          int read_timeout = 60);
