/*
 * Opens a crypto order when the panel is shown and publishes what the player needs to pay it.
 * `PaymentManager::PlaceOrder` must have set `m_Amount` and `m_coin` before `open`, because the
 * order goes out at once. The address, its QR code and the pay line appear together, after the
 * reply has passed the checks in `order`.
 */
#include "wallet/payments/Crypto.h"

#include "core/QRCodeHelper.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Toasts.h"
#include "engine/platform/Device.h"
#include "wallet/WalletAddresses.h"
#include "wallet/WalletRecords.h"
#include "wallet/payments/CryptoRequest.h"

using namespace WalletReplies;

// The last order's address and picture go first, so that they never stand beside a new order that
// is still loading.
void Crypto::open() {
    qrCodeImage = QImage();
    addresstext = "";
    copy = false;
    loading = false;
    shown = true;
    order_ = order();
}

void Crypto::close() {
    order_.stop();
    loading = false;
    shown = false;
}

Task<> Crypto::order() {
    Log::info("OnWithdrawalLog: ");
    loading = true;
    const QString address = Configuration::placeOrderNowPayment;
    Log::info("Url" + address);
    Log::info("user_id " + Configuration::GetId() + " amount " + m_Amount + " coin " + m_coin);
    const auto body = co_await attempt(
        CryptoRequest::post(address, Configuration::player({{"amount", m_Amount}, {"coin", m_coin}})));
    // Neither a failure nor a refusal leaves the panel waiting.
    loading = false;
    if (!body)
        co_return;
    const auto reply = CryptoRequest::read<PaymentData>(*body);
    // Must come before the next line, which logs the whole body with this address in it.
    Log::hide(reply.pay_address);
    Log::info("Response WithdrawalLog : " + QString::fromUtf8(*body));
    if (reply.code != Success)
        co_return Toasts::Instance->show(reply.message, 3s);
    const auto code = QrCode::encode(reply.pay_address);
    if (reply.pay_address.isEmpty() || !code) {
        Log::error("The order names no address that a QR code can hold: " + reply.pay_address);
        co_return;
    }
    addresstext = reply.pay_address;
    copy = true;
    // Replaces the plan's price, put here by `setAmountText`, with the exact sum of the coin.
    paynowtext = "Pay now " + floatText(reply.pay_amount) + ' ' + reply.coin_type;
    qrCodeImage = QRCodeHelper::GetQRCodeAsTexture2D(*code, 20);
}

void Crypto::setAmountText(const QString& text) {
    amounttext = text;
    paynowtext = text;
}

void Crypto::copytext() {
    Device::Instance->setClipboard(addresstext);
    Toasts::Instance->show("Address Copied", 3s);
}
