#include "account/entry/AuthManager.h"

#include "account/Addresses.h"
#include "account/FormChecks.h"
#include "account/SpriteManager.h"
#include "core/APIManager.h"
#include "core/ImageUtil.h"
#include "core/LoaderUtil.h"
#include "engine/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "uikit/navigation/SceneKeys.h"
#include "uikit/navigation/SceneLoader.h"

#include <QUuid>

namespace Velmith {

namespace {

const QString invitationMark = "777-";

void toast(const QString& message) {
    LoaderUtil::Instance->ShowToast(message);
}

} // namespace

void AuthManager::Start() {
    appName = Configuration::productName();
    if (!Preferences::Instance->has(Configuration::invitedBy.key)) {
        const QString code = referralIn(Device::Instance->clipboard());
        if (!code.isEmpty())
            Configuration::invitedBy.set(code);
    }
    Device::Instance->setKeepAwake(true);
    signUpReferral = Configuration::invitedBy();
}

QString AuthManager::referralIn(const QString& text) {
    const qsizetype mark = text.lastIndexOf(invitationMark);
    return mark < 0 ? QString() : text.mid(mark + invitationMark.size()).trimmed();
}

void AuthManager::OnClickLogIn() {
    const QString mobile = loginMobile, password = loginPassword;
    if (!passes({{mobile.isEmpty(), "Please Enter Your Mobile Number"},
                 {mobile.size() < 5, "Please Enter Valid Mobile Number"},
                 {password.isEmpty(), "Please Enter Your Password"},
                 {!logintoggle, "Please agree with our terms & conditions to continue"}}))
        return;
    if (!isprossesing)
        start(LogInId(password, mobile));
}

Task<> AuthManager::LogInId(QString password, QString mobile) {
    isprossesing = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<newLogInOutputs>(
        Configuration::login, {{"mobile", mobile}, {"password", password}}));
    isprossesing = false;
    if (!reply)
        co_return;
    if (reply->code != Success)
        co_return toast(reply->message);
    if (reply->user_data.isEmpty()) {
        Log::error("The login's reply holds no player; nothing was stored.");
        co_return;
    }

    const UserDatum& user = reply->user_data.first();
    Configuration::GetId.set(user.id);
    Configuration::GetToken.set(user.token);
    Configuration::storeWallet(user.wallet);
    Configuration::GetProfilePic.set(user.profile_pic);
    Configuration::GetName.set(user.name);
    Configuration::getemail.set(user.email);
    Preferences::Instance->flush();
    loginMobile = "";
    loginPassword = "";

    // The login panel hides while the profile loads, and comes back if it cannot be had.
    isprossesing = true;
    const int refreshed = co_await SpriteManager::Instance->UpdateData(user.id, user.token);
    isprossesing = false;
    if (refreshed == Success)
        co_return SceneLoader::Instance->LoadDynamicScene(SceneKeys::home);
    if (refreshed == 411)
        SpriteManager::Instance->forget();
    panel = Panel::LogIn;
}

void AuthManager::OnClickSignUp() {
    Mobile = signUpMobile;
    Password = signUpPassword;
    Name = signUpName;
    Referral = signUpReferral;
    if (!passes({{Name.isEmpty(), "Please Enter Your Name"},
                 {Mobile.isEmpty(), "Please Enter Your Mobile Number"},
                 {Mobile.size() < 10, "Please Enter Valid Mobile Number"},
                 {Password.isEmpty(), "Please Enter Your Password"},
                 {!registertoggle, "Please agree with our terms & conditions to continue"}}))
        return;
    if (!isprossesing)
        start(sendOtp());
}

Task<> AuthManager::sendOtp() {
    isprossesing = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<OtpOutputs>(
        Configuration::sendOtp, {{"mobile", Mobile}, {"type", "register"}, {"referral_code", Referral}}));
    isprossesing = false;
    if (!reply)
        co_return;
    Otp_id = QString::number(reply->otp_id);
    if (reply->code == Success) {
        otpCode = "";
        panel = Panel::Otp;
    } else if (reply->code == 404) {
        toast(reply->message);
    }
}

