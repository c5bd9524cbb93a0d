#pragma once

#include <QAbstractAnimation>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubator>

/// Makes the parts that are made over several frames (`Component.incubateObject`), as a large pop-up at its
/// first opening is, a few milliseconds of each frame at a time, so that making one stalls no frame. It
/// works on the frames of the app's clock, which tests move too, and asks for frames only while a part is
/// still being made. It stands in for the engine's own controller only from `take()` until the parts being
/// made are done, so that the rest, such as the rows that a list makes ahead, are made as before.
class Incubation : public QObject, public QQmlIncubationController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Milliseconds of the first frame given to making parts; those after give them more.
    Q_PROPERTY(int budget MEMBER budget_ CONSTANT)
    /// The mode to make a part in: over frames.
    Q_PROPERTY(int mode READ mode CONSTANT)

public:
    explicit Incubation(QQmlEngine* engine) : engine_(engine) {}
    static Incubation* create(QQmlEngine* engine, QJSEngine*) { return new Incubation(engine); }
    static int mode() { return QQmlIncubator::Asynchronous; }

    /// Becomes the engine's controller, before a part is made over frames.
    Q_INVOKABLE void take();

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    /// An animation without an end, whose every step is a frame.
    class Frames final : public QAbstractAnimation {
    public:
        explicit Frames(Incubation& owner) : QAbstractAnimation(&owner), owner_(owner) {}
        int duration() const override { return -1; }

    protected:
        // Starting sets the time to naught at once, within the tap that asked for the part.
        void updateCurrentTime(int time) override {
            if (time > 0)
                owner_.incubateFor(frames_++ == 0 ? owner_.budget_ : owner_.laterBudget_);
        }
        void updateState(State now, State) override {
            if (now == Running)
                frames_ = 0;
        }

    private:
        Incubation& owner_;
        int frames_ = 0;
    };

    QQmlEngine* engine_;
    // The engine's own controller, the window's, given back once the parts are made.
    QQmlIncubationController* before_ = nullptr;
    QPointer<QObject> beforeObject_;
    // A fifth of a frame at 60 a second in the first frame, which also answers the tap that asked for the
    // part, and a third in those after, which leaves the rest of each frame to the screen.
    int budget_ = 3;
    int laterBudget_ = 6;
    Frames frames_{*this};
};
