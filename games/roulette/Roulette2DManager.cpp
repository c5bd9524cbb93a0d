/*
 * Runs the flat roulette table from socket events. Start opens the socket; roulette_timer opens
 * betting, and roulette_status replaces the stored round, refreshes the history and, when a round
 * closes, launches the winner sequence: wheel, ball, blinking areas, then the result and the
 * cleared coins. Bets go through APIManager instead and carry the id of the stored round. The
 * steps are coroutines that write to properties between waits, so new messages can arrive in the
 * middle of them; leave closes the socket and stops them before the scene changes.
 */
#include "games/roulette/Roulette2DManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "core/ImageUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Tween.h"
#include "games/roulette/BetSpaces.h"
#include "games/roulette/FeltLayout.h"
#include "games/roulette/RouletteConfig.h"
#include "uikit/navigation/SceneKeys.h"
#include "uikit/navigation/SceneLoader.h"

#include <QEasingCurve>

namespace {

constexpr Seconds bannerTime = 2s;
constexpr Seconds growTime = 1s;
constexpr Seconds turnTime = 5s;
constexpr Seconds ballTime = 3s;
constexpr Seconds highlightAfter = 11s;
constexpr Seconds resultAfter = 2500ms;
constexpr Seconds coinsCleared = 1s;
constexpr int lastArea = 48;

} // namespace

Roulette2DManager::Roulette2DManager() = default;

Roulette2DManager::~Roulette2DManager() = default;

QList<int> Roulette2DManager::chipValues() {
    return {10, 50, 100, 500, 1000};
}

QVariantList Roulette2DManager::areas() {
    QVariantList all;
    // spaceOf returns null for an unknown code, so lastArea must stay within the codes of the
    // table, -1 to 132.
    for (int code = -1; code <= lastArea; ++code) {
        const QRectF zone = felt::zoneOf(code);
        all.append(QVariantMap{{"code", code},
                               {"name", roulette::spaceOf(code)->name},
                               {"x", zone.x()},
                               {"y", zone.y()},
                               {"width", zone.width()},
                               {"height", zone.height()}});
    }
    return all;
}

void Roulette2DManager::Start() {
    SelectCoin(chipValues().first());
    chipsEnabled = true;
    UserNameText = Configuration::GetName();
    UserWalletText = FormatNumber(Configuration::GetWallet());
    if (const QString picture = Configuration::GetProfilePic(); !picture.isEmpty())
        start(loadPicture(picture));
    Manager =
        Sockets::Instance->open(Configuration::deployment().BaseSocketUrl, RouletteConfig::CustomNamespace);
    Manager->onDisconnect([this] { Manager->close(); });
    Manager->on("roulette_timer", [this](const QString& seconds) { onTimer(seconds); });
    Manager->on("roulette_status", [this](const QString& snapshot) { onStatus(snapshot); });
}

Task<> Roulette2DManager::loadPicture(QString fileName) {
    UserProfilePic = QVariant::fromValue(co_await ImageUtil::Instance->portrait(fileName));
}

void Roulette2DManager::SelectCoin(int value) {
    if (chipValues().contains(value))
        bet_amount = value;
}

void Roulette2DManager::onTimer(const QString& seconds) {
    // Timer messages keep coming, and `show` holds the banner to one per round: the banner sets it
    // and onStatus clears it at the close.
    if (!show)
        banner_ = banner("PLACE BET", true);
    timertext = seconds;
    can_bet = true;
}

Task<> Roulette2DManager::banner(QString text, bool opensChips) {
    if (opensChips) {
        AudioManager::Instance->PlayPlaceBetSound();
        chipsEnabled = true;
        show = true;
    }
    stoptext = text;
    stop = true;
    co_await delay(bannerTime);
    stop = false;
}

void Roulette2DManager::onStatus(const QString& snapshot) {
    auto read = json::read<RouletteRootObject>(snapshot);
    // A snapshot without a round is dropped before the move, so the last good RouletteData stays
    // and first() below has an entry.
    if (!read || read->game_data.isEmpty()) {
        Log::error("RES_Check + Skipped a roulette snapshot without a round: " + snapshot.left(200));
        return;
    }
    RouletteData = std::move(*read);
    QStringList past;
    QVariantList rows;
    for (const RouletteLastWinning& entry : RouletteData.last_winning) {
        past += entry.winning == "-1" ? "00" : entry.winning;
        rows.append(QVariantMap{{"text", past.last()}, {"colour", ""}});
    }
    lastwinningprediction = past;
    historyRows = rows;

    const RouletteGameData& round = RouletteData.game_data.first();
    // The history above is refreshed by each snapshot that gets this far, but the closing steps
    // are not repeated: finished_ remembers the id, so another snapshot of the same closed round
    // ends here.
    if (round.status != "1" || round.id == finished_)
        return;
    finished_ = round.id;
    chipsEnabled = false;
    AudioManager::Instance->PlayStopBetSound();
    show = false;
    banner_ = banner("STOP BET", false);
    timertext = "0";
    winner_ = winner(round);
}

void Roulette2DManager::PlceBet(const QString& bet) {
    if (!can_bet)
        return;
    const QString round = RouletteData.game_data.isEmpty() ? QString() : RouletteData.game_data.first().id;
    // Stake and round are passed by value, so picking another chip or receiving a new snapshot
    // during the request changes nothing in this bet.
    start(placeBet(bet, bet_amount, round));
}

