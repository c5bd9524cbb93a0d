#pragma once

#include <QStringList>

/// Runs that keep the app on wall time and Qt's own frames, as a player sees it: `start` reports its first
/// frame, `lobby` the lobby's memory and the frames of its still screen, `table <key>` the longest frame
/// while the scene is built and the memory at that table.
int liveRun(const QStringList& arguments);

/// The floor: a bare Qt Quick window, `start` to its first frame and its memory; `pictures` moves 300 plain
/// pictures and reports the frames' times.
int floorRun(const QStringList& arguments);

/// Runs on the manual clock: `frames` (coins, the scenes' own work, the history's rows), `openings` (the
/// first opening of pop-ups that are made when first shown), `soak` (memory over many rounds and scene
/// changes).
int steppedRun(const QStringList& arguments);
