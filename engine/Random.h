#pragma once

#include "engine/Service.h"

#include <QList>

#include <random>

/// The source of chance for looks and for the offline game. No stake depends on it.
class Random : public Service<Random> {
public:
    explicit Random(quint32 seed = std::random_device()()) : Service(this), generator_(seed) {}
    virtual ~Random() = default;

    /// A whole number from `from` up to but not including `to`; `from` when that range is empty.
    virtual int range(int from, int to) {
        return to > from ? std::uniform_int_distribution(from, to - 1)(generator_) : from;
    }
    /// A number between the two.
    virtual double between(double from, double to) {
        return from + (to - from) * std::uniform_real_distribution()(generator_);
    }

    /// One element of a list that is not empty.
    auto pick(const auto& list) { return list[range(0, static_cast<int>(std::size(list)))]; }
    void seed(quint32 seed) { generator_.seed(seed); }

private:
    std::mt19937 generator_;
};
