#pragma once

#include "engine/Service.h"

#include <QObject>

/// Announces each loss and return of the network. It only informs: no request or socket reacts to it.
class InternetMonitor : public QObject, public Service<InternetMonitor> {
    Q_OBJECT

public:
    InternetMonitor();

    static bool IsInternetAvailable();

signals:
    void OnInternetLost();
    void OnInternetRestored();

private:
    void check();

    bool hasInternet = IsInternetAvailable();
};
