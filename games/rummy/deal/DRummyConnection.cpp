/*
 * Plays a rummy table as a series of deals, where each finished deal either counts down to the
 * next one or closes the series. The status readings merge their points rows into roundpoints, and
 * fillPointsTable() turns that list into a grid with one row per deal and one column per player.
 */
#include "games/rummy/deal/DRummyConnection.h"

#include "engine/Log.h"

using namespace Configuration;

DRummyConnection::DRummyConnection(QObject* parent)
    : RummyTable({.title = "Deal Rummy",
                  .nameSpace = "/rummy_deal",
                  .status = api("RummyDeal/status"),
                  .players = Getdealplayer,
                  .boot = Getdealboot,
                  .firstCountdown = 14,
                  .nextCountdown = 14,
                  .pointsTable = true},
                 parent) {
    // The hand has both a unique_ptr and a QObject parent. The pointer is a member, destroyed
    // before the QObject base, so the hand leaves its parent's child list first and is deleted
    // once.
    setHand(std::make_unique<GameManager_Deal>(link(), this));
}

QByteArray DRummyConnection::joinRecord() const {
    // Id, player count and boot are read at the time of the call, from the values that
    // DealRoundManager stores before it opens the scene.
    return json::write(TabbleData{.Id = Getdealid(),
                                  .user_id = GetId(),
                                  .token = GetToken(),
                                  .no_of_players = Getdealplayer(),
                                  .boot_value = Getdealboot()});
}

QByteArray DRummyConnection::leaveRecord() const {
    return json::write(TabbleData{.user_id = GetId(), .token = GetToken()});
}

void DRummyConnection::readStatus(const QByteArray& body) {
    // Each status repeats the rows of the deals so far: a row replaces the one of its deal and player.
    const QJsonArray rows = json::parse(body).toObject()["points"].toArray();
    for (const QJsonValue& value : rows) {
        Pointss row;
        json::assign(row, value);
        // Matching on deal and player keeps repeated rows from piling up: two players over three
        // deals give six rows. A replaced row keeps its place, so the order of the deals stays the
        // same.
        const auto same = std::ranges::find_if(roundpoints, [&](const Pointss& kept) {
            return kept.game_id == row.game_id && kept.user_id == row.user_id;
        });
        if (same != roundpoints.end())
            *same = row;
        else
            roundpoints += row;
    }
}

void DRummyConnection::finishGame(const QByteArray& body, const CachetaGameData&) {
    // A body that cannot be read gives an empty record, whose missing winner becomes "0" below, so
    // the table counts down to another deal instead of closing the series.
    const auto final = json::read<RootObject2>(body).value_or(RootObject2{});
    gameDataListFinal += final;
    showResult(body);
    QString winner = final.table_winner_id.value_or("");
    if (winner.isEmpty()) {
        Log::warning("RES_Check + a finished deal without a table winner reads as undecided");
        winner = "0";
    }
    if (winner == "0")
        return startCountdown(countdownTime_);
    closeSeries(winner == GetId() ? "Congratulations!! You won!" : "Better Luck Next Time!! You Lost");
}

std::unique_ptr<RummyTurnTimer> DRummyConnection::makeTimer() const {
    return std::make_unique<DealRummyChaalSlider>();
}

void DRummyConnection::fillPointsTable() {
    QStringList players;
    QStringList header;
    for (int at = 0; at < seats.size() && players.size() < 2; ++at) {
        if (seats[at].empty)
            continue;
        players += seats[at].userId;
        header += "Player " + QString::number(players.size()) + " " + seats[at].name;
    }
    QStringList games;
    for (const Pointss& row : std::as_const(roundpoints))
        if (!games.contains(row.game_id))
            games += row.game_id;
    QList<PointsRow> rows;
    for (const QString& game : std::as_const(games)) {
        PointsRow row;
        for (const QString& player : std::as_const(players)) {
            const auto points = std::ranges::find_if(roundpoints, [&](const Pointss& line) {
                return line.game_id == game && line.user_id == player;
            });
            // A missing row still adds an empty cell, so the next cell stays under its own
            // player's header. Points of "20" show as " (20)".
            row.cells += points == roundpoints.end() ? QString() : " (" + points->points + ")";
        }
        rows += row;
    }
    pointsHeader = header;
    pointsRows.reset(rows);
}
