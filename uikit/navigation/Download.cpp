/*
 * Finds the pack behind a scene key, asks for its download size and fetches it when there is
 * something left to fetch.
 */
#include "uikit/navigation/Download.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Scenes.h"

namespace Download {

namespace {
// The key is taken by value, so the coroutine keeps its own copy while suspended.
Task<std::optional<qint64>> sizeOf(QString key) {
    const QString pack = Scenes::Instance->packOf(key);
    // A key without a pack has nothing to download; an empty optional means that the size is
    // unknown.
    if (pack.isEmpty())
        co_return 0;
    co_return co_await Content::Instance->downloadSize(pack);
}
} // namespace

Task<bool> isNeeded(QString key) {
    // An unknown size counts as not needed here, whereas `run` reports it as failed.
    const qint64 size = (co_await sizeOf(key)).value_or(0);
    if (size > 0)
        Log::info(QString("Group %1 needs to be downloaded. Size: %2 bytes.").arg(key).arg(size));
    co_return size > 0;
}

Task<Result> run(QString key, Content::Progress progress) {
    const auto size = co_await sizeOf(key);
    if (!size) {
        Log::error("Failed to get download size.");
        co_return Result::Failed;
    }
    if (*size < 1) {
        Log::info(key + " is already downloaded.");
        co_return Result::AlreadyThere;
    }

    Log::info("Downloading " + key + "...");
    progress(0);
    if (!co_await Content::Instance->download(Scenes::Instance->packOf(key), progress)) {
        Log::error("Failed to download group: " + key);
        co_return Result::Failed;
    }
    Log::info("Successfully downloaded group: " + key);
    co_return Result::Downloaded;
}

int percentOf(double fraction) {
    // A fraction of 0.25 becomes 25.
    return roundToEven(fraction * 100);
}

QString progressText(double fraction) {
    return "Downloading.. " + QString::number(percentOf(fraction)) + "%";
}

} // namespace Download
