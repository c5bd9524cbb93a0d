/*
 * Runs the add cash page from the list of plans to the ways of paying. `open` loads the plans; a
 * chosen plan or a typed amount then fills the state that the payment routes read, and the
 * dialogue leads on to the gateway, the manual transfer or one of the sub-panels. The server calls
 * are coroutines that lower their busy flag before they look at the reply, so a failure does not
 * leave the page waiting. Loads that a new one may replace are held in members, while the gateway
 * order and the manual payment go through `start` behind a busy flag.
 */
#include "wallet/payments/PaymentManager.h"

#include "account/SpriteManager.h"
#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/ImageUtil.h"
#include "core/LoaderUtil.h"
#include "core/PageDate.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Toasts.h"
#include "engine/platform/Device.h"
#include "wallet/WalletAddresses.h"
#include "wallet/WalletRecords.h"
#include "wallet/payments/PaymentRules.h"

#include <algorithm>

using namespace WalletReplies;

namespace {

void toast(const QString& message) {
    Toasts::Instance->show(message, 3s);
}

} // namespace

// The plans are asked for on every opening, and their arrival clears an earlier choice through
// `DefaultSet`.
void PaymentManager::open() {
    shown = true;
    plans_ = AvailableChips();
}

void PaymentManager::close() {
    shown = false;
    dialogue = false;
    manual_panel = false;
    uSDTManual.close();
    crypto.close();
    agent.close();
}

Task<> PaymentManager::AvailableChips() {
    Log::info("RES_Check + API-Call + AvailableChips");
    // The spinner shows only while there is nothing to look at; on a later opening the old plans
    // stay visible until the new ones replace them.
    loadingPlans = buttonsobjs.size() == 0;
    const auto reply = co_await attempt(
        APIManager::Instance->Post<PlanDetailsWrapper>(Configuration::plans, Configuration::player()));
    loadingPlans = false;
    if (!reply)
        co_return;
    buttonsobjs.reset(ShowChips(reply->PlanDetails));
    DefaultSet();
}

// Turns the server's plans into buttons, smallest credit first. Plans of 500, 100 and 500 coins
// come out as 100, the first 500, the second 500.
QList<ChipUI> PaymentManager::ShowChips(const QList<PlanDetailchip>& plans) {
    // Each plan with its place in the reply, so that plans of one size keep the server's order.
    QList<std::pair<std::pair<int, qsizetype>, PlanDetailchip>> offered;
    for (const PlanDetailchip& plan : plans) {
        // A plan that the operator withdrew, or whose numbers do not read, is not offered.
        const auto coins = parseInt(plan.coin), price = parseInt(plan.price);
        if (plan.isDeleted == "1" || !coins || !price || *price <= 0) {
            Log::warning("Skipped the plan " + plan.id + ": " + plan.coin + " for " + plan.price);
            continue;
        }
        // The pair compares by coins and then by place. The place is needed because
        // `std::ranges::sort` does not promise to keep equal elements in order.
        offered += {{*coins, offered.size()}, plan};
    }
    std::ranges::sort(offered, {}, [](const auto& entry) { return entry.first; });
    QList<ChipUI> chips;
    for (const auto& [place, plan] : offered) {
        ChipUI chip{.id = plan.id, .coin = plan.coin, .price = plan.price, .coinText = plan.price};
        // Without a percentage the chip keeps its defaults and shows no bonus mark.
        if (const auto percent = PaymentRules::bonusPercent(plan.coin, plan.price)) {
            chip.percentageobj = true;
            chip.percentage = *percent;
            Log::info("RES_Check + Percent " + *percent);
        }
        // Grows with the button's position and stops at 6: the first chip gets 1, the sixth and
        // all later ones get 6.
        chip.pile = std::min<int>(6, int(chips.size()) + 1);
        chips += chip;
    }
    return chips;
}

// Returns the page to its first tab with nothing chosen or typed. The gateway's plan and amount
// are left alone: with `finalpanel` down, `addClicked` can open the dialogue only through
// `CustomPayment`, which overwrites them.
void PaymentManager::DefaultSet() {
    tab = 0;
    resetPreview();
    utr_inputfield = "";
    custom = "";
    for (int index = 0; index < buttonsobjs.size(); ++index)
        buttonsobjs.edit(index, [](ChipUI& chip) { chip.selected = false; });
    finalpanel = false;
}

void PaymentManager::resetPreview() {
    // A gallery pick that is still running is stopped first, or it could fill the preview again
    // after it was cleared.
    screenshot_.stop();
    manual_ss_img = QImage();
    manual_ss_logo = true;
    // The picture goes with its preview, so that no unseen screenshot is sent with the next payment.
    SpriteManager::Instance->base64forimgmanualss.clear();
}

void PaymentManager::choosePlan(int index) {
    // Covers a tap whose index is no longer in the list, for example after a reload brought fewer
    // plans.
    if (!buttonsobjs.has(index))
        return;
    const ChipUI& chip = buttonsobjs[index];
    PlaceOrder(chip.id, chip.price, chip.coin);
    changebuttonui(index);
    AudioManager::Instance->PlayCoinDrop();
}

