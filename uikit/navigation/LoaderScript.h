#pragma once

#include "engine/Behaviour.h"

/// One lobby tile's download: the first tap fetches the game's content, and a later tap opens the game.
class LoaderScript : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The progress panel shows, with its bar and text, and the tile's pictures are faded to `alpha`.
    SHOWN(bool, downloading)
    SHOWN(double, slider)
    SHOWN(QString, text)
    SHOWN(double, alpha, 1)

    void CheckAndDownload(const QString& key) { start(check(key)); }

private:
    Task<> check(QString key);
    void showPanel(bool shown);
    void showProgress(double fraction);
};

/// Routes the taps on the lobby's tiles.
class AddressableDownload : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void CheckAndDownload(const QString& key, LoaderScript* tile);
    Q_INVOKABLE static void LoadPoker();
    Q_INVOKABLE static void LoadRummyTournamentList();

    /// The scene that a tile's key stands for.
    static QString sceneOf(const QString& key);
};
