/*
 * Shows or hides a panel through its scaler whenever `open` changes.
 */
#include "core/OpenPopup.h"

#include "core/PanelScaler.h"
#include "engine/Log.h"

namespace {
constexpr Seconds moment = 0.2s;
}

OpenPopup::OpenPopup(QQuickItem* parent) : QQuickItem(parent) {
    // Starts hidden, as follow runs only on a change.
    setVisible(false);
}

void OpenPopup::ClosePanel(QQuickItem* panel) {
    PanelScaler::of(panel).close(moment, panel);
}

void OpenPopup::follow() {
    QQuickItem* Penal = penal.value() ? penal.value() : this;
    if (open) {
        // Shown before the scaler opens it, since closing may have hidden it.
        Penal->setVisible(true);
        PanelScaler::of(this).open(moment, moment);
    } else {
        Log::info("Root:" + objectName());
        PanelScaler::of(this).close(moment, Penal);
    }
}
