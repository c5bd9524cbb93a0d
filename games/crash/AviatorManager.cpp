/*
 * Drives the crash screen from the events of one socket: a countdown, a flight record and a blast.
 * The record alone sets the flight going: the multiplier is then computed locally on each frame,
 * and a game clock ends the flight after the length given in the record. Both bet panels are told
 * of each stage in turn, and the blast event separately brings the crash sound and the panels'
 * blast step.
 */
#include "games/crash/AviatorManager.h"

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "core/ImageUtil.h"
#include "engine/Log.h"
#include "games/crash/AviatorConfig.h"
#include "uikit/navigation/SceneKeys.h"
#include "uikit/navigation/SceneLoader.h"

AviatorManager::AviatorManager() = default;

AviatorManager::~AviatorManager() = default;

void AviatorManager::Start() {
    UserNameText = Configuration::GetName();
    UserWalletText = CommonUtil::GetFormattedWallet();
    // Runs in the background, so the socket opens without waiting for the picture.
    if (const QString picture = Configuration::GetProfilePic(); !picture.isEmpty())
        start(loadPicture(picture));

    Manager =
        Sockets::Instance->open(Configuration::deployment().BaseSocketUrl, AviatorConfig::CustomNamespace);
    Manager->onConnect([this] { OnConnected(); });
    Manager->on("next_game_id", [this](const QString& id) { OnNextGameID(id); });
    Manager->on("aviator_timer", [this](const QString& seconds) { OnGetAviatorTimer(seconds); });
    Manager->on("Game", [this](const QString& record) { onNewMessage(record); });
    Manager->on("Blast", [this](const QString& text) { OnGetAviatorBlast(text); });

    panel2.fixedamount(1000);
    panel1.fixedamount(10);
    history.enable();
}

Task<> AviatorManager::loadPicture(QString fileName) {
    UserProfilePic = QVariant::fromValue(co_await ImageUtil::Instance->portrait(fileName));
}

void AviatorManager::OnConnected() {
    // Sent on connecting, not in Start, because the link is not up when Start returns from opening
    // it.
    Manager->send("Game", QString("Game"));
}

void AviatorManager::OnNextGameID(const QString& id) {
    // Goes up with every announcement, even if the id is the same as before.
    announcedRounds = announcedRounds + 1;
    game_id = id;
}

void AviatorManager::OnGetAviatorTimer(const QString& seconds) {
    // The text is shown even when the number has no picture.
    time = seconds;
    if (game_start)
        return;
    // Text that is no whole number becomes 0 and is turned away by the range check. Ten seconds
    // left give picture 9, and one second gives picture 0.
    const int left = seconds.toInt();
    if (left < 1 || left > AviatorConfig::countdownPictures) {
        Log::warning("No countdown picture for \"" + seconds + '"');
        return;
    }
    countdownPicture = left - 1;
    waiting = true;
}

void AviatorManager::onNewMessage(const QString& record) {
    QString error;
    const auto flight = readFlight(record, error);
    // An unreadable record changes nothing, so a flight under way goes on.
    if (!flight) {
        Log::error(error);
        return;
    }
    game_data = *flight;
    multiply_timer = 1;
    amount = multiplierText(1);
    flightTime = 0;
    // Replaces the routine of an earlier flight, so two flights never drive the multiplier
    // together.
    multiplier_ = timer(game_data);
    // The crash of an earlier record must not end this flight.
    crash_.cancel();

    isFlyStart = true;
    waiting = false;
    game_start = true;
    AudioManager::Instance->PlaneTakeOff();
    // A length of 0 means there is nothing left to fly, and no clock is set.
    if (game_data.sec != 0) {
        flying = true;
        crash_ = Clock::game().after(Seconds(game_data.sec), [this] {
            burstfromserver();
            nextGame();
        });
        forEachPanel([](BetPanel& panel) { panel.flightStarted(); });
        y_axis_object.flightReported();
        return;
    }
    // The flight is already over: what rode it is lost at once.
    burstfromserver();
    flying = true;
    // The panels get the start and, through nextGame, the end within this one call, so that they
    // pass through the same stages as in a normal flight.
    forEachPanel([](BetPanel& panel) { panel.flightStarted(); });
    nextGame();
    game_start = false;
}

// Takes its own copy of the flight, so the curve does not depend on game_data, which the next
// record overwrites. With a length of 0 the loop never runs and the multiplier stays at 1.
Task<> AviatorManager::timer(AviatorGameData flight) {
    for (Seconds elapsed = 0s; elapsed.count() < flight.sec;) {
        elapsed += co_await nextFrame();
        multiply_timer = multiplierAt(flight.time, flight.sec, elapsed.count());
        flightTime = elapsed.count();
        amount = multiplierText(multiply_timer);
        forEachPanel([this](BetPanel& panel) { panel.multiplierChanged(multiply_timer); });
        // The curve gets the same elapsed time and multiplier as the text and panels, so all three
        // agree in every frame.
        y_axis_object.follow(elapsed.count(), multiply_timer);
    }
}

void AviatorManager::burstfromserver() {
    y_axis_object.burstanim();
}

// The flag falls before the panels are told, so they already find the flight over.
void AviatorManager::nextGame() {
    flying = false;
    forEachPanel([](BetPanel& panel) { panel.flightEnded(); });
}

void AviatorManager::OnGetAviatorBlast(const QString& text) {
    Log::info("Blast " + text);
    isFlyStart = false;
    // The engine sound must stop before the crash sound starts, since StopEffect after it could
    // cut the crash off.
    AudioManager::Instance->StopEffect();
    forEachPanel([](BetPanel& panel) { panel.blasted(); });
    AudioManager::Instance->PlaneCrash();
}

void AviatorManager::updatedata() {
    start(refreshWallet());
}

Task<> AviatorManager::refreshWallet() {
    co_await APIManager::Instance->refreshWallet();
    // Read after the wait; earlier it would still format the old balance.
    UserWalletText = CommonUtil::GetFormattedWallet();
}

void AviatorManager::OnMusicToggleChanged(bool on) {
    AudioManager::Instance->setMusic(on);
}

void AviatorManager::OnSoundToggleChanged(bool on) {
    AudioManager::Instance->setSound(on);
    // Switching sound on in mid-flight starts the plane's sound again. isFlyStart holds from the
    // flight record to the blast, so between rounds nothing plays.
    if (on && isFlyStart)
        AudioManager::Instance->PlaneTakeOff();
}

void AviatorManager::Disconnect() {
    // There is no socket until Start has run.
    if (Manager)
        Manager->close();
    AudioManager::Instance->StopEffect();
    SceneLoader::Instance->LoadDynamicScene(SceneKeys::home);
}

void AviatorManager::forEachPanel(const std::function<void(BetPanel&)>& action) {
    action(panel1);
    action(panel2);
}
