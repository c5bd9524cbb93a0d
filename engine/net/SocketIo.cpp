/*
 * Keeps one Socket.IO namespace connected over a WebSocket. connect() opens a link, receive()
 * answers the Open frame by asking to join the namespace, and the server's Connect packet leads to
 * join(), which sends the waiting events. Time-outs, link errors and refusals all end in lose(),
 * which drops the link and then either schedules another connect() or closes for good.
 */
#include "engine/net/SocketIo.h"

#include "engine/net/SocketFrame.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QWebSocket>

#include <cmath>

namespace {

constexpr Seconds firstBackOff = 1s;
constexpr Seconds longestBackOff = 5s;
constexpr quint64 longestFrame = 8 << 20;

// Swaps http for ws and any other scheme for wss. A path of "/app/" becomes "/app/socket.io/"; a
// lone "/" survives the stripping, so it is replaced here to avoid a double slash.
QUrl endpoint(const QString& address) {
    QUrl url = QUrl(address).adjusted(QUrl::StripTrailingSlash);
    url.setScheme(url.scheme() == "http" ? "ws" : "wss");
    url.setPath((url.path() == "/" ? QString() : url.path()) + "/socket.io/");
    url.setQuery("EIO=4&transport=websocket");
    return url;
}

/// Doubles with each failure, give or take half, so that a server's clients do not all return at once.
Seconds backOff(int failedAttempts) {
    // The jitter runs from 0.5 to 1.5. The first pause is thus 0.5 to 1.5 s and the third 2 to 6
    // s, cut to 5; from the fifth on even the shortest, 8 s, is cut to 5.
    const double jitter = 0.5 + QRandomGenerator::global()->generateDouble();
    return std::min(firstBackOff * std::exp2(failedAttempts) * jitter, longestBackOff);
}

QString asText(const QJsonValue& argument) {
    if (argument.isString() || argument.isUndefined())
        return argument.toString();
    return QString::fromUtf8(json::write(argument));
}

} // namespace

SocketIo::SocketIo(const QString& address, const QString& name, SocketOptions options)
    : url_(endpoint(address)),
      name_('/' + name.split('/', Qt::SkipEmptyParts).join('/')),
      options_(std::move(options)) {
    connect();
}

SocketIo::~SocketIo() {
    hangUp();
}

void SocketIo::close() {
    state_ = State::Closed;
    hangUp();
    acknowledgements_.clear();
    // Also expires the table that deliver() watches, so closing from inside a handler keeps the
    // remaining ones from running.
    forgetHandlers();
}

void SocketIo::sendJson(const QString& event, const QByteArray& argument, Handler acknowledged) {
    // The first join sets id_ and nothing clears it, so this holds through failed first attempts
    // and their back-offs, but not through a later break.
    const bool beforeFirstConnection = id_.isEmpty() && state_ != State::Closed;
    if (!isConnected() && !beforeFirstConnection)
        return Log::warning("Dropped " + event + ": " + name_ + " is not connected");

    // On "/rummy", event "move" with argument 1 and ack id 0 leaves as 42/rummy,0["move",1].
    QByteArray content = '[' + json::write(event) + (argument.isEmpty() ? "" : ",") + argument + ']';
    if (acknowledged) {
        content.prepend(QByteArray::number(nextAckId_));
        acknowledgements_.insert(nextAckId_++, std::move(acknowledged));
    }
    if (isConnected())
        link_->sendTextMessage(packet('2', content));
    else
        unsent_ += packet('2', content);
}

QString SocketIo::packet(char type, const QByteArray& content) const {
    return QString("4") + type + (name_ == "/" ? QString() : name_ + ',') + QString::fromUtf8(content);
}

