#pragma once

#include "engine/Behaviour.h"

#include <QUrl>

/// Cycles `sprite` through numbered frames of an atlas, such as "spark00000" to "spark00047".
class SpriteAnimationLoader : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    EDITED(QString, spriteAtlas)
    EDITED(QString, spritePrefix)
    EDITED(int, startIndex, 0)
    EDITED(int, endIndex, 47)
    /// Seconds between frames.
    EDITED(double, frameRate, 0.04)
    SHOWN(QUrl, sprite)

    void Start() override;

private:
    Task<> animate(QList<QUrl> animationFrames);
};
