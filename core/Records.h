#pragma once

#include "engine/Record.h"

// The replies that several features share. Members are named as the server names them; those that the
// client never reads are left out.

/// The `code` of a reply that reports success. Any other is a refusal, explained by its `message`.
constexpr int Success = 200;

/// The reply of a write operation.
struct messageprint {
    QString message;
    int code = 0;
    RECORD(message, code)
};

struct Wallet {
    QString message, wallet, winning_wallet, unutilized_wallet, bonus_wallet;
    int code = 0;
    RECORD(message, wallet, winning_wallet, unutilized_wallet, bonus_wallet, code)
};

/// The player's account row.
struct UserDatum {
    QString id, name, mobile, email, profile_pic, referral_code, token;
    QString wallet, unutilized_wallet, winning_wallet, bonus_wallet;
    RECORD(id, name, mobile, email, profile_pic, referral_code, token, wallet, unutilized_wallet,
           winning_wallet, bonus_wallet)
};

struct UserKyc {
    QString pan_no, pan_img, aadhar_no, aadhar_img;
    RECORD(pan_no, pan_img, aadhar_no, aadhar_img)
};

/// Where withdrawals go: a bank account, a crypto wallet or both.
struct UserBankDetail {
    QString bank_name, ifsc_code, acc_holder_name, acc_no, passbook_img;
    QString crypto_address, crypto_wallet_type, crypto_qr;
    RECORD(bank_name, ifsc_code, acc_holder_name, acc_no, passbook_img, crypto_address, crypto_wallet_type,
           crypto_qr)
};

/// The settings that come with a login or a profile.
struct settings {
    QString min_redeem, share_text, dollar, referral_link;
    RECORD(min_redeem, share_text, dollar, referral_link)
};

struct AppBanner {
    QString id, banner;
    RECORD(id, banner)
};

/// The reply of the login and the profile call.
struct newLogInOutputs {
    QString message;
    QList<UserDatum> user_data;
    QList<UserKyc> user_kyc;
    QList<UserBankDetail> user_bank_details;
    QStringList avatar;
    std::optional<settings> setting;
    QString notification_image;
    QList<AppBanner> app_banner;
    int code = 0;
    RECORD(message, user_data, user_kyc, user_bank_details, avatar, setting, notification_image, app_banner,
           code)
};

/// The reply of the settings call.
struct UserSettingOutPuts {
    QString message, notification_image;
    QList<AppBanner> app_banner;
    QStringList avatar;
    int code = 0;
    RECORD(message, notification_image, app_banner, avatar, code)
};
