#pragma once

#include "engine/Shown.h"
#include "engine/Task.h"

#include <QObject>
#include <QQmlParserStatus>

#include <list>

/// Base of managers and their pieces: an object whose routines and delayed calls die with it, so a reply
/// or a delay that outlives its screen does nothing.
class Behaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    explicit Behaviour(QObject* parent = nullptr) : QObject(parent) {}

    /// Called once when the scene that declares this object is built. Whoever makes one in C++ calls it.
    virtual void Start() {}

    /// Runs the task at once, up to its first wait.
    void start(Task<> task);
    void after(Seconds time, std::function<void()> action);
    /// Ends everything begun with `start` and `after`.
    void stopRoutines();

private:
    void classBegin() override {}
    void componentComplete() override { Start(); }

    std::list<Routine> routines_;
};
