/*
 * Pays money into the wallet by every route on the add-cash page: payment app, payment by hand,
 * USDT, crypto order and agent. A test enters the lobby with an opening balance, picks a plan or
 * types an amount, chooses a route, and then checks the request that the sandbox received. Paying
 * does not change the balance; the sandbox's approval does, so the balance checks after a payment
 * follow a call to approve. Answers, refusals and held pictures are set up before the tap that
 * causes the request. The first test stands apart and watches on which thread the plans' pictures
 * are decoded.
 */
#include "tests/journeys/wallet/WalletJourney.h"
#include "uikit/controls/PackPictures.h"

#include <QMutex>
#include <QThread>

namespace {

using testing::ElementsAre;
using Wallet = WalletJourney;

/// The pack's pictures as the app serves them, noting those decoded on the main thread.
class NotedPictures : public QQuickImageProvider {
public:
    // With the Texture type the engine asks for pictures through requestTexture, the method that
    // is overridden here.
    NotedPictures() : QQuickImageProvider(QQuickImageProvider::Texture) {}
    QQuickTextureFactory* requestTexture(const QString& id, QSize* size,
                                         const QSize& requestedSize) override {
        // The real provider is called below on this same thread, so the thread of the call tells
        // where its work is done.
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            const QMutexLocker locked(&mutex);
            onMainThread += id;
        }
        return pictures.requestTexture(id, size, requestedSize);
    }

    QMutex mutex;
    QStringList onMainThread;

private:
    PackPictures pictures;
};

// Searches depth first and returns the first match whatever its opacity, or null if there is none,
// so a plan that is not yet shown can be looked at without waiting for it.
QQuickItem* anyNamed(QQuickItem* item, const QString& name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = anyNamed(child, name))
            return found;
    }
    return nullptr;
}

TEST_F(Wallet, ThePlansComeWithTheirPilesDecodedOffTheMainThreadAndShowOnlyWithThem) {
    enterLobby();
    // The engine owns a provider once it is added, so the test keeps a plain pointer and must not
    // delete it.
    auto* pictures = new NotedPictures;
    QQmlEngine* engine = qmlEngine(waitForItem("addCash"));
    // Swapped before the page is opened, so that the requests for the piles go through the noting
    // provider.
    engine->removeImageProvider(PackPictures::name);
    engine->addImageProvider(PackPictures::name, pictures);
    tap("addCash");
    // Frame by frame, no plan shows without its pile, until all six show.
    int shown = 0;
    // At most 300 frames of 16 ms, which is 4.8 seconds. The count starts anew in each frame and
    // ends the loop once six plans are fully opaque.
    for (int frame = 0; frame < 300 && shown < 6; ++frame) {
        advance(16ms);
        shown = 0;
        for (int plan = 0; plan < 6; ++plan) {
            const QQuickItem* chip = anyNamed(window().contentItem(), "plan" + QString::number(plan));
            // A plan that is missing or fully transparent is not seen yet and may lack its pile.
            // From the first trace of opacity on, it must have one.
            if (!chip || chip->opacity() == 0)
                continue;
            const QQuickItem* pile = anyNamed(window().contentItem(), chip->objectName() + "Pile");
            ASSERT_TRUE(pile);
            // 1 is QQuickImageBase::Ready.
            EXPECT_EQ(pile->property("status").toInt(), 1) << "plan " << plan << ", frame " << frame;
            // A plan that is still fading in is checked above but does not count as shown.
            shown += chip->opacity() == 1;
        }
    }
    EXPECT_EQ(shown, 6);
    const QMutexLocker locked(&pictures->mutex);
    // The ids are joined because contains on the list would look for a whole id, not a part of
    // one. Other pictures may be decoded on the main thread; the piles may not.
    EXPECT_FALSE(pictures->onMainThread.join(' ').contains("Login-Home/pile-"))
        << pictures->onMainThread.join(' ');
}

