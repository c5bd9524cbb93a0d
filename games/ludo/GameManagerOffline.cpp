/*
 * Joins the match engine, the dashboard, the tutorial and the table-server socket by callbacks and
 * signals set up in the constructor. A choice on the dashboard goes to open, directly or after the
 * tutorial, and on to the engine's receiver. Sound effects from the engine and the tutorial end in
 * play, and a result returns to the dashboard through settled. Start takes over device settings
 * and the app's background music, and the destructor gives them back. Both ways out of the table
 * end in reload.
 */
#include "games/ludo/GameManagerOffline.h"

#include "core/AudioManager.h"
#include "engine/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "games/ludo/LudoMode.h"

namespace {

const QString music = ":/art/Ludo/music.wav";

// An effect's name is also its file name: dice gives :/art/Ludo/dice.wav.
QString clip(const QString& effect) {
    return ":/art/Ludo/" + effect + ".wav";
}

} // namespace

GameManagerOffline::GameManagerOffline() {
    instace = this;
    engine.receiver.root = this;
    engine.settled = [this](const QString& winType, int chips) { dashBoardManager.settle(winType, chips); };
    dashBoardManager.startMatch = [this](const auto& match) { open(match); };
    dashBoardManager.startTutorial = [this](const auto& match) { tutorial.begin(match); };
    // The tutorial has marked itself done, so the dashboard now opens the match itself.
    tutorial.finished = [this](const auto& match) {
        if (match.passAndPlay)
            dashBoardManager.CLickOnPassNPlayButton();
        else
            dashBoardManager.ClickOnPLayButton(match.fee);
    };
    // The new value is ignored because MusicPlay reads isMusic itself.
    dashBoardManager.musicChanged = [this](bool) { MusicPlay(); };
    connect(&engine, &LudoNumberGsNewOffline::played, this, &GameManagerOffline::play);
    connect(&tutorial, &FTUEManagerOffline::played, this, &GameManagerOffline::play);
    connect(&engine, &LudoNumberGsNewOffline::turnStarted, &LudoNumberUiManager,
            &LudoNumberUiManagerOffline::turnStarted);
    // Undoes the board's turn: with colourShift 1, colour 0 gives (0 - 1 + 4) % 4 = 3. The added 4
    // keeps the remainder from going negative. A place with nobody seated yields an empty name.
    LudoNumberUiManager.holderOf = [this](int colour) {
        const auto* view = engine.placeView((colour - colourShift + 4) % 4);
        return view && view->seated ? view->userName.value() : QString();
    };
    connect(&engine, &LudoNumberGsNewOffline::ownTurn, this, [this] {
        if (dashBoardManager.isVibrate)
            Device::Instance->vibrate();
    });
}

GameManagerOffline::~GameManagerOffline() {
    // A newer manager may already have taken the pointer, and must not lose it here.
    if (instace == this)
        instace = nullptr;
    if (AudioManager::Instance)
        AudioManager::Instance->returnBackground(this);
    // Leaving Ludo gives the app back what the table took.
    Device::Instance->setMultiTouch(true);
    Device::Instance->setRunInBackground(true);
}

void GameManagerOffline::Start() {
    Device::Instance->setMultiTouch(false);
    Device::Instance->setOrientation(Device::Orientation::Landscape);
    Device::Instance->setRunInBackground(false);
    dashBoardManager.Start();
    sound_.Start();
    // Ludo plays its own track in place of the app's; the board's music knob governs this one.
    AudioManager::Instance->lendBackground(this, [this](bool on) {
        // MusicPlay still checks the dashboard's switch, so turning the app's music on does not
        // override it.
        if (on)
            MusicPlay();
        else
            sound_.ForceStopMusic();
    });
    MusicPlay();
    if (!gameRunOnSdk)
        socketConnection.CreateSocket();
}

void GameManagerOffline::MusicPlay() {
    if (dashBoardManager.isMusic)
        sound_.SetMusicAndPlay(music);
    else
        sound_.ForceStopMusic();
}

