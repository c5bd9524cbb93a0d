#pragma once

#include "engine/Behaviour.h"

/// The start-up: makes sure that the first content group is on the device, then opens the lobby when a
/// player is stored and the login scene otherwise.
class LoadingManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, appName)
    /// The bar that runs while nothing needs downloading.
    SHOWN(double, slider)
    /// The download's panel, bar and text.
    SHOWN(bool, panel)
    SHOWN(double, progressBar)
    SHOWN(QString, progressText)

    void Start() override;

private:
    Task<> run();
    Task<> openCached();
    Task<> downloadGroup();
    Task<> glideAndOpen();
    Task<> open();
    void showProgress(double fraction);
};

/// Fetches a newer content catalogue, if there is one. Nothing waits for it.
class AddressableUpdater : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void Start() override;
};
