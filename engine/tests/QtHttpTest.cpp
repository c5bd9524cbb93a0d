/*
 * Sends real requests through `Http` to sandbox servers and to small servers that misbehave, and
 * checks status, error text and what reached the other side. In the replies checked here, status 0
 * marks a request that ended without an accepted answer. Time-outs run on the manual clock, so a
 * test first lets the traffic settle and then moves the time. `Traffic::waitUntil` serves where
 * the other side is not the shared sandbox.
 */
#include "engine/tests/HostileServer.h"
#include "engine/tests/NetworkTest.h"

#include <malloc.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define HEAP_FROM_SANITIZER
#endif
#endif

namespace {

using Kind = HttpRequest::Kind;

/// The bytes that this process holds on its heap, in every thread.
qint64 heapInUse() {
#ifdef HEAP_FROM_SANITIZER
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // `uordblks` leaves out blocks that are mapped on their own, as a large reply buffer may be,
    // so `hblkhd` is added.
    const auto heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
#endif
}

class QtHttpTest : public NetworkTest {
protected:
    // Adds the sandbox's token as a header. Tests that build an `HttpRequest` by hand go without
    // it, and `api/echo` answers those with 401.
    HttpRequest request(Kind kind, const QString& path, const Fields& form = {}) {
        return {
            .kind = kind, .url = sandbox.url(path), .headers = {{"Token", sandbox.apiToken()}}, .form = form};
    }

    HttpResponse fetch(const HttpRequest& request) { return await(Http::Instance->fetch(request)); }