TEST_F(Wallet, APlanPaidThroughTheGatewayIsCreditedOnceApproved) {
    enterLobby(500);
    openAddCash();
    EXPECT_EQ(textOf("addCashBalance"), "₹500.00");
    EXPECT_EQ(find("plan0")->property("text").toString(), "₹100, 5% bonus");
    picture("plans");
    tap("plan3");
    // The total is what will be credited, 1000 + 120. The button and the order carry the 1000 to
    // be paid.
    EXPECT_EQ(textOf("summaryTotal"), "₹1120");
    EXPECT_EQ(textOf("summaryBonusValue"), "+ ₹120");
    EXPECT_EQ(textOf("addCashButton"), "Add ₹1000");
    advance(0.4s);
    picture("plan-chosen");
    tap("addCashButton");
    waitForItem("payByGateway");
    advance(0.4s);
    picture("payment-methods");
    tap("payByGateway");
    // The order is sent before the payment app is opened, so once the intent is there the call can
    // be read.
    waitFor("the payment app", [&] { return !device.intents.isEmpty(); });
    const auto order = sandbox.calls("api/Plan/Place_Order_Upi_Gateway").last();
    EXPECT_THAT(order.fieldNames(), ElementsAre("user_id", "token", "plan_id", "amount"));
    // Plans on the page count from 0, while the server's ids differ: plan3 has the id 4.
    EXPECT_EQ(order.field("plan_id"), "4");
    EXPECT_EQ(order.field("amount"), "1000");
    // The order holds 1000, but the payment address gives the amount with two decimals. Anything
    // after the amount is left open.
    EXPECT_TRUE(device.intents.first().startsWith("upi://pay?pa=parlour.pay@okplay&pn=Parlour&am=1000.00"));

    // The page changes no balance of its own: the server credits the order once it is paid.
    closeAddCash();
    expectBalance("500.00");
    approve(1);
    openAddCash();
    closeAddCash();
    // 500 + 1120: the approval credits the bonus along with the amount.
    expectBalance("1620.00");

    openAddCash();
    tap("addCashTabs1");
    waitForText("Success");
    picture("purchases");
    EXPECT_TRUE(sees("#1"));
}

TEST_F(Wallet, APaymentAddressThatOpensNoPaymentAppIsRefused) {
    enterLobby();
    // The reply itself is a success, so the scheme of its payment address is the one reason for
    // the refusal.
    sandbox.answer(
        "api/Plan/Place_Order_Upi_Gateway", 200,
        R"json({"code":200,"message":"Success","order_id":5,"intentData":"tel:+911234567890"})json");
    openAddCash();
    tap("plan0");
    tap("addCashButton");
    tap("payByGateway");
    waitFor("the refusal", [&] {
        return log.has("Failed to launch intent: not a upi or https address: tel:+911234567890");
    });
    EXPECT_TRUE(device.intents.isEmpty());
    // The player can still try again after the refusal.
    EXPECT_TRUE(find("payByGateway")->isEnabled());
}

