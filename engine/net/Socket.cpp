/*
 * Keeps and runs a socket's event handlers, even when one of them destroys the socket.
 */
#include "engine/net/Socket.h"

void Socket::onConnect(std::function<void()> handler) {
    on("connect", [handler = std::move(handler)](const QString&) { handler(); });
}

void Socket::onDisconnect(std::function<void()> handler) {
    on("disconnect", [handler = std::move(handler)](const QString&) { handler(); });
}

void Socket::deliver(const QString& event, const QString& argument) {
    // Expires once a handler destroys or closes the socket, which stops the rest.
    const std::weak_ptr stillOpen = handlers_;
    for (const Handler& handler : handlers_->value(event)) {
        if (stillOpen.expired())
            return;
        handler(argument);
    }
}
