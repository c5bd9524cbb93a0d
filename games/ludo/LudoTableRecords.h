/*
 * These structs mirror the nesting of the table server's JSON messages, and `RECORD` names the
 * members that take part. Most events come as a pair: an outer struct with the event name `en` and
 * a `data` member, and an inner struct with the payload. The event dispatcher reads the outer
 * struct from the envelope and checks the payload before use. Several payloads start with a seat
 * or token of -1, which those checks refuse, so a value that was never filled in is not mistaken
 * for seat 0.
 */
#pragma once

#include "games/ludo/LudoRecords.h"

// The records that only a table server sends or receives: sign-up, rejoin and the events that the local
// table never needs.

struct SignRequestData {
    QString lobbyId;
    double winning_amount = 0;
    QString username;
    QString userId;
    int maxPlayer = 2;
    QString userProfile;
    double entryFee = 0;
    QString gameType;
    RECORD(lobbyId, winning_amount, username, userId, maxPlayer, userProfile, entryFee, gameType)
};

struct SignRequest {
    SignRequestData data;
    RECORD(data)
};

// A second form of the sign-up request. Here `entryFee` and `winningAmount` are texts, while
// `SignRequestData` holds its amounts as numbers, so values cannot be copied across without
// conversion. The member names are the message's names, including `acessToken`; renaming one
// changes the message.
struct SignRequestDataSDK {
    QString acessToken;
    int minPlayer = 2;
    int maxPlayer = 2;
    QString lobbyId;
    QString gameId;
    QString userId;
    QString username;
    QString userProfile;
    QString entryFee;
    QString winningAmount;
    bool isUseBot = false;
    bool isFTUE = false;
    QString deviceId;
    QString gameType;
    QString gameModeName;
    QString projectType;
    QString gameModeId;
    RECORD(acessToken, minPlayer, maxPlayer, lobbyId, gameId, userId, username, userProfile, entryFee,
           winningAmount, isUseBot, isFTUE, deviceId, gameType, gameModeName, projectType, gameModeId)
};

struct SignRequestSDk {
    SignRequestDataSDK data;
    RECORD(data)
};

// One seat's state as needed to rebuild a running table: who sits there, where the tokens stand,
// the score and the missed turns.
struct RejoinPlayer {
    int seatIndex = 0;
    QString userId;
    QString username;
    QString avatar;
    /// The four token cells.
    QList<int> tokenDetails;
    int score = 0;
    int missedTurnCount = 0;
    int highestToken = 0;
    int remainingTimer = 0;
    RECORD(seatIndex, userId, username, avatar, tokenDetails, score, missedTurnCount, highestToken,
           remainingTimer)
};

// The turn in progress at the time of a rejoin. `remainingTimer` may hold fractions here, while
// the same name in `RejoinPlayer` and `ExtraTimeData` is a whole number.
struct UserTurnDetails {
    int currentTurnSeatIndex = 0;
    bool isExtraTurn = false;
    float remainingTimer = 0;
    bool isExtraTime = false;
    int diceValue = 0;
    bool isDiceAnimated = false;
    RECORD(currentTurnSeatIndex, isExtraTurn, remainingTimer, isExtraTime, diceValue, isDiceAnimated)
};

// Serves sign-up and rejoin alike: `RejoinArrangePlayer` takes this record too, so it carries both
// the table's settings and the state of a match under way.
struct SignUpData {
    bool isAbleToReconnect = false;
    QString roomName;
    int activePlayer = 0;
    int numberOfPlayers = 2;
    QString tableState;
    QList<RejoinPlayer> playerInfo;
    int movesLeft = 0;
    int thisPlayerSeatIndex = 0;
    QList<int> playerMoves;
    UserTurnDetails userTurnDetails;
    int turnTimer = 10;
    int extraTimer = 10;
    int gameTimer = 0;
    double mainGameTimer = 0;
    bool isSix = false;
    int userTurnCount = 0;
    RECORD(isAbleToReconnect, roomName, activePlayer, numberOfPlayers, tableState, playerInfo, movesLeft,
           thisPlayerSeatIndex, playerMoves, userTurnDetails, turnTimer, extraTimer, gameTimer, mainGameTimer,
           isSix, userTurnCount)
};

// `srpt` is a number here but a text in `ReconnectMetrics`; apart from that the two structs have
// the same members, and they cannot stand in for each other.
struct SignUpMetrics {
    QString uuid;
    QString ctst;
    QString srct;
    qint64 srpt = 0;
    QString crst;
    QString userId;
    int apkVersion = 0;
    QString tableId;
    RECORD(uuid, ctst, srct, srpt, crst, userId, apkVersion, tableId)
};

struct SignUpResponce {
    SignUpData data;
    SignUpMetrics metrics;
    QString userId;
    QString tableId;
    RECORD(data, metrics, userId, tableId)
};

// Adds one more level around the response, so the table's fields are found under `data.data`.
struct SignUpResponceClass {
    SignUpResponce data;
    RECORD(data)
};

