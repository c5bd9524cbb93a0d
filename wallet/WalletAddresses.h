/*
 * Gathers the server paths of the wallet's pages as compile-time constants, so that a page names
 * its call instead of spelling the path. `api` makes the calls, and `administration` makes the one
 * address that is a folder of pictures.
 */
#pragma once

#include "core/Configuration.h"

/// The calls of the wallet's pages.
namespace Configuration {

constexpr Address plans = api("plan");
constexpr Address placeOrderUpiGateway = api("Plan/Place_Order_Upi_Gateway");
constexpr Address payeeQr = api("Plan/get_qr");
constexpr Address addCash = api("Plan/addcash");
constexpr Address purchaseHistory = api("User/purchase_history");
constexpr Address usdtQr = api("Plan/get_usdt_qr");
constexpr Address placeOrderNowPayment = api("Plan/Place_Order_NowPayment");
constexpr Address agents = api("User/get_payment_method_by_user_id");
constexpr Address addPaymentProof = api("User/addPaymentProof");
// Ends with a slash because it is only a prefix: a picture's file name, such as
// `DatumViaAgnet::image`, completes it.
constexpr Address AgentQR = administration("uploads/banner/");

constexpr Address redeemList = api("Redeem/list");
constexpr Address withdraw = api("Redeem/Withdraw");
constexpr Address withdrawCustom = api("Redeem/Withdraw_custom");
constexpr Address withdrawalLog = api("User/withdrawal_log");

constexpr Address statement = api("User/getStatement");
constexpr Address referLevel = api("User/reffer_level");
constexpr Address createTicket = api("User/createTicket");
constexpr Address tickets = api("User/getTickets");

} // namespace Configuration
