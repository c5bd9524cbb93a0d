#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

/// One text frame from a server that speaks Socket.IO 5 over Engine.IO 4.
struct SocketFrame {
    enum class Kind { Open, Close, Ping, Noop, Connect, Disconnect, Event, Ack, ConnectError };

    Kind kind = Kind::Noop;
    QString nsp = QStringLiteral("/");
    std::optional<int> ackId;
    /// Open and Connect: an object. Event: an array that starts with the name. Ack: an array.
    QJsonValue data;
};

/// Gives nothing for a malformed frame, and for the binary kinds, which no server of ours sends.
std::optional<SocketFrame> readSocketFrame(QStringView text);
