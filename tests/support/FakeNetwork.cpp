/*
 * Holds HTTP requests and socket events in memory so that a test decides when each is answered or
 * raised. A request counts as open while its callback is set, and answering it empties the
 * callback. Server and sockets point at each other without owning, so whichever goes first unhooks
 * itself from the other.
 */
#include "tests/support/FakeNetwork.h"

#include "tests/support/Testing.h"

// A form field wins over a JSON member of the same name; a member that is absent or no string
// reads as "".
QString FakeHttp::Call::field(const QString& name) const {
    for (const auto& [key, value] : form) {
        if (key == name)
            return value;
    }
    return json::parse(json)[name].toString();
}

QList<FakeHttp::Call> FakeHttp::sent(const QString& path) const {
    QList<Call> found;
    std::ranges::copy_if(calls, std::back_inserter(found),
                         [&](const Call& call) { return call.url.endsWith(path); });
    return found;
}

void FakeHttp::respond(const QString& path, HttpResponse response) {
    const auto open =
        std::ranges::find_if(calls, [&](const Call& call) { return call.done && call.url.endsWith(path); });
    ASSERT_NE(open, calls.end()) << "No request for " << path << " is waiting";
    // Emptied before it runs, so a callback that sends or answers again no longer finds this
    // request open.
    std::exchange(open->done, {})(std::move(response));
}

class FakeSockets::Link final : public Socket {
public:
    Link(FakeSockets* server, QString name) : server(server), name(std::move(name)) {}
    ~Link() override { Link::close(); }

    bool isConnected() const override { return connected; }
    void close() override {
        connected = false;
        forgetHandlers();
        if (server)
            std::exchange(server, nullptr)->open_.removeOne(this);
    }
    void sendJson(const QString& event, const QByteArray& argument, Handler acknowledged) override {
        if (server)
            server->sent += {event, argument, std::move(acknowledged)};
    }
    using Socket::deliver;

    FakeSockets* server;
    QString name;
    bool connected = false;
};

FakeSockets::~FakeSockets() {
    // A socket may outlive the server; its close() must then leave the list alone.
    for (Link* link : std::as_const(open_))
        link->server = nullptr;
}

std::unique_ptr<Socket> FakeSockets::open(const QString&, const QString& name, SocketOptions options) {
    this->options.insert(name, std::move(options));
    auto link = std::make_unique<Link>(this, name);
    open_ += link.get();
    return link;
}

void FakeSockets::connect() {
    for (Link* link : std::as_const(open_))
        link->connected = true;
    receive("connect");
}

void FakeSockets::disconnect() {
    for (Link* link : std::as_const(open_))
        link->connected = false;
    receive("disconnect");
}

void FakeSockets::receive(const QString& event, const QString& argument) {
    // Walks a copy because a handler may open or close sockets; the check skips one that an
    // earlier handler closed and perhaps destroyed.
    for (Link* link : QList(open_)) {
        if (open_.contains(link))
            link->deliver(event, argument);
    }
}

QStringList FakeSockets::openNames() const {
    QStringList names;
    for (const Link* link : open_)
        names += link->name;
    return names;
}

QByteArrayList FakeSockets::arguments(const QString& event) const {
    QByteArrayList found;
    for (const Sent& one : sent) {
        if (one.event == event)
            found += one.argument;
    }
    return found;
}
