/*
 * Passes the first reading on as the starting state and later ones as changes.
 */
#include "engine/platform/SystemReachability.h"

#include <QNetworkInformation>

void SystemReachability::follow() {
    if (std::exchange(following_, true))
        return;
    // Without a backend nothing is connected, and the network keeps counting as reachable.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    const auto* network = QNetworkInformation::instance();
    const auto reachable = [network] {
        // An unknown or merely local state counts as reachable too.
        return network->reachability() != QNetworkInformation::Reachability::Disconnected;
    };
    connect(network, &QNetworkInformation::reachabilityChanged, this,
            [this, reachable] { setReachable(reachable()); });
    setFirstReading(reachable());
}
