/*
 * Runs the USDT panel from its opening to the player's report. Opening clears the last screenshot,
 * starts the request for the address and works out the dollars at once; the QR picture follows in
 * a second routine once the address is known. The report reads the encoded screenshot from
 * SpriteManager, while SS_IMG here is just the preview. The purchase list is a separate request
 * with its own panel.
 */
#include "wallet/payments/USDTManual.h"

#include "account/Addresses.h"
#include "account/SpriteManager.h"
#include "core/AudioManager.h"
#include "core/ImageUtil.h"
#include "engine/Log.h"
#include "engine/Toasts.h"
#include "engine/platform/Device.h"
#include "wallet/WalletAddresses.h"
#include "wallet/WalletRecords.h"
#include "wallet/payments/CryptoRequest.h"
#include "wallet/payments/PaymentRules.h"

using namespace WalletReplies;

void USDTManual::open() {
    // Stopped before the clearing below: a gallery pick still pending from an earlier opening
    // could otherwise put its picture back afterwards.
    screenshot_.stop();
    SS_IMG = QImage();
    Ss_logo = true;
    // The screenshot goes with its preview, so that no unseen picture is sent with the next report.
    SpriteManager::Instance->base64forimgeforusdt.clear();
    historypanel = false;
    shown = true;
    qr_ = loadQr();
    const QString rate = Configuration::dollarRate();
    Log::info("RES_VALUE AddCashManager Dollar Value: " + rate);
    // Worked out once per opening, so `amount` must be set before open(). 830 rupees at a rate of
    // 83 read "Please Pay 10.00"; a rate that is 0 or no number leaves the text empty.
    const auto dollars = PaymentRules::dollars(amount, rate);
    AmountTxt = dollars ? "Please Pay " + *dollars : QString();
}

Task<> USDTManual::loadQr() {
    // Until the new reply is in, no address or picture is better than the last one.
    picture_.stop();
    qrCodeImage = QImage();
    qrLoading = true;
    UPI_ID_text = "";
    const auto body = co_await attempt(CryptoRequest::post(Configuration::usdtQr, Configuration::player()));
    qrLoading = false;
    if (!body)
        co_return;
    Log::info("Res_Value + addcashgetQR: " + QString::fromUtf8(*body));
    const auto reply = CryptoRequest::read<GetQRApiResponse_USDT>(*body);
    UPI_ID_text = reply.usdt_address;
    // The picture has its own routine, so the address can be shown and copied while it loads, and
    // loadQr() has to stop it by hand before asking again. `self` and `address` are parameters and
    // not captures because a coroutine keeps copies of its parameters, whereas the captures would
    // go with the temporary lambda.
    picture_ = [](USDTManual* self, QString address) -> Task<> {
        self->qrLoading = true;
        const PictureFile picture = co_await ImageUtil::Instance->fetch(address);
        self->qrLoading = false;
        if (picture.isNull())
            co_return Log::error("Error downloading image: " + address);
        self->qrCodeImage = QVariant::fromValue(picture);
    }(this, reply.qr_image);
}

void USDTManual::addcashbutton() {
    if (!sending)
        start(API_AddCash());
}

Task<> USDTManual::API_AddCash() {
    Log::info("API_AddCash");
    Log::info("RES_Check + API-Call + API_AddCash");
    sending = true;
    const auto body = co_await attempt(CryptoRequest::post(
        Configuration::addCash, {{"utr", UTRinputfield},
                                 {"user_id", Configuration::GetId()},
                                 {"price", QString::number(amount)},
                                 {"ss_image", SpriteManager::Instance->base64forimgeforusdt},
                                 {"token", Configuration::GetToken()},
                                 {"type", "USDT"}}));
    sending = false;
    // Without a reply the panel stays open and the reference stays typed in, so the player can
    // send again.
    if (!body)
        co_return;
    Log::info("Res_Value + API_AddCash: " + QString::fromUtf8(*body));
    const auto reply = CryptoRequest::read<UPISuccessResponse_USDT>(*body);
    if (reply.code == Success) {
        AudioManager::Instance->PlayMultipleCoinDrop();
        Toasts::Instance->show(reply.message + ", Thank you for the purchase, our team will shortly add your "
                                               "amount into your wallet.",
                               4s);
    } else {
        Toasts::Instance->show(reply.message, 4s);
    }
    // Reached after a refusal as well as after a success: once the server has answered, the next
    // report starts from a newly opened panel.
    UTRinputfield = "";
    shown = false;
}

void USDTManual::purchaehistorybutton() {
    history_ = API_PurchaseHistory();
}

Task<> USDTManual::API_PurchaseHistory() {
    Log::info("API_PurchaseHistory");
    Log::info("RES_Check + API-Call + API_PurchaseHistory");
    const auto body = co_await attempt(
        CryptoRequest::post(Configuration::purchaseHistory, {{"user_id", Configuration::GetId()}}));
    if (!body)
        co_return;
    Log::info("Res_Value + API_PurchaseHistory: " + QString::fromUtf8(*body));
    const auto reply = CryptoRequest::read<PurchaseHistoryResponse_USDT>(*body);
    // The panel opens only when a reply is in; a failed request leaves it as it was.
    historypanel = true;
    QList<UsdtPurchase> rows;
    // The number is taken before the row is added, so the rows count from 1 in the order of the
    // reply.
    for (const PurchaseHistoryItem& item : reply.purchase_history)
        rows +=
            {QString::number(rows.size() + 1), item.utr, item.price, item.added_date, stateOf(item.status)};
    parent.reset(rows);
}

void USDTManual::UploadScreenShort() {
    screenshot_ = [](USDTManual* self) -> Task<> {
        const QImage picked = co_await ImageUtil::Instance->OpenGallery("usdt_screenshort");
        // A null image means that nothing was picked; the earlier preview then stays.
        if (picked.isNull())
            co_return;
        self->SS_IMG = picked;
        self->Ss_logo = false;
    }(this);
}

void USDTManual::CopyToClipboard() {
    Device::Instance->setClipboard(UPI_ID_text);
    Toasts::Instance->show("Address Copied", 3s);
}

// An unknown status gives an empty text here, while PaymentRules::purchaseState calls everything
// but "0" and "1" rejected, so the two are not interchangeable.
QString USDTManual::stateOf(const QString& status) {
    if (status == "0")
        return "Pending";
    if (status == "1")
        return "Successfull";
    return status == "2" ? "Rejected" : "";
}
