/*
 * Turns a reel by lowering its angle frame by frame and works out from the angle which symbol each
 * tile carries. During a spin the angle changes through setAngle, which calls redraw to follow the
 * tiles along an endless strip of the order. One coroutine runs the wind-up, the main turn, the
 * overshoot and the settling, and moves CurrOrderPosition to the new stop at the end.
 * CreateSlotCylinder has to come first, because it makes the tiles and their laps; a spin on an
 * empty order returns at once.
 */
#include "SlotGroupBehavior.h"

#include "engine/Random.h"

#include <cmath>

namespace {

int wrap(int value, int size) {
    // In C++ the remainder of a negative number is not positive, so size is added and the
    // remainder taken again: -1 in an order of 20 gives 19. An empty order gives 0 instead of a
    // division by zero.
    return size > 0 ? ((value % size) + size) % size : 0;
}

} // namespace

void SlotGroupBehavior::CreateSlotCylinder(QList<int> order, int count) {
    symbOrder = std::move(order);
    // The spare tiles leave room out of sight at both ends: 7 tiles for a window of 3 lie between
    // places -2.5 and 4.5, and redraw counts those below -1.6 or above 3.6 as hidden.
    tileCount = std::max(count, windowSize + 4);
    CurrOrderPosition = NextOrderPosition = 0;
    base_ = 0;
    laps_ = QList<int>(tileCount, 0);
    // Tiles past the middle of the back belong to the lap below, so they come down in front first.
    for (int k = 0; k < tileCount; ++k)
        laps_[k] = k > tileCount / 2 ? -1 : 0;
    angle = 0;
    tiles = QList<int>(tileCount, 0);
    redraw(true);
}

double SlotGroupBehavior::tileAngle(int k) const {
    // For an odd window the start is one tile down, which puts tile 0 on the bottom row.
    const double start = windowSize % 2 ? -std::floor(windowSize / 2.0) : -(windowSize / 2.0 - 1) - 0.5;
    return (start + k) * anglePerTileDeg();
}

double SlotGroupBehavior::placeOf(int k) const {
    return k + laps_.value(k) * tileCount + angle / anglePerTileDeg();
}

int SlotGroupBehavior::symbolAt(int row) const {
    // The order runs upwards from the bottom row: at position 4 with a window of 3, row 2 reads
    // entry 4 and row 0 reads entry 6.
    return symbOrder.value(wrap(CurrOrderPosition + windowSize - 1 - row, static_cast<int>(symbOrder.size())),
                           -1);
}

int SlotGroupBehavior::shownAt(int row) const {
    for (int k = 0; k < tileCount; ++k) {
        if (std::abs(placeOf(k) - (windowSize - 1 - row)) < 0.05)
            return tiles.value().value(k, -1);
    }
    return -1;
}

void SlotGroupBehavior::stepTo(double degrees, Seconds frame) {
    if (frame > 0s)
        speed = std::abs(degrees - angle) / anglePerTileDeg() / frame.count();
    setAngle(degrees);
}

void SlotGroupBehavior::setAngle(double degrees) {
    angle = degrees;
    redraw();
}

void SlotGroupBehavior::redraw(bool all) {
    if (symbOrder.isEmpty())
        return;
    QList<int> shown = tiles;
    const double half = tileCount / 2.0;
    for (int k = 0; k < tileCount; ++k) {
        double place = placeOf(k);
        // Keeps places within one cylinder length around 1, from -14 up to 16 for 30 tiles. A tile
        // that sinks past the lower end goes up a lap and then stands for the entry 30 further on
        // in the order.
        while (place < 1 - half) {
            ++laps_[k];
            place += tileCount;
        }
        while (place >= 1 + half) {
            --laps_[k];
            place -= tileCount;
        }
        // In sight from one tile below the window to one above it.
        const bool hidden = place < -1.6 || place > windowSize + 0.6;
        if (all || hidden)
            shown[k] = symbOrder[wrap(base_ + k + laps_[k] * tileCount, static_cast<int>(symbOrder.size()))];
    }
    if (shown != tiles)
        tiles = shown;
}

Task<> SlotGroupBehavior::turnBy(double degrees, Seconds time, EaseAnim ease) {
    const double from = angle;
    if (time <= 0s) {
        setAngle(from + degrees);
        co_return;
    }
    for (Seconds passed{}; passed < time;) {
        const Seconds frame = co_await nextFrame();
        passed += frame;
        stepTo(from + degrees * EaseFunc(ease, std::min(1.0, passed / time)), frame);
    }
}

