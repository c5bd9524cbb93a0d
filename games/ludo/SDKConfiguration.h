/*
 * Holds the configuration as nested structs that follow the JSON text built by
 * `OrvantGameManager`. `CallBackMethod` parses that text into `SDKConfig`, whose single `data`
 * member holds the lobby, game, player, server and location parts. The initial values matter too:
 * they are the whole configuration when parsing fails.
 */
#pragma once

#include "engine/Record.h"

// The launcher configuration of Ludo: who plays, in which lobby and mode, and where the table server is.
namespace SDKConfiguration {

// The defaults describe a two-player, one-round classic lobby with bots and no entry fee.
struct LobbyData {
    int minPlayer = 2;
    int noOfPlayer = 2;
    int noOfRounds = 1;
    QString _id;
    QString moneyMode;
    bool isUseBot = true;
    bool IsFTUE = false;
    double entryFee = 0;
    double winningAmount = 0;
    float minEntryFee = 0;
    float maxEntryFee = 0;
    /// "CLASSIC", "NUMBER" or "DICE".
    QString gameModeName = "CLASSIC";
    QString gameModeId;
    RECORD(minPlayer, noOfPlayer, noOfRounds, _id, moneyMode, isUseBot, IsFTUE, entryFee, winningAmount,
           minEntryFee, maxEntryFee, gameModeName, gameModeId)
};

struct GameData {
    QString assetsPath;
    QString game;
    QString gameId;
    bool isLandscapeGame = true;
    bool isPlay = false;
    RECORD(assetsPath, game, gameId, isLandscapeGame, isPlay)
};

struct PlayerDetails {
    QString name;
    QString userId;
    QString profilPic;
    RECORD(name, userId, profilPic)
};

struct Location {
    double latitude = 0;
    double longitude = 0;
    RECORD(latitude, longitude)
};

// The port is a text, so the builder quotes it; an unconfigured port arrives as "0", not as an
// empty text.
struct SocketDetails {
    QString hostURL;
    QString portNumber;
    int socketTimeOut = 0;
    RECORD(hostURL, portNumber, socketTimeOut)
};

struct SelfUserDetails {
    QString userID;
    QString mobileNumber;
    QString displayName;
    QString avatar;
    RECORD(userID, mobileNumber, displayName, avatar)

    QString toString() const {
        // Passing the four values in one `arg` call fills the places in a single pass, so a
        // display name containing "%1" is kept as it is.
        return QString("userID: %1, mobileNumber: %2, displayName: %3, avatar: %4")
            .arg(userID, mobileNumber, displayName, avatar);
    }
};

struct SDKConfigData {
    QString projectType;
    QString accessToken;
    LobbyData lobbyData;
    GameData gameData;
    QList<PlayerDetails> playerData;
    SelfUserDetails selfUserDetails;
    SocketDetails socketDetails;
    Location location;
    RECORD(projectType, accessToken, lobbyData, gameData, playerData, selfUserDetails, socketDetails,
           location)
};

struct SDKConfig {
    SDKConfigData data;
    RECORD(data)
};

} // namespace SDKConfiguration