Task<> Roulette2DManager::placeBet(QString bet, int stake, QString round) {
    const auto reply = co_await APIManager::Instance->Post<RoulettePutBetResponse>(
        RouletteConfig::PlaceBet,
        Configuration::player({{"game_id", round}, {"bet", bet}, {"amount", QString::number(stake)}}));
    // A coin appears after the server has accepted the bet, so a refusal has nothing to take off.
    if (reply.code != Success) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    AudioManager::Instance->PlayCoinDrop();
    QVariantList placed = coins;
    placed.append(QVariantMap{{"code", bet.toInt()}, {"value", stake}});
    coins = placed;
}

Task<> Roulette2DManager::winner(RouletteGameData round) {
    const auto pocket = roulette::pocketOf(round.winning);
    AudioManager::Instance->PlayWheelSound();
    ballShown = false;
    co_await tween::value(growTime, QEasingCurve::OutBack, [this](double share) { wheelZoom = share; });
    // The wheel starts where the last spin left it; 1080 degrees are three full turns, so it also
    // comes to rest at the same orientation.
    const double from = wheelAngle;
    co_await tween::value(turnTime, QEasingCurve::OutCubic,
                          [this, from](double share) { wheelAngle = from + 1080 * share; });
    if (!pocket) {
        Log::error("RES_Check + The closed round names no pocket: " + round.winning);
    } else {
        // The ball runs three turns and stops on the pocket, wherever the wheel came to rest.
        const auto& order = roulette::wheelOrder();
        // Pockets are 360 / 38 degrees apart, counted from 00: index 19 lies 180 degrees from the
        // wheel's own angle.
        const auto index = std::find(order.begin(), order.end(), *pocket) - order.begin();
        const double target = wheelAngle + static_cast<double>(index) * 360 / roulette::pocketCount;
        const double start = target - 1080;
        ballShown = true;
        co_await tween::value(ballTime, QEasingCurve::OutQuad,
                              [this, start](double share) { ballAngle = start + 1080 * share; });
    }
    co_await tween::value(growTime, QEasingCurve::InOutSine, [this](double share) { wheelZoom = 1 - share; });
    // 11 - 2 - 5 - 3 leaves 1 s. Longer animations need a larger highlightAfter to keep this from
    // going below zero.
    co_await delay(highlightAfter - 2 * growTime - turnTime - ballTime);
    AudioManager::Instance->PlayHighlightWinSound();
    // Started beside the blinking and not awaited: the coins go after 3.5 s, while the areas flash
    // for 5 s.
    start(restart(round.id));
    if (pocket)
        co_await blink(winningAreas(*pocket));
}

QList<int> Roulette2DManager::winningAreas(int pocket) {
    QList<int> areas{pocket == roulette::doubleZero ? -1 : pocket};
    if (pocket == 0 || pocket == roulette::doubleZero)
        return areas;
    // Integer division by 12 picks the dozen: 12 gives 37 and 13 gives 38. For 17 the list becomes
    // 17, 38, 40, 43, 45.
    areas.append(37 + (pocket - 1) / 12);
    areas.append(pocket <= 18 ? 40 : 41);
    areas.append(pocket % 2 == 0 ? 42 : 43);
    areas.append(roulette::isRed(pocket) ? 44 : 45);
    return areas;
}

Task<> Roulette2DManager::blink(QList<int> areas) {
    blinking = areas;
    for (int flash = 0; flash < 5; ++flash) {
        blinkOn = true;
        co_await delay(500ms);
        blinkOn = false;
        co_await delay(500ms);
    }
    blinking = QList<int>();
}

Task<> Roulette2DManager::restart(QString round) {
    co_await delay(resultAfter);
    // The request is not awaited, so the coins go 1 s later even if the reply is slow.
    start(getResult(round));
    co_await delay(coinsCleared);
    coins = QVariantList();
}

Task<> Roulette2DManager::getResult(QString round) {
    const auto result = co_await APIManager::Instance->Post<RouletteBetResult>(
        RouletteConfig::GetResult, Configuration::player({{"game_id", round}}));
    // The code `won` is a win whatever the amount, and `settled` is one with a positive
    // win_amount; other codes show and play nothing.
    if (result.code == RouletteConfig::won ||
        (result.code == RouletteConfig::settled && result.win_amount > 0)) {
        AudioManager::Instance->PlayWinSound();
        CommonUtil::ShowToast("congratulation!! You Won " + floatText(result.win_amount));
    } else if (result.code == RouletteConfig::settled) {
        AudioManager::Instance->PlayLoseSound();
        CommonUtil::ShowToast("Better Luck Next Time, You Lost " + floatText(result.diff_amount));
    }
}

void Roulette2DManager::ClickOnExitGame() {
    leave(SceneKeys::home);
}

void Roulette2DManager::changeRoom() {
    leave("Roulette.trelo");
}

void Roulette2DManager::leave(const QString& scene) {
    if (Manager)
        Manager->close();
    stopRoutines();
    // banner_ and winner_ are kept in members of their own, so each is stopped by name.
    banner_.stop();
    winner_.stop();
    SceneLoader::Instance->LoadDynamicScene(scene);
}

void Roulette2DManager::OnMusicToggleChanged(bool on) {
    AudioManager::Instance->setMusic(on);
}

void Roulette2DManager::OnSoundToggleChanged(bool on) {
    AudioManager::Instance->setSound(on);
}
