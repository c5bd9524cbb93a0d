#include "bench/DrawnScreen.h"

#include "bench/Probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtQuick/private/qquickwindow_p.h>

DrawnScreen::DrawnScreen() {
    driver_.install();
    // With only pauses and timers running, Qt would wait for them on wall time instead of asking the driver.
    heartbeat_.setStartValue(0);
    heartbeat_.setEndValue(1);
    heartbeat_.setLoopCount(-1);
    heartbeat_.start();
}

DrawnScreen::~DrawnScreen() {
    heartbeat_.stop();
    driver_.uninstall();
}

void DrawnScreen::watch(QQuickWindow* window) {
    window_ = window;
    window->installEventFilter(&driver_);
    // The end of the synchronisation is where the app's part of a frame ends and rasterising begins.
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [this] { synchronised_ = Probe::threadMilliseconds(); }, Qt::DirectConnection);
}

void DrawnScreen::layOut() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (window_)
        QQuickWindowPrivate::get(window_)->polishItems();
}

void DrawnScreen::frameEnded() {
    driver_.advance();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DrawnScreen::Frame DrawnScreen::draw() {
    QElapsedTimer wall;
    wall.start();
    const double begun = Probe::threadMilliseconds();
    advance(frame);
    const double animated = Probe::threadMilliseconds();
    synchronised_ = animated;
    if (window_) {
        // update() marks the frame as one to be shown; the request it posts is held back by the filter.
        window_->update();
        driver_.drawing = true;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window_, &request);
        driver_.drawing = false;
    }
    return {.own = synchronised_ - begun, .total = double(wall.nsecsElapsed()) / 1e6};
}

qint64 DrawnScreen::Driver::elapsed() const {
    return std::chrono::round<std::chrono::milliseconds>(clock.now() - started).count();
}

void DrawnScreen::Driver::start() {
    started = clock.now();
    QAnimationDriver::start();
}

bool DrawnScreen::Driver::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::UpdateRequest && !drawing;
}
