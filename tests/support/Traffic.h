#pragma once

#include "engine/net/QtHttp.h"
#include "engine/net/Socket.h"
#include "tests/support/Sandbox.h"

#include <list>

/// The real network under watch, so that a test can wait until nothing is in flight. While it lives,
/// `Http::Instance` and `Sockets::Instance` are its own; it must outlive the sockets that it opens.
class Traffic {
public:
    /// Stands between the sandbox and the app: sees each reply, event and acknowledgement as it arrives
    /// and hands on what the app is to get, at once, later, more than once or not at all.
    class Relay {
    public:
        virtual ~Relay() = default;
        /// `deliver` must be called once at most.
        virtual void reply(const QString& path, HttpResponse response,
                           std::function<void(HttpResponse)> deliver) = 0;
        /// An event's argument, or an acknowledgement's. `deliver` does nothing once the socket has gone.
        virtual void event(const QString& nsp, const QString& event, const QString& argument,
                           std::function<void(const QString&)> deliver) = 0;
    };

    explicit Traffic(Sandbox& sandbox) : sandbox_(sandbox) {}

    /// When none is set, all goes straight through. It must outlive the sockets opened meanwhile.
    Relay* relay = nullptr;

    /// Runs the event loop until every request is answered (but those that the sandbox holds back), no
    /// socket is connecting and every event sent either way has been handled, along with all that this
    /// sets off. Throws when the network does not come to rest.
    void settle();

    /// Runs the event loop until the condition holds, for what waits on wall time, such as a reconnection.
    /// Throws when it never does.
    static void waitUntil(const std::function<bool()>& condition, const QString& what = "the condition");

private:
    class WatchedSocket;

    struct WatchedHttp final : Http {
        explicit WatchedHttp(Traffic& traffic) : traffic(traffic) {}
        void send(HttpRequest request, std::function<void(HttpResponse)> done) override;
        Traffic& traffic;
    };

    struct WatchedSockets final : Sockets {
        explicit WatchedSockets(Traffic& traffic) : traffic(traffic) {}
        std::unique_ptr<Socket> open(const QString& address, const QString& name,
                                     SocketOptions options) override;
        Traffic& traffic;
    };

    bool onlyHeldRequestsOpen();
    bool sandboxSawClosings();
    void exchangeFences();

    Sandbox& sandbox_;
    std::list<QString> openRequests_; ///< Their paths as sent.
    QList<WatchedSocket*> openSockets_;
    QStringList closedSocketIds_;
    bool stirred_ = false;

    // The real one comes first, which leaves the watched one as the instance.
    QtHttp realHttp_;
    WatchedHttp http_{*this};
    WatchedSockets sockets_{*this};
};