TEST_F(Wallet, ACustomAmountIsPaidByHandWithItsReferenceAndScreenshot) {
    enterLobby(200);
    openAddCash();
    type("customAmount", "0");
    tap("addCashButton");
    waitForToast("Please enter a number greater than 0");
    type("customAmount", "750");
    tap("addCashButton");
    waitForItem("payManual");
    // The crypto routes take only a plan's amount.
    EXPECT_FALSE(find("payUsdt")->isEnabled());
    EXPECT_FALSE(find("payCrypto")->isEnabled());
    tap("payManual");
    waitForItem("manualPopUp");
    // The QR picture arrives later than the pop-up. The empty property belongs to the first child
    // item, not to payeeQr itself.
    waitFor("the payee's QR picture",
            [&] { return !find("payeeQr")->findChild<QQuickItem*>()->property("empty").toBool(); });
    EXPECT_EQ(textOf("upiId"), "parlour.pay@okplay");
    tap("copyUpi");
    waitForToast("UPI Copied");
    EXPECT_EQ(device.copied, "parlour.pay@okplay");

    // The form is checked in order, the reference first and then the screenshot, so each tap
    // brings up the next thing that is lacking.
    tap("submitManual");
    waitForToast("Please enter UTR Address");
    type("manualUtr", "412345678901");
    tap("submitManual");
    waitForToast("Please upload the Screen Shot of your payment");
    pick("manualScreenshot", "");
    tap("submitManual");
    waitForToast("Please upload the Screen Shot of your payment");
    EXPECT_THAT(framesCrossed("toast"), testing::IsEmpty());
    // The message must also leave the pop-up's buttons free, since the player needs them to put
    // the form right.
    EXPECT_THAT(buttonsUnder("toast", "manualPopUpPanel"), testing::IsEmpty());
    pick("manualScreenshot", pictureFile("paid.png"));
    picture("manual");
    tap("submitManual");
    waitForToast("Payment Request Submitted");
    waitUntilGone("manualPopUpPanel");
    const auto call = sandbox.calls("api/Plan/addcash").last();
    // ElementsAre checks the order of the fields as well as their names.
    EXPECT_THAT(call.fieldNames(), ElementsAre("user_id", "token", "utr", "price", "ss_image", "type"));
    EXPECT_EQ(call.field("utr"), "412345678901");
    EXPECT_EQ(call.field("price"), "750");
    // Payments by hand and USDT reports go to the same address and are told apart by this field: 0
    // here, USDT there.
    EXPECT_EQ(call.field("type"), "0");
    EXPECT_TRUE(call.field("ss_image").startsWith("iVBOR"));

    // The sent screenshot went with its preview: a second payment needs a picture of its own.
    tap("addCashButton");
    tap("payManual");
    waitForItem("manualPopUp");
    type("manualUtr", "412345678902");
    tap("submitManual");
    waitForToast("Please upload the Screen Shot of your payment");
    tap("manualPopUpClose");
    waitUntilGone("manualPopUpPanel");

    // A new payee's id never shows beside the old payee's picture, even while the new one is on its way.
    sandbox.control("setPayee", {{"upi_id", "second.payee@okplay"}, {"qr_image", "usdt-qr.png"}});
    // Held before the pop-up opens, so the time between the new id and its picture lasts long
    // enough to be checked.
    sandbox.hold("uploads/images/usdt-qr.png");
    tap("addCashButton");
    tap("payManual");
    waitForText("second.payee@okplay");
    EXPECT_TRUE(find("payeeQr")->findChild<QQuickItem*>()->property("empty").toBool());
    picture("new-payee");
    sandbox.release();
    waitFor("the new payee's picture",
            [&] { return !find("payeeQr")->findChild<QQuickItem*>()->property("empty").toBool(); });
    tap("manualPopUpClose");
    waitUntilGone("manualPopUpPanel");

    approve(1);
    closeAddCash();
    // 200 + 750. The second attempt was closed without being sent, so there is one request to
    // approve.
    expectBalance("950.00");
}