void SocketIo::connect() {
    state_ = State::Connecting;
    deadline_ = Clock::network().after(options_.timeout, [this] { lose("timeout"); });

    // A link is deleted later, since it may be the caller; its parent covers an app that quits first.
    link_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, QCoreApplication::instance());
    link_->setMaxAllowedIncomingMessageSize(longestFrame);
    listener_ = std::make_unique<QObject>();
    const auto lost = [this] { lose(link_->errorString()); };
    QObject::connect(link_, &QWebSocket::textMessageReceived, listener_.get(),
                     [this](const QString& text) { receive(text); });
    // Queued, because open() and sending can fail on the spot, before the caller is ready for a handler.
    QObject::connect(link_, &QWebSocket::disconnected, listener_.get(), lost, Qt::QueuedConnection);
    QObject::connect(link_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), listener_.get(),
                     lost, Qt::QueuedConnection);
    link_->open(url_);
}

// Any handler may destroy this socket, so running one is the last thing that each path below does.
void SocketIo::receive(const QString& text) {
    const auto frame = readSocketFrame(text);
    if (!frame)
        return Log::error("Dropped a malformed frame on " + name_ + ": " + text);
    // Any well-formed frame counts as a sign of life, but only once connected: before that the
    // attempt's own time-out keeps running, whatever arrives.
    if (isConnected())
        expectHeartbeat();

    switch (frame->kind) {
    case SocketFrame::Kind::Open:
        longestSilence_ =
            1ms * frame->data["pingInterval"].toInt() + 1ms * frame->data["pingTimeout"].toInt();
        link_->sendTextMessage(packet('0', options_.auth));
        return;
    case SocketFrame::Kind::Ping: link_->sendTextMessage("3"); return;
    case SocketFrame::Kind::Close: return lose("transport close");
    default:
        if (frame->nsp == name_)
            receivePacket(*frame);
    }
}

void SocketIo::receivePacket(const SocketFrame& frame) {
    static const QStringList ownEvents{"connect", "disconnect", "connect_error"};

    switch (frame.kind) {
    case SocketFrame::Kind::Connect:
        if (isConnecting())
            join(frame.data["sid"].toString());
        return;
    case SocketFrame::Kind::ConnectError: return lose(frame.data["message"].toString(), Retry::No);
    case SocketFrame::Kind::Disconnect: return lose("io server disconnect", Retry::No);
    case SocketFrame::Kind::Event:
        // A server event with one of these names would otherwise pass for a change in the link's
        // state.
        if (const QString event = frame.data[0].toString(); !ownEvents.contains(event))
            deliver(event, asText(frame.data[1]));
        return;
    case SocketFrame::Kind::Ack:
        // Taken out before it runs: an id acknowledged twice finds an empty handler, and the local
        // copy outlives a socket destroyed by the call.
        if (const Handler acknowledged = acknowledgements_.take(*frame.ackId))
            acknowledged(asText(frame.data[0]));
        return;
    default: return;
    }
}

void SocketIo::join(const QString& id) {
    state_ = State::Connected;
    id_ = id;
    failedAttempts_ = 0;
    expectHeartbeat();
    // Goes before the connect handlers, so that what they send follows the events that were
    // waiting.
    for (const QString& text : std::exchange(unsent_, {}))
        link_->sendTextMessage(text);
    deliver("connect");
}

void SocketIo::expectHeartbeat() {
    deadline_ = Clock::network().after(longestSilence_, [this] { lose("ping timeout"); });
}

void SocketIo::lose(const QString& reason, Retry retry) {
    const bool wasConnected = isConnected();
    hangUp();
    // After a lost connection no reply can come. Events still waiting for a first connection keep
    // their handlers through failed attempts, since they may yet be sent.
    if (wasConnected)
        acknowledgements_.clear();

    if (retry == Retry::Yes && options_.reconnection) {
        state_ = State::BackingOff;
        deadline_ = Clock::network().after(backOff(failedAttempts_++), [this] { connect(); });
    } else {
        state_ = State::Closed;
    }
    deliver(wasConnected ? "disconnect" : "connect_error", reason);
}

// No "41" goes first: a server that reads it together with our last event throws that event away.
void SocketIo::hangUp() {
    deadline_.cancel();
    // Goes before the close below, whose disconnected signal would otherwise call lose() for a
    // link already given up.
    listener_.reset();
    if (auto* link = std::exchange(link_, nullptr)) {
        if (link->state() == QAbstractSocket::ConnectedState)
            link->close();
        link->deleteLater();
    }
}
