#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The ways into the games and back to the lobby.
class GameSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Opens a downloaded scene behind the loading pop-up.
    Q_INVOKABLE static void loaddynamicscenebyname(const QString& scenename);
    /// Goes home.
    Q_INVOKABLE static void loadscene();
    /// Opens a built-in scene behind the loading pop-up.
    Q_INVOKABLE static void loadscenebyname(const QString& scenename);
    Q_INVOKABLE static void PracticeRummy();
    Q_INVOKABLE static void OpenLudo();
    Q_INVOKABLE static void ShowComingSoon();
};
