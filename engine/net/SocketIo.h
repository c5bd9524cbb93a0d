#pragma once

#include "engine/net/Socket.h"

#include <QUrl>

class QWebSocket;
struct SocketFrame;

/// Our Socket.IO client: protocol 5 over Engine.IO 4, on a WebSocket of its own.
///
/// Events sent before the first connection wait for it. Those sent while the link is lost are dropped: a
/// move that arrived seconds late could be a different move.
class SocketIo : public Socket {
public:
    SocketIo(const QString& address, const QString& name, SocketOptions options);
    ~SocketIo() override;

    QString id() const override { return id_; }
    bool isConnected() const override { return state_ == State::Connected; }
    /// An attempt is under way; not so during the pause between two attempts.
    bool isConnecting() const { return state_ == State::Connecting; }
    void close() override;
    void sendJson(const QString& event, const QByteArray& argument, Handler acknowledged = {}) override;

private:
    enum class State { Connecting, Connected, BackingOff, Closed };
    enum class Retry { No, Yes };

    void connect();
    void receive(const QString& text);
    void receivePacket(const SocketFrame& frame);
    void join(const QString& id);
    void expectHeartbeat();
    void lose(const QString& reason, Retry retry = Retry::Yes);
    void hangUp();
    QString packet(char type, const QByteArray& content) const;

    QUrl url_;
    QString name_;
    SocketOptions options_;
    State state_ = State::Connecting;
    QString id_;

    QWebSocket* link_ = nullptr;
    /// Receives the link's signals, so that dropping it also drops those already queued.
    std::unique_ptr<QObject> listener_;
    /// What the state waits for: the attempt's time-out, the next heartbeat or the end of the back-off.
    Subscription deadline_;
    Seconds longestSilence_{};
    int failedAttempts_ = 0;

    QStringList unsent_;
    QHash<int, Handler> acknowledgements_;
    int nextAckId_ = 0;
};

class SocketIoSockets final : public Sockets {
public:
    std::unique_ptr<Socket> open(const QString& address, const QString& name,
                                 SocketOptions options = {}) override {
        return std::make_unique<SocketIo>(address, name, std::move(options));
    }
};
