/*
 * Turns the table server's acknowledgements into match state. A sign-up reply is parsed and, if it
 * allows a rejoin, rebuilt into a join record that goes through the same seat check as a normal
 * join. Seating resets the match, so tokens, scores, turn and clock are restored after it. Records
 * with impossible values are logged and skipped before they reach the part of the state they would
 * break.
 */
#include "games/ludo/LudoNumbersAcknowledgementHandlerOffline.h"

#include "engine/platform/Preferences.h"
#include "games/ludo/GameManagerOffline.h"

namespace {

// Two and four are the accepted table sizes; three is refused.
bool validPlayers(int count) {
    return count == 2 || count == 4;
}

} // namespace

bool LudoNumbersAcknowledgementHandlerOffline::JoinTableAcknowledged() {
    auto& receiver = root_.engine.receiver;
    const auto& data = receiver.joinTableResponse.data;
    // The set drops repeats, so two players who both claim seat 1 leave one entry against two
    // players, and the sizes no longer match.
    QSet<int> seats;
    for (const auto& player : data.playerInfo)
        seats.insert(player.playerSeatIndex);
    const bool fits =
        validPlayers(data.maxPlayerCount) && data.thisPlayerSeatIndex >= 0 &&
        data.thisPlayerSeatIndex < data.maxPlayerCount && seats.size() == data.playerInfo.size() &&
        std::ranges::all_of(seats, [&](int seat) { return seat >= 0 && seat < data.maxPlayerCount; });
    // The engine has not been changed up to this point, so a refused record leaves the running
    // match as it was.
    if (!fits) {
        Log::warning("Skipped a JOIN_TABLE with impossible seats");
        return false;
    }
    // Player count and own seat must be in place before seatPlayers, which maps seats to places
    // with them.
    receiver.maxPlayer = data.maxPlayerCount;
    root_.engine.ownSeat = data.thisPlayerSeatIndex;
    root_.engine.seatPlayers();
    root_.gameState = GameManagerOffline::GameState::run;
    root_.boardShown = true;
    root_.LudoNumberUiManager.waitingShown = data.playerInfo.size() < data.maxPlayerCount;
    return true;
}

void LudoNumbersAcknowledgementHandlerOffline::SignUpAcknowledged(const QString& text) {
    auto& socket = root_.socketConnection;
    // Resending stops before the text is parsed, so even a malformed reply counts as an answer.
    if (socket.isSignUpRepeatRunning) {
        socket.CancelResendSignUp();
        root_.LudoNumberUiManager.StopReconntionAnimation();
        socket.isSignUpRepeatRunning = false;
        socket.isAcknowledgementRecd = true;
    }
    const auto record = json::read<SignUpResponceClass>(text);
    if (!record) {
        Log::warning("Skipped a malformed sign-up acknowledgement: " + text);
        return;
    }
    signUpResponce = record->data;
    Preferences::Instance->set("playerOwnId", "0");
    // A negative seat from the server becomes seat 0.
    root_.engine.receiver.userStartIndex =
        std::max(0, signUpResponce.data.userTurnDetails.currentTurnSeatIndex);
    ReconntionData(text);
}

void LudoNumbersAcknowledgementHandlerOffline::ReconntionData(const QString& text) {
    const auto record = json::read<SignUpResponceClass>(text);
    // An ordinary sign-up ends here, since it has no running match to restore.
    if (!record || !record->data.data.isAbleToReconnect)
        return;
    const SignUpData& data = record->data.data;
    auto& engine = root_.engine;
    // The dice value may be 0 to 6, where 0 passes although no die shows it.
    if (!validPlayers(data.numberOfPlayers) || data.thisPlayerSeatIndex < 0 ||
        data.thisPlayerSeatIndex >= data.numberOfPlayers || data.userTurnDetails.diceValue < 0 ||
        data.userTurnDetails.diceValue > 6) {
        Log::warning("Skipped a rejoin with impossible seats or dice: " + text);
        return;
    }
    engine.receiver.diceValue = data.userTurnDetails.diceValue;
    engine.receiver.isSix = data.isSix;
    emit engine.played("tickStop");
    // Must come before the restoring below: seating cancels the clock, clears the strip's position
    // and zeroes the dice shown.
    if (!RejoinArrangePlayer(data))
        return;
    const QString& state = data.tableState;
    if (state == "WAITING_FOR_PLAYERS") {
        root_.LudoNumberUiManager.waitingShown = true;
    } else if (state == "GAME_TIMER_STARTED") {
        CountDownStartReJoin(data.gameTimer);
    } else if (state == "PLAYING" || state == "Playing") {
        const auto& turn = data.userTurnDetails;
        // A turn seat outside the table skips the turn alone; the clock and the strip are still
        // restored.
        if (turn.currentTurnSeatIndex >= 0 && turn.currentTurnSeatIndex < data.numberOfPlayers) {
            engine.restoreTurn(turn.currentTurnSeatIndex, turn.remainingTimer);
            if (turn.isDiceAnimated)
                engine.placeView(engine.placeOf(turn.currentTurnSeatIndex))->diceValue = turn.diceValue;
        }
        // Zero must not start the clock, because its first tick would go below zero and call
        // CheckWinner 0.1 s later.
        if (engine.receiver.mode == LudoMode::Dice && data.mainGameTimer > 0)
            engine.MainTimer(data.mainGameTimer);
        if (engine.receiver.mode == LudoMode::Number) {
            // Replaces what seatPlayers took from the join record, whose moves the rejoin does not
            // fill in.
            engine.numbers = data.playerMoves;
            engine.numberCurrent = data.userTurnCount;
            engine.movesLeft = data.movesLeft;
        }
    }
}

