#include "core/InternetMonitor.h"

#include "engine/Log.h"
#include "engine/platform/Reachability.h"

InternetMonitor::InternetMonitor() : Service(this) {
    // Queued, so that a network that flickers off and on at once is not announced.
    connect(Reachability::Instance, &Reachability::changed, this, &InternetMonitor::check,
            Qt::QueuedConnection);
    // The platform is asked only after the first frame; what it says then is where the watch starts.
    connect(Reachability::Instance, &Reachability::read, this,
            [this] { hasInternet = IsInternetAvailable(); });
}

bool InternetMonitor::IsInternetAvailable() {
    return Reachability::Instance->isReachable();
}

void InternetMonitor::check() {
    if (IsInternetAvailable() == hasInternet)
        return;
    hasInternet = !hasInternet;
    if (hasInternet) {
        emit OnInternetRestored();
        Log::info("✅ Internet Restored!");
    } else {
        emit OnInternetLost();
        Log::info("🚨 Internet Lost!");
    }
}
