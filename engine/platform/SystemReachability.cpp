#include "engine/platform/SystemReachability.h"

#include <QNetworkInformation>

SystemReachability::SystemReachability() {
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    const auto* network = QNetworkInformation::instance();
    const auto follow = [this, network] {
        setReachable(network->reachability() != QNetworkInformation::Reachability::Disconnected);
    };
    connect(network, &QNetworkInformation::reachabilityChanged, this, follow);
    follow();
}