TEST_F(Wallet, USDTAndACryptoOrderTakeThePlansAmount) {
    enterLobby(100);
    openAddCash();
    tap("plan2");
    tap("addCashButton");
    tap("payUsdt");
    waitForItem("usdtPopUp");
    waitForText("TPLAYxSandboxUsdt7Qm3vXk9Ld2Rw");
    EXPECT_EQ(textOf("usdtAmount"), "Please Pay 05.99");
    type("usdtReference", "0xfeed");
    pick("usdtScreenshot", pictureFile("usdt.png"));
    picture("usdt");
    tap("submitUsdt");
    waitForToast("Payment Request Submitted, Thank you for the purchase");
    waitUntilGone("usdtPopUpPanel");
    const auto report = sandbox.calls("api/Plan/addcash").last();
    EXPECT_THAT(report.fieldNames(), ElementsAre("utr", "user_id", "price", "ss_image", "token", "type"));
    EXPECT_EQ(report.field("price"), "500");
    EXPECT_EQ(report.field("type"), "USDT");
    EXPECT_FALSE(report.field("ss_image").isEmpty());

    // The screenshot went with its preview, so a second report cannot carry it unseen.
    tap("addCashButton");
    tap("payUsdt");
    waitForText("TPLAYxSandboxUsdt7Qm3vXk9Ld2Rw");
    type("usdtReference", "0xbeef");
    tap("submitUsdt");
    waitForToast("Invalid Image");
    waitUntilGone("usdtPopUpPanel");
    EXPECT_EQ(sandbox.calls("api/Plan/addcash").last().field("ss_image"), "");

    tap("addCashButton");
    tap("payCrypto");
    waitForItem("cryptoAddress");
    advance(0.5s);
    // The address ends in the player's id, so it has to be put together while the test runs.
    const QString address = "TPLAYcrypto0002Order" + player.id;
    EXPECT_EQ(textOf("cryptoAddress"), address);
    EXPECT_EQ(textOf("payNow"), "Pay now 5.99 usdttrc20");
    const auto order = sandbox.calls("api/Plan/Place_Order_NowPayment").last();
    EXPECT_EQ(order.field("amount"), "500");
    EXPECT_EQ(order.field("coin"), "550");
    picture("crypto");
    // Reads the QR code from the screen: whoever scans it must get the same address as whoever
    // copies the text.
    EXPECT_EQ(decode("cryptoQr"), address);
    tap("cryptoPopUpClose");
    waitUntilGone("cryptoPopUpPanel");

    approve(1);
    approve(2);
    closeAddCash();
    // The opening 100, the 500 of the USDT report and the 550 of the crypto order make 1150.
    expectBalance("1150.00");
}

TEST_F(Wallet, TheUsdtPanelShowsARefusalThatComesWithAnErrorStatus) {
    enterLobby(100);
    // This answer serves one request: when the panel is opened again below, it shows the sandbox's
    // own address.
    sandbox.answer("api/Plan/get_usdt_qr", 503,
                   R"({"code":503,"message":"Resting","usdt_address":"TPLAYxResting","qr_image":""})");
    sandbox.answer("api/Plan/addcash", 409, R"({"code":409,"message":"This reference was used before"})");
    openAddCash();
    tap("plan2");
    tap("addCashButton");
    tap("payUsdt");
    // The address in the body is shown although the reply has the status 503.
    waitForText("TPLAYxResting");
    advance(0.5s);
    picture("usdt-resting");
    EXPECT_TRUE(log.has(R"(Res_Value + addcashgetQR: {"code":503,"message":"Resting")"));
    type("usdtReference", "0xfeed");
    tap("submitUsdt");
    // The wait takes the start of a message and returns the whole text, which is then compared in
    // full.
    EXPECT_EQ(waitForToast("This reference"), "This reference was used before");
    waitUntilGone("usdtPopUpPanel");
    EXPECT_TRUE(log.has(R"(Res_Value + API_AddCash: {"code":409)"));

    // A body that is no reply at all is logged and changes nothing.
    sandbox.answer("api/Plan/addcash", 502, "<html>Bad gateway</html>");
    tap("addCashButton");
    tap("payUsdt");
    waitForText("TPLAYxSandboxUsdt7Qm3vXk9Ld2Rw");
    tap("submitUsdt");
    waitFor("the reply", [&] { return log.has("Res_Value + API_AddCash: <html>"); });
    advance(0.5s);
    // The refusal above closed the panel. Here it stays open with its button free, so the player
    // can send again.
    EXPECT_TRUE(shows("usdtPopUpPanel"));
    EXPECT_FALSE(find("submitUsdt")->property("busy").toBool());
}

