#pragma once

#include <QString>

#include <optional>

/// The run of a light round a ring of lights at the end of a round: full laps from the first light, then
/// on to the light where the server stopped it. A plain rule, so that every ring room shares it.
struct RingRun {
    /// How many lights the run passes after the first, each one step.
    int steps = 0;
    /// The light it rests on, counted from 0; nothing when the server's stop is not on the ring, and then
    /// the run ends with its laps and no light stays lit.
    std::optional<int> stop;

    /// `position` is the server's stop, counted from 1.
    static RingRun plan(int lights, const QString& position, int laps);
    /// The light lit after `step` steps.
    int lightAt(int step, int lights) const { return lights > 0 ? step % lights : 0; }
};
