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
    /// The message was taken down before its time: it goes at once, with what it was about.
    SHOWN(bool, withdrawn)

    Toasts() : Service(this) {}

    void show(const QString& message, Seconds time) {
        text = message;
        withdrawn = false;
        shown = !message.isEmpty();
        hide_ = Clock::game().after(time, [this] { shown = false; });
        emit toasted(message);
    }

    /// Takes the message down before its time, if it is the one showing: for one about a wait that is over.
    void withdraw(const QString& message) {
        if (text.value() != message || !shown.value())
            return;
        withdrawn = true;
        shown = false;
        hide_ = {};
    }

signals:
    void toasted(const QString& message);

private:
    Subscription hide_;
};

QML_SERVICE(Toasts, Toasts)
