#pragma once

#include "engine/Log.h"
#include "engine/Task.h"

#include <QProperty>
#include <QStringList>
#include <gmock/gmock.h>

// What every test includes: GoogleTest, readable failures for Qt's types, and the project's folders.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

template <class T>
void PrintTo(const QProperty<T>& property, std::ostream* out) {
    *out << testing::PrintToString(property.value());
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

/// The root of the checkout.
QString sourceFolder();
/// Where the art was built.
QString assetFolder();

/// Collects the log while it lives, and prints its end when the test has failed.
class LogLines {
public:
    LogLines();
    ~LogLines();

    /// Whether some line contains the text.
    bool has(const QString& text) const { return !all.filter(text).isEmpty(); }

    QStringList all;
    QStringList errors;

private:
    Subscription capture_;
};

/// Starts a task and holds its outcome once it has ended.
template <class T>
class Running {
public:
    explicit Running(Task<T> task) : routine_(run(std::move(task))) {}
    Running(Running&&) = delete;

    bool done() const { return !routine_.running(); }

    Outcome<T> outcome;

private:
    Task<> run(Task<T> task) { outcome = co_await attempt(std::move(task)); }

    Routine routine_;
};

/// Runs `work` in a child process and kills it with SIGKILL `delay` after the child calls `ready`. `work`
/// must go on until it is killed. Gives whether the kill is what ended the child.
bool killMidway(const std::function<void(const std::function<void()>& ready)>& work,
                std::chrono::microseconds delay);
