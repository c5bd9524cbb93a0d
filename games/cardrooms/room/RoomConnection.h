#pragma once

#include "engine/net/Socket.h"

#include <memory>

/// A room's link to its namespace on the live-table server. Opening it again, or dropping it, closes the
/// old link first, so that no event ever arrives twice. It also tells the room when the app comes back
/// from the background, which is when most rooms open a fresh link.
class RoomConnection {
public:
    struct Handlers {
        std::function<void(const QString&)> timer, status;
        std::function<void()> OnConnected, OnDisconnected;
        /// Called each time the app comes back from the background, for as long as the room lives.
        std::function<void()> OnResumed;
    };

    /// `prefix` names the events: "<prefix>_timer" and "<prefix>_status". `opens` says whether the room
    /// asks for them with the opening emit, or waits for the server to push them.
    RoomConnection(QString name, QString prefix, bool opens);
    ~RoomConnection();

    void open(Handlers handlers);
    /// A fresh link in place of the old one, as after a return from the background.
    void reopen();
    void close();
    /// Asks the server to send this room's events: the event's name as its only argument.
    void GetTimer();

    const QString& name() const { return CustomNamespace; }
    /// The id that the server gave the link; empty before it connects.
    QString id() const { return socket_ ? socket_->id() : QString(); }
    QString timerEvent() const { return prefix_ + "_timer"; }
    QString statusEvent() const { return prefix_ + "_status"; }

private:
    QString CustomNamespace, prefix_;
    bool opens_;
    Handlers handlers_;
    std::unique_ptr<Socket> socket_;
    QMetaObject::Connection resumed_;
};