// Sends nothing, despite its name: it hands the plan to every route and fills the summary. For a
// price of "100" and a coin of "120" the summary shows a principal of "100", a bonus of "20" and a
// new amount of "120". When the coins do not exceed the price, the bonus is "0".
void PaymentManager::PlaceOrder(const QString& id, const QString& amount, const QString& coin) {
    gatewayPlan_ = id;
    gatewayAmount_ = amount;
    // Allows USDT and crypto, whose amounts are set just below and only here.
    planRoutes = true;
    const int price = parseInt(amount).value_or(0), coins = parseInt(coin).value_or(0);
    automatic_amount = price;
    manual_amount = price;
    uSDTManual.amount = price;
    crypto.setAmountText(amount);
    crypto.m_Amount = amount;
    crypto.m_coin = coin;
    finalpanel = true;
    principal = amount;
    bonus = price < coins ? QString::number(coins - price) : "0";
    newamount = coin;
    bonusPercent = PaymentRules::bonusPercent(coin, amount).value_or("");
}

// Rewrites the mark on every row, so that at most one button is selected. An index outside the
// list clears them all.
void PaymentManager::changebuttonui(int index) {
    for (int at = 0; at < buttonsobjs.size(); ++at)
        buttonsobjs.edit(at, [&](ChipUI& chip) { chip.selected = at == index; });
    Log::info("buttonobj " + QString::number(index));
    if (buttonsobjs.has(index))
        Log::info("The button IS in the list.");
    else
        Log::error("The button is NOT in the list!");
}

// A typed amount wins over a chosen plan. With neither, `CustomPayment` is still the way, since it
// tells the player to enter an amount.
void PaymentManager::addClicked() {
    if (!custom.value().isEmpty() || !finalpanel)
        CustomPayment();
    else
        OpenPopUP();
}

void PaymentManager::CustomPayment() {
    const QString typed = custom.value().trimmed();
    if (typed.isEmpty())
        return LoaderUtil::Instance->ShowToast("Please enter a valid amount");
    const auto amount = parseInt(typed);
    if (!amount)
        return;
    if (*amount <= 0)
        return toast("Please enter a number greater than 0");
    // The empty plan id goes to the gateway in `plan_id` and shows that the amount was typed, not
    // taken from a plan.
    gatewayPlan_ = "";
    gatewayAmount_ = typed;
    manual_amount = *amount;
    automatic_amount = *amount;
    // USDT and crypto still hold the amounts of the plan chosen last, if any, because this method
    // does not update them; closing both routes keeps an old price from being ordered.
    planRoutes = false;
    dialogue = true;
}

void PaymentManager::OpenPopUP() {
    dialogue = true;
}

// Further taps are ignored while an order is under way, so that one payment does not open several
// orders.
void PaymentManager::payByGateway() {
    if (!ordering)
        start(PlaceOrderAPI(gatewayPlan_, gatewayAmount_));
}

// Both texts are taken by value: the members they come from may change while the reply is awaited.
Task<> PaymentManager::PlaceOrderAPI(QString plan_id, QString amount) {
    if (parseInt(amount).value_or(0) <= 0)
        co_return toast("Please Enter Amount Greater than 0");
    Log::info("RES_Check + API-Call + PlaceOrder " + plan_id + " , " + amount);
    ordering = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<OrderDetails>(
        Configuration::placeOrderUpiGateway,
        Configuration::player({{"plan_id", plan_id}, {"amount", amount}})));
    ordering = false;
    if (!reply)
        co_return;
    if (reply->code != Success)
        co_return toast(reply->message);
    // Reached only on success. After a refusal the dialogue stays, so the player can choose
    // another route.
    dialogue = false;
    OpenURLInBrowser(reply->intentData);
}

// The address comes from the server's reply and is handed to the phone, so `acceptableIntent`
// decides first whether it may be opened. Surrounding blanks are trimmed for the launch.
void PaymentManager::OpenURLInBrowser(const QString& address) {
    Log::info("RES_Check + url open " + address);
    if (!PaymentRules::acceptableIntent(address)) {
        Log::error("Failed to launch intent: not a upi or https address: " + address);
        return;
    }
    if (!Device::Instance->openIntent(address.trimmed()))
        Log::error("No application can handle this intent. URL: " + address);
}

// A second tap starts the load again, and its routine takes the place of the one before.
void PaymentManager::OpenManual() {
    payee_ = loadPayee();
}

