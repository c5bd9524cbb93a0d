/*
 * Keeps the player's chips, name, avatars, statistics and switches in step between the preferences
 * and the properties on screen, and leads from panel to panel up to a match. Start has to run
 * first, because it fills in missing preferences and the avatar list that later calls index. A
 * play button then checks the choice, takes the fee and calls startMatch or startTutorial, and
 * settle books the result at the end. Spending and winning work from the stored chip count, not
 * from the property.
 */
#include "games/ludo/DashBoardManagerOffline.h"

#include "core/Configuration.h"
#include "engine/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "games/ludo/OrvantGameManager.h"
#include "uikit/navigation/SceneKeys.h"
#include "uikit/navigation/SceneLoader.h"

#include <QJsonDocument>

#include <cmath>

namespace {

Preferences& store() {
    return *Preferences::Instance;
}

// A mode other than "DICE" and "NUMBER" falls to the classic key.
QString tutorialKey(const QString& mode) {
    return mode == "DICE" ? "diceFTUE" : mode == "NUMBER" ? "numberFTUE" : "classicFTUE";
}

} // namespace

void DashBoardManagerOffline::Start() {
    // A short or unreadable record gives every avatar its default: only the first is owned.
    avatar = {};
    if (store().has("AvatarDetails"))
        if (auto stored = json::read<ProfileAvtar>(store().text("AvatarDetails")))
            avatar = *stored;
    // A list that is too short is replaced as a whole, so the entries it did hold are lost as
    // well. From here on the list has at least avatarCount entries, which the indexing below
    // relies on.
    if (avatar.players.size() < avatarCount) {
        Log::info("Ludo avatars reset to their defaults");
        avatar.players = QList<ProfileAvtarData>(avatarCount);
    }
    // Avatar 0 is owned whatever the record says, so the fallback to it further down always lands
    // on an owned one.
    avatar.players[0].isActive = true;

    // The configured name is taken only while none is stored, so a name the player typed survives
    // the next start.
    if (!store().has("userName"))
        store().set("userName", Configuration::GetName());
    userName = store().text("userName");

    // The chips start again from the wallet each time; an absent or unreadable wallet gives none.
    bool readable = false;
    const double wallet = store().text("wallet").toDouble(&readable);
    // Fractions are cut off, so 125.9 gives 125 chips. The cap of 2e9 keeps the conversion within
    // the range of an int, and negative, infinite or NaN values give 0.
    chips = readable && std::isfinite(wallet) && wallet > 0 ? int(std::trunc(std::min(wallet, 2e9))) : 0;
    store().setInteger("Totalchips", chips);

    if (!store().has("avtarNo"))
        store().setInteger("avtarNo", 0);
    // The stored number is brought into range before it is used as an index: 12 becomes 7, and if
    // avatar 7 is not owned the choice falls back to 0.
    playerAvtarNO = std::clamp(store().integer("avtarNo", 0), 0, avatarCount - 1);
    if (!avatar.players[playerAvtarNO].isActive)
        playerAvtarNO = 0;
    for (const char* key : {"classicFTUE", "diceFTUE", "numberFTUE"})
        if (!store().has(key))
            store().set(key, "false");
    // The presence of "gamePlayed" stands for all three counters: without it, wins and losses go
    // back to zero too.
    if (!store().has("gamePlayed"))
        UpdateGameStatistics(0, 0, 0);
    gamePlayed = store().integer("gamePlayed");
    gameWon = store().integer("gameWon");
    gameLoss = store().integer("gameLoss");
    for (const char* key : {"isMusic", "isSound", "isVibrate"})
        if (!store().has(key))
            store().set(key, "On");
    // Only the exact text "On" counts as on; any other stored value switches the setting off.
    isMusic = store().text("isMusic") == "On";
    isSound = store().text("isSound") == "On";
    isVibrate = store().text("isVibrate") == "On";
    QList<bool> flags;
    for (const auto& entry : avatar.players)
        flags += entry.isActive;
    owned = flags;
    panel = Panel::Dashboard;
}

void DashBoardManagerOffline::ClickOnPracticeORRealButton(const QString& choice) {
    if (choice == "CASH" || choice == "PRACTICE")
        panel = Panel::ModeSelection;
}

void DashBoardManagerOffline::ClickOnGameModeButton(const QString& mode) {
    const bool online = mode == "ONLINE";
    if (!online && mode != "CLASSIC" && mode != "NUMBER" && mode != "DICE")
        return;
    // The online choice leaves the last offline mode in place, both here and in the launcher
    // configuration.
    if (!online) {
        gameModeName = mode;
        OrvantSDK::OrvantGameManager::instance().sdkConfig.data.lobbyData.gameModeName = mode;
    }
    settingsShown = false;
    panel = online ? Panel::OnlineLobby : Panel::Lobby;
}

void DashBoardManagerOffline::ClickOnPlayerButton(int players) {
    if (players == 2 || players == 4)
        maxPlayerCount = players;
}

void DashBoardManagerOffline::ClickOnBackButton() {
    // Both lobbies lead back to the choice of mode, and every other panel to the dashboard.
    panel = panel == Panel::Lobby || panel == Panel::OnlineLobby ? Panel::ModeSelection : Panel::Dashboard;
}

bool DashBoardManagerOffline::tutorialDue(const QString& mode) const {
    return store().text(tutorialKey(mode)) == "true";
}

