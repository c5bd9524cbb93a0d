/*
 * Implements on Qt what the platforms share. An event filter on the application and its state
 * signal are the sources of back presses, focus changes and pauses. `setPaused` passes on only
 * real changes and, together with `setRunInBackground`, decides whether the game clock is
 * suspended. `pickPicture` opens a QML dialog and keeps the callback until `finishPicking`
 * delivers the answer.
 */
#include "engine/platform/SystemDevice.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSysInfo>

namespace {

bool isBackKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Back || event.key() == Qt::Key_Escape;
}

// True when a finger lands beside others and none lifts in the same event. An event that also
// lifts one is let through, so that its release is not lost.
bool onlyAddsAFinger(const QTouchEvent& event) {
    return event.pointCount() > 1 && event.isBeginEvent() && !event.isEndEvent();
}

} // namespace

SystemDevice::SystemDevice() {
    qGuiApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &Device::quitting);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        emit focusChanged(state == Qt::ApplicationActive);
        // An inactive application may still be visible, as when another desktop window has the
        // focus, so it loses focus without being paused or resumed. Hidden and suspended ones
        // pause.
        if (state != Qt::ApplicationInactive)
            setPaused(state != Qt::ApplicationActive);
    });
}

void SystemDevice::openUrl(const QString& address) {
    if (!QDesktopServices::openUrl(QUrl(address)))
        Log::warning("No application could open " + address);
}

QString SystemDevice::clipboard() const {
    return QGuiApplication::clipboard()->text();
}

void SystemDevice::setClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void SystemDevice::pickPicture(std::function<void(QString)> picked) {
    QQmlEngine* engine = window() ? qmlEngine(window()) : nullptr;
    // A second request while a dialog is open is answered at once as cancelled, which leaves the
    // first one's callback in place.
    if (!engine || pictureDialog_)
        return picked({});

    QQmlComponent component(engine, QUrl("qrc:/qt/qml/Parlour/Engine/PictureDialog.qml"));
    if (!component.isReady()) {
        Log::error("Could not open the gallery: " + component.errorString());
        return picked({});
    }
    QObject* dialog =
        component.createWithInitialProperties({{"parentWindow", QVariant::fromValue(window())}});
    pictureDialog_ = dialog;
    // The window owns the dialog. If it destroys the dialog early, the QPointer turns null and a
    // new request is possible.
    dialog->setParent(window());
    picked_ = std::move(picked);
    // The dialog's C++ type is private to Qt, so its signal is connected by name.
    connect(dialog, SIGNAL(answered(QUrl)), this, SLOT(finishPicking(QUrl)));
    QMetaObject::invokeMethod(dialog, "open");
}

void SystemDevice::finishPicking(const QUrl& picture) {
    // The first answer clears the pointer, so a repeated one is dropped here.
    if (!pictureDialog_)
        return;
    // Both fields are emptied before the callback runs, so it may call `pickPicture` again. An
    // empty URL is not a local file and turns into "", the sign of a cancel.
    std::exchange(pictureDialog_, nullptr)->deleteLater();
    // Android answers with a content address, which QFile opens as it stands.
    std::exchange(picked_, {})(picture.isLocalFile() ? picture.toLocalFile() : picture.toString());
}

QString SystemDevice::model() const {
    return QSysInfo::machineHostName();
}

QString SystemDevice::identifier() const {
    return QString::fromLatin1(QSysInfo::machineUniqueId());
}

void SystemDevice::setRunInBackground(bool run) {
    runInBackground_ = run;
    // The same rule stands in `setPaused`, so a change made while paused takes effect at once.
    Clock::game().setSuspended(paused_ && !runInBackground_);
}

void SystemDevice::quit() {
    QGuiApplication::quit();
}

QQuickWindow* SystemDevice::window() {
    for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
        // A window with a transient parent, such as a dialog, is not the app's own.
        if (auto* quick = qobject_cast<QQuickWindow*>(candidate); quick && !quick->transientParent())
            return quick;
    }
    return nullptr;
}

void SystemDevice::setPaused(bool inBackground) {
    // The application state and the minimized window can both report the same pause; the second
    // report ends here.
    if (std::exchange(paused_, inBackground) == inBackground)
        return;
    Clock::game().setSuspended(paused_ && !runInBackground_);
    emit paused(inBackground);
}

bool SystemDevice::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees events for every object, and a key sent to a window is passed on to its
    // items. Looking at windows only keeps one press from counting twice.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Android closes an app that leaves either half of the back key unhandled.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // While the picture dialog is open, the key goes on to it.
        if (!isBackKey(key) || pictureDialog_)
            return false;
        // A held key gives one signal; its repeats are swallowed with the release.
        if (event->type() == QEvent::KeyPress && !key.isAutoRepeat())
            emit backPressed();
        return true;
    }
    case QEvent::TouchUpdate: return !multiTouch_ && onlyAddsAFinger(static_cast<const QTouchEvent&>(*event));
    case QEvent::WindowStateChange:
        if (watched == window())
            setPaused(window()->windowStates().testFlag(Qt::WindowMinimized));
        return false;
    default: return false;
    }
}
