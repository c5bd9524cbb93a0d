#pragma once

#include "core/Configuration.h"

/// The calls of the login scene, the lobby and its pages.
namespace Configuration {

constexpr Address login = api("User/login");
constexpr Address sendOtp = api("User/send_otp");
constexpr Address registration = api("User/register");
constexpr Address guestRegister = api("user/guest_register");
constexpr Address forgotPassword = api("User/forgot_password");
constexpr Address updatePassword = api("User/update_password");

constexpr Address userSetting = api("user/setting");
constexpr Address randomBotUsers = api("User/randomBoatUsers");
constexpr Address gameOnOff = api("user/game_on_off");

constexpr Address updateProfile = api("user/update_profile");
constexpr Address changePassword = api("user/change_password");
constexpr Address updateBankDetails = api("user/update_bank_details");
constexpr Address updateKyc = api("user/update_kyc");

constexpr Address notifications = api("User/getNotifications");
constexpr Address welcomeBonus = api("User/welcome_bonus");
constexpr Address collectWelcomeBonus = api("User/collect_welcome_bonus");

// Stored by the lobby and read by key where they are needed.
constexpr StoredText shareText{"share_text"};
constexpr StoredText referralCode{"referral_code"};
constexpr StoredText referralLink{"referral_link"};
constexpr StoredText dollarRate{"getdollar"};
constexpr StoredText passbookPic{"passbook_pic"};
constexpr StoredText aadharPic{"adhar_pic"};
constexpr StoredText panPic{"pan_pic"};
/// The referral code that an invitation left on the clipboard.
constexpr StoredText invitedBy{"Reffral-ID"};

} // namespace Configuration
