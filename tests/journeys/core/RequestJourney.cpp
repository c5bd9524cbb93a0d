/*
 * Sends the wallet request through APIManager and checks what the player sees of its reply: a
 * toast when it is accepted or refused, and none when it fails or its owner stops. Each request is
 * a coroutine held by a named Routine, which keeps it alive while the clock is advanced.
 */
#include "core/APIManager.h"
#include "core/CommonUtil.h"
#include "tests/driver/Journey.h"

namespace {

struct Requests : Journey {
    static Task<> toastTheWallet() {
        const auto reply =
            co_await APIManager::Instance->Post<Wallet>(Configuration::wallet, Configuration::player());
        CommonUtil::ShowToast(reply.message + ' ' + reply.wallet);
    }

    const QString path = "api/User/wallet";
};

TEST_F(Requests, AFormGoesOutAndItsMessageIsShownLiterally) {
    launchInto("HomePage.trelo", 250);
    const Routine accepted(toastTheWallet());
    waitForToast("250.00");
    EXPECT_EQ(sandbox.calls(path).last().fields, (Fields{{"user_id", player.id}, {"token", player.token}}));

    sandbox.refuse(path, 406, "<b>Not now</b>");
    const Routine refused(toastTheWallet());
    advance(0.5s);
    // The refusal carries no wallet, so only the joining space follows the message.
    EXPECT_EQ(textOf("toast"), "<b>Not now</b> ");
    picture("toast");
    advance(3s);
    EXPECT_FALSE(shows("toast"));

    // A message that runs on is cut short rather than let cover the lobby.
    sandbox.refuse(path, 406, QString("Try again later. ").repeated(2000));
    const Routine rambling(toastTheWallet());
    advance(0.5s);
    EXPECT_TRUE(shows("toast"));
    EXPECT_LT(find("toast")->height(), 720 / 2);
    advance(3s);
    EXPECT_FALSE(log.has(player.token) || log.has(sandbox.apiToken()));
}

TEST_F(Requests, FailuresAndLateRepliesAreHarmless) {
    launchInto("HomePage.trelo");
    sandbox.answer(path, 500, R"({"code":200,"message":"Fine"})");
    sandbox.answer(path, 200, "<html>Gateway</html>");
    sandbox.drop(path);
    for (int failure = 0; failure < 3; ++failure) {
        // One pass for each bad answer above; in all three the coroutine must end and not hang.
        const Routine request(toastTheWallet());
        advance(0.1s);
        EXPECT_FALSE(request.running());
    }

    sandbox.hold(path);
    Routine owner(toastTheWallet());
    advance(0.1s);
    EXPECT_TRUE(owner.running());
    // Stopped before the held reply is released, so the late reply finds nobody to show it.
    owner.stop();
    sandbox.release();
    advance(0.1s);
    EXPECT_THAT(toasts, testing::IsEmpty());
}

} // namespace