    // Status 307 asks the client to repeat the same method and body at the target, which makes it
    // a real temptation to post twice. The server is a parameter, as some tests redirect on a
    // second one.
    static void redirect(Sandbox& server, const QString& path, const QString& target, int times = 1) {
        server.control("spoil", {{"path", path},
                                 {"kind", "answer"},
                                 {"status", 307},
                                 {"body", ""},
                                 {"times", times},
                                 {"headers", QJsonObject{{"Location", target}}}});
    }
};

TEST_F(QtHttpTest, PostsFieldsInOrderToThePathAsWritten) {
    // Values that are easily damaged on the way: a non-ASCII sign, a line break, dashes and quotes
    // as in a multipart boundary, an empty text and 2 MiB in one field.
    const Fields fields{{"zeta", "₹ 5\r\n--\"x\""}, {"empty", ""}, {"picture", QString(2 << 20, 'A')}};
    auto asJson = request(Kind::Json, "/api//echo");
    asJson.json = json::write(fields);

    for (const auto& post : {request(Kind::Form, "/api//echo", fields), asJson}) {
        EXPECT_EQ(json::parse(fetch(post).body)["code"], 200);
        // The double slash inside the path has to arrive as written, not folded into one.
        EXPECT_EQ(sandbox.calls().last().path, "//api//echo");
        EXPECT_TRUE(sandbox.calls().last().fields == fields);
    }
    EXPECT_TRUE(fetch(request(Kind::Form, "api/echo")).ok());
}

TEST_F(QtHttpTest, TellsAnErrorStatusFromALostLink) {
    sandbox.answer("api/echo", 500, "<h1>Oops</h1>");
    const auto answered = fetch(request(Kind::Form, "api/echo"));
    EXPECT_EQ(answered.status, 500);
    EXPECT_EQ(answered.statusText, "Internal Server Error");
    EXPECT_EQ(answered.body, "<h1>Oops</h1>");

    sandbox.cut("api/echo");
    const auto cut = fetch(request(Kind::Form, "api/echo"));
    // The link broke before an answer was complete, so there is no status, just an error text. The
    // 500 above keeps its status and body.
    EXPECT_EQ(cut.status, 0);
    EXPECT_NE(cut.error, "");

    EXPECT_EQ(fetch({.kind = Kind::Form, .url = sandbox.url("api/echo")}).status, 401);
}

TEST_F(QtHttpTest, NeverSendsAPostTwice) {
    const auto bet = request(Kind::Form, "api/echo", {{"amount", "50"}});
    sandbox.drop("api/echo");
    EXPECT_EQ(fetch(bet).status, 0) << "on a fresh link";
    // Succeeds and leaves an open connection behind, which the next post can reuse. A reused link
    // that drops is where HTTP clients tend to send again by themselves.
    EXPECT_TRUE(fetch(bet).ok());
    sandbox.drop("api/echo");
    EXPECT_EQ(fetch(bet).status, 0) << "on a kept link";
    redirect(sandbox, "api/echo", "/api/echo");
    EXPECT_FALSE(fetch(bet).ok());
    // Four fetches, four calls: a single repeated post, after a drop or through the redirect,
    // would make it five.
    EXPECT_EQ(sandbox.calls().size(), 4);
}

TEST_F(QtHttpTest, GivesUpAfterThirtySeconds) {
    sandbox.hold("api/echo");
    Running post(Http::Instance->fetch(request(Kind::Form, "api/echo")));
    // The request must be under way before the clock moves, as its 30 seconds (29.9 + 0.1) count
    // from its start.
    traffic.settle();
    clock.advance(29.9s);
    EXPECT_FALSE(post.done());
    clock.advance(0.1s);
    EXPECT_EQ(post.outcome.value().error, "Request timed out");

    sandbox.release();
    EXPECT_TRUE(fetch(request(Kind::Form, "api/echo")).ok());
}

TEST_F(QtHttpTest, ADownloadReportsProgressAndStopsAtItsCap) {
    qint64 received = 0;
    auto download = request(Kind::Get, "privacy-policy");
    download.progress = [&](qint64 bytes) { received = bytes; };
    const qint64 size = fetch(download).body.size();
    EXPECT_EQ(received, size);

    // The cap is inclusive: a body of exactly `size` bytes passes, and one byte less of room turns
    // the same reply into status 0.
    download.maxBytes = size;
    EXPECT_TRUE(fetch(download).ok());
    download.maxBytes = size - 1;
    EXPECT_EQ(fetch(download).status, 0);

    // The body takes the room of what came, not of the cap: pictures are kept as their bodies.
    download.maxBytes = 32 << 20;
    const QByteArray body = fetch(download).body;
    // A buffer reserved for the cap would take 32 MiB whatever the size of the page.
    EXPECT_LT(body.capacity(), 2 * size + 4096);
}

TEST_F(QtHttpTest, ADownloadThatWouldPassItsCapIsStoppedBeforeItIsHeld) {
    constexpr qint64 cap = 1 << 20;
    // Announces ten thousand million bytes but sends none of them, so the refusal has to come from
    // the header alone.
    HostileServer promising("HTTP/1.1 200 OK\r\nContent-Length: 10000000000\r\n\r\n");
    Running announced(Http::Instance->fetch({.url = promising.url(), .maxBytes = cap}));
    Traffic::waitUntil([&] { return announced.done(); }, "a refusal of the announced length");
    EXPECT_EQ(announced.outcome.value().error, "The reply is longer than 1048576 bytes");

    // While the main thread is busy, Qt reads on in a thread of its own: only as far as its buffer. What
    // the server sent would also count what the kernel holds on the way.
    for (const Kind kind : {Kind::Get, Kind::Form}) {
        const qint64 before = heapInUse();
        FloodingServer flooding;
        Running busy(Http::Instance->fetch({.kind = kind, .url = flooding.url(), .maxBytes = cap}));
        Traffic::waitUntil([&] { return flooding.answered(); }, "the flood");
        // Blocks the main thread on purpose, so that the reply piles up wherever Qt reads on. The
        // heap is measured before `waitUntil` lets the main thread work again.
        std::this_thread::sleep_for(500ms);
        const qint64 held = heapInUse() - before;
        Traffic::waitUntil([&] { return busy.done(); }, "the end of the flood");
        EXPECT_EQ(busy.outcome.value().error, "The reply is longer than 1048576 bytes") << int(kind);
        // The bound is 16 MiB for a cap of 1 MiB, which leaves room for buffers but not for an
        // unlimited flood.
        EXPECT_LT(held, 16 * cap) << int(kind) << ", while the server sent " << flooding.sent();
    }
}

TEST_F(QtHttpTest, ARequestEndsAtItsDeadlineHoweverSteadilyItsBytesCome) {
    HostileServer slow("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
    qint64 received = 0;
    Running download(Http::Instance->fetch(
        {.url = slow.url(), .deadline = 2min, .progress = [&](qint64 bytes) { received = bytes; }}));
    Traffic::waitUntil([&] { return slow.answered(); }, "the request");
    Seconds waited{0};
    // Steps of 29 s stay below the 30 s after which a silent request is given up, so the deadline
    // alone can end it. The steps reach 116 s and then 145 s, past the 2 minutes but less than one
    // step beyond. The limit of 10 minutes ends the loop if no time-out comes.
    while (!download.done() && waited < 10min) {
        slow.trickle();
        // The byte must have been received before the clock moves, otherwise the step could count
        // as silence.
        Traffic::waitUntil([&] { return received == slow.sent() || download.done(); }, "the next byte");
        clock.advance(29s);
        waited += 29s;
    }
    ASSERT_TRUE(download.done());
    EXPECT_EQ(download.outcome.value().error, "Request timed out");
    EXPECT_GE(waited, 2min);
    EXPECT_LT(waited, 2min + 29s);
}

TEST_F(QtHttpTest, HeadersFollowARedirectOnlyWithinTheHost) {
    redirect(sandbox, "old", "/api/echo");
    // `api/echo` answers 401 without the token, so success shows that the header went along.
    EXPECT_TRUE(fetch(request(Kind::Get, "old")).ok());

    Sandbox elsewhere;
    redirect(sandbox, "old", elsewhere.url("privacy-policy"));
    EXPECT_TRUE(fetch(request(Kind::Get, "old")).ok());
    EXPECT_FALSE(elsewhere.calls().at(0).headers.contains("token"));

    // Redirects to itself for good, so the client has to stop by its own count.
    redirect(sandbox, "old", "/old", Sandbox::always);
    EXPECT_EQ(fetch(request(Kind::Get, "old")).error, "Too many redirects");
}

TEST_F(QtHttpTest, ReadsNothingButHttp) {
    const QString file = QUrl::fromLocalFile(sandbox.settingsFile()).toString();
    redirect(sandbox, "old", file);
    // Qt's network access can read file and data addresses by itself, so they have to be refused
    // by their scheme. The second address is plain http and leads to the file through the
    // redirect.
    for (const QString& url : {file, sandbox.url("old"), QString("data:,hello"), QString()})
        EXPECT_EQ(fetch({.url = url}).error, "Not an http(s) address") << url;
}

TEST_F(QtHttpTest, FetchesPlainHttpOnlyOnLoopback) {
    // An address that a server hands out, such as a payee's QR picture, and a redirect on the way. It names
    // no loopback address, but a connection to it would stay on this machine.
    const QString outside = "http://0.0.0.0:1/uploads/qr.png";
    EXPECT_EQ(fetch({.url = outside}).error, "Not an https address (http only on loopback)");
    redirect(sandbox, "old", outside);
    EXPECT_EQ(fetch({.url = sandbox.url("old")}).error, "Not an https address (http only on loopback)");
    // The loopback host is accepted by name as well as by number.
    EXPECT_TRUE(
        fetch({.url = QString(sandbox.url("privacy-policy")).replace("127.0.0.1", "localhost")}).ok());
}

TEST_F(QtHttpTest, VerifiesCertificatesAndStaysOnHttps) {
    Sandbox secure({.tls = true});
    EXPECT_EQ(fetch({.url = secure.url("privacy-policy")}).status, 0);

    // Must stay in scope for the requests below: dropping it restores the default TLS
    // configuration of the whole process.
    const auto trusted = trust(secure);
    QtHttp http;
    const auto get = [&] {
        Running response(http.fetch({.url = secure.url("privacy-policy")}));
        Traffic::waitUntil([&] { return response.done(); });
        return response.outcome.value();
    };
    EXPECT_TRUE(get().ok());
    // The target is on loopback, where plain http is otherwise allowed. Leaving https is refused
    // all the same.
    redirect(secure, "privacy-policy", sandbox.url("privacy-policy"));
    EXPECT_EQ(get().error, "Redirected away from https");
}

TEST_F(QtHttpTest, TheSandboxChecksThePlayerAndDelaysOnItsOwnClock) {
    const auto player = sandbox.createPlayer(100.1, {{"bonus", 0.2}});
    const auto wallet =
        request(Kind::Form, "api/User/wallet", {{"user_id", player.id}, {"token", player.token}});

    // Written in lower case while the request says `User`, so the sandbox has to match the path
    // without regard to case.
    sandbox.delay("api/user/wallet", 2s);
    Running slow(Http::Instance->fetch(wallet));
    traffic.settle();
    // The delay runs on the sandbox's clock, not on `clock`: after 1999 ms the answer is still
    // held, and one more millisecond frees it.
    sandbox.step(1999ms);
    traffic.settle();
    EXPECT_FALSE(slow.done());
    sandbox.step(1ms);
    traffic.settle();
    // The wallet is the sum of balance and bonus, 100.1 + 0.2, written with two decimals.
    EXPECT_EQ(json::parse(slow.outcome.value().body)["wallet"], "100.30");

    sandbox.logInElsewhere(player);
    // A login elsewhere makes the player's old token stale, and the same request is now answered
    // with another code.
    EXPECT_EQ(json::parse(fetch(wallet).body)["code"], 411);
}

} // namespace
