#pragma once

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Record.h"
#include "engine/Service.h"

#include <QHash>

struct SocketOptions {
    bool reconnection = true;
    /// How long one attempt to connect may take.
    Seconds timeout = 20s;
    /// The JSON object sent when joining the namespace; empty for none.
    QByteArray auth;
};

/// One Socket.IO connection to one namespace. Dropping it closes it, also from inside a handler.
class Socket {
public:
    /// Gets an event's first argument: a text as it is, anything else as JSON text.
    using Handler = std::function<void(const QString&)>;

    virtual ~Socket() = default;

    /// The name that the server gave the latest connection; empty before the first.
    virtual QString id() const { return {}; }
    virtual bool isConnected() const = 0;
    /// Ends the connection for good. No handler runs afterwards, not even the one for disconnecting.
    virtual void close() = 0;
    /// Emits an event with one argument given as JSON text, or with none when that is empty.
    virtual void sendJson(const QString& event, const QByteArray& argument, Handler acknowledged = {}) = 0;

    /// Emits an event with a text or a record as its one argument.
    template <class T>
    void send(const QString& event, const T& argument, Handler acknowledged = {}) {
        sendJson(event, json::write(argument), std::move(acknowledged));
    }

    /// Runs after every connection, so also after a reconnection.
    void onConnect(std::function<void()> handler);
    void onDisconnect(std::function<void()> handler);
    /// An attempt to connect failed or was refused.
    void onError(Handler handler) { on("connect_error", std::move(handler)); }
    void on(const QString& event, Handler handler) { handlers_->operator[](event) += std::move(handler); }

    /// Reads the event into a record; one that is not JSON is logged and skipped.
    template <Record T>
    void on(const QString& event, std::function<void(T)> handler) {
        on(event, [event, handler = std::move(handler)](const QString& text) {
            if (auto record = json::read<T>(text))
                handler(std::move(*record));
            else
                Log::error("Skipped a malformed " + event + " event: " + text);
        });
    }

protected:
    /// Runs the handlers of an event, of "connect", "disconnect" or "connect_error". They may destroy
    /// this socket. Virtual, so that a link under watch can see what arrives before its handlers do.
    virtual void deliver(const QString& event, const QString& argument = {});
    void forgetHandlers() { handlers_ = std::make_shared<Handlers>(); }

private:
    using Handlers = QHash<QString, QList<Handler>>;
    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

/// Opens sockets.
class Sockets : public Service<Sockets> {
public:
    Sockets() : Service(this) {}
    virtual ~Sockets() = default;

    /// Starts connecting to a namespace ("/rummy") of an http(s) address. No handler runs before the
    /// caller has returned to the event loop.
    virtual std::unique_ptr<Socket> open(const QString& address, const QString& name,
                                         SocketOptions options = {}) = 0;
};
