#pragma once

#include "engine/net/Http.h"
#include "engine/net/Socket.h"

#include <deque>

/// Records requests and lets the test answer them, in any order.
class FakeHttp final : public Http {
public:
    struct Call : HttpRequest {
        /// A form field's or JSON member's value.
        QString field(const QString& name) const;
        std::function<void(HttpResponse)> done;
    };

    void send(HttpRequest request, std::function<void(HttpResponse)> done) override {
        calls.push_back({std::move(request), std::move(done)});
    }

    /// Every request so far whose address ends in the path.
    QList<Call> sent(const QString& path) const;
    /// Each of these answers the oldest open request for the path, and fails the test when there is none.
    void respond(const QString& path, HttpResponse response);
    void reply(const QString& path, const QByteArray& body) { respond(path, {.status = 200, .body = body}); }
    void drop(const QString& path) { respond(path, {.error = "Connection closed"}); }

    std::deque<Call> calls;
};

/// Stands in for the live-table server: feeds events in and records what was sent. Whatever is fed goes
/// to every socket that is open.
class FakeSockets final : public Sockets {
public:
    struct Sent {
        QString event;
        QByteArray argument;
        Socket::Handler acknowledge;
    };

    ~FakeSockets() override;
    std::unique_ptr<Socket> open(const QString& address, const QString& name, SocketOptions options) override;

    void connect();
    void disconnect();
    void receive(const QString& event, const QString& argument = {});

    /// The namespaces of the sockets that are open.
    QStringList openNames() const;
    /// The arguments, as JSON text, with which the event was emitted.
    QByteArrayList arguments(const QString& event) const;

    QList<Sent> sent;
    /// The options of the latest socket opened to each namespace.
    QHash<QString, SocketOptions> options;

private:
    class Link;
    QList<Link*> open_;
};
