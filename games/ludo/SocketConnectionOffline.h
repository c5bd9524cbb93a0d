#pragma once

#include "engine/Behaviour.h"
#include "engine/net/Socket.h"

class GameManagerOffline;

/// The link to a Ludo table server, for a scene that runs without the launcher configuration: it connects,
/// signs up once the server greets it, and hands every event to the local table's dispatcher.
class SocketConnectionOffline : public Behaviour {
    Q_OBJECT

public:
    enum class SocketState { None, Close, Connect, Open, Running, Error, Disconnect };
    enum class ServerType { Live, Dev, Local };

    /// The namespace of the table server.
    static constexpr auto name = "/ludo";
    static const QStringList events;

    explicit SocketConnectionOffline(GameManagerOffline& root) : root_(root) {}

    void CreateSocket();
    void SocketConnectionStart() { CreateSocket(); }
    /// Sends an event with its acknowledgement; the line is logged masked.
    void SendDataToSocket(const QByteArray& json, Socket::Handler acknowledged, const QString& eventName);
    void ResendSignUp();
    void CancelResendSignUp();
    void FoceFullySocketDisconnet();
    /// The server's "CONNECTION_SUCCESS".
    void OnSocketConnected();

    QString socketUrl;
    ServerType serverType = ServerType::Live;
    SocketState socketState = SocketState::None;
    bool isDisconnected = false;
    bool sendSpOnetime = false;
    Seconds signupRetryStartInterval = 2s;
    bool isAcknowledgementRecd = false;
    bool isSignupRetryEnabled = true;
    bool isSignUpRepeatRunning = false;
    bool isFgbgtrue = false;
    Seconds socketTimeout = 10s;

private:
    void receive(const QString& payload);

    GameManagerOffline& root_;
    std::unique_ptr<Socket> socket_;
    Subscription resend_;
    Subscription oneTime_;
};
