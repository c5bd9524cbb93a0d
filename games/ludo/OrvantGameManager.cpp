/*
 * Builds Ludo's configuration once and keeps it for the run. The constructor reads the
 * deployment's settings into fields, picks the server address and port by server type, writes
 * everything as one JSON text and parses that text back into `sdkConfig`. The order is fixed,
 * since each step uses the fields filled by the one before. Later calls to `instance()` return the
 * same object.
 */
#include "games/ludo/OrvantGameManager.h"

#include "core/Configuration.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/platform/Device.h"
#include "games/ludo/BridgeControllerOffline.h"

#include <QJsonArray>

namespace OrvantSDK {

namespace {

// Points to the live object without owning it; the constructor sets it and the destructor clears
// it.
OrvantGameManager* current = nullptr;

// Lets the JSON writer add the quotes and escapes, so a name such as a"b cannot break the
// hand-built text.
QString quoted(const QString& text) {
    return QString::fromUtf8(json::write(QJsonValue(text)));
}

QString number(double value) {
    return QString::fromUtf8(json::write(float(value)));
}

QString flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

// The result of `new` is not kept here because the constructor stores itself in `current`.
// Ownership goes to the parent, so `Scenes::Instance` must exist before the first call.
OrvantGameManager& OrvantGameManager::instance() {
    // The scene switcher lives as long as the app, so the configuration ends with the run.
    if (!current)
        new OrvantGameManager(Scenes::Instance);
    return *current;
}

OrvantGameManager::OrvantGameManager(QObject* parent) : QObject(parent) {
    // Set before anything else is built, so a call to `instance()` during the rest of the
    // construction finds this object instead of creating a second one.
    current = this;
    new BridgeControllerOffline(this);
    readSettings();
    // `value` gives an empty address or port 0 when a list is too short: server type 3 with two
    // configured ports yields port 0.
    const auto type = static_cast<qsizetype>(serverType);
    S3URL = ALLServerURL.value(type);
    portNo = ALLServerPortNo.value(type);
    sdkConfigJsonString = buildConfiguration();
    CallBackMethod(sdkConfigJsonString);
}

// Clears the pointer only if it still refers to this object, so destroying an older instance does
// not drop a newer one.
OrvantGameManager::~OrvantGameManager() {
    if (current == this)
        current = nullptr;
}

void OrvantGameManager::readSettings() {
    const Settings& settings = Configuration::deployment();
    // The three helpers add the prefix, so "UserId" reads the setting `LudoUserId`.
    const auto text = [&](const char* name, const QString& fallback = {}) {
        return settings.optional(QString("Ludo") + name, fallback);
    };
    // The fallback also applies when the setting has another type: the text "true" is not a
    // boolean and gives the fallback. `whole` treats numbers the same way.
    const auto truth = [&](const char* name, bool fallback) {
        return settings.all[QString("Ludo") + name].toBool(fallback);
    };
    const auto whole = [&](const char* name, double fallback) {
        return settings.all[QString("Ludo") + name].toDouble(fallback);
    };
    // The access token is a secret: empty unless the deployment gives one, and never logged.
    AuthToken = text("AuthToken");
    if (!AuthToken.isEmpty())
        Log::hide(AuthToken);
    __userId = text("UserId", Configuration::GetId());
    userName = text("UserName", Configuration::GetName());
    lobyid = text("LobbyId", "6405e7f0a1b2c3d4e5f60718");
    gameId = text("GameId");
    gameModeId = text("GameModeId");
    gameModeName = text("GameModeName", "CLASSIC");
    projectType = text("ProjectType");
    defaultAvatar = text("DefaultAvatar");
    Isbot = truth("IsBot", true);
    IsFTUE = truth("IsFTUE", false);
    isPlay = truth("IsPlay", true);
    noOfPlayer = int(whole("NoOfPlayer", 2));
    nofRound = int(whole("NoOfRounds", 1));
    entryFee = float(whole("EntryFee", 0));
    minEntryFee = float(whole("MinEntryFee", 0));
    maxEntryFee = float(whole("MaxEntryFee", 0));
    // Limits the value to the five enumerators before the cast: 7 becomes 4, `LocalSecond`, and -1
    // becomes 0, `Live`.
    serverType = static_cast<ServerType>(std::clamp(int(whole("ServerType", 0)), 0, 4));
    ALLServerURL.clear();
    ALLServerPortNo.clear();
    for (const QJsonValue address : settings.all["LudoServerUrls"].toArray())
        ALLServerURL += address.toString();
    for (const QJsonValue port : settings.all["LudoServerPorts"].toArray())
        ALLServerPortNo += port.toInt();
    // Five copies give each server type, 0 to 4, the same common address. Ports have no such
    // substitute.
    if (ALLServerURL.isEmpty())
        ALLServerURL = QStringList(5, settings.BaseSocketUrl);
}

QString OrvantGameManager::buildConfiguration() const {
    QStringList parts;
    // The parts are joined without a separator, so each must bring its own leading comma and close
    // the objects it ends. The final three braces close `selfUserDetails`, `data` and the whole
    // text.
    parts << "{\"data\":{\"accessToken\":" + quoted(AuthToken) << ",\"projectType\":" + quoted(projectType)
          << ",\"lobbyData\":{\"_id\":" + quoted(lobyid) << ",\"gameModeId\":" + quoted(gameModeId)
          << ",\"gameModeName\":" + quoted(gameModeName) << ",\"entryFee\":" + number(entryFee)
          << ",\"noOfPlayer\":" + QString::number(noOfPlayer)
          << ",\"minPlayer\":2,\"maxEntryFee\":" + number(maxEntryFee)
          << ",\"minEntryFee\":" + number(minEntryFee) << ",\"noOfRounds\":" + QString::number(nofRound)
          << ",\"winningAmount\":18,\"moneyMode\":\"texas\",\"isUseBot\":" + flag(Isbot)
          << ",\"IsFTUE\":" + flag(IsFTUE) + "}"
          << ",\"gameData\":{\"assetsPath\":\"ludo/assets\",\"game\":\"Ludo\",\"gameID\":" + quoted(gameId) +
                 ",\"isPlay\":" + flag(isPlay) + "}"
          << ",\"playerData\":[{\"name\":\"Player\",\"userId\":\"0\",\"profilPic\":\"\"}]"
          << ",\"location\":{\"latitude\":0,\"longitude\":0}"
          << ",\"socketDetails\":{\"hostURL\":" + quoted(S3URL) +
                 ",\"portNumber\":" + quoted(QString::number(portNo)) + ",\"socketTimeOut\":0}"
          << ",\"selfUserDetails\":{\"avatar\":" + quoted(defaultAvatar) +
                 ",\"displayName\":" + quoted(userName) +
                 ",\"mobileNumber\":\"9000000000\",\"userID\":" + quoted(__userId) + "}}}";
    return parts.join(QString());
}

// Replaces `sdkConfig` as a whole. A text that fails to parse resets it to the defaults, so values
// from an earlier successful call do not survive.
void OrvantGameManager::CallBackMethod(const QString& json) {
    if (auto parsed = json::read<SDKConfiguration::SDKConfig>(json)) {
        sdkConfig = *parsed;
    } else {
        Log::warning("The Ludo configuration did not parse; its defaults stand");
        sdkConfig = {};
    }
    const auto& socket = sdkConfig.data.socketDetails;
    Log::info("Ludo table server: " + socket.hostURL + ":" + socket.portNumber);
}

void OrvantGameManager::LoadAssteBundleScene(const QString& name) {
    Scenes::Instance->load(name);
}

void OrvantGameManager::OnClickQuite() {
    Device::Instance->quit();
}

} // namespace OrvantSDK