Task<> PaymentManager::loadPayee() {
    Log::info("RES_Check + API-Call + QR_API");
    loadingPayee = true;
    const auto reply = co_await attempt(
        APIManager::Instance->Post<GetQRApiResponse>(Configuration::payeeQr, Configuration::player()));
    loadingPayee = false;
    if (!reply)
        co_return;
    Log::info(reply->message + ' ' + reply->qr_image);
    // The old payee's picture goes first: beside the new UPI id it would send the money elsewhere.
    payeePicture_.stop();
    qr_code_image = QImage();
    upi_text = reply->upi_id;
    dialogue = false;
    manual_panel = true;
    qrLoading = true;
    // The lambda captures nothing and gets the page and the address as parameters. The closure is
    // gone at the end of this statement, while parameters live in the coroutine's own frame, so
    // captures would dangle after the first suspension.
    payeePicture_ = [](PaymentManager* self, QString address) -> Task<> {
        const PictureFile picture = co_await ImageUtil::Instance->fetch(address);
        self->qrLoading = false;
        // Without the picture the panel stays usable, since the UPI id is already shown and can be
        // copied.
        if (picture.isNull()) {
            Log::error("Error downloading QR image: " + address);
            co_return;
        }
        self->qr_code_image = QVariant::fromValue(picture);
        Log::info("QR code updated successfully.");
    }(this, reply->qr_image);
}

void PaymentManager::CopyUPI() {
    Device::Instance->setClipboard(upi_text);
    toast("UPI Copied");
}

// An empty picture, as when nothing was picked, leaves the earlier preview in place. The page is
// passed as a parameter for the same reason as in `loadPayee`.
void PaymentManager::OnUpdateScreenShotButtonClick(const QString& target) {
    screenshot_ = [](PaymentManager* self, QString target) -> Task<> {
        const QImage picked = co_await ImageUtil::Instance->OpenGallery(target);
        if (picked.isNull())
            co_return;
        self->manual_ss_img = picked;
        self->manual_ss_logo = false;
    }(this, target);
}

// Checks in the order in which the player is told: the UTR first, then the screenshot. The
// screenshot is looked for in `SpriteManager`, from where it is sent, and not in the preview.
void PaymentManager::SubmitManualPayment() {
    if (sending)
        return;
    if (utr_inputfield.value().trimmed().isEmpty())
        return LoaderUtil::Instance->ShowToast("Please enter UTR Address");
    if (SpriteManager::Instance->base64forimgmanualss.isEmpty())
        return LoaderUtil::Instance->ShowToast("Please upload the Screen Shot of your payment");
    start(submitManual(utr_inputfield.value().trimmed()));
}

// The price sent is `manual_amount`, which either a chosen plan or a typed amount has set.
Task<> PaymentManager::submitManual(QString utr) {
    Log::info("RES_Check + API-Call + Manual_Payment_API");
    sending = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<UPISuccessResponse>(
        Configuration::addCash,
        Configuration::player({{"utr", utr},
                               {"price", QString::number(manual_amount)},
                               {"ss_image", SpriteManager::Instance->base64forimgmanualss},
                               {"type", "0"}})));
    sending = false;
    if (!reply)
        co_return;
    toast(reply->message);
    // The panel closes on any reply, but the UTR and the screenshot are cleared only on success,
    // so after a refusal they are still there for another try.
    manual_panel = false;
    if (reply->code == Success) {
        AudioManager::Instance->PlayMultipleCoinDrop();
        utr_inputfield = "";
        resetPreview();
    }
}

void PaymentManager::ClickPurchaseTransactionsButton() {
    tab = 1;
    purchases_ = loadPurchases();
}

// Rows are gathered in a local list and shown in one step at the end. A failure, a refusal or an
// empty history returns earlier and leaves the rows shown before untouched.
Task<> PaymentManager::loadPurchases() {
    Log::info("RES_Check + API-Call + PurchaseHistoryAPI");
    loadingHistory = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<PurchaseHistoryData>(
        Configuration::purchaseHistory, Configuration::player()));
    loadingHistory = false;
    if (!reply)
        co_return;
    Log::info(reply->message);
    Log::info("PurchaseHistoryAPI" + reply->message);
    if (reply->code != Success) {
        Log::info("RES_CHECK:" + reply->message + "CODE:" + QString::number(reply->code));
        co_return;
    }
    Log::info("RES_check + transactions count " + QString::number(reply->purchase_history.size()));
    if (reply->purchase_history.isEmpty())
        co_return;
    QList<TransactionUI> rows;
    for (const PurchaseHistoryEntry& entry : reply->purchase_history) {
        if (!parseServerTime(entry.added_date).isValid()) {
            Log::error("Not a server time, the list ends here: " + entry.added_date);
            // Entries after the first unreadable time are dropped as well, the same rule as in
            // `GameHistory::rowsOf`.
            break;
        }
        rows +=
            {entry.id, entry.price, pageDate(entry.added_date), PaymentRules::purchaseState(entry.status)};
    }
    instantiatedHistory.reset(rows);
}

void PaymentManager::openUsdt() {
    if (!planRoutes)
        return;
    dialogue = false;
    uSDTManual.open();
}

// `Crypto::open` places its order at once with the plan's price and coin, so it may run only after
// `PlaceOrder` has set them, which `planRoutes` vouches for.
void PaymentManager::openCrypto() {
    if (!planRoutes)
        return;
    dialogue = false;
    crypto.open();
}

// Has no `planRoutes` check, so this route is open after a typed amount too.
void PaymentManager::openAgent() {
    dialogue = false;
    agent.PaymentByAgent();
}
