// The dispatcher of table events: each record is read, checked and handed on. An event that names a seat,
// token, cell, die value or button that cannot exist is logged and skipped.
#include "games/ludo/GameManagerOffline.h"
#include "games/ludo/LudoTableRecords.h"

namespace {

// A text that does not parse is logged here and comes back as an empty optional, so a caller only
// tests the result and need not log again.
template <class T>
std::optional<T> readEvent(const QString& name, const QString& envelope) {
    auto record = json::read<T>(envelope);
    if (!record)
        Log::warning("Skipped a malformed " + name + ": " + envelope);
    return record;
}

// Logs a record that parsed but names something impossible. The result is a constant without
// meaning. Callers write `void(skip(...))` to give both arms of a conditional the type void, or to
// log and leave a void method in one statement.
bool skip(const QString& name, const QString& envelope) {
    Log::warning("Skipped a " + name + " that does not fit the table: " + envelope);
    return true;
}

} // namespace

// Handles one event at a time: the name picks a branch, the branch reads the whole envelope into
// its own record, checks it, and only then changes state or calls the engine. Without a `root`
// there is no table to act on, so the event is dropped silently.
void SocketNumberEventReceiverOffline::ReciveData(const QString& envelope) {
    if (!root)
        return;
    GameManagerOffline& scene = *root;
    LudoNumberGsNewOffline& engine = scene.engine;
    auto& ui = scene.LudoNumberUiManager;
    // An envelope without a text `en` gives an empty name, which matches no branch and is ignored
    // without a log line.
    const QString name = json::parse(envelope.toUtf8())["en"].toString();
    // Reads `maxPlayer` at the time of the call. With a `maxPlayer` of 2, seats 0 and 1 fit, while
    // 2 and the records' default of -1 do not.
    const auto seatFits = [this](int seat) { return seat >= 0 && seat < maxPlayer; };

    if (name == "CONNECTION_SUCCESS") {
        scene.socketConnection.OnSocketConnected();
    } else if (name == "MAIN_GAME_TIMER_START") {
        // A wait of zero is accepted; only a negative one is skipped.
        if (const auto timer = readEvent<GameMainTimer>(name, envelope))
            timer->data.waitingTimer < 0 ? void(skip(name, envelope))
                                         : engine.MainTimer(timer->data.waitingTimer);
    } else if (name == "GAME_TIMER_START") {
        if (const auto timer = readEvent<GameTimeStartData>(name, envelope))
            gameTimeStartData = *timer;
    } else if (name == "USER_TURN_START") {
        const auto turn = readEvent<UserTimeStart>(name, envelope);
        // A turn may carry the value 0, so the range is 0 to 6 here, while a roll below needs 1 to
        // 6. An unreadable record was already logged by `readEvent`, hence the second test before
        // `skip`.
        if (!turn || !seatFits(turn->data.startTurnSeatIndex) || turn->data.diceValue < 0 ||
            turn->data.diceValue > 6) {
            if (turn)
                skip(name, envelope);
            return;
        }
        // These fields are set before the engine starts the turn, so whatever it reads back from
        // this receiver already belongs to the new turn.
        userTurnStart = *turn;
        userStartIndex = turn->data.startTurnSeatIndex;
        diceValue = turn->data.diceValue;
        engine.UserTurnStart(userTurnStart);
    } else if (name == "DICE_ANIMATION_STARTED") {
        const auto roll = readEvent<DiceAnimationResponce>(name, envelope);
        if (!roll || !seatFits(roll->data.startTurnSeatIndex) || roll->data.diceValue < 1 ||
            roll->data.diceValue > 6) {
            if (roll)
                skip(name, envelope);
            return;
        }
        diceValue = roll->data.diceValue;
        engine.showRoll(roll->data.startTurnSeatIndex, roll->data.diceValue);
    } else if (name == "MOVE_TOKEN") {
        const auto move = readEvent<TokenMove>(name, envelope);
        if (!move)
            return;
        const auto& data = move->data;
        // Tokens are 0 to 3 and steps 1 to 6, so the record's defaults of -1 fail. An empty score
        // list passes, because `all_of` holds for no entries; such a move changes no score.
        const bool fits =
            data.tokenMove >= 0 && data.tokenMove < 4 && data.movementValue >= 1 && data.movementValue <= 6 &&
            std::ranges::all_of(
                data.updatedScore, [&](const SeatScore& entry) { return seatFits(entry.seatIndex); });
        // A move that arrives while another is still running is dropped, not queued, and its
        // scores are not applied either.
        if (!fits || engine.phase == LudoNumberGsNewOffline::Phase::Moving) {
            skip(name, envelope);
            return;
        }
        // Merges the event's scores into the stored list by seat, so an event may list only the
        // seats that changed. With 10 and 20 stored, a single entry of 26 for seat 1 gives 10 and
        // 26. A seat beyond the stored list changes only its view.
        auto scores = moveToken.data.updatedScore;
        for (const auto& entry : data.updatedScore) {
            if (entry.seatIndex < scores.size())
                scores[entry.seatIndex].score = entry.score;
            engine.placeView(engine.placeOf(entry.seatIndex))->score = entry.score;
        }
        // The assignment replaces the score list with the event's own, perhaps partial, one, so
        // the merged list must be put back before `TokenMove` runs.
        moveToken = *move;
        moveToken.data.updatedScore = scores;
        diceValue = data.movementValue;
        engine.TokenMove();
    } else if (name == "LEAVE_TABLE") {
        if (const auto leave = readEvent<LeaveTableEvent>(name, envelope))
            seatFits(leave->data.playerSeatIndex) ? engine.hideSeat(leave->data.playerSeatIndex)
                                                  : void(skip(name, envelope));
    } else if (name == "USER_EXTRA_TIME_START") {
        if (const auto extra = readEvent<ExtraTime>(name, envelope)) {
            if (!seatFits(extra->data.startTurnSeatIndex))
                return void(skip(name, envelope));
            emit engine.played("tickStop");
            engine.restoreTurn(extra->data.startTurnSeatIndex, extra->data.remainingTimer);
        }
    } else if (name == "ALERT_POPUP") {
        if (const auto alert = readEvent<AlertMessage>(name, envelope)) {
            engine.stopClock();
            ui.alertText = alert->data.message;
        }
    } else if (name == "TURN_MISSED") {
        if (const auto missed = readEvent<TurnMiss>(name, envelope)) {
            const auto& data = missed->data;
            // The counter runs from 0 to 3; anything else is skipped before the sound, the moves
            // or the tokens are touched.
            if (!seatFits(data.playerSeatIndex) || data.totalTurnMissCounter < 0 ||
                data.totalTurnMissCounter > 3)
                return void(skip(name, envelope));
            emit engine.played("tickStop");
            // In Number mode a missed turn of the own seat uses up a move, unless it was an extra
            // turn. A `moveNumberAlltime` of 5 leaves 4 moves; 0 stays at 0 instead of turning
            // negative.
            if (mode == LudoMode::Number && data.playerSeatIndex == engine.ownSeat && !isExtraTurn)
                engine.movesLeft = std::max(0, moveNumberAlltime - 1);
            // `lives` receives the number of turns missed so far, not the number left.
            engine.placeView(engine.placeOf(data.playerSeatIndex))->lives = data.totalTurnMissCounter;
            for (auto* token : engine.allTokens())
                token->highlighted = false;
        }
    } else if (name == "JOIN_TABLE") {
        if (const auto join = readEvent<JoinTableResponse>(name, envelope)) {
            // `JoinTableAcknowledged` takes no argument and works on the stored join record, so
            // the new one must be stored first. The copy restores the previous record when the
            // seats are refused.
            const auto before = joinTableResponse;
            joinTableResponse = *join;
            if (!scene.ludoNumbersAcknowledgementHandler.JoinTableAcknowledged())
                joinTableResponse = before;
        }
    } else if (name == "BATTLE_FINISH") {
        if (const auto finish = readEvent<BattleFinish>(name, envelope)) {
            const auto& players = finish->data.payload.players;
            // The test for an empty list is needed because `all_of` would accept it, and the match
            // would then finish without a result row.
            if (players.isEmpty() ||
                !std::ranges::all_of(players, [&](const AvtarData& row) { return seatFits(row.seatIndex); }))
                return void(skip(name, envelope));
            engine.finishWith(*finish);
        }
    } else if (name == "SCORE_CHECK") {
        if (const auto score = readEvent<ScoreViewRes>(name, envelope)) {
            const auto& data = score->data;
            if (!seatFits(data.seatIndex) || data.tokenIndex < 0 || data.tokenIndex > 3)
                return void(skip(name, envelope));
            ui.showScoreTip(QString::number(data.score));
        }
    } else if (name == "SHOW_POPUP") {
        if (const auto popUp = readEvent<PopUp>(name, envelope)) {
            const auto& data = popUp->data;
            // Each popup type has its own display; an unknown type does nothing and is not logged.
            if (data.popupType == "topToastPopup") {
                ui.showTopToast(data.message);
            } else if (data.popupType == "toastPopup") {
                ui.showCentreToast(data.message);
            } else if (data.popupType == "commonPopup") {
                // The count may not exceed the texts, since the loop indexes `button_text`
                // directly. Colours may run short: `value(i)` then gives an empty text, which
                // becomes green. Two buttons with the single colour "red" are shown as red and
                // green.
                if (data.buttonCounts < 0 || data.buttonCounts > 3 ||
                    data.buttonCounts > data.button_text.size())
                    return void(skip(name, envelope));
                QVariantList buttons;
                for (int i = 0; i < data.buttonCounts; ++i)
                    buttons += QVariantMap{{"text", data.button_text[i]},
                                           {"kind", data.button_color.value(i) == "red" ? "red" : "green"}};
                ui.popUpTitle = data.title;
                ui.popUpMessage = data.message;
                ui.popUpButtons = buttons;
                ui.popUpShown = true;
            }
        }
    } else if (name == "EMOJI") {
        if (const auto emoji = readEvent<EmojiResponse>(name, envelope)) {
            emojiResponse = *emoji;
            Log::info("Emoji Added => " + envelope);
        }
    }
    // "TIE_BREAKER" and the heartbeats are known and change nothing; other names are ignored.
}
