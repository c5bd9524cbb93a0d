#pragma once

#include "engine/Clock.h"
#include "engine/Service.h"
#include "engine/Shown.h"

#include <QObject>

/// The short message shown above every scene. A new one replaces the one showing.
class Toasts : public QObject, public Service<Toasts> {
    Q_OBJECT
    SHOWN(QString, text)
    SHOWN(bool, shown)

    Toasts() : Service(this) {}

    void show(const QString& message, Seconds time) {
        text = message;
        shown = !message.isEmpty();
        hide_ = Clock::game().after(time, [this] { shown = false; });
        emit toasted(message);
    }

    /// Takes the message down before its time, if it is the one showing: for one about a wait that is over.
    void withdraw(const QString& message) {
        if (text.value() != message || !shown.value())
            return;
        shown = false;
        hide_ = {};
    }

signals:
    void toasted(const QString& message);

private:
    Subscription hide_;
};

QML_SERVICE(Toasts, Toasts)
