#pragma once

#include "core/Records.h"

// The replies of the wallet's pages, named as the server names them. They live in a namespace of their
// own because some of the server's names (`List`, `Datum`) are too plain to share the whole program.
namespace WalletReplies {

// Add cash.

struct PlanDetailchip {
    /// `coin` is what the wallet is credited, `price` what the player pays; both whole numbers.
    QString id, coin, price, title, added_date, updated_date, isDeleted;
    RECORD(id, coin, price, title, added_date, updated_date, isDeleted)
};

struct PlanDetailsWrapper {
    int code = 0;
    QString message;
    QList<PlanDetailchip> PlanDetails;
    RECORD(code, message, PlanDetails)
};

/// A gateway order: `intentData` is the address that the phone's payment app opens.
struct OrderDetails {
    int order_id = 0;
    QString Total_Amount, intent_url, intentData, message;
    int code = 0;
    RECORD(order_id, Total_Amount, intent_url, intentData, message, code)
};

struct GetQRApiResponse {
    int code = 0;
    QString message, qr_image, upi_id;
    RECORD(code, message, qr_image, upi_id)
};

struct UPISuccessResponse {
    QString message, Utr;
    int code = 0;
    RECORD(message, Utr, code)
};
using UPISuccessResponse_USDT = UPISuccessResponse;

struct PurchaseHistoryEntry {
    /// `status`: "0" pending, "1" success, anything else rejected.
    QString id, user_id, plan_id, coin, price, payment, transaction_id, transaction_type, photo, status, utr,
        extra, razor_payment_id, json_response, added_date, updated_date, isDeleted;
    RECORD(id, user_id, plan_id, coin, price, payment, transaction_id, transaction_type, photo, status, utr,
           extra, razor_payment_id, json_response, added_date, updated_date, isDeleted)
};
using PurchaseHistoryItem = PurchaseHistoryEntry;

struct PurchaseHistoryData {
    QString message;
    QList<PurchaseHistoryEntry> purchase_history;
    int code = 0;
    RECORD(message, purchase_history, code)
};
using PurchaseHistoryResponse_USDT = PurchaseHistoryData;

struct GetQRApiResponse_USDT {
    int code = 0;
    QString message, qr_image, upi_id, usdt_address;
    RECORD(code, message, qr_image, upi_id, usdt_address)
};

/// A crypto order: where to pay, and how much of which coin.
struct PaymentData {
    int order_id = 0;
    QString Total_Amount, payment_id, pay_address;
    float pay_amount = 0;
    QString coin_type, message;
    int code = 0;
    RECORD(order_id, Total_Amount, payment_id, pay_address, pay_amount, coin_type, message, code)
};

struct DatumViaAgnet {
    /// `image` is the file name of the agent's QR picture.
    QString id, user_id, name, image, created_at, updated_at, isDeleted;
    RECORD(id, user_id, name, image, created_at, updated_at, isDeleted)
};

struct RootViaAgent {
    QString message;
    int code = 0;
    QString agent_name;
    QList<DatumViaAgnet> data;
    RECORD(message, code, agent_name, data)
};

// Withdrawals.

/// One withdrawal plan.
struct List {
    QString id, img, title, coin, amount, isDeleted, created_date, updated_date;
    RECORD(id, img, title, coin, amount, isDeleted, created_date, updated_date)
};

struct Redeem_Outputs {
    QList<WalletReplies::List> List;
    QString message;
    int code = 0;
    RECORD(List, message, code)
};

/// One withdrawal request; `status` "0" pending, "1" approved, anything else rejected.
struct Datum {
    QString id, user_id, redeem_id, coin, mobile, status, created_date, updated_date, isDeleted, user_name,
        user_mobile, bank_detail, adhar_card, upi;
    RECORD(id, user_id, redeem_id, coin, mobile, status, created_date, updated_date, isDeleted, user_name,
           user_mobile, bank_detail, adhar_card, upi)
};

struct WithDrawalLogsOutputs {
    QString message;
    QList<Datum> data;
    int code = 0;
    RECORD(message, data, code)
};

// The statement, the referral earnings and the tickets.

struct Statement {
    /// `amount` is signed; `current_wallet` is the balance after the movement.
    QString id, user_id, source, source_id, amount, admin_commission, current_wallet, added_date, isDeleted;
    RECORD(id, user_id, source, source_id, amount, admin_commission, current_wallet, added_date, isDeleted)
};

struct StatementOutputs {
    QString message;
    std::optional<QList<Statement>> statement;
    int code = 0;
    RECORD(message, statement, code)
};

struct Refferearnlog {
    QString id, user_id, referred_user_id, coin, added_date, name, refer_count, level;
    RECORD(id, user_id, referred_user_id, coin, added_date, name, refer_count, level)
};

struct LevelWiseRefer {
    QList<Refferearnlog> refferearnlog;
    QString message;
    int code = 0;
    RECORD(refferearnlog, message, code)
};

struct Ticket {
    QString id, user_id, description, img, status, category, reply, added_date, updated_date, isDeleted;
    RECORD(id, user_id, description, img, status, category, reply, added_date, updated_date, isDeleted)
};

struct TicketRootObject {
    QString message;
    std::optional<QList<Ticket>> tickets;
    int code = 0;
    RECORD(message, tickets, code)
};

} // namespace WalletReplies
