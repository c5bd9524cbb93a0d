/*
 * Shows or hides the nearest dimming overlay around a panel and leaves the panel's own animation
 * to its PanelScaler.
 */
#include "core/PopUpUtil.h"

#include "core/CommonUtil.h"
#include "core/PanelScaler.h"

namespace {

// Climbs outwards from the panel's parent and takes the last match among each ancestor's children.
// Null when no ancestor has one; the panel then moves without an overlay.
QQuickItem* overlayOf(const QQuickItem* panel) {
    for (const QQuickItem* around = panel->parentItem(); around; around = around->parentItem()) {
        const auto items = around->childItems();
        const auto last = std::find_if(items.rbegin(), items.rend(), [](const QQuickItem* item) {
            return item->objectName() == "Blackin";
        });
        if (last != items.rend())
            return *last;
    }
    return nullptr;
}

} // namespace

void PopUpUtil::ButtonClick(QQuickItem* panel) {
    if (QQuickItem* overlay = overlayOf(panel)) {
        CommonUtil::CheckLog(overlay->objectName());
        overlay->setVisible(true);
    }
    PanelScaler::of(panel).open(0.3s);
}

void PopUpUtil::ButtonCancel(QQuickItem* panel) {
    if (QQuickItem* overlay = overlayOf(panel)) {
        CommonUtil::CheckLog("Found inactive object False: " + overlay->objectName());
        overlay->setVisible(false);
    }
    PanelScaler::of(panel).close(0.2s, panel);
}
