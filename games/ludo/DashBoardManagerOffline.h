#pragma once

#include "engine/Behaviour.h"
#include "engine/Record.h"

#include <QVariantList>

struct ProfileAvtarData {
    bool isActive = false;
    RECORD(isActive)
};

/// Which avatars the player owns, stored as indented JSON under "AvatarDetails".
struct ProfileAvtar {
    QList<ProfileAvtarData> players;
    RECORD(players)
};

/// The first screen of Ludo: the player's name, avatar, chips and statistics, the choice of mode, players
/// and fee, and the switches. Its chips mirror the app's wallet and never flow back into it.
class DashBoardManagerOffline : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene's manager holds the dashboard.")

public:
    /// `OnlineLobby` only shows its choice of players: no match starts from it.
    enum class Panel { Dashboard, GamePlay, ModeSelection, Lobby, OnlineLobby, Hidden };
    Q_ENUM(Panel)

private:
    SHOWN(Panel, panel, Panel::Dashboard)
    SHOWN(QString, userName)
    SHOWN(int, chips)
    SHOWN(int, gamePlayed)
    SHOWN(int, gameWon)
    SHOWN(int, gameLoss)
    SHOWN(int, playerAvtarNO)
    SHOWN(QList<bool>, owned)
    SHOWN(QString, gameModeName, "CLASSIC")
    SHOWN(int, maxPlayerCount, 2)
    SHOWN(bool, editingName)
    SHOWN(bool, settingsShown)
    SHOWN(bool, infoShown)
    SHOWN(bool, avatarsShown)
    SHOWN(bool, balanceAlertShown)
    SHOWN(QString, alertPopUpText)
    SHOWN(bool, isMusic, true)
    SHOWN(bool, isSound, true)
    SHOWN(bool, isVibrate, true)
    /// Every seat of the match is played on this phone.
    SHOWN(bool, IsPassAndPlay)
    Q_PROPERTY(QList<int> fees READ fees CONSTANT)

public:
    static constexpr int avatarCount = 8;
    static constexpr int avatarPrice = 500;

    /// A match that the dashboard starts, with the fee already taken.
    struct Choice {
        QString mode;
        int players;
        bool passAndPlay;
        int fee;
    };

    void Start() override;
    /// Opens the tutorial of the mode, or the match, once the fee is taken.
    std::function<void(const Choice&)> startMatch;
    std::function<void(const Choice&)> startTutorial;
    std::function<void(bool on)> musicChanged;

    Q_INVOKABLE void ClickOnPracticeORRealButton(const QString& choice);
    Q_INVOKABLE void ClickOnGameModeButton(const QString& mode);
    Q_INVOKABLE void ClickOnPlayerButton(int players);
    Q_INVOKABLE void ClickOnOnlinePlayerButton(int players) { ClickOnPlayerButton(players); }
    Q_INVOKABLE void ClickOnPLayButton(int fee);
    Q_INVOKABLE void CLickOnPassNPlayButton();
    Q_INVOKABLE void ClickOnBackButton();
    Q_INVOKABLE void ClickOnInfoButton() { infoShown = !infoShown; }
    Q_INVOKABLE void ClickOnSettinButton() { settingsShown = !settingsShown; }
    Q_INVOKABLE void ClickOnWalletButoon() { avatarsShown = !avatarsShown; }
    Q_INVOKABLE void ClickOnProfileEditButton() { editingName = true; }
    Q_INVOKABLE void OnEndEdit(const QString& text);
    Q_INVOKABLE void ClickOnButton(int avatar);
    Q_INVOKABLE void CloseAlert() { balanceAlertShown = false; }
    Q_INVOKABLE void MusicOnBtn() { setSwitch("isMusic", isMusic, true); }
    Q_INVOKABLE void MusicOffBtn() { setSwitch("isMusic", isMusic, false); }
    Q_INVOKABLE void SoundOnBtn() { setSwitch("isSound", isSound, true); }
    Q_INVOKABLE void SoundOffBtn() { setSwitch("isSound", isSound, false); }
    Q_INVOKABLE void VibrateOnBtn() { setSwitch("isVibrate", isVibrate, true); }
    Q_INVOKABLE void VibrateOffBtn() { setSwitch("isVibrate", isVibrate, false); }
    Q_INVOKABLE void OpenRateUs();
    Q_INVOKABLE void ClickOnLudoGameExitBtn();

    /// The tutorial of the mode is due.
    bool tutorialDue(const QString& mode) const;
    /// The end of a match for seat 0: "win", "loss" or "tie", and the chips won.
    void settle(const QString& winType, int won);
    void UpdateGameStatistics(int played, int won, int lost);
    void UpdateChips(int value);
    void UpdateProfilePic(int avatar);
    void OpenAlertPopUp(const QString& text);
    /// Writes the lobby id of the chosen mode into the launcher configuration.
    void ChangeLobbyId();
    void ResetGame();

    QString androidPackageName = "your_android_package_name";

private:
    QList<int> fees() const { return {10, 50, 100, 250}; }
    void setSwitch(const QString& key, QProperty<bool>& value, bool on);
    void storeAvatars();

    ProfileAvtar avatar;
};
