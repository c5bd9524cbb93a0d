/*
 * Links the scene to a table server and passes its events to the engine's receiver. CreateSocket
 * either copies the launcher's address and stops there, or opens a socket whose handlers keep
 * socketState current and feed the listed events to receive(). Signing up is a separate step:
 * OnSocketConnected starts it, at once or after a delay, depending on isDisconnected. Sending uses
 * the same socket_, which is null until CreateSocket opens it and again after
 * FoceFullySocketDisconnet.
 */
#include "games/ludo/SocketConnectionOffline.h"

#include "core/Configuration.h"
#include "games/ludo/GameManagerOffline.h"
#include "games/ludo/OrvantGameManager.h"

#include <QJsonDocument>

// Only names in this list get a handler, so an event missing here never reaches receive().
const QStringList SocketConnectionOffline::events{"CONNECTION_SUCCESS",
                                                  "MAIN_GAME_TIMER_START",
                                                  "GAME_TIMER_START",
                                                  "USER_TURN_START",
                                                  "DICE_ANIMATION_STARTED",
                                                  "MOVE_TOKEN",
                                                  "LEAVE_TABLE",
                                                  "USER_EXTRA_TIME_START",
                                                  "EXTRA_TIMER_STOPPED",
                                                  "ALERT_POPUP",
                                                  "HEART_BEAT",
                                                  "HEART_BEAT_CLIENT",
                                                  "TURN_MISSED",
                                                  "JOIN_TABLE",
                                                  "FLASH_TURN",
                                                  "SCORE_BREAKDOWN",
                                                  "TIE_BREAKER",
                                                  "BATTLE_FINISH",
                                                  "SCORE_CHECK",
                                                  "FRAUD_DATA",
                                                  "SHOW_POPUP",
                                                  "EMOJI"};

void SocketConnectionOffline::CreateSocket() {
    auto& launcher = OrvantSDK::OrvantGameManager::instance();
    if (root_.gameRunOnSdk) {
        const auto& details = launcher.sdkConfig.data.socketDetails;
        socketUrl = details.hostURL;
        // toInt() gives 0 for an empty or non-numeric port, and the URL then keeps just the host;
        // port "3000" appends ":3000".
        if (details.portNumber.toInt() != 0)
            socketUrl += ":" + details.portNumber;
        // A first visit under the launcher opens on the tutorial of a scoring mode.
        const auto& lobby = launcher.sdkConfig.data.lobbyData;
        // A lobby size of 0 or 1 is raised to 2 players.
        if (lobby.IsFTUE && lobby.gameModeName != "CLASSIC")
            root_.tutorial.begin({lobby.gameModeName, std::max(2, lobby.noOfPlayer), false, 0});
        return;
    }
    // The enum value is the list index: Live reads entry 0, Dev 1, Local 2. An index past the end
    // falls back to the deployment's BaseSocketUrl.
    socketUrl = launcher.ALLServerURL.value(static_cast<qsizetype>(serverType),
                                            Configuration::deployment().BaseSocketUrl);
    FoceFullySocketDisconnet();
    root_.engine.remote = true;
    socket_ = Sockets::Instance->open(socketUrl, name,
                                      {.reconnection = false, .timeout = socketTimeout, .auth = {}});
    for (const QString& event : events)
        socket_->on(event, [this](const QString& payload) {
            socketState = SocketState::Running;
            receive(payload);
        });
    socket_->onConnect([this] {
        socketState = SocketState::Connect;
        root_.LudoNumberUiManager.noInternetShown = false;
        root_.LudoNumberUiManager.popUpShown = false;
    });
    socket_->onDisconnect([this] {
        socketState = SocketState::Disconnect;
        // Makes the next greeting sign up or reconnect straight away instead of starting the
        // delayed sign-up.
        isDisconnected = true;
        root_.LudoNumberUiManager.noInternetShown = true;
    });
    // Unlike a disconnect, an error leaves isDisconnected alone, so a greeting after a failed
    // first attempt still counts as a fresh start.
    socket_->onError([this](const QString&) {
        socketState = SocketState::Error;
        root_.LudoNumberUiManager.noInternetShown = true;
    });
}

void SocketConnectionOffline::receive(const QString& payload) {
    const QJsonValue parsed = json::parse(payload.toUtf8());
    const QJsonValue envelope = parsed["data"];
    // The envelope may be JSON text inside a string, passed on as it is, or a nested object,
    // written back to text; the receiver gets a string either way.
    if (envelope.isString())
        return root_.engine.receiver.ReciveData(envelope.toString());
    if (envelope.isObject())
        return root_.engine.receiver.ReciveData(QString::fromUtf8(json::write(envelope)));
    Log::warning("Skipped a Ludo event without an envelope: " + payload);
}

// Without a socket the request is still logged, but the acknowledgement handler is dropped
// uncalled.
void SocketConnectionOffline::SendDataToSocket(const QByteArray& json, Socket::Handler acknowledged,
                                               const QString& eventName) {
    Log::info("<color><b>" + eventName + "</b></color><color=red> || On request : </color> " +
              QString::fromUtf8(json));
    if (!socket_)
        return Log::warning("No Ludo table to send " + eventName + " to");
    socket_->sendJson(eventName, json, std::move(acknowledged));
}

void SocketConnectionOffline::OnSocketConnected() {
    socketState = SocketState::Connect;
    // No drop so far: the sign-up waits signupRetryStartInterval, 2 s by default, and
    // CancelResendSignUp can still stop it.
    if (!isDisconnected) {
        if (!sendSpOnetime) {
            sendSpOnetime = true;
            oneTime_ = Clock::network().after(2s, [this] { sendSpOnetime = false; });
        }
        root_.LudoNumberUiManager.ReconntionAnimation();
        isSignUpRepeatRunning = true;
        resend_ = Clock::game().after(signupRetryStartInterval, [this] { ResendSignUp(); });
        return;
    }
    // With a table id already held, or the tutorial shown, the player reconnects rather than
    // signing up again.
    if (root_.ludoNumbersAcknowledgementHandler.signUpResponce.tableId.isEmpty() && !root_.tutorial.shown)
        root_.Signup();
    else
        root_.Reconnect();
}

void SocketConnectionOffline::ResendSignUp() {
    root_.Signup();
}

void SocketConnectionOffline::CancelResendSignUp() {
    resend_.cancel();
}

void SocketConnectionOffline::FoceFullySocketDisconnet() {
    if (socket_)
        socket_->close();
    socket_.reset();
    // Written last, so Close stands even if closing fires the disconnect handler.
    socketState = SocketState::Close;
}