Task<> SlotGroupBehavior::NextRotateCylinderEase(Turn turn, int nextOrderPosition) {
    Random& random = *Random::Instance;
    const int length = static_cast<int>(symbOrder.size());
    if (length == 0)
        co_return;
    turning = true;
    NextOrderPosition = wrap(nextOrderPosition, length);

    const double startDelay = std::max(0.0, spinStartDelay.count());
    const double startSpread = std::clamp(spinStartRandomize / 100.0, 0.0, 0.2);
    if (const double wait = random.between(startDelay * (1 - startSpread), startDelay * (1 + startSpread));
        wait > 0)
        co_await delay(Seconds(wait));

    const double inAngle = std::clamp(turn.inRotAngle, 0.0, 10.0);
    const Seconds inTime = std::clamp<Seconds>(turn.inRotTime, 0s, 1s);
    const Seconds outTime = std::clamp<Seconds>(turn.outRotTime, 0s, 1s);
    const double outAngle = std::max(0.0, turn.outRotAngle);

    // Wind-up.
    const double origin = angle;
    co_await turnBy(inAngle, inTime, turn.inRotType);

    // Main turn, of whole orders beside the steps to the stop.
    const double spread = std::max(0.0, turn.mainRotateTimeRandomize / 100);
    const double main = turn.mainRotateTime.count();
    const Seconds time(std::max(0.0, addRotateTime.count()) +
                       random.between(main * (1 - spread), main * (1 + spread)));
    int steps = NextOrderPosition - CurrOrderPosition;
    // The reel turns forwards through the order, so a stop at or behind the current one is reached
    // past the end: from 17 to 2 in an order of 20 is 5 steps. The same stop again takes a whole
    // order.
    if (steps <= 0)
        steps += length;
    const double step = anglePerTileDeg();
    const double turnAngle = steps * step + step * length * std::max(0, spinSpeedMultiplier);
    const double total = turnAngle + outAngle + inAngle;
    const double from = angle;

    // A reel that comes to its last stretch before the round's window is in its order turns on at the same
    // speed until it is, and then for the rest of a whole order, so that it still stops where it should.
    const double lastStretch = (windowSize + 7) * step;
    const double lap = length * step;
    enum class Phase { Easing, Waiting, Finishing } phase = Phase::Easing;
    double extra = 0, eased = 0, speed = 0, lapEnd = 0;
    Seconds passed{}, waited{};
    while (passed < time) {
        const Seconds frame = co_await nextFrame();
        if (phase == Phase::Easing) {
            const double next = total * EaseFunc(turn.mainRotateType, std::min(1.0, (passed + frame) / time));
            if (total - next >= lastStretch || turn.windowReady() || frame <= 0s) {
                passed += frame;
                eased = next;
            } else {
                // The clock `passed` stands still from here, so the easing later resumes where it
                // left off. The speed is in degrees per second and at least ten tiles, 120 degrees
                // with 30 tiles, so that a reel that has nearly eased out keeps moving.
                phase = Phase::Waiting;
                speed = std::max((next - eased) / frame.count(), 10 * step);
            }
        }
        if (phase != Phase::Easing) {
            waited += frame;
            extra += speed * frame.count();
            if (phase == Phase::Waiting && (turn.windowReady() || waited >= turn.patience)) {
                phase = Phase::Finishing;
                // Whole orders leave the stop unchanged: with 20 symbols of 12 degrees a lap is
                // 240, so 300 extra degrees are carried on to 480.
                lapEnd = std::ceil(extra / lap) * lap;
            }
            if (phase == Phase::Finishing && extra >= lapEnd) {
                extra = lapEnd;
                phase = Phase::Easing;
            }
        }
        stepTo(from - eased - extra, frame);
    }
    setAngle(from - total - extra);

    // Overshoot and settle.
    co_await turnBy(outAngle, outTime, turn.outRotType);
    // Wind-up and overshoot cancel out, which leaves the steps and the extra laps. Setting the sum
    // outright keeps rounding from the frames out of the resting angle.
    setAngle(origin - turnAngle - extra);
    CurrOrderPosition = NextOrderPosition;
    speed = 0;
    turning = false;
}
