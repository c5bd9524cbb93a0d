#pragma once

#include "games/ludo/legacy/LegacyRecords.h"

#include <QObject>

/// The bridge to the launcher's own game scene: when the scene "LS" opens, it hands over the players of
/// the match and the room. Nothing in Ludo sets the hand-over, so it waits unused.
class BridgeControllerOffline : public QObject {
    Q_OBJECT

public:
    explicit BridgeControllerOffline(QObject* parent = nullptr);
    ~BridgeControllerOffline() override;

    std::function<void(const QList<userProfile>&, const QString& roomName)> StartGameScene;
    QList<userProfile> userListOnMatch;
    QString roomName = "Dummy";

    /// The first bridge of the run; a later one stays inert.
    static inline BridgeControllerOffline* Instance = nullptr;

private:
    void sceneOpened(const QString& key);
};