TEST_F(Wallet, ARefusedCryptoOrderLeavesNoWaitBehind) {
    enterLobby();
    sandbox.refuse("api/Plan/Place_Order_NowPayment", 406, "Crypto is resting today");
    openAddCash();
    tap("plan0");
    tap("addCashButton");
    tap("payCrypto");
    waitForToast("Crypto is resting today");
    advance(0.4s);
    picture("crypto-refused");
    // The waiting state is kept by the manager behind the pop-up, so it is read there. Without an
    // address there is nothing to copy either.
    EXPECT_FALSE(find("cryptoPopUp")->property("manager").value<QObject*>()->property("loading").toBool());
    EXPECT_FALSE(shows("copyCryptoAddress"));

    // A refusal that comes with an error status is the server's word all the same.
    tap("cryptoPopUpClose");
    waitUntilGone("cryptoPopUpPanel");
    // The code and message in the body decide, not the HTTP status, so the player sees this text
    // too.
    sandbox.answer("api/Plan/Place_Order_NowPayment", 422,
                   R"({"code":422,"message":"Amount below minimum"})");
    tap("addCashButton");
    tap("payCrypto");
    waitForToast("Amount below minimum");
    EXPECT_TRUE(log.has(R"(Response WithdrawalLog : {"code":422)"));
    EXPECT_FALSE(shows("copyCryptoAddress"));
}

TEST_F(Wallet, ACryptoOrderThatFailsOnTheWayLeavesNoWaitBehind) {
    enterLobby();
    sandbox.drop("api/Plan/Place_Order_NowPayment");
    openAddCash();
    tap("plan0");
    tap("addCashButton");
    tap("payCrypto");
    // No reply arrives, so there is no message from the server to wait for; the log is the sign
    // that the request has ended.
    waitFor("the failure", [&] { return log.has("Error: "); });
    EXPECT_FALSE(find("cryptoPopUp")->property("manager").value<QObject*>()->property("loading").toBool());
    EXPECT_FALSE(shows("copyCryptoAddress"));
}

TEST_F(Wallet, AnAgentTakesTheProofOfAPayment) {
    enterLobby(100);
    openAddCash();
    type("customAmount", "300");
    tap("addCashButton");
    tap("payAgent");
    // Waits for the second row, so both agents are listed before the first is tapped.
    waitForItem("agent1");
    picture("agents");
    tap("agent0");
    waitForItem("agentProof");
    waitFor("the first agent's QR picture",
            [&] { return !find("agentQr")->findChild<QQuickItem*>()->property("empty").toBool(); });
    tap("agentProofClose");
    waitUntilGone("agentProofPanel");
    // While the next agent's picture is on its way, the first agent's is gone.
    sandbox.hold("uploads/banner/agent-ravi.png");
    tap("agent1");
    waitForItem("agentProof");
    EXPECT_TRUE(find("agentQr")->findChild<QQuickItem*>()->property("empty").toBool());
    sandbox.release();
    waitFor("the second agent's QR picture",
            [&] { return !find("agentQr")->findChild<QQuickItem*>()->property("empty").toBool(); });
    tap("submitAgentProof");
    waitForToast("Please enter UTR Address");
    type("agentUtr", "998877");
    tap("submitAgentProof");
    waitForToast("Please upload the Screen Shot of your payment");
    pick("agentScreenshot", pictureFile("agent.png"));
    advance(0.4s);
    picture("agent-proof");
    tap("submitAgentProof");
    waitForToast("Payment Proof Submitted");
    const auto proof = sandbox.calls("api/User/addPaymentProof").last();
    EXPECT_THAT(proof.fieldNames(), ElementsAre("user_id", "token", "txn_id", "agent_id", "image"));
    // The proof carries the agent's own id, 9, and not the row number 1.
    EXPECT_EQ(proof.field("agent_id"), "9");
    EXPECT_EQ(textOf("agentUtr"), "");
    advance(1s);
    // The panel stays for at least a second after the message and then closes without a tap.
    EXPECT_TRUE(shows("agentProofPanel"));
    waitUntilGone("agentProofPanel", 3s);

    sandbox.control("setAgents", {{"rows", QJsonArray()}});
    tap("agentPopUpClose");
    waitUntilGone("agentPopUpPanel");
    tap("addCashButton");
    tap("payAgent");
    waitForText("No agent is assigned to you yet");
    tap("agentPopUpClose");
    waitUntilGone("agentPopUpPanel");

    // The proof names no amount, so the approval has to give it: 100 + 300 = 400.
    approve(1, {{"coin", 300}});
    closeAddCash();
    expectBalance("400.00");
}

} // namespace
