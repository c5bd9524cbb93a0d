/*
 * Runs a rummy table as a series in which running totals decide when play stops. Each finished
 * game is stored, shown and then judged: the series closes or the next countdown starts. The
 * stored games later supply the rows of the points table.
 */
#include "games/rummy/pool/PoolRummyConnection.h"

#include "engine/Log.h"

using namespace Configuration;

PoolRummyConnection::PoolRummyConnection(QObject* parent)
    : RummyTable({.title = "Pool Rummy",
                  .nameSpace = deployment().optional("PoolRummyNamespace", "/rummy_pool"),
                  .status = api("RummyPool/status"),
                  .players = Getpoolplayer,
                  .boot = Getpoolboot,
                  .firstCountdown = 14,
                  .nextCountdown = 14,
                  .pointsTable = true},
                 parent) {
    setHand(std::make_unique<GameManager_Pool>(link(), this));
    // A wrong declaration by another player is checked as a declaration is.
    link().on("wrong-delclare", [this](const QString&) { hand()->CheckAfterEveryMove(); });
}

QByteArray PoolRummyConnection::joinRecord() const {
    return json::write(PointRummyTableData{.user_id = GetId(),
                                           .token = GetToken(),
                                           .no_of_players = Getpoolplayer(),
                                           .boot_value = Getpoolboot(),
                                           .Id = Getpooltableid()});
}

QByteArray PoolRummyConnection::leaveRecord() const {
    return json::write(PointRummyTableData{.user_id = GetId(), .token = GetToken()});
}

namespace {

/// The running total of the last row of a player, or of anybody but the player.
int totalOf(const QList<Points>& rows, const QString& user, bool others) {
    // The search runs backwards so that the latest row wins. Comparing with others flips the
    // match: for user 7 and others true, a row of 8 gives false != true and is taken.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if ((row->user_id == user) != others)
            return row->total_points.toInt();
    // A player without a row counts as 0, which keeps the series going.
    return 0;
}

} // namespace

void PoolRummyConnection::finishGame(const QByteArray& body, const CachetaGameData& status) {
    const auto final = json::read<PointRummyGameData>(body).value_or(PointRummyGameData{});
    gameDataListFinal += final;
    showResult(body);
    const QString me = GetId();
    const int mine = totalOf(final.points, me, false);
    // The player's own total is judged first, so a game that takes both above the limit counts as
    // lost. The limit itself is still in: 100 plays on, 101 is out.
    if (mine > limit)
        return closeSeries("Better Luck Next Time!! You Exceeded 100 points");
    // totalOf returns the total of one opponent, which settles the series only when there are two
    // players.
    if (status.game_users.size() == 2 && totalOf(final.points, me, true) > limit)
        return closeSeries("Congratulations!! You Won the Game");
    startCountdown(countdownTime_);
}

std::unique_ptr<RummyTurnTimer> PoolRummyConnection::makeTimer() const {
    return std::make_unique<PoolRummyChaalSlider>();
}

void PoolRummyConnection::fillPointsTable() {
    QStringList header;
    QStringList players;
    // Header and players grow together, so a cell's position in a row matches its heading. Empty
    // seats are skipped and the numbering stays without gaps.
    for (int at = 0; at < seats.size(); ++at) {
        if (seats[at].empty)
            continue;
        players += seats[at].userId;
        header += "Player " + QString::number(players.size()) + "\n" + seats[at].name;
    }
    QList<PointsRow> rows;
    for (const PointRummyGameData& game : std::as_const(gameDataListFinal)) {
        PointsRow row;
        for (const QString& player : std::as_const(players)) {
            const auto points = std::ranges::find_if(game.points, [&](const Points& line) {
                return line.user_id == player &&
                       (line.game_id == game.active_game_id || line.game_id.isEmpty());
            });
            // A player without a line for this game gets an empty cell, which keeps the later
            // cells under their own headings. Points of 20 read " ( + 20)".
            row.cells += points == game.points.end() ? QString() : " ( + " + points->points + ")";
        }
        rows += row;
    }
    pointsHeader = header;
    pointsRows.reset(rows);
}
