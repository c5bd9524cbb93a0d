#pragma once

#include "engine/Service.h"

#include <QObject>

/// The phone around the app: other apps, the screen, the clipboard, the gallery and the app's life cycle.
class Device : public QObject, public Service<Device> {
    Q_OBJECT

public:
    enum class Orientation { Landscape, Portrait };

    Device() : Service(this) {}

    /// Opens a web or mail address in the system's browser or mail app.
    virtual void openUrl(const QString& address) = 0;
    /// Hands an address such as a UPI order to the app that can view it; false when there is none.
    virtual bool openIntent(const QString& address) = 0;
    /// Offers a text through the share chooser.
    virtual void share(const QString& title, const QString& text) = 0;
    virtual bool isAppInstalled(const QString& package) const = 0;
    /// Sends a message to the native host that embeds the app, if there is one.
    virtual void sendToHost(const QString& method, const QString& message) = 0;

    virtual QString clipboard() const = 0;
    virtual void setClipboard(const QString& text) = 0;
    /// Calls `picked` with a path that QFile opens, or with "" when the player cancels.
    virtual void pickPicture(std::function<void(QString)> picked) = 0;
    virtual void vibrate() = 0;
    /// The volume of the media stream, from 0 to 1.
    virtual double mediaVolume() const = 0;

    /// The phone's model, such as its maker's name for it, and an identifier of this one device.
    virtual QString model() const = 0;
    virtual QString identifier() const = 0;

    virtual void setOrientation(Orientation orientation) = 0;
    virtual void setKeepAwake(bool awake) = 0;
    /// Whether the game clock's work is meant to go on while the app is paused.
    virtual void setRunInBackground(bool run) = 0;
    virtual void setMultiTouch(bool enabled) = 0;
    virtual void quit() = 0;

signals:
    /// The app went to the background (true) or came back (false).
    void paused(bool inBackground);
    void focusChanged(bool focused);
    void quitting();
    void backPressed();
};
