/*
 * Runs the tournament rummy table on top of the deal table, with its own join, leave and start
 * records, status reading and end of a round. A status body goes through readStatus(), which keeps
 * the parsed copy in gameDataList and then hands the same body to the base. finishGame() takes its
 * message and the next start time from that copy. Round start countdowns come separately, as an
 * event that Start() subscribes to.
 */
#include "games/rummy/tournament/TRummy_connection.h"

#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Toasts.h"

using namespace Configuration;

// A group of fewer than three cards is "Invalid" without points; a larger one that is no meld
// shows them, as in "Invalid (27)". check() and groups() are read with the same index, so both
// must hold the group.
QString GameManager_Tournament::groupLabel(int group) const {
    const rummy::GroupCheck& checked = check().groups.at(group);
    if (checked.cards < 3)
        return "Invalid";
    switch (checked.meld) {
    case rummy::Meld::PureSequence: return "Pure Sequence (0)";
    case rummy::Meld::ImpureSequence: return "Impure Sequence (0)";
    case rummy::Meld::Set: {
        const QStringList& codes = groups().at(group);
        const bool joker =
            std::ranges::any_of(codes, [this](const QString& code) { return isJokerCode(code); });
        return joker ? "Impure Set (0)" : "Pure Set (0)";
    }
    case rummy::Meld::Invalid: break;
    }
    return "Invalid (" + QString::number(checked.points) + ')';
}

TRummy_connection::TRummy_connection(QObject* parent)
    : DRummyConnection({.title = "Tournament Rummy",
                        .nameSpace = "/rummy_tournament",
                        .status = liveTable("api/rummy-tournament/status"),
                        .players = {nullptr},
                        .boot = {nullptr},
                        .firstCountdown = 14,
                        .nextCountdown = 14,
                        .pointsTable = true},
                       parent) {
    setHand(std::make_unique<GameManager_Tournament>(link(), this));
}

void TRummy_connection::Start() {
    // Registered before RummyTable::Start() runs, so that the handler is in place for whatever
    // that sets off.
    link().on("tournament_start_time", [this](const QString& text) { roundStart(text); });
    RummyTable::Start();
}

QByteArray TRummy_connection::joinRecord() const {
    return json::write(
        TabbleData{.user_id = GetId(), .token = GetToken(), .tournament_id = GetTournament_ID()});
}

QByteArray TRummy_connection::leaveRecord() const {
    return json::write(TabbleData{.user_id = GetId(), .token = GetToken()});
}

// The id comes from the last status read, not from the stored choice that joinRecord() uses, so it
// is empty until readStatus() has succeeded once.
QByteArray TRummy_connection::startRecord() const {
    return json::write(tournamnentStartGame{GetId(), GetToken(), tournament_id});
}

void TRummy_connection::readStatus(const QByteArray& body) {
    auto status = json::read<TournamentGameData>(body);
    // An unreadable body leaves the previous status, id and info text in place, and the base is
    // not given it.
    if (!status)
        return;
    tournament_id = QString::number(status->table_detail.tournament_id);
    const Table_Detail& detail = status->table_detail;
    info = "Deal: " + QString::number(detail.deal_round) + "/" + QString::number(detail.total_deal_round) +
           "  ,  Round: " + QString::number(detail.round) + "/" + QString::number(status->total_round);
    // Moved only after info is built, because detail refers into status, and stored before the
    // base call, so that a finishGame() reached from there finds this status.
    gameDataList = {std::move(*status)};
    DRummyConnection::readStatus(body);
}

void TRummy_connection::finishGame(const QByteArray& body, const CachetaGameData& status) {
    // A round that does not end the tournament sends the player back to the list, decided or not.
    const QString message = gameDataList.isEmpty() ? status.message : gameDataList.first().message;
    if (message != "Game Completed") {
        roundtext = gameDataList.isEmpty() ? QString() : gameDataList.first().next_round_start_time;
        Toasts::Instance->show(message, 1.5s);
        leavingForList_ = Clock::game().after(5s, [] { redirecttotournamentpage(); });
    }
    // Runs in both cases and at once; a return to the list is still 5 s away.
    DRummyConnection::finishGame(body, status);
}

void TRummy_connection::roundStart(const QString& text) {
    bool number = false;
    const int seconds = text.trimmed().toInt(&number);
    if (!number) {
        Log::warning("RES_Check + skipped a round start that is no number: " + text);
        return;
    }
    const QString shown = roundStartText(seconds);
    // At 0 or below the label hides but join keeps its old text; text that is no number changes
    // neither.
    joinShown = !shown.isEmpty();
    if (!shown.isEmpty())
        join = shown;
}

QString TRummy_connection::roundStartText(int seconds) {
    if (seconds <= 0)
        return {};
    // 45 gives "45 sec", 60 gives "1 min 0 sec" and 75 gives "1 min 15 sec".
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return "Round will start in " +
           (minutes == 0 ? QString("%1 sec").arg(rest) : QString("%1 min %2 sec").arg(minutes).arg(rest));
}

void TRummy_connection::redirecttotournamentpage() {
    Scenes::Instance->load("Select Tournament");
}

QString TRummy_connection::FormatNumber(const QString& text) {
    bool number = false;
    const double amount = text.trimmed().toDouble(&number);
    if (!number || amount < 1000)
        return text;
    // The decimal is kept here even when it is 0: 2000 gives "2.0k", while 12000 takes the path
    // below and gives "12k".
    if (amount < 10000)
        return QString::number(amount / 1000, 'f', 1) + "k";
    // At most one decimal, and none when it is 0.
    QString shown = QString::number(amount / 1000, 'f', 1);
    if (shown.endsWith(".0"))
        shown.chop(2);
    return shown + "k";
}

std::unique_ptr<RummyTurnTimer> TRummy_connection::makeTimer() const {
    return std::make_unique<TournamentChaalSlider>();
}