struct ReconnectMetrics {
    QString uuid;
    QString ctst;
    QString srct;
    QString srpt;
    QString crst;
    QString userId;
    int apkVersion = 0;
    QString tableId;
    RECORD(uuid, ctst, srct, srpt, crst, userId, apkVersion, tableId)
};

struct ReconnectData {
    QString roomName;
    QString userId;
    RECORD(roomName, userId)
};

struct Reconnect {
    ReconnectMetrics metrics;
    ReconnectData data;
    RECORD(metrics, data)
};

// The player is `userID` here, not `userId` as in the other records; JSON names are
// case-sensitive, so the difference matters.
struct ScoreViewData {
    QString userID;
    int seatIndex = 0;
    int tokenIndex = 0;
    RECORD(userID, seatIndex, tokenIndex)
};

struct ScoreView {
    ScoreViewData data;
    RECORD(data)
};

struct GameMainTimerData {
    int waitingTimer = 0;
    RECORD(waitingTimer)
};

struct GameMainTimer {
    QString en;
    GameMainTimerData data;
    RECORD(en, data)
};

// Flat, unlike its neighbours: `en` and `waitingTimer` share one level, and the dispatcher reads
// this struct straight from the envelope.
struct GameTimeStartData {
    QString en;
    int waitingTimer = 0;
    RECORD(en, waitingTimer)
};

// The defaults lie outside the accepted ranges (seat from 0, die from 1 to 6), so an unfilled roll
// is skipped.
struct DiceAnimationData {
    int startTurnSeatIndex = -1;
    int diceValue = 0;
    bool autoMove = false;
    bool isExtraTurn = false;
    int autoMoveToken = -1;
    bool isSix = false;
    RECORD(startTurnSeatIndex, diceValue, autoMove, isExtraTurn, autoMoveToken, isSix)
};

struct DiceAnimationResponce {
    QString en;
    DiceAnimationData data;
    RECORD(en, data)
};

struct LeaveTableEventData {
    int playerSeatIndex = -1;
    bool userSelfLeave = false;
    RECORD(playerSeatIndex, userSelfLeave)
};

struct LeaveTableEvent {
    QString en;
    LeaveTableEventData data;
    RECORD(en, data)
};

// The dispatcher uses only the seat and `remainingTimer` to restore the turn.
struct ExtraTimeData {
    int startTurnSeatIndex = -1;
    int diceValue = 0;
    qint64 resumeTimeStamp = 0;
    int remainingTimer = 0;
    RECORD(startTurnSeatIndex, diceValue, resumeTimeStamp, remainingTimer)
};

struct ExtraTime {
    QString en;
    ExtraTimeData data;
    RECORD(en, data)
};

// `en` sits inside the payload here. The dispatcher picks its branch by the envelope's outer `en`,
// not by this one.
struct AlertMessageData {
    QString en;
    QString message;
    int errorCode = 0;
    RECORD(en, message, errorCode)
};

struct AlertMessage {
    AlertMessageData data;
    RECORD(data)
};

// Also keeps `en` inside the payload. The dispatcher accepts a `totalTurnMissCounter` from 0 to 3.
struct TurnMissData {
    QString en;
    int playerSeatIndex = -1;
    int totalTurnMissCounter = 0;
    int remainingTimer = 0;
    RECORD(en, playerSeatIndex, totalTurnMissCounter, remainingTimer)
};

struct TurnMiss {
    TurnMissData data;
    RECORD(data)
};

struct ScoreViewResData {
    int score = 0;
    int tokenIndex = -1;
    int seatIndex = -1;
    RECORD(score, tokenIndex, seatIndex)
};

struct ScoreViewRes {
    QString en;
    ScoreViewResData data;
    RECORD(en, data)
};

// The button lists run in parallel: entry i of each describes button i. `buttonCounts` says how
// many to show and must not exceed the number of texts; the dispatcher takes at most 3.
struct PopUpData {
    bool isPopup = false;
    QString popupType;
    QString title;
    QString message;
    int buttonCounts = 0;
    QStringList button_text;
    QStringList button_color;
    QStringList button_methods;
    RECORD(isPopup, popupType, title, message, buttonCounts, button_text, button_color, button_methods)
};

struct PopUp {
    QString en;
    PopUpData data;
    RECORD(en, data)
};

struct EmojiData {
    int seatIndex = 0;
    QString tableId;
    int emoji = 0;
    QString message;
    RECORD(seatIndex, tableId, emoji, message)
};

// The payload is `Data` with a capital letter, unlike the `data` of the other events; keep the
// case when touching it.
struct EmojiResponse {
    QString en;
    EmojiData Data;
    RECORD(en, Data)
};

// The answer to a leave request, with success and error text, which `LeaveTable` receives.
// `LeaveTableEventData` is the separate event by which a seat is hidden.
struct LeaveTableEData {
    bool success = false;
    QString error;
    int playerSeatIndex = -1;
    RECORD(success, error, playerSeatIndex)
};

struct LeaveTableE {
    LeaveTableEData data;
    QString userId;
    QString tableId;
    RECORD(data, userId, tableId)
};
