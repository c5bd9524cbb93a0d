#pragma once

#include "engine/platform/Device.h"

#include <QPointer>
#include <QUrl>

class QQuickWindow;

/// What Qt does alike on a phone and on a desktop: links, the clipboard, the picture dialog, the back key
/// (Escape too) and the life cycle.
class SystemDevice : public Device {
    Q_OBJECT

public:
    SystemDevice();

    void openUrl(const QString& address) override;
    QString clipboard() const override;
    void setClipboard(const QString& text) override;
    void pickPicture(std::function<void(QString)> picked) override;
    QString model() const override;
    QString identifier() const override;
    void setRunInBackground(bool run) override;
    void setMultiTouch(bool enabled) override { multiTouch_ = enabled; }
    void quit() override;

protected:
    /// The app's window; null until there is one.
    static QQuickWindow* window();
    void setPaused(bool inBackground);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_SLOT void finishPicking(const QUrl& picture);

    std::function<void(QString)> picked_;
    QPointer<QObject> pictureDialog_;
    bool paused_ = false;
    bool runInBackground_ = true;
    bool multiTouch_ = true;
};

/// The device of the platform that the app was built for.
std::unique_ptr<Device> createDevice();
