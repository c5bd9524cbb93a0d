/*
 * Keeps account of what the app has in flight over HTTP and sockets, so that settle() can tell
 * when the network is at rest. The watched wrappers list open requests, live sockets and the ids
 * of links closed while connected in the Traffic object, and raise its stirred_ flag when
 * something is sent, opened or closed. settle() repeats rounds of waiting on these lists until a
 * round passes with the flag down. A relay, when set, is handed replies, sandbox events and
 * acknowledgements before the app, with a callback to pass them on.
 */
#include "tests/support/Traffic.h"

#include "engine/net/QtHttp.h"
#include "engine/net/SocketIo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace {

/// Longer than the app's own time-out for a request, so that a request lost on the way (seen only on a
/// loaded machine, never at the sandbox) ends as the app ends it rather than failing the journey.
constexpr auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(QtHttp::timeout + 10s);

void runPendingEvents(QEventLoop::ProcessEventsFlags flags = {}) {
    QCoreApplication::processEvents(flags);
    // Outside exec(), processEvents() leaves objects given to deleteLater() alive, so their
    // deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class Traffic::WatchedSocket final : public SocketIo {
public:
    WatchedSocket(Traffic& traffic, const QString& address, const QString& name, SocketOptions options)
        : SocketIo(address, name, std::move(options)), traffic_(traffic), name_(name) {
        traffic_.openSockets_ += this;
        traffic_.stirred_ = true;
    }

    ~WatchedSocket() override {
        // Closing here still reaches this class's close(), which notes the id; by the time the
        // base destructor runs, the override is out of reach.
        close();
        traffic_.openSockets_.removeOne(this);
    }

    void close() override {
        if (isConnected()) {
            traffic_.closedSocketIds_ += id();
            traffic_.stirred_ = true;
        }
        SocketIo::close();
    }

    void sendJson(const QString& event, const QByteArray& argument, Handler acknowledged) override {
        traffic_.stirred_ = true;
        if (traffic_.relay && acknowledged) {
            acknowledged = [this, event, handler = std::move(acknowledged)](const QString& text) {
                // The relay is looked up again on arrival, since it may have been unset after the
                // event was sent.
                if (traffic_.relay)
                    traffic_.relay->event(name_, event, text, guarded(handler));
                else
                    handler(text);
            };
        }
        SocketIo::sendJson(event, argument, std::move(acknowledged));
    }

    void deliver(const QString& event, const QString& argument) override {
        static const QStringList ownEvents{"connect", "disconnect", "connect_error"};
        if (!traffic_.relay || ownEvents.contains(event))
            return SocketIo::deliver(event, argument);
        traffic_.relay->event(name_, event, argument, guarded([this, event](const QString& text) {
                                  SocketIo::deliver(event, text);
                              }));
    }

    /// A link keeps its order, so the fence's acknowledgement comes after everything sent before it.
    void sendFence() {
        if (!isConnected())
            return;
        // The fence is tied to this connection's id, so a link that drops or comes back under
        // another id no longer waits for an acknowledgement that was lost.
        fencedId_ = id();
        // Calling the base directly bypasses the relay and leaves stirred_ alone; through the
        // override, the fences themselves would keep settle() from ever seeing a quiet round.
        SocketIo::sendJson("sandbox:fence", {}, [this](const QString&) { fencedId_.clear(); });
    }

    bool awaitsFence() const { return isConnected() && fencedId_ == id(); }

private:
    /// The handler, for as long as this socket lives.
    std::function<void(const QString&)> guarded(Handler handler) const {
        return [alive = std::weak_ptr(alive_), handler = std::move(handler)](const QString& text) {
            if (!alive.expired())
                handler(text);
        };
    }

    Traffic& traffic_;
    QString name_;
    QString fencedId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

void Traffic::WatchedHttp::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    auto& open = traffic.openRequests_;
    // List iterators survive other insertions and erasures, so a reply removes its own entry even
    // when replies come out of order or two requests share a path.
    const auto entry = open.insert(open.end(), QUrl(request.url).path(QUrl::FullyEncoded));
    traffic.stirred_ = true;
    traffic.realHttp_.send(std::move(request),
                           [this, &open, entry, done = std::move(done)](HttpResponse response) {
                               const QString path = *entry;
                               open.erase(entry);
                               if (traffic.relay)
                                   traffic.relay->reply(path, std::move(response), done);
                               else
                                   done(std::move(response));
                           });
}

std::unique_ptr<Socket> Traffic::WatchedSockets::open(const QString& address, const QString& name,
                                                      SocketOptions options) {
    return std::make_unique<WatchedSocket>(traffic, address, name, std::move(options));
}

void Traffic::settle() {
    const QDeadlineTimer deadline(patience);
    // What is sent on one link may come back on another, behind that one's fence. So the last round is one
    // before and during which nothing was sent.
    for (bool quiet = false; !quiet;) {
        if (deadline.hasExpired())
            throw std::runtime_error("The client and the sandbox keep answering each other");
        // After one request, the first round finds the flag up and cannot be the last; if nothing
        // more is sent, the second finds it down before and after, and ends the loop.
        const bool hadSent = std::exchange(stirred_, false);
        waitUntil([this] { return onlyHeldRequestsOpen(); },
                  "the open requests: " + QStringList(openRequests_.begin(), openRequests_.end()).join(", "));
        waitUntil([this] { return std::ranges::none_of(openSockets_, &SocketIo::isConnecting); },
                  "a connection");
        waitUntil([this] { return sandboxSawClosings(); }, "a socket's end");
        exchangeFences();
        runPendingEvents();
        quiet = !hadSent && !stirred_;
    }
}

void Traffic::waitUntil(const std::function<bool()>& condition, const QString& what) {
    const QDeadlineTimer deadline(patience);
    QTimer wakeUp; // What the sandbox holds changes without an event on our side.
    wakeUp.start(2ms);
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("Waited in vain for " + what.toStdString());
        // This blocks until an event comes; the timer's ticks make sure one does, so the condition
        // and the deadline are checked again even on a silent network.
        runPendingEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool Traffic::onlyHeldRequestsOpen() {
    if (openRequests_.empty())
        return true;
    // Each held path excuses one request: with two open on /a and one held there, removeOne()
    // succeeds for the first and fails for the second, so the wait goes on.
    QStringList held = sandbox_.waiting();
    return std::ranges::all_of(openRequests_, [&](const QString& path) { return held.removeOne(path); });
}

bool Traffic::sandboxSawClosings() {
    if (closedSocketIds_.isEmpty())
        return true;
    const QJsonArray connected = sandbox_.control("socketIds").toArray();
    closedSocketIds_.removeIf([&](const QString& id) { return !connected.contains(id); });
    return closedSocketIds_.isEmpty();
}

void Traffic::exchangeFences() {
    std::ranges::for_each(openSockets_, &WatchedSocket::sendFence);
    waitUntil([this] { return std::ranges::none_of(openSockets_, &WatchedSocket::awaitsFence); }, "a fence");
}
