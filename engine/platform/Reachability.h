#pragma once

#include "engine/Service.h"

#include <QObject>

/// Whether the device has a network of any kind. No server is asked.
class Reachability : public QObject, public Service<Reachability> {
    Q_OBJECT

public:
    Reachability() : Service(this) {}

    bool isReachable() const { return reachable_; }
    /// Called by the platform's side.
    void setReachable(bool reachable) {
        if (std::exchange(reachable_, reachable) != reachable)
            emit changed();
    }

signals:
    void changed();

private:
    bool reachable_ = true;
};
