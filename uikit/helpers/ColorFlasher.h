#pragma once

#include "engine/Behaviour.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>

/// Flashes items without end: the colour of those that have one, or the opacity of all.
class ColorFlasher : public QObject {
public:
    ColorFlasher(const QList<QQuickItem*>& items, Seconds period);

    void Flashing(QColor start, QColor end);
    void FlashingAlpha();
    /// Puts back what the items had when the flasher was made.
    void Cancel();

private:
    struct Flashed {
        QPointer<QQuickItem> item;
        QVariant color;
        double opacity;
    };

    /// Calls `apply` with a wave that runs from 1 to 0 and back in each period.
    void pulse(std::function<void(const Flashed&, float wave)> apply);

    QList<Flashed> flashed_;
    Seconds period_;
};

/// Flashes the item that it is declared in.
class FlashColorComponent : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    EDITED(QColor, fromColor, Qt::white)
    EDITED(QColor, toColor, Qt::white)
    EDITED(bool, flashChildren, false)
    /// In seconds.
    EDITED(double, period, 1)
    EDITED(bool, flashAtStart, true)

    void Start() override;

private:
    std::optional<ColorFlasher> flasher_;
};
