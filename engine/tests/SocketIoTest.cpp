/*
 * Drives a socket client against a sandbox server, on a clock that the tests move by hand, and
 * checks what its handlers hear. A test opens a socket through the fixture, which attaches
 * handlers that append to one list; news() waits for quiet, then hands over that list and empties
 * it, so an expectation covers just what came since the one before. The last two tests need no
 * network and feed text straight to the frame reader.
 */
#include "engine/net/SocketIo.h"

#include "engine/net/SocketFrame.h"
#include "engine/tests/NetworkTest.h"

#include <QDeadlineTimer>
#include <QTcpServer>

#include <random>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Move {
    QString user_id;
    int amount = 0;
    RECORD(user_id, amount)
};

class SocketIoTest : public NetworkTest {
protected:
    using NetworkTest::NetworkTest;

    // An empty address means the sandbox. A second call replaces the socket, and the old one goes
    // once the new one has been opened.
    void open(const SocketOptions& options = {}, const QString& name = "/echo", const QString& address = {}) {
        socket = Sockets::Instance->open(address.isEmpty() ? sandbox.url("") : address, name, options);
        socket->onConnect([this] { heard += "connect"; });
        socket->onDisconnect([this] { heard += "disconnect"; });
        socket->onError([this](const QString&) { heard += "error"; });
        socket->on("echo", [this](const QString& text) { heard += text; });
    }

    /// What the handlers heard since the last call, once the network is quiet.
    QStringList news() {
        traffic.settle();
        return std::exchange(heard, {});
    }

    QStringList heard;
    std::unique_ptr<Socket> socket;
};

TEST_F(SocketIoTest, JoinsWithItsAuthAndThenSendsWhatWaited) {
    open({.auth = R"({"token":"abc"})"});
    socket->send("echo", "₹ \"5\"");
    socket->send("echo", Move{"7", 50});
    socket->sendJson("echo", {});

    // The handler gets the record as JSON with its keys sorted, while the sandbox sees them in the
    // order of RECORD. An event without data is heard as empty text.
    EXPECT_THAT(news(), ElementsAre("connect", "₹ \"5\"", R"({"amount":50,"user_id":"7"})", ""));
    EXPECT_THAT(sandbox.events("/echo").at(1).keys, ElementsAre("user_id", "amount"));
    EXPECT_EQ(sandbox.events("/echo").size(), 3);
    const QJsonValue seen = sandbox.control("sockets", {{"namespace", "/echo"}})[0];
    EXPECT_EQ(seen["auth"]["token"], "abc");
    EXPECT_EQ(seen["id"], socket->id());
}

TEST_F(SocketIoTest, EachAcknowledgementReachesItsSender) {
    open();
    // The text is captured by value, because the loop variable is gone when its answer comes.
    for (const QString text : {"first", "second"})
        socket->send("echo", text, [this, text](const QString& answer) { heard += text + '=' + answer; });
    EXPECT_THAT(news(), ElementsAre("connect", "first=first", "second=second"));
}

TEST_F(SocketIoTest, MalformedAndForeignFramesAreDropped) {
    open();
    news();
    // The first three cannot be read: broken JSON, an event name that is no string, an unknown
    // type. The other three are well formed, but name another namespace, an acknowledgement that
    // nobody awaits, and an event that borrows the name of the client's own disconnect notice.
    for (const char* frame : {R"(2/echo,["echo")", "2/echo,[5]", "9", R"(2/other,["echo","x"])",
                              "3/echo,77[]", R"(2/echo,["disconnect"])"})
        sandbox.control("sendFrame", {{"namespace", "/echo"}, {"frame", frame}});
    sandbox.push("/echo", "echo", 12);

    EXPECT_THAT(news(), ElementsAre("12"));
    EXPECT_EQ(log.errors.filter("malformed frame").size(), 3);
}

TEST_F(SocketIoTest, ComesBackAfterALostLinkWithoutSendingStaleEvents) {
    open();
    news();
    sandbox.dropSockets("/echo");
    EXPECT_THAT(news(), ElementsAre("disconnect"));

    socket->send("echo", "stale");
    // The first retry falls between 0.5 and 1.5 seconds: 0.49 is too early, and 0.49 + 1.02 = 1.51
    // is past the latest.
    clock.advance(0.49s);
    EXPECT_THAT(news(), IsEmpty());
    clock.advance(1.02s);
    EXPECT_THAT(news(), ElementsAre("connect"));
}

TEST_F(SocketIoTest, BacksOffUpToFiveSeconds) {
    open({}, "/echo", "http://127.0.0.1:1");
    EXPECT_THAT(news(), ElementsAre("error"));
    // The ranges fit a delay that doubles from 1 second, varies by half either way and is capped
    // at 5: 2 gives 1 to 3, and 4 gives 2 to 6, cut to 5.
    for (const auto [shortest, longest] : {std::pair{0.5, 1.5}, {1, 3}, {2, 5}, {4, 5}, {5, 5}, {5, 5}}) {
        // Counts steps of 0.1 seconds up to the next error. The stop at 60 lets a missing retry
        // fail the upper bound instead of looping on.
        int tenths = 0;
        for (; tenths < 60 && news().isEmpty(); ++tenths)
            clock.advance(100ms);
        EXPECT_GE(tenths, shortest * 10);
        EXPECT_LE(tenths, longest * 10);
    }
}

