#pragma once

#include "engine/content/Content.h"

/// The steps of a content download that the start-up and the lobby's tiles share. A key is a scene's key or
/// a pack's name.
namespace Download {

enum class Result { Downloaded, AlreadyThere, Failed };

/// Whether there is something to download. A failed query reads as no, so what is cached still opens.
Task<bool> isNeeded(QString key);
/// Asks for the size again and downloads, logging each outcome.
Task<Result> run(QString key, Content::Progress progress);

int percentOf(double fraction);
QString progressText(double fraction);

} // namespace Download
