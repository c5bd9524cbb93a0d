/*
 * Flashes items by driving a cosine wave from a cycled tween. The constructor records each item's
 * colour and opacity, `pulse` applies the wave to them, and `Cancel` restores them. The component
 * builds its flasher on start and keeps it as a member.
 */
#include "uikit/helpers/ColorFlasher.h"

#include "uikit/tween/SimpleTween.h"

#include <numbers>

ColorFlasher::ColorFlasher(const QList<QQuickItem*>& items, Seconds period) : period_(period) {
    for (QQuickItem* item : items)
        flashed_ += {item, item->property("color"), item->opacity()};
}

void ColorFlasher::Flashing(QColor start, QColor end) {
    pulse([start, end](const Flashed& flashed, float wave) {
        const auto mix = [&](float (QColor::*part)() const noexcept) {
            // A wave of 1 gives `start` and 0 gives `end`.
            return std::lerp((end.*part)(), (start.*part)(), wave);
        };
        if (flashed.color.isValid()) {
            flashed.item->setProperty("color", QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF),
                                                                mix(&QColor::blueF), mix(&QColor::alphaF)));
        }
    });
}

void ColorFlasher::FlashingAlpha() {
    // The wave scales the recorded opacity, not the current one, so it doesn't decay: 0.8 at wave
    // 0.5 is 0.4.
    pulse([](const Flashed& flashed, float wave) { flashed.item->setOpacity(flashed.opacity * wave); });
}

void ColorFlasher::Cancel() {
    SimpleTween::ForceCancel(this);
    for (const auto& [item, color, opacity] : flashed_) {
        if (item)
            item->setOpacity(opacity);
        if (item && color.isValid())
            item->setProperty("color", color);
    }
}

void ColorFlasher::pulse(std::function<void(const Flashed&, float)> apply) {
    // Stops an earlier pulse, so that two never write to the same items, and starts from the
    // recorded look.
    Cancel();
    // Angle 0 gives wave 1, pi gives 0 and two pi gives 1 again, so the cycle repeats without a
    // jump.
    SimpleTween::Value(this, 0, 2 * std::numbers::pi_v<float>, period_)
        .SetCycled()
        .SetOnUpdate([this, apply = std::move(apply)](float angle) {
            for (const Flashed& flashed : flashed_) {
                if (flashed.item)
                    apply(flashed, (std::cos(angle) + 1) / 2);
            }
        });
}

void FlashColorComponent::Start() {
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (!item || !flashAtStart)
        return;
    QList<QQuickItem*> items{item};
    if (flashChildren)
        items += item->findChildren<QQuickItem*>();
    flasher_.emplace(items, Seconds(period.value())).Flashing(fromColor, toColor);
}