void DashBoardManagerOffline::ClickOnPLayButton(int fee) {
    // The fee arrives from the view, so anything but one of the offered amounts is ignored without
    // an alert.
    if (!fees().contains(fee))
        return;
    // Checked before anything is hidden, so the lobby and its back button stay on a refusal.
    const int have = store().integer("Totalchips");
    if (have < fee) {
        balanceAlertShown = true;
        return;
    }
    const Choice match{gameModeName, maxPlayerCount, false, fee};
    // This branch returns before chips, lobby id and statistics are touched. The tutorial receives
    // the same choice, fee included, so that it can hand it on when it ends.
    if (tutorialDue(gameModeName)) {
        panel = Panel::Hidden;
        if (startTutorial)
            startTutorial(match);
        return;
    }
    IsPassAndPlay = false;
    // All bookkeeping comes before startMatch, so the match begins with the reduced chips and its
    // lobby id in place. A player with exactly 50 chips can pay a fee of 50 and is left with 0.
    UpdateChips(have - fee);
    ChangeLobbyId();
    panel = Panel::Hidden;
    UpdateGameStatistics(gamePlayed + 1, gameWon, gameLoss);
    if (startMatch)
        startMatch(match);
}

void DashBoardManagerOffline::CLickOnPassNPlayButton() {
    // A match on one phone carries a fee of 0 and changes neither the chips nor the number of
    // games played.
    const Choice match{gameModeName, maxPlayerCount, true, 0};
    panel = Panel::Hidden;
    if (tutorialDue(gameModeName)) {
        if (startTutorial)
            startTutorial(match);
        return;
    }
    IsPassAndPlay = true;
    ChangeLobbyId();
    if (startMatch)
        startMatch(match);
}

void DashBoardManagerOffline::settle(const QString& winType, int won) {
    // Winnings are added whatever the result is called, so a tie can pay out too. It then changes
    // no counter, and the games played stay as they are because the play button has already
    // counted the match.
    if (won > 0)
        UpdateChips(store().integer("Totalchips") + won);
    if (winType == "win")
        UpdateGameStatistics(gamePlayed, gameWon + 1, gameLoss);
    else if (winType == "loss")
        UpdateGameStatistics(gamePlayed, gameWon, gameLoss + 1);
}

void DashBoardManagerOffline::UpdateGameStatistics(int played, int won, int lost) {
    store().setInteger("gamePlayed", played);
    store().setInteger("gameWon", won);
    store().setInteger("gameLoss", lost);
    gamePlayed = played;
    gameWon = won;
    gameLoss = lost;
}

void DashBoardManagerOffline::UpdateChips(int value) {
    store().setInteger("Totalchips", value);
    chips = value;
}

void DashBoardManagerOffline::OnEndEdit(const QString& text) {
    editingName = false;
    const QString name = text.trimmed();
    // A name of nothing but spaces is dropped, and the stored one is shown again.
    if (name.isEmpty()) {
        userName = store().text("userName");
        return;
    }
    userName = name;
    store().set("userName", name);
}

void DashBoardManagerOffline::ClickOnButton(int index) {
    if (index < 0 || index >= avatarCount)
        return;
    // An owned avatar is only selected; the price is charged once, on the first choice.
    if (avatar.players[index].isActive)
        return UpdateProfilePic(index);
    const int have = store().integer("Totalchips");
    if (have < avatarPrice) {
        balanceAlertShown = true;
        return;
    }
    UpdateChips(have - avatarPrice);
    UpdateProfilePic(index);
}

// The index is not checked here, so callers must pass one within the list. Ownership is set before
// storeAvatars, because that call writes the record and refreshes the owned flags from it.
void DashBoardManagerOffline::UpdateProfilePic(int index) {
    avatar.players[index].isActive = true;
    storeAvatars();
    playerAvtarNO = index;
    store().setInteger("avtarNo", index);
}

// Writes the form that Start reads back, an object whose "players" array holds one {"isActive": …}
// entry per avatar in order. The position in the array is the avatar's number.
void DashBoardManagerOffline::storeAvatars() {
    QJsonArray players;
    for (const auto& entry : avatar.players)
        players += QJsonObject{{"isActive", entry.isActive}};
    store().set(
        "AvatarDetails",
        QString::fromUtf8(QJsonDocument(QJsonObject{{"players", players}}).toJson(QJsonDocument::Indented)));
    QList<bool> flags;
    for (const auto& entry : avatar.players)
        flags += entry.isActive;
    owned = flags;
}

// The key and the property must belong together, since both are written without a check. Music
// alone also reports its change, so that it can take effect at once.
void DashBoardManagerOffline::setSwitch(const QString& key, QProperty<bool>& value, bool on) {
    value = on;
    store().set(key, on ? "On" : "Off");
    if (key == "isMusic" && musicChanged)
        musicChanged(on);
}

// Reads the current mode, so the mode has to be set beforehand. Anything but classic and dice
// takes the number lobby.
void DashBoardManagerOffline::ChangeLobbyId() {
    const Settings& settings = Configuration::deployment();
    const QString mode = gameModeName;
    OrvantSDK::OrvantGameManager::instance().sdkConfig.data.lobbyData._id =
        mode == "CLASSIC" ? settings.optional("LudoClassicLobbyId", "6405e7f0a1b2c3d4e5f60718")
        : mode == "DICE"  ? settings.optional("LudoDiceLobbyId", "6405e7f0a1b2c3d4e5f60719")
                          : settings.optional("LudoNumberLobbyId", "6405e7f0a1b2c3d4e5f6071a");
}

void DashBoardManagerOffline::OpenAlertPopUp(const QString& text) {
    alertPopUpText = text;
}

void DashBoardManagerOffline::OpenRateUs() {
    Device::Instance->openUrl("market://details?id=" + androidPackageName);
}

void DashBoardManagerOffline::ClickOnLudoGameExitBtn() {
    SceneLoader::Instance->LoadDynamicScene(SceneKeys::home);
}

void DashBoardManagerOffline::ResetGame() {
    panel = Panel::ModeSelection;
}
