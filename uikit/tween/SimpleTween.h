#pragma once

#include "engine/Clock.h"
#include "uikit/tween/EaseAnim.h"

#include <QPointer>
#include <QVector3D>

class QQuickItem;

/// Where a cancelled tween leaves its value.
enum class CancelCondition { SetStartValue, SetEndValue, AsIs };

/// One tween of the kit. It lives while it runs: keep its `ID` to cancel it later, or `shared_from_this()` to
/// restart it.
class SimpleTweenObject : public std::enable_shared_from_this<SimpleTweenObject> {
public:
    ~SimpleTweenObject();

    SimpleTweenObject& SetEase(EaseAnim ease);
    SimpleTweenObject& SetDelay(Seconds time);
    /// Starts again after each completion, until it is cancelled.
    SimpleTweenObject& SetCycled();
    SimpleTweenObject& SetOnUpdate(std::function<void(float)> callback);
    SimpleTweenObject& SetOnUpdate(std::function<void(QVector3D)> callback);
    SimpleTweenObject& AddCompleteCallBack(std::function<void()> callback);

    void Restart();
    /// Reports the value once more and then, if `complete`, runs the completion callbacks.
    void Cancel(bool complete, CancelCondition condition = CancelCondition::AsIs);
    void Cancel(bool complete, float value) { Cancel(complete, QVector3D(value, 0, 0)); }
    void Cancel(bool complete, QVector3D value);

    bool IsFree() const { return !busy_; }

    const int ID;

private:
    friend class SimpleTween;
    SimpleTweenObject(QObject* object, QVector3D start, QVector3D end, Seconds time);

    void step(Seconds frame);
    void report() const;
    void runCompleteCallBacks() const;
    void release();

    QPointer<QObject> gameObject;
    QPointer<QQuickItem> moved_;
    // A float tween runs in x.
    QVector3D startPosition, endPosition, currPosition;
    Seconds tweenTime, currTime{}, delay{};
    EaseAnim easeAnim = EaseAnim::EaseLinear;
    bool IsCycled = false;
    bool busy_ = false;
    std::function<void(QVector3D)> UpdateCallBack;
    std::vector<std::function<void()>> completeCallBack;
    QMetaObject::Connection objectDestroyed_;
    Subscription frames_;
};

/// The kit's frame-driven tweens, which the windows, the music fades and the slot machine run on. A tween
/// runs from the next frame:
///
///     SimpleTween::Value(this, 0, 1, 0.3s).SetEase(EaseAnim::EaseOutBack).SetOnUpdate([this](float v) { ...
///     });
class SimpleTween {
public:
    /// `object` may be null. If it dies, the tween ends without another call, so callbacks may capture it.
    static SimpleTweenObject& Value(QObject* object, float from, float to, Seconds time);
    static SimpleTweenObject& Value(QObject* object, QVector3D from, QVector3D to, Seconds time);
    /// Moves the item between two points of the scene. If it dies, the tween still runs to its end and calls
    /// back, so that the `TweenSeq` it is a step of goes on.
    static SimpleTweenObject& Move(QQuickItem* item, QVector3D from, QVector3D to, Seconds time);

    /// Cancels every tween bound to the object; `ending` is a `CancelCondition` or the value to end on.
    template <class Ending = CancelCondition>
    static void Cancel(const QObject* object, bool complete, Ending ending = CancelCondition::AsIs) {
        for (const auto& tween : boundTo(object))
            tween->Cancel(complete, ending);
    }
    static void Cancel(int id, bool complete, CancelCondition condition = CancelCondition::AsIs);
    static void ForceCancel(const QObject* object) { Cancel(object, false); }
    static void ForceCancelAll();

private:
    static SimpleTweenObject& start(QObject* object, QVector3D from, QVector3D to, Seconds time);
    static std::vector<std::shared_ptr<SimpleTweenObject>> boundTo(const QObject* object);
};

namespace TweenExt {
/// Calls after the delay, unless the object's tweens are cancelled without completion or the object dies.
void DelayAction(QObject* object, Seconds delay, std::function<void()> callback);
} // namespace TweenExt
