/*
 * Carries one panel's bet from tap to settlement by stepping through `state`. A tap counts only in
 * the state that offers its button; it moves the panel to a waiting state and starts a coroutine,
 * whose reply moves the panel on or back. The manager's round calls arrive between those steps, so
 * a late reply first asks whether its flight is in the air. A bet that is cancelled, paid or lost
 * ends in `becomeIdle`, which also gives a waiting auto-bet its turn.
 */
#include "games/crash/BetPanel.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "games/crash/AviatorConfig.h"
#include "games/crash/AviatorManager.h"

namespace {

constexpr Seconds noRoundShown = 2000ms;

} // namespace

// The button flags split the six states into pairs, so exactly one of the three buttons shows at a
// time.
BetPanel::BetPanel(AviatorManager& manager, StakeRules rules) : manager_(manager), rules_(rules) {
    showsBet.setBinding([this] { return state == State::Idle || state == State::Placing; });
    showsCancel.setBinding([this] { return state == State::Placed || state == State::Cancelling; });
    showsCashOut.setBinding([this] { return state == State::Flying || state == State::CashingOut; });
    busy.setBinding([this] {
        return state == State::Placing || state == State::Cancelling || state == State::CashingOut;
    });
}

void BetPanel::showStake(Stake stake, const QString& caption) {
    bet_text = QString::number(stake.amount);
    put_bet_amount = caption + QString::number(stake.amount);
    Initial_Amt = stake.step;
}

void BetPanel::fixedamount(int amount) {
    showStake(preset(amount), "Bet \n");
}

void BetPanel::plus() {
    showStake(::plus({.amount = bet_text.value().toInt(), .step = Initial_Amt}), "Bet\n ");
}

void BetPanel::minus() {
    if (const auto less = ::minus({.amount = bet_text.value().toInt(), .step = Initial_Amt}, rules_))
        showStake(*less, "Bet\n ");
}

// A text without a time stays until something replaces or clears it, as the start of a flight
// does. Its empty subscription replaces the timer of an earlier text, which could otherwise clear
// the new one.
void BetPanel::showStatus(const QString& text, std::optional<Seconds> time) {
    bet_placed_text = text;
    statusHides_ =
        time ? Clock::game().after(*time, [this] { bet_placed_text = QString(); }) : Subscription();
}

void BetPanel::putbetbutton() {
    // A second bet would overwrite the first one's id, and its stake could no longer be cancelled or cashed.
    if (state != State::Idle)
        return;
    bet = bet_text.value().toInt();
    if (manager_.game_id.isEmpty()) {
        CommonUtil::ShowToast("Please wait for next round");
        return;
    }
    state = State::Placing;
    start(place(bet, manager_.game_id));
}

// `round` is a copy kept for the whole request, because the manager's `game_id` may name the next
// round before the reply comes.
Task<> BetPanel::place(int stake, QString round) {
    const auto sent = co_await attempt(APIManager::Instance->PostRaw<BetResponse>(
        AviatorConfig::AviatorAddBet,
        Configuration::player({{"game_id", round}, {"amount", QString::number(stake)}})));
    if (!sent) {
        becomeIdle();
        co_return;
    }
    const BetResponse& reply = *sent;
    if (reply.code != Success) {
        CommonUtil::ShowToast(reply.message);
        becomeIdle();
        co_return;
    }
    manager_.updatedata();
    if (reply.result.id == 0) {
        showStatus("Please wait for the next round", noRoundShown);
        becomeIdle();
        co_return;
    }
    bet_id = reply.result.id;
    betRound_ = round;
    // The refresh started above is not awaited, so the balance is worked out here: a stored 1000
    // less a stake of 10 shows 990.
    coins_text = floatText(parseNumber(Configuration::GetWallet()).value_or(0) - stake);
    // The flight may have begun while the request was out, and `flightStarted` passes over a panel
    // that is still placing.
    state = standing();
    if (state == State::Placed)
        showStatus("Bet Placed, Please Wait For The Round to Start!");
    else
        multiplyShown = true;
}

// A bet for round 8 that is confirmed while flight 7 is in the air gives Placed; one for round 7
// gives Flying.
BetPanel::State BetPanel::standing() const {
    const bool ridesThisFlight =
        manager_.flying && betRound_.toInt() == static_cast<int>(manager_.game_data.game_id);
    return ridesThisFlight ? State::Flying : State::Placed;
}

