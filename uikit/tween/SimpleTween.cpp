/*
 * Moves a value from start to end over game time, one step per frame. `SimpleTween` creates a
 * tween and starts it at once, and the caller shapes it through the returned reference. Each step
 * reports the value to the moved item and the update callback; the end or a cancel releases the
 * frame listener and may run the complete callbacks. The map by ID does not own the tweens, so the
 * ID of one that is gone finds nothing.
 */
#include "uikit/tween/SimpleTween.h"

#include <QQuickItem>

namespace {

// By ID. A running tween is owned by its frame listener, so none outlives the clock.
std::map<int, SimpleTweenObject*> tweenObjects;
// Incremented before use, so the first tween gets ID 1.
int lastId = 0;

// Held, because a callback of one may free the others.
std::vector<std::shared_ptr<SimpleTweenObject>> allTweens() {
    std::vector<std::shared_ptr<SimpleTweenObject>> all;
    for (const auto& [id, tween] : tweenObjects)
        all.push_back(tween->shared_from_this());
    return all;
}

} // namespace

SimpleTweenObject::SimpleTweenObject(QObject* object, QVector3D start, QVector3D end, Seconds time)
    : ID(++lastId), gameObject(object), startPosition(start), endPosition(end), tweenTime(time) {
    tweenObjects.emplace(ID, this);
}

SimpleTweenObject::~SimpleTweenObject() {
    tweenObjects.erase(ID);
    // The connected lambda holds a bare reference to this tween, so it must not outlast it.
    QObject::disconnect(objectDestroyed_);
}

