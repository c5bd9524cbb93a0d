#pragma once

#include "tests/support/ManualClock.h"
#include "tests/support/Testing.h"
#include "tests/support/Traffic.h"

#include <QSslConfiguration>

/// The real network code against a real sandbox, with time-outs on a clock that the test moves.
class NetworkTest : public testing::Test {
protected:
    explicit NetworkTest(const Sandbox::Options& options = {}) : sandbox(options) {}

    template <class T>
    T await(Task<T> task) {
        Running running(std::move(task));
        traffic.settle();
        return running.outcome.value();
    }

    /// Trusts the server's certificate until the result is dropped.
    static Subscription trust(const Sandbox& server) {
        const auto before = QSslConfiguration::defaultConfiguration();
        auto trusting = before;
        trusting.setCaCertificates({server.certificate()});
        QSslConfiguration::setDefaultConfiguration(trusting);
        return Subscription([before] { QSslConfiguration::setDefaultConfiguration(before); });
    }

    LogLines log;
    ManualClock clock;
    Subscription clocks = Clock::install(clock, clock);
    Sandbox sandbox;
    Traffic traffic{sandbox};
};