void BetPanel::cancelbetbutton() {
    if (state != State::Placed)
        return;
    state = State::Cancelling;
    start(cancelBet(bet_id));
}

Task<> BetPanel::cancelBet(int id) {
    const auto sent = co_await attempt(APIManager::Instance->PostRaw<AviatorCancelBet>(
        AviatorConfig::AviatorCancelBet, Configuration::player({{"bet_id", QString::number(id)}})));
    // Until the server says that it took the bet back, the bet stands and may still ride.
    if (!sent || sent->code != Success) {
        if (sent)
            CommonUtil::ShowToast(sent->message);
        // The flight may have taken off during the request; a bet of that round then goes straight
        // to cash-out.
        state = standing();
        multiplyShown = state == State::Flying;
        co_return;
    }
    manager_.updatedata();
    if (sent->data)
        Configuration::storeWallet(sent->data->wallet);
    else
        Log::error("The cancel reply has no account row");
    coins_text = floatText(parseNumber(Configuration::GetWallet()).value_or(0));
    bet_placed_text = QString();
    becomeIdle();
}

void BetPanel::reddembutton() {
    if (state != State::Flying)
        return;
    state = State::CashingOut;
    multiplyShown = false;
    // The request leaves now, with the multiplier on the screen, not with the one of the next frame.
    start(RedeemBet(manager_.multiply_timer, manager_.game_id, bet_id));
}

Task<> BetPanel::RedeemBet(float multiplier, QString round, int id) {
    const auto sent = co_await attempt(APIManager::Instance->PostRaw<AviatorRedeemUserData>(
        AviatorConfig::AviatorRedeem,
        Configuration::player(
            {{"amount", floatText(multiplier)}, {"game_id", round}, {"bet_id", QString::number(id)}})));
    if (!sent || sent->code != Success) {
        if (sent)
            CommonUtil::ShowToast(sent->message);
        // While the flight lasts the bet may be cashed again; after the crash it is lost.
        if (manager_.flying && state == State::CashingOut) {
            state = State::Flying;
            multiplyShown = true;
        } else {
            manager_.updatedata();
            becomeIdle();
        }
        co_return;
    }
    coins_text = Configuration::GetWallet();
    manager_.updatedata();
    const QString win = floatText(sent->user_winning_amt + sent->admin_winning_amt);
    CommonUtil::ShowToast("Congratulation you win " + win);
    AudioManager::Instance->PlayWinSound();
    emit won("+" + win);
    becomeIdle();
}

void BetPanel::flightStarted() {
    statusHides_.cancel();
    bet_placed_text = QString();
    if (state == State::Placed) {
        state = State::Flying;
        multiplyShown = true;
    }
}

// A panel that is cashing out is left to its reply, since the server may have taken the request
// before the crash. A Placed bet keeps waiting.
void BetPanel::flightEnded() {
    if (state == State::Flying)
        showresult();
}

void BetPanel::showresult() {
    CommonUtil::ShowToast("You Lost!!! Better Luck next time...");
    becomeIdle();
}

// This signal may come while the bet still rides by the local clock, so the auto-bet is noted
// first and placed now only if the panel is idle.
void BetPanel::blasted() {
    multiply_text = QString();
    if (autoBet) {
        autoPending_ = true;
        placeAutomatically();
    }
}

// Uses the stake of the last tap, not the label, which may have changed since: 1.75 times 10 shows
// 17.5.
void BetPanel::multiplierChanged(float multiplier) {
    multiply_text = fixedText(multiplier * static_cast<float>(bet.value()), 1);
}

// Callers do this last: a waiting auto-bet is placed from here at once, so the panel may already
// be in Placing when this returns.
void BetPanel::becomeIdle() {
    state = State::Idle;
    multiplyShown = false;
    bet_id = 0;
    placeAutomatically();
}

void BetPanel::placeAutomatically() {
    if (!autoBet)
        autoPending_ = false;
    if (!autoPending_)
        return;
    switch (state) {
    case State::Idle:
        autoPending_ = false;
        putbetbutton();
        break;
    case State::Placing:
    case State::Placed:
    case State::Cancelling: autoPending_ = false; break;
    // The bet that rode the flight is settled first.
    case State::Flying:
    case State::CashingOut: break;
    }
}
