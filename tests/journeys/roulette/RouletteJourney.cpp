#include "tests/driver/Journey.h"

namespace {

struct Roulette : Journey {
    void enter(double wallet = 1000) {
        launchInto("Roulette.trelo", wallet);
        waitForItem("rouletteScene");
    }

    /// Taps the middle of a space as the camera draws it.
    void tapSpace(const QString& name) {
        QQuickItem* zone = waitForItem("space_" + name);
        tapAt(zone->mapToScene(QPointF(zone->width() / 2, zone->height() / 2)));
    }

    QList<Sandbox::Call> bets() { return sandbox.calls("api/Roulette/place_bet"); }
};

TEST_F(Roulette, FirstLook) {
    sandbox.nextOutcome("roulette", "-1");
    enter();
    waitFor("the countdown", [&] { return textOf("countdown") != ""; });
    picture("open");
    tapSpace("high17");
    tapSpace("1and2");
    tapSpace("red");
    tap("chip100");
    tapSpace("high17");
    traffic.settle();
    advance(300ms);
    picture("bets");
    waitForText("STOP BET");
    advance(3s);
    picture("rolling");
    advance(6s);
    picture("slowing");
    advance(4s);
    picture("landed");
}

} // namespace