void GameManagerOffline::Signup() {
    socketConnection.SendDataToSocket(
        ludoNumberEventManager.SignUpRequstData(),
        [this](const QString& reply) { ludoNumbersAcknowledgementHandler.SignUpAcknowledged(reply); },
        "SIGNUP");
}

void GameManagerOffline::Reconnect() {
    socketConnection.SendDataToSocket(
        ludoNumberEventManager.Reconnect(),
        [this](const QString& reply) { ludoNumbersAcknowledgementHandler.ReconnectAcknowledgement(reply); },
        "RECONNECTION");
}

void GameManagerOffline::checkScore(int tokenIndex) {
    if (tokenIndex < 0 || tokenIndex > 3)
        return;
    socketConnection.SendDataToSocket(
        ludoNumberEventManager.Score(tokenIndex),
        [this](const QString& reply) { ludoNumbersAcknowledgementHandler.ScoreViewAcknowledgement(reply); },
        "SCORE_CHECK");
}

void GameManagerOffline::open(const DashBoardManagerOffline::Choice& match) {
    boardShown = true;
    engine.receiver.PlayerJoinData(
        {Ludo::modeOf(match.mode), match.players, match.passAndPlay, dashBoardManager.userName, match.fee});
}

void GameManagerOffline::tapToken(CoockieMovementOffline* token) {
    if (!token)
        return;
    // At a table server a tap on an own token only asks for its score; the engine never sees that
    // tap.
    if (engine.remote && token->seatIndex == engine.ownSeat)
        return checkScore(token->cookieStaticIndex);
    engine.OnPointerDown(token);
}

void GameManagerOffline::play(const QString& effect) {
    // Counted before the sound switch is read, so the sparks also come with sound off.
    if (effect == "home")
        homeBursts = homeBursts + 1;
    // Also ahead of the switch: a tick already playing must stop even if sound was turned off
    // meanwhile.
    if (effect == "tickStop")
        return sound_.StopClips(clip("tick"));
    if (!dashBoardManager.isSound)
        return;
    sound_.PlayClip(0s, effect == "tick", clip(effect));
}

void GameManagerOffline::OnClickExit() {
    reload();
}

void GameManagerOffline::LeaveTable() {
    auto& board = dashBoardManager;
    // Only a match that has not finished adds a loss here.
    if (engine.phase != LudoNumberGsNewOffline::Phase::Finished)
        board.UpdateGameStatistics(board.gamePlayed, board.gameWon, board.gameLoss + 1);
    reload();
}

void GameManagerOffline::reload() {
    // The socket and the pending routines stop before the reset, so that no delayed step of the
    // old match acts on the cleared state.
    socketConnection.FoceFullySocketDisconnet();
    engine.stopRoutines();
    engine.receiver.ResetGame();
    if (gameRunOnSdk)
        Scenes::Instance->load("LudoClassicModeOffline");
    else
        Device::Instance->quit();
}

void GameManagerOffline::InsidePopUpEmojiClick(int n) {
    if (n < 1 || n > 6)
        return;
    auto& emoji = engine.receiver.emojiResponse;
    emoji.Data.emoji = n;
    emoji.Data.seatIndex = engine.ownSeat;
    emojiPanelShown = false;
    EmojiAnimation(n, engine.ownSeat);
}

void GameManagerOffline::EmojiAnimation(int number, int seatIndex) {
    emojiShown = number;
    emojiPlace = engine.placeOf(seatIndex);
    // The number is part of the effect's name: 3 plays emoji3.
    play("emoji" + QString::number(number));
    // A newer emoji keeps its own 2.2 s.
    emojiTimer_ = Clock::game().after(2.2s, [this] { emojiShown = 0; });
}

void GameManagerOffline::CheckColor(const QString& colour) {
    static const QStringList colours{"green", "blue", "yellow", "red"};
    // The position in the list is the shift, so yellow gives 2. An unknown colour keeps the old
    // shift.
    if (const auto index = colours.indexOf(colour); index >= 0)
        colourShift = int(index);
}
