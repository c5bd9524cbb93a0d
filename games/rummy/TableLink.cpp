/*
 * Ties one card table to its server in two ways: moves go out over a socket, and the table's
 * status is fetched with a form post. Handlers are collected before there is a socket; open()
 * creates it, attaches them and turns its events into the connected and disconnected signals.
 * Until open() has run, the moves send nothing.
 */
#include "games/rummy/TableLink.h"

#include "engine/Log.h"
#include "engine/net/Http.h"
#include "games/rummy/RummyRecords.h"

using namespace Configuration;

TableLink::TableLink(QString nameSpace, Address status, Reconnection reconnection)
    : nameSpace_(std::move(nameSpace)), statusPath_(status), reconnection_(reconnection) {}

TableLink::~TableLink() = default;

void TableLink::on(const QString& event, Socket::Handler handler) {
    // Only stores the registration, so it may run before a socket exists; one added after open()
    // reaches no socket until open() runs again.
    handlers_ += [event, handler](Socket& socket) { socket.on(event, handler); };
}

void TableLink::open() {
    socket_ = Sockets::Instance->open(deployment().BaseSocketUrl, nameSpace_,
                                      {.reconnection = reconnection_ == Reconnection::On});
    // The handlers go on before the connect callback, so a listener of connected() can send its
    // first record with the reply handlers already in place.
    for (const auto& add : std::as_const(handlers_))
        add(*socket_);
    socket_->onConnect([this] {
        Log::info("RES_Check + connected to " + nameSpace_);
        emit connected();
    });
    // A socket error is reported as a lost link too, so a listener must bear more than one
    // disconnected() signal.
    const auto lost = [this] {
        Log::warning("RES_Check + disconnected from " + nameSpace_);
        emit disconnected();
    };
    socket_->onDisconnect(lost);
    socket_->onError([lost](const QString&) { lost(); });
}

void TableLink::getCard() {
    send("get-card", basicID{GetId(), GetToken()});
}

void TableLink::getDropCard() {
    send("get-drop-card", basicID{GetId(), GetToken()});
}

void TableLink::dropCard(const QString& card, const QByteArray& hand) {
    send("drop-card", GameCardDropData{card.toUpper(), GetId(), GetToken(), QString::fromUtf8(hand)});
}

void TableLink::sendHand(const QString& event, const QByteArray& hand) {
    send(event, GamePackData{GetId(), GetToken(), QString::fromUtf8(hand)});
}

void TableLink::myCard(const QString& gameId) {
    send("my-card", GameCardData{GetId(), GetToken(), gameId});
}

Task<QByteArray> TableLink::status(QString tableId, QString gameId) {
    HttpRequest request{
        .kind = HttpRequest::Kind::Form,
        .url = statusPath_,
        .headers = {{"Token", deployment().TokenLoginHeader}},
        .form = {{"user_id", GetId()}, {"table_id", tableId}, {"game_id", gameId}, {"token", GetToken()}}};
    const HttpResponse response = co_await Http::Instance->fetch(std::move(request));
    if (!response.ok()) {
        // The status text stands in only when the response has no error text of its own.
        const QString error = response.error.isEmpty() ? response.statusText : response.error;
        Log::error("Error: " + error);
        throw Failure(error);
    }
    co_return response.body;
}
