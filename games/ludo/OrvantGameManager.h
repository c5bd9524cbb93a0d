#pragma once

#include "games/ludo/SDKConfiguration.h"

#include <QObject>

namespace OrvantSDK {

/// Stands in for the game platform's launcher: it builds Ludo's configuration from the deployment's
/// settings once per run, and every Ludo class reads its mode, lobby and player from it.
class OrvantGameManager : public QObject {
    Q_OBJECT

public:
    enum class ServerType { Live, Dev, Staging, Local, LocalSecond };

    /// The run's one configuration; made on first use and kept by the scene switcher until the app ends.
    static OrvantGameManager& instance();

    explicit OrvantGameManager(QObject* parent = nullptr);
    ~OrvantGameManager() override;

    /// Reads a configuration text into `sdkConfig`; one that does not parse leaves the defaults.
    void CallBackMethod(const QString& json);
    /// Loads the scene in place of the open one.
    static void LoadAssteBundleScene(const QString& name);
    static void OnClickQuite();

    // Settings
    QString AuthToken, __userId, lobyid, userName, gameId, gameModeId, gameModeName, projectType;
    bool Isbot = true, IsFTUE = false, isPlay = true;
    int noOfPlayer = 2, nofRound = 1;
    float entryFee = 0, minEntryFee = 0, maxEntryFee = 0;
    ServerType serverType = ServerType::Live;
    QStringList ALLServerURL;
    QList<int> ALLServerPortNo;
    /// The address of the player's default picture.
    QString defaultAvatar;

    // State
    QString S3URL;
    int portNo = 0;
    QString sdkConfigJsonString;
    SDKConfiguration::SDKConfig sdkConfig;

    /// The configuration text, with every value escaped and the members in their fixed order.
    QString buildConfiguration() const;

private:
    void readSettings();
};

} // namespace OrvantSDK
