/*
 * Steps QML's animations by a manual clock: whenever that clock ends a frame, the animation driver
 * advances first, then queued events run and the watched window's items are laid out, with nothing
 * painted.
 */
#include "tests/driver/SteppedScreen.h"

#include <QCoreApplication>
#include <QtQuick/private/qquickwindow_p.h>

SteppedScreen::SteppedScreen() {
    driver_.install();
    // With only pauses and timers running, Qt would wait for them on wall time instead of asking the driver.
    heartbeat_.setStartValue(0);
    heartbeat_.setEndValue(1);
    heartbeat_.setLoopCount(-1);
    heartbeat_.start();
}

SteppedScreen::~SteppedScreen() {
    heartbeat_.stop();
    driver_.uninstall();
}

void SteppedScreen::watch(QQuickWindow* window) {
    window_ = window;
    window->installEventFilter(&driver_);
}

void SteppedScreen::layOut() {
    QCoreApplication::sendPostedEvents();
    // Deferred deletions need this call of their own, since the one above leaves them queued while
    // no event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (window_)
        QQuickWindowPrivate::get(window_)->polishItems();
}

void SteppedScreen::frameEnded() {
    driver_.advance();
    layOut();
}

qint64 SteppedScreen::Driver::elapsed() const {
    return std::chrono::round<std::chrono::milliseconds>(clock.now() - started).count();
}

void SteppedScreen::Driver::start() {
    started = clock.now();
    QAnimationDriver::start();
}

// Returning true keeps an update request from the window, which would otherwise draw a frame for
// it.
bool SteppedScreen::Driver::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::UpdateRequest;
}
