#pragma once

#include "engine/Service.h"

#include <QObject>

/// Whether the device has a network of any kind. No server is asked.
class Reachability : public QObject, public Service<Reachability> {
    Q_OBJECT

public:
    Reachability() : Service(this) {}

    bool isReachable() const { return reachable_; }
    /// Begins to follow what the platform says. The app calls it soon after its first frame, since asking
    /// the platform costs start-up time; until then the network counts as there.
    virtual void follow() {}
    /// Called by the platform's side.
    void setReachable(bool reachable) {
        if (std::exchange(reachable_, reachable) != reachable)
            emit changed();
    }
    /// Called by the platform's side with its first reading, which is the state that the app starts in
    /// rather than a change.
    void setFirstReading(bool reachable) {
        reachable_ = reachable;
        emit read();
    }

signals:
    void changed();
    void read();

private:
    bool reachable_ = true;
};