SimpleTweenObject& SimpleTweenObject::SetEase(EaseAnim ease) {
    easeAnim = ease;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetDelay(Seconds time) {
    // `step` counts this down and `Restart` does not restore it, so a cycled tween waits only
    // before its first round.
    delay = time;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetCycled() {
    IsCycled = true;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(std::function<void(float)> callback) {
    // The float form of `Value` carries its number in x.
    return SetOnUpdate([callback = std::move(callback)](QVector3D value) { callback(value.x()); });
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(std::function<void(QVector3D)> callback) {
    UpdateCallBack = std::move(callback);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::AddCompleteCallBack(std::function<void()> callback) {
    // An empty function is left out, because invoking it later would throw.
    if (callback)
        completeCallBack.push_back(std::move(callback));
    return *this;
}

void SimpleTweenObject::Restart() {
    currTime = 0s;
    currPosition = startPosition;
    // A cycled tween restarts while still busy and keeps its listener; only a free one registers a
    // new one. The captured pointer keeps the tween alive while it runs.
    if (!std::exchange(busy_, true))
        frames_ = Clock::game().everyFrame([self = shared_from_this()](Seconds frame) { self->step(frame); });
}

void SimpleTweenObject::Cancel(bool complete, CancelCondition condition) {
    // Cancelling a free tween reports nothing and completes nothing, so a second cancel has no
    // effect.
    if (IsFree())
        return;
    // `release` may drop the last other owner, and members are still used after it.
    const auto keepAlive = shared_from_this();
    // Also stops `step` from restarting the tween when the cancel comes from one of its complete
    // callbacks.
    IsCycled = false;
    release();
    if (condition != CancelCondition::AsIs)
        currPosition = condition == CancelCondition::SetEndValue ? endPosition : startPosition;
    report();
    if (complete)
        runCompleteCallBacks();
}

void SimpleTweenObject::Cancel(bool complete, QVector3D value) {
    if (IsFree())
        return;
    // With both ends set to the value, the tween finishes on it whichever condition applies.
    startPosition = endPosition = currPosition = value;
    Cancel(complete);
}

void SimpleTweenObject::step(Seconds frame) {
    // Frame times are summed in floating point; without this a tween could run one frame too long.
    constexpr Seconds rounding = 1ns;
    // A frame that begins within the delay is used up whole: with 0.05 s left and a frame of 0.1
    // s, the other 0.05 s is not carried into the tween.
    if (delay > rounding) {
        delay -= frame;
        return;
    }
    currTime += frame;
    // True once the time is up. A tween of zero length gets there in its first step, so the
    // division by `tweenTime` below is not reached with zero.
    const bool timeLeft = currTime + rounding >= tweenTime;
    currPosition = timeLeft
                       ? endPosition
                       : startPosition + (endPosition - startPosition) *
                                             static_cast<float>(EaseFunc(easeAnim, currTime / tweenTime));
    report();
    // The update callback may have cancelled the tween, and that cancel has already done the rest.
    if (!timeLeft || IsFree())
        return;

    // Freed first, so that a callback that cancels it cannot complete it a second time.
    if (!IsCycled)
        release();
    runCompleteCallBacks();
    // Asked again, because a complete callback may have ended the cycle.
    if (IsCycled)
        Restart();
}

void SimpleTweenObject::report() const {
    if (moved_) {
        // Positions are given in the scene, so they are mapped into the parent at each report and
        // hold even if the parent moves.
        const QQuickItem* parent = moved_->parentItem();
        moved_->setPosition(parent ? parent->mapFromScene(currPosition.toPointF()) : currPosition.toPointF());
    }
    // Called through a copy, so that the callback may replace or clear `UpdateCallBack` while it
    // runs.
    if (const auto callback = UpdateCallBack)
        callback(currPosition);
}

void SimpleTweenObject::runCompleteCallBacks() const {
    // By index and by copy: a callback may add another, or destroy the object and with it the rest.
    for (size_t index = 0; index < completeCallBack.size(); ++index)
        std::invoke(std::function(completeCallBack[index]));
}

void SimpleTweenObject::release() {
    // The flag comes first, because cancelling the listener may free this object unless a caller
    // holds it.
    busy_ = false;
    frames_.cancel();
}

SimpleTweenObject& SimpleTween::Value(QObject* object, float from, float to, Seconds time) {
    return Value(object, QVector3D(from, 0, 0), QVector3D(to, 0, 0), time);
}

SimpleTweenObject& SimpleTween::Value(QObject* object, QVector3D from, QVector3D to, Seconds time) {
    SimpleTweenObject& tween = start(object, from, to, time);
    if (object) {
        // When the object dies its callbacks are cleared before the cancel, so none of them runs
        // with a dangling object. A tween without an object is bound to nothing and runs to its
        // end.
        tween.objectDestroyed_ = QObject::connect(object, &QObject::destroyed, [&tween] {
            const auto keepAlive = tween.shared_from_this();
            tween.UpdateCallBack = {};
            tween.completeCallBack.clear();
            tween.Cancel(false);
        });
    }
    return tween;
}

SimpleTweenObject& SimpleTween::Move(QQuickItem* item, QVector3D from, QVector3D to, Seconds time) {
    SimpleTweenObject& tween = start(item, from, to, time);
    tween.moved_ = item;
    return tween;
}

void SimpleTween::Cancel(int id, bool complete, CancelCondition condition) {
    if (const auto found = tweenObjects.find(id); found != tweenObjects.end())
        found->second->Cancel(complete, condition);
}

void SimpleTween::ForceCancelAll() {
    // Works on a copy of the list, so tweens that a callback starts meanwhile are not cancelled.
    for (const auto& tween : allTweens())
        tween->Cancel(false);
}

SimpleTweenObject& SimpleTween::start(QObject* object, QVector3D from, QVector3D to, Seconds time) {
    const std::shared_ptr<SimpleTweenObject> tween(new SimpleTweenObject(object, from, to, time));
    // Gives the listener its share of the ownership; without it the returned reference would
    // dangle as soon as the local pointer goes.
    tween->Restart();
    return *tween;
}

std::vector<std::shared_ptr<SimpleTweenObject>> SimpleTween::boundTo(const QObject* object) {
    auto tweens = allTweens();
    // A null object matches nothing, although tweens started without an object hold null too.
    std::erase_if(tweens, [object](const auto& tween) { return !object || tween->gameObject != object; });
    return tweens;
}

void TweenExt::DelayAction(QObject* object, Seconds delay, std::function<void()> callback) {
    // Only the tween's end matters here, not its value. If the object is destroyed first, the
    // callback does not run.
    SimpleTween::Value(object, 0, 1, delay).AddCompleteCallBack(std::move(callback));
}
