#pragma once

#include "engine/Record.h"
#include "engine/Service.h"
#include "engine/Task.h"

#include <QHostAddress>
#include <QUrl>

/// The rule for every address that the app talks to or fetches from: https, or plain http on this machine.
inline bool isSecureAddress(const QUrl& url) {
    const bool loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && loopback);
}

struct HttpRequest {
    enum class Kind { Get, Form, Json };

    Kind kind = Kind::Get;
    QString url;
    Fields headers;
    /// The parts of a multipart form.
    Fields form;
    /// The body of a JSON post.
    QByteArray json;
    /// A longer reply is cut off and counts as a transport error, as soon as it is known to be longer.
    qint64 maxBytes = 32 << 20;
    /// The longest that the whole exchange may take, however steadily its bytes come, on the network clock.
    /// The default suits an API call; a download sets its own.
    Seconds deadline = 60s;
    /// Told the number of body bytes received so far.
    std::function<void(qint64)> progress;
};

struct HttpResponse {
    /// 0 when the request failed in transport; `error` then says why.
    int status = 0;
    QString statusText;
    QByteArray body;
    QString error;

    bool ok() const { return status >= 200 && status < 300; }
};

/// Sends requests. Nothing is retried, and a request whose caller has gone still completes.
class Http : public Service<Http> {
public:
    Http() : Service(this) {}
    virtual ~Http() = default;

    /// Calls `done` once, later, on the main thread.
    virtual void send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;

    Task<HttpResponse> fetch(HttpRequest request) {
        Completion<HttpResponse> response;
        send(std::move(request), response.resolver());
        co_return co_await response;
    }
};
