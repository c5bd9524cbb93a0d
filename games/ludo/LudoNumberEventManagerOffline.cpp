/*
 * Builds the JSON bodies of the three requests that GameManagerOffline sends to the table server:
 * sign-up, reconnection and score. Sign-up draws on the launcher configuration. The other two read
 * signUpResponce, so they depend on an earlier sign-up reply.
 */
#include "games/ludo/LudoNumberEventManagerOffline.h"

#include "engine/Random.h"
#include "games/ludo/GameManagerOffline.h"
#include "games/ludo/OrvantGameManager.h"

#include <QSysInfo>

namespace {

QString deviceId() {
    // Hex turns the raw id bytes into printable text; if the system gives no machine id, the text
    // is empty.
    return QString::fromLatin1(QSysInfo::machineUniqueId().toHex());
}

} // namespace

QByteArray LudoNumberEventManagerOffline::SignUpRequstData() const {
    auto& launcher = OrvantSDK::OrvantGameManager::instance();
    const auto& config = launcher.sdkConfig.data;
    // Without the launcher configuration the device stands in for the account: its id is the user
    // id, the name is Player with a random number, and fee and winnings are 0.
    if (!root_.gameRunOnSdk) {
        SignRequest request;
        request.data = {.lobbyId = config.lobbyData._id,
                        .winning_amount = 0,
                        .username = "Player" + QString::number(Random::Instance->range(0, 100)),
                        .userId = deviceId(),
                        .maxPlayer = root_.dashBoardManager.maxPlayerCount,
                        .userProfile = launcher.defaultAvatar,
                        .entryFee = 0,
                        .gameType = config.lobbyData.gameModeName};
        return json::write(request);
    }
    const auto& lobby = config.lobbyData;
    SignRequestSDk request;
    // Designated initialisers must keep the order in which the struct declares its fields. The two
    // amounts travel as text, so a fee of 50 is sent as "50".
    request.data = {.acessToken = config.accessToken,
                    .minPlayer = lobby.minPlayer,
                    .maxPlayer = lobby.noOfPlayer,
                    .lobbyId = lobby._id,
                    .gameId = config.gameData.gameId,
                    .userId = config.selfUserDetails.userID,
                    .username = config.selfUserDetails.displayName,
                    .userProfile = config.selfUserDetails.avatar,
                    .entryFee = QString::number(lobby.entryFee),
                    .winningAmount = QString::number(lobby.winningAmount),
                    .isUseBot = lobby.isUseBot,
                    .isFTUE = lobby.IsFTUE,
                    .deviceId = deviceId(),
                    .gameType = lobby.gameModeName,
                    .gameModeName = lobby.gameModeName,
                    .projectType = config.projectType,
                    .gameModeId = lobby.gameModeId};
    // Set on this path only; the sign-up above leaves selfUserID unchanged.
    root_.selfUserID = request.data.userId;
    return json::write(request);
}

QByteArray LudoNumberEventManagerOffline::Reconnect() const {
    const auto& signUp = root_.ludoNumbersAcknowledgementHandler.signUpResponce;
    // The struct keyword is needed: inside the class the plain name Reconnect means this method.
    struct Reconnect request;
    request.metrics = {.uuid = "00000000-0000-0000-0000-000000000000",
                       .ctst = "1678694306412",
                       .srct = "",
                       .srpt = "",
                       .crst = "1.2",
                       .userId = "",
                       .apkVersion = 101,
                       .tableId = ""};
    // The room name goes out when the reply allows a reconnect, otherwise the table id.
    request.data = {signUp.data.isAbleToReconnect ? signUp.data.roomName : signUp.tableId, signUp.userId};
    return json::write(request);
}

QByteArray LudoNumberEventManagerOffline::Score(int tokenIndex) const {
    const auto& signUp = root_.ludoNumbersAcknowledgementHandler.signUpResponce;
    ScoreView request;
    // The index is sent as given; checkScore has already limited it to 0 to 3.
    request.data = {signUp.userId, signUp.data.thisPlayerSeatIndex, tokenIndex};
    return json::write(request);
}