void AuthManager::OnClickOtp() {
    const QString otp = otpCode;
    if (!passes({{otp.isEmpty(), "Please Enter OTP"}}))
        return;
    if (!isprossesing)
        start(registerAccount(otp));
}

Task<> AuthManager::registerAccount(QString otp) {
    isprossesing = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<newSignUpOutputs>(
        Configuration::registration, {{"name", Name},
                                      {"mobile", Mobile},
                                      {"password", Password},
                                      {"type", "register"},
                                      {"otp_id", Otp_id},
                                      {"otp", otp},
                                      {"gender", "m"},
                                      {"app", Configuration::productName()},
                                      {"referral_code", Referral}}));
    isprossesing = false;
    if (!reply)
        co_return;
    if (reply->code != Success)
        co_return toast(reply->message);
    Configuration::GetId.set(reply->user_id);
    Configuration::GetToken.set(reply->token);
    Preferences::Instance->flush();
    signUpName = "";
    signUpPassword = "";
    signUpMobile = "";
    SceneLoader::Instance->LoadDynamicScene(SceneKeys::home);
    toast("Registered Successfully");
}

void AuthManager::GuestLogin() {
    if (!isprossesing)
        start(guest());
}

Task<> AuthManager::guest() {
    isprossesing = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<Guest>(
        Configuration::guestRegister,
        {{"unique_token", QUuid::createUuid().toString(QUuid::WithoutBraces)}}));
    isprossesing = false;
    if (!reply)
        co_return;
    Log::info("RES_Check + guest " + reply->message + ' ' + QString::number(reply->code));
    if (reply->code != Success || reply->user_id.isEmpty())
        co_return toast(reply->message);
    ImageUtil::Instance->isGuest = true;
    Configuration::GetId.set(reply->user_id);
    Configuration::GetToken.set(reply->token);
    Preferences::Instance->flush();
    SceneLoader::Instance->LoadDynamicScene(SceneKeys::home);
}

void AuthManager::forgotpassword() {
    const QString mobile = forgotMobile;
    if (!passes({{mobile.size() < 10, "Please Enter Valid Mobile Number"}}))
        return;
    number_otp = "";
    password_text = "";
    start(askForReset(mobile));
}

Task<> AuthManager::askForReset(QString mobile) {
    const auto reply =
        co_await APIManager::Instance->Post<OTP>(Configuration::forgotPassword, {{"mobile", mobile}});
    toast(reply.message);
    if (reply.code != Success)
        co_return;
    otp_id = reply.otp_id.toInt();
    number_otp = mobile;
    otp_text = "";
    panel = Panel::ForgotOtp;
}

void AuthManager::clickreset() {
    if (!passes({{otp_text.value().size() <= 3, "Please Enter OTP"},
                 {password_text.value().isEmpty(), "Enter New Passward"}}))
        return;
    start(reset());
}

Task<> AuthManager::reset() {
    const auto reply = co_await APIManager::Instance->Post<messageprint>(Configuration::updatePassword,
                                                                         {{"otp", otp_text},
                                                                          {"otp_id", QString::number(otp_id)},
                                                                          {"mobile", number_otp},
                                                                          {"new_password", password_text}});
    if (reply.code == Success) {
        panel = Panel::LogIn;
        number_otp = "";
        password_text = "";
        otp_text = "";
    }
    toast(reply.message);
}

void AuthManager::OnClickClearDatainLogin() {
    loginMobile = "";
    loginPassword = "";
}

void AuthManager::OnClearSignUpDetails() {
    signUpPassword = "";
    signUpMobile = "";
    signUpName = "";
    if (!signUpReferral.value().contains(invitationMark))
        signUpReferral = "";
}

void AuthManager::OpenTurmCondition() {
    Device::Instance->openUrl(Configuration::TermsAndCondititon);
}

void AuthManager::OnClickPrivacyAndPolicy() {
    Device::Instance->openUrl(Configuration::deployment().WebsiteUrl + "privacy-policy.php");
}

void AuthManager::OnClickContactUs() {
    toast("Cannot open this link in Demo Version");
}

void AuthManager::OnClickDeleteAcc() {
    toast("Cannot open this link in Demo Version");
}

void AuthManager::CommingSoon() {
    toast("Comming Soon");
}

} // namespace Velmith
