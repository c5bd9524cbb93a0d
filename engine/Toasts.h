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

signals:
    void toasted(const QString& message);

private:
    Subscription hide_;
};

QML_SERVICE(Toasts, Toasts)
