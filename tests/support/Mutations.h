#pragma once

#include "tests/support/Traffic.h"

#include <QJsonValue>

#include <deque>
#include <random>
#include <set>

/// Seeded variants of a JSON value, as a faulty or hostile server might send it: one member somewhere in
/// it dropped, given another type, emptied or made huge.
class Mutator {
public:
    enum class Kind { Drop, Retype, Empty, Enlarge };

    explicit Mutator(quint32 seed) : random_(seed) {}

    QJsonValue mutate(const QJsonValue& value, Kind kind);
    /// A reply's body or an event's argument: JSON text is changed inside; any other text is a text value.
    QString mutateText(const QString& text, Kind kind);

    /// A whole number from 0 up to but not including `count`.
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }

    /// What the last call did, for a failure's message.
    QString last;

private:
    QJsonValue changed(const QJsonValue& value, Kind kind);
    QJsonValue retyped(const QJsonValue& value);
    QJsonValue enlarged(const QJsonValue& value);

    std::mt19937 random_;
};

/// Hands the sandbox's replies and events on to the app, a share of them spoiled: mutated, repeated, or held
/// back until the next one has gone through. Keeps every figure that what it handed on carried, so that a
/// test can tell a figure that a server sent from one that the app made up.
class MutatingRelay final : public Traffic::Relay {
public:
    MutatingRelay(Traffic& traffic, quint32 seed);
    ~MutatingRelay() override;

    /// Whether messages are spoiled; while not, they go straight through and their figures are still kept.
    bool active = false;
    /// Of every hundred messages, how many are spoiled.
    int percent = 40;

    void reply(const QString& path, HttpResponse response,
               std::function<void(HttpResponse)> deliver) override;
    void event(const QString& nsp, const QString& event, const QString& argument,
               std::function<void(const QString&)> deliver) override;

    /// Hands on what is held back.
    void release();
    /// Counts a figure as one that a server sent, as one read from the sandbox's control path.
    void carry(const QString& text);
    /// Whether some message handed on carried this figure, to the cent or to the twelfth significant digit.
    bool carried(double figure) const;

    /// The latest spoilings, for a failure's message.
    QStringList done() const { return {done_.begin(), done_.end()}; }
    int spoiled() const { return spoiled_; }

private:
    /// Decides what to do with one message; the text is changed in place when it is mutated.
    enum class Fate { Pass, Mutate, Repeat, Hold };
    Fate decide(const QString& what, QString& text, bool mayRepeat);
    void keepFigures(const QString& text);
    void note(const QString& what);

    Traffic& traffic_;
    quint32 seed_;
    /// How many messages each path or event has brought, so that the n-th of each meets the same fate
    /// however the links interleave.
    QHash<QString, quint32> counts_;
    Mutator mutator_{0};
    std::set<double> figures_;
    std::deque<std::function<void()>> held_;
    std::deque<QString> done_;
    int spoiled_ = 0;
};
