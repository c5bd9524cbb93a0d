/*
 * Collects the addresses of the numbered frames once at the start, then shows them in an endless
 * loop.
 */
#include "core/SpriteAnimationLoader.h"

#include "core/SpriteAtlasUtil.h"
#include "engine/Log.h"

void SpriteAnimationLoader::Start() {
    if (spriteAtlas.value().isEmpty())
        return Log::error("Sprite Atlas is not assigned! Assign it in the Inspector.");

    QList<QUrl> animationFrames;
    for (int index = startIndex; index <= endIndex; ++index) {
        // Padded to five digits: "spark" and 7 give "spark00007".
        const QString name = spritePrefix.value() + QString::number(index).rightJustified(5, '0');
        if (const QUrl frame = SpriteAtlasUtil::find(spriteAtlas, name); !frame.isEmpty())
            animationFrames += frame;
        else
            Log::info("Sprite '" + name + "' not found in Sprite Atlas!");
    }
    // The loop takes a remainder by the number of frames, so an empty list must not reach it.
    if (animationFrames.isEmpty())
        return Log::error("No valid sprites found! Check naming in the Sprite Atlas.");
    start(animate(animationFrames));
}

Task<> SpriteAnimationLoader::animate(QList<QUrl> animationFrames) {
    for (qsizetype currentFrame = 0;; currentFrame = (currentFrame + 1) % animationFrames.size()) {
        sprite = animationFrames[currentFrame];
        // The lower bound keeps a rate of zero or less from looping without a pause.
        co_await delay(std::max<Seconds>(Seconds(frameRate.value()), 1ms));
    }
}