// Returns false when the seats are refused. A player with bad cells does not fail the rejoin.
bool LudoNumbersAcknowledgementHandlerOffline::RejoinArrangePlayer(const SignUpData& data) {
    auto& engine = root_.engine;
    auto& join = engine.receiver.joinTableResponse;
    join.data.playerInfo.clear();
    join.data.maxPlayerCount = data.numberOfPlayers;
    join.data.thisPlayerSeatIndex = data.thisPlayerSeatIndex;
    for (const auto& player : data.playerInfo)
        join.data.playerInfo +=
            PlayerInfoData{player.seatIndex, player.userId, player.username, player.avatar};
    // After this check the seats are unique and within the table, so placeOf can be used on them
    // below.
    if (!JoinTableAcknowledged())
        return false;
    // Each seat's tokens go back onto their cells, and its score onto its label.
    const int lowest = engine.receiver.mode == LudoMode::Classic ? -1 : 0;
    auto& scores = engine.receiver.moveToken.data.updatedScore;
    for (const auto& player : data.playerInfo) {
        // Exactly four cells are needed, one per token. In Classic -1 is accepted as the lowest
        // cell, in the other modes 0, and 56 is the highest.
        const bool cellsFit =
            player.tokenDetails.size() == 4 &&
            std::ranges::all_of(player.tokenDetails, [&](int cell) { return cell >= lowest && cell <= 56; });
        if (!cellsFit) {
            Log::warning("Skipped the tokens of seat " + QString::number(player.seatIndex) + " in a rejoin");
            // The seat keeps its starting position and zero score, while the remaining seats are
            // still restored.
            continue;
        }
        engine.restoreTokens(player.seatIndex, player.tokenDetails);
        // seatPlayers has just filled the list in seat order, so the seat serves as its index. The
        // score is written to both the record and the label.
        if (player.seatIndex < scores.size())
            scores[player.seatIndex].score = player.score;
        engine.placeView(engine.placeOf(player.seatIndex))->score = player.score;
    }
    return true;
}

void LudoNumbersAcknowledgementHandlerOffline::CountDownStartReJoin(int seconds) {
    // With zero or less the countdown is cleared and no turn begins.
    root_.engine.GameTimerStart(seconds);
}

void LudoNumbersAcknowledgementHandlerOffline::LevaeTable(const QString& text) {
    // Text that cannot be parsed is ignored without a log entry.
    if (const auto leave = json::read<LeaveTableE>(text))
        LeaveTable(*leave);
}

void LudoNumbersAcknowledgementHandlerOffline::LeaveTable(const LeaveTableE& leave) {
    // Another seat's departure, or a refused one, does not close this player's table.
    if (leave.data.success && leave.data.playerSeatIndex == root_.engine.ownSeat)
        root_.OnClickExit();
}

void LudoNumbersAcknowledgementHandlerOffline::ScoreViewAcknowledgement(const QString& text) {
    Log::info("Score check acknowledged: " + text);
}

void LudoNumbersAcknowledgementHandlerOffline::ResetGame() {
    // Clears the labels alone; the scores in the move record stay until seatPlayers rebuilds them.
    for (int place = 0; place < 4; ++place)
        root_.engine.placeView(place)->score = 0;
}
