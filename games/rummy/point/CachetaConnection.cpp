/*
 * Sets up the shared rummy table for single point games. The constructor gives the base class its
 * server paths, preference readers and countdown lengths, then installs the hand. The overrides
 * build the join and leave records, handle a finished game and choose the turn timer.
 */
#include "games/rummy/point/CachetaConnection.h"

#include "engine/Log.h"

using namespace Configuration;

CachetaConnection::CachetaConnection(QObject* parent)
    : RummyTable({.title = "Point Rummy",
                  .nameSpace = "/rummy",
                  .status = api("rummy/status"),
                  .players = Getpointplayer,
                  .boot = Getpointboot,
                  .firstCountdown = 5,
                  .nextCountdown = 10},
                 parent) {
    setHand(std::make_unique<GameManager>(link(), this));
    // The event is only written to the log; the hand is left as it is.
    link().on("wrong-delclare", [](const QString& text) { Log::info("RES_Check + wrong-delclare " + text); });
}

QByteArray CachetaConnection::joinRecord() const {
    return json::write(PointRummyTableData{.user_id = GetId(),
                                           .token = GetToken(),
                                           .no_of_players = Getpointplayer(),
                                           .boot_value = Getpointboot()});
}

QByteArray CachetaConnection::leaveRecord() const {
    return json::write(PointRummyTableData{.user_id = GetId(), .token = GetToken()});
}

void CachetaConnection::finishGame(const QByteArray& body, const CachetaGameData&) {
    // A body that cannot be read still adds an entry, an empty one.
    gameDataListFinal += json::read<PointRummyGameData>(body).value_or(PointRummyGameData{});
    startCountdown(countdownTime_);
    showResult(body);
}

std::unique_ptr<RummyTurnTimer> CachetaConnection::makeTimer() const {
    return std::make_unique<PointRummyChaalSlider>();
}
