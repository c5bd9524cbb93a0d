/*
 * Supplies the calls that SystemDevice leaves open, for every build but Android: addresses and
 * shared text go to the desktop's own services, a change of orientation reshapes the window, and
 * the rest gives a fixed answer or does nothing.
 */
#include "engine/Log.h"
#include "engine/platform/SystemDevice.h"

#include <QDesktopServices>
#include <QQuickWindow>

#ifndef Q_OS_ANDROID

namespace {

/// A desktop's counterparts of what a phone does. It has no motor, no packages and no host to talk to.
class DesktopDevice final : public SystemDevice {
public:
    bool openIntent(const QString& address) override { return QDesktopServices::openUrl(QUrl(address)); }

    void share(const QString&, const QString& text) override {
        setClipboard(text);
        Log::info("There is no share chooser here; the text is on the clipboard.");
    }

    void setOrientation(Orientation orientation) override {
        QQuickWindow* shown = window();
        // A square window counts as landscape. A 400 by 800 window asked for Landscape compares
        // true with false, so it goes on and becomes 800 by 400.
        if (!shown || (shown->height() > shown->width()) == (orientation == Orientation::Portrait))
            return;
        const QSize turned = shown->size().transposed();
        // The minimum turns first, or a minimum height of 600 would keep the window from shrinking
        // to 400.
        shown->setMinimumSize(shown->minimumSize().transposed());
        shown->resize(turned);
    }

    bool isAppInstalled(const QString&) const override { return false; }
    double mediaVolume() const override { return 1; }
    void sendToHost(const QString&, const QString&) override {}
    void vibrate() override {}
    void setKeepAwake(bool) override {}
};

} // namespace

std::unique_ptr<Device> createDevice() {
    return std::make_unique<DesktopDevice>();
}

#endif
