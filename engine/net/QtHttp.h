#pragma once

#include "engine/net/Http.h"

#include <memory>

class QNetworkAccessManager;

/// Http over Qt Network, for http(s) addresses only. A post goes out at most once and follows no redirect;
/// a GET follows a few, and loses its headers on the way to another host.
class QtHttp final : public Http {
public:
    /// The wait for a post's reply, or for the next bytes of a download; each request also has its deadline.
    static constexpr Seconds timeout = 30s;

    QtHttp();
    ~QtHttp() override;

    void send(HttpRequest request, std::function<void(HttpResponse)> done) override;

private:
    std::unique_ptr<QNetworkAccessManager> network_;
};
