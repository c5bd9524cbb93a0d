/*
 * Keeps one socket for a room's namespace and passes its events to the room's handlers. open
 * stores the handlers and the background watch, then calls reopen, which builds and wires the
 * socket, so reopen relies on handlers set earlier. A handler is looked up when its event arrives,
 * and an unset one is skipped.
 */
#include "games/cardrooms/room/RoomConnection.h"

#include "core/Configuration.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/platform/Device.h"

RoomConnection::RoomConnection(QString name, QString prefix, bool opens)
    : CustomNamespace(std::move(name)), prefix_(std::move(prefix)), opens_(opens) {}

RoomConnection::~RoomConnection() {
    // The watch's lambda holds `this`, so it must go before the object does.
    QObject::disconnect(resumed_);
    close();
}

void RoomConnection::open(Handlers handlers) {
    handlers_ = std::move(handlers);
    // Without this a second open would leave two watches, and OnResumed would run twice for each
    // return.
    QObject::disconnect(resumed_);
    if (handlers_.OnResumed) {
        resumed_ = QObject::connect(Device::Instance, &Device::paused, [this](bool inBackground) {
            if (!inBackground)
                handlers_.OnResumed();
        });
    }
    reopen();
}

void RoomConnection::reopen() {
    close();
    const QString address = Configuration::deployment().BaseSocketUrl;
    Log::info("RES_CHECK Socket URL " + address + CustomNamespace);
    socket_ = Sockets::Instance->open(address, CustomNamespace);
    Socket& socket = *socket_;
    socket.onConnect([this] {
        Log::info("RES_CHECK On - Connected + " + (socket_ ? socket_->id() : QString()));
        if (handlers_.OnConnected)
            handlers_.OnConnected();
        // Runs on each connect, so a link made by reopen asks again by itself.
        if (opens_)
            GetTimer();
    });
    socket.onDisconnect([this] {
        if (handlers_.OnDisconnected)
            handlers_.OnDisconnected();
    });
    socket.on(timerEvent(), [this](const QString& text) {
        // The seconds left come as a whole number; anything else would show on the timer.
        if (!parseInt(text)) {
            Log::warning("Skipped a " + timerEvent() + " event that is no number: " + text);
            return;
        }
        if (handlers_.timer)
            handlers_.timer(text);
    });
    socket.on(statusEvent(), [this](const QString& text) {
        if (handlers_.status)
            handlers_.status(text);
    });
    socket.on("leave-table", [](const QString& text) { Log::info("get-table Json :" + text); });
}

void RoomConnection::GetTimer() {
    if (!socket_)
        return;
    socket_->send(timerEvent(), timerEvent());
    Log::info("RES_VALUE EMIT-" + timerEvent());
}

void RoomConnection::close() {
    // Moving the socket out empties socket_ before the link closes, so a repeated close does
    // nothing and GetTimer returns early.
    if (auto socket = std::move(socket_))
        socket->close();
}