TEST_F(SocketIoTest, StaysAwayWhenDismissedRefusedOrToldNotToReconnect) {
    // The loss or refusal has to be handled before the clock moves. A minute is far longer than
    // the longest retry delay of 5 seconds, so a retry would show.
    const auto newsOfTheNextMinute = [&] {
        traffic.settle();
        clock.advance(60s);
        return news();
    };
    open();
    news();
    sandbox.dismissSockets("/echo");
    EXPECT_THAT(newsOfTheNextMinute(), ElementsAre("disconnect"));

    open({.reconnection = false});
    news();
    sandbox.dropSockets("/echo");
    EXPECT_THAT(newsOfTheNextMinute(), ElementsAre("disconnect"));

    open({.auth = R"({"refuse":true})"});
    EXPECT_THAT(newsOfTheNextMinute(), ElementsAre("error"));
    open({}, "/nowhere");
    EXPECT_THAT(newsOfTheNextMinute(), ElementsAre("error"));
}

TEST_F(SocketIoTest, AnAttemptThatHangsTimesOut) {
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    open({.timeout = 10s}, "/echo", QString("http://127.0.0.1:%1").arg(mute.serverPort()));
    // The clock may jump only once the attempt has reached the server, which never answers it.
    Traffic::waitUntil([&] { return mute.hasPendingConnections(); });
    clock.advance(10s);
    EXPECT_THAT(news(), ElementsAre("error"));
}

TEST_F(SocketIoTest, TheLastEventBeforeClosingIsStillHandled) {
    open();
    news();
    const auto other = Sockets::Instance->open(sandbox.url(""), "/echo");
    traffic.settle();
    other->send("shout", "goodbye");
    other->close();

    EXPECT_THAT(news(), ElementsAre("goodbye"));
    EXPECT_EQ(sandbox.openSockets("/echo"), 1);
}

TEST_F(SocketIoTest, CanBeDestroyedAtAnyMomentAlsoByItsOwnHandler) {
    open();
    socket.reset();
    EXPECT_THAT(news(), IsEmpty());

    for (const QString event : {"connect", "echo", "disconnect"}) {
        open();
        // This runs after the handler from open(), so the event is still noted once. The handler
        // behind it must not run, as the socket is gone by then.
        socket->on(event, [this](const QString&) { socket.reset(); });
        socket->on(event, [this](const QString&) { heard += "too late"; });
        socket->send("echo", "one");
        socket->send("echo", "two");
        traffic.settle();
        sandbox.dropSockets("/echo");
        traffic.settle();
        clock.advance(10s);
        EXPECT_EQ(news().last(), event == "echo" ? "one" : event);
        EXPECT_EQ(sandbox.openSockets("/echo"), 0);
    }
}

TEST_F(SocketIoTest, VerifiesCertificates) {
    Sandbox secure({.tls = true});
    open({}, "/echo", secure.url(""));
    EXPECT_THAT(news(), ElementsAre("error"));

    const auto trusted = trust(secure);
    open({}, "/echo", secure.url(""));
    socket->send("echo", "secret");
    EXPECT_THAT(news(), ElementsAre("connect", "secret"));
}

class HeartbeatTest : public SocketIoTest {
protected:
    HeartbeatTest() : SocketIoTest({.heartbeat = 500ms}) {}
};

TEST_F(HeartbeatTest, AnswersPingsAndNoticesSilence) {
    open();
    news();
    // The server's heartbeat is on wall time. Without our pongs it would hang up after one second.
    const QDeadlineTimer threePings(1600ms);
    Traffic::waitUntil([&] { return threePings.hasExpired(); });
    EXPECT_THAT(news(), IsEmpty());

    // The manual clock stood still during the pings, so the silence is measured from here: 0.99
    // seconds is borne, 1.01 is not.
    clock.advance(0.99s);
    EXPECT_TRUE(socket->isConnected());
    clock.advance(0.02s);
    EXPECT_THAT(news(), ElementsAre("disconnect"));
}

TEST(SocketFrameTest, ReadsNamespaceAckIdAndArguments) {
    const auto event = readSocketFrame(uR"(42/rummy,0["trigger","a,b"])").value();
    EXPECT_EQ(event.nsp, "/rummy");
    EXPECT_EQ(event.ackId, 0);
    EXPECT_EQ(event.data[1], "a,b");
    EXPECT_EQ(readSocketFrame(uR"(42["a","/b,"])").value().nsp, "/");
    EXPECT_EQ(readSocketFrame(u"41/rummy").value().kind, SocketFrame::Kind::Disconnect);

    // Among these are a connect without its object, an event without a name, an acknowledgement
    // without an id and one whose id is too large, and a binary event.
    for (const QString text : {"", "4", "0{}", "40", "42[]", "43[]", "4399999999999[]", R"(451-["a",{}])"})
        EXPECT_FALSE(readSocketFrame(text)) << text;
}

TEST(SocketFrameTest, WhateverItAcceptsOfMutatedFramesIsUsable) {
    const QStringList samples{R"(42/a,12["e",{"k":[1]}])", R"(43/a,0["x"])", R"(40/a,{"sid":"s"})"};
    const QString alphabet = R"(0123459/,[]{}"\-₹)";
    std::mt19937 random(1);
    for (int round = 0; round < 20'000; ++round) {
        QString text = samples[round % samples.size()];
        // An edit takes out none, one or two characters and puts one in, so the text grows, keeps
        // its length or shrinks.
        for (int edit = 0; edit < 2; ++edit)
            text.replace(random() % text.size(), random() % 3, alphabet[random() % alphabet.size()]);
        const auto frame = readSocketFrame(text).value_or(SocketFrame());
        ASSERT_TRUE(frame.kind != SocketFrame::Kind::Event || frame.data[0].isString()) << text;
        ASSERT_TRUE(frame.kind != SocketFrame::Kind::Ack || frame.ackId >= 0) << text;
    }
}

} // namespace
