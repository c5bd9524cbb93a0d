// The account pages of the lobby: profile, avatars, password, KYC, bank and crypto.
#include "account/Addresses.h"
#include "account/FormChecks.h"
#include "account/SpriteManager.h"
#include "account/lobby/Profile.h"
#include "core/APIManager.h"
#include "core/CommonUtil.h"
#include "core/ImageUtil.h"
#include "core/LoaderUtil.h"
#include "engine/Log.h"

#include <QBuffer>
#include <QRegularExpression>

namespace {

void toast(const QString& message) {
    LoaderUtil::Instance->ShowToast(message);
}

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

QString pngBase64(const QImage& picture) {
    QBuffer buffer;
    buffer.open(QBuffer::WriteOnly);
    picture.convertToFormat(QImage::Format_RGBA8888).save(&buffer, "png");
    return QString::fromLatin1(buffer.data().toBase64());
}

} // namespace

bool Profile::IsValidEmail(const QString& text) {
    static const QRegularExpression pattern(R"(^[^\s@]+@[^\s@]+\.[^\s@]+$)");
    return !text.contains(' ') && pattern.match(text).hasMatch();
}

void Profile::UpdateProfileDetails() {
    const QString newName = entername, email = EmailAddressInputField;
    if (!passes({{blank(newName), "Please Enter Name"},
                 {blank(email), "Please Enter Email Id"},
                 {!IsValidEmail(email), "Please Enter Valid Email Address"}}))
        return;
    // An e-mail that the player left as the mask shows it is the stored one.
    const QString stored = Configuration::getemail();
    start(SetProfileDetails(newName, email == MaskEmail(stored) ? stored : email));
}

Task<> Profile::SetProfileDetails(QString newName, QString email) {
    if (saving)
        co_return;
    saving = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<UpdateProfileOutputs>(
        Configuration::updateProfile,
        Configuration::player({{"email", email},
                               {"name", newName},
                               {"profile_pic", SpriteManager::Instance->base64forimgrofile}})));
    saving = false;
    if (!reply)
        co_return;
    Log::info("RES_Check + update profile " + reply->message + ' ' + QString::number(reply->code));
    if (reply->code != Success)
        co_return;
    Configuration::GetName.set(newName);
    Configuration::getemail.set(email);
    SetUserProfileDetails();
    page = Page::None;
    ResetFieldUpdatePassword();
    selectedavatar = -1;
    toast("Profile Updated Successfully");
    // The picture that was sent now has a file name of its own.
    refresh_ = UpdateData(Configuration::GetId(), Configuration::GetToken());
}

void Profile::pickPicture(const QString& target) {
    start([](QString target) -> Task<> { co_await ImageUtil::Instance->OpenGallery(target); }(target));
}

void Profile::ShowAvatars() {
    selectedavatar = -1;
    avatar_penal = true;
}

void Profile::confirm() {
    const QVariantList avatars = SpriteManager::Instance->avatar;
    const QVariant chosen = avatars.value(selectedavatar);
    if (selectedavatar < 0 || Pictures::isEmpty(chosen)) {
        CommonUtil::ShowToast("Please Select Avatar");
        return;
    }
    SpriteManager::Instance->base64forimgrofile = pngBase64(Pictures::decoded(chosen));
    SpriteManager::Instance->profile_image = chosen;
    profilepic = chosen;
    avatar_penal = false;
    start(SetProfileDetails(Configuration::GetName(), Configuration::getemail()));
}

void Profile::ClickOnCloseProfileBtn() {
    SpriteManager::Instance->profile_image = profilepic.value();
    SpriteManager::Instance->base64forimgrofile.clear();
    page = Page::None;
}

void Profile::ResetFieldUpdatePassword() {
    SpriteManager::Instance->base64forimgrofile.clear();
    oldpassword = "";
    newpassword = "";
}

Task<> Profile::post(QString address, Fields fields, std::function<void()> accepted, bool toastRefusal) {
    if (saving)
        co_return;
    saving = true;
    const auto reply =
        co_await attempt(APIManager::Instance->Post<messageprint>(address, Configuration::player(fields)));
    saving = false;
    if (!reply)
        co_return;
    if (reply->code == Success) {
        accepted();
        toast(reply->message);
    } else if (toastRefusal) {
        toast(reply->message);
    } else {
        Log::info("RES_Check + refused " + reply->message + ' ' + QString::number(reply->code));
    }
}

void Profile::OnUpdatePassword() {
    if (!passes({{oldpassword.value().isEmpty(), "Please fill old password details"},
                 {newpassword.value().isEmpty(), "Please fill new password details"}}))
        return;
    start([](Profile* self) -> Task<> {
        const Fields fields{{"old_password", self->oldpassword}, {"new_password", self->newpassword}};
        if (self->saving)
            co_return;
        self->saving = true;
        const auto reply = co_await attempt(APIManager::Instance->Post<BankOutputs>(
            Configuration::changePassword, Configuration::player(fields)));
        self->saving = false;
        if (!reply)
            co_return;
        if (reply->code == Success) {
            self->page = Page::None;
            self->ResetFieldUpdatePassword();
        }
        if (reply->code == Success || reply->code == 406)
            toast(reply->message);
    }(this));
}

void Profile::OnUpdateBankDetails() {
    const SpriteManager& pictures = *SpriteManager::Instance;
    if (!passes({{bank_name.value().isEmpty(), "Please fill bank details"},
                 {account_number.value().isEmpty(), "Please fill account number"},
                 {account_holder_name.value().isEmpty(), "Please fill account holder name"},
                 {IFSCCode.value().isEmpty(), "Please fill IFSC Code"},
                 {Pictures::isEmpty(pictures.passbook_image), "Please upload passbook image"}}))
        return;
    if (account_number.value().size() < 9)
        return CommonUtil::ShowToast("Please Enter valid Account Number");
    start(post(
        Configuration::updateBankDetails,
        {{"ifsc_code", IFSCCode},
         {"acc_holder_name", account_holder_name},
         {"bank_name", bank_name},
         {"acc_no", account_number},
         {"passbook_img", pictures.base64forimgpassbook}},
        [this] { page = Page::None; }, false));
}

void Profile::OnUpdateCryptoDetails() {
    if (!passes({{crypto_address.value().isEmpty(), "Please fill crypto address"},
                 {crypto_wallet_type.value().isEmpty(), "Please fill crypto wallet"},
                 {SpriteManager::Instance->base64forimgcrypto.isEmpty(), "Please upload upi image"}}))
        return;
    start(post(
        Configuration::updateBankDetails,
        {{"crypto_address", crypto_address},
         {"crypto_wallet_type", crypto_wallet_type},
         {"crypto_qr", SpriteManager::Instance->base64forimgcrypto}},
        [this] { page = Page::None; }, false));
}

void Profile::OnUpdate_kyc() {
    const SpriteManager& pictures = *SpriteManager::Instance;
    if (!passes({{aadhar_no.value().isEmpty(), "Please fill your aadhar number"},
                 {pictures.base64forimgaadhar.isEmpty(), "Please upload your aadhar photo"},
                 {pan_no.value().isEmpty(), "Please fill your pan number"},
                 {pictures.base64forimgpan.isEmpty(), "Please upload your pan image"}}))
        return;
    static const QRegularExpression aadhaar(R"(^\d{12}$)");
    static const QRegularExpression pan("^[A-Z]{5}[0-9]{4}[A-Z]$");
    if (!aadhaar.match(aadhar_no.value()).hasMatch())
        return CommonUtil::ShowToast("Please Enter a Valid Aadhaar Number");
    if (!pan.match(pan_no.value()).hasMatch())
        return CommonUtil::ShowToast("Please Enter a Valid PAN Number");
    start(post(
        Configuration::updateKyc,
        {{"aadhar_no", aadhar_no},
         {"aadhar_img", pictures.base64forimgaadhar},
         {"pan_img", pictures.base64forimgpan},
         {"pan_no", pan_no}},
        [this] { page = Page::None; }, true));
}

Task<> Profile::downloadInto(QString name, QProperty<QVariant>* picture, QString* base64) {
    if (name.isEmpty())
        co_return;
    // Whoever has the name can fetch the document, so it never reaches the log, also inside an address.
    Log::hide(name);
    *picture =
        QVariant::fromValue(co_await ImageUtil::Instance->fetch(Configuration::ProfileImage.file(name)));
    if (base64 && !Pictures::isEmpty(*picture))
        *base64 = pngBase64(Pictures::decoded(*picture));
}

void Profile::SetBankDetails() {
    if (LogInOutput.user_bank_details.size() != 1)
        return;
    const UserBankDetail& row = LogInOutput.user_bank_details.first();
    IFSCCode = row.ifsc_code;
    account_holder_name = row.acc_holder_name;
    account_number = row.acc_no;
    bank_name = row.bank_name;
    start(downloadInto(row.passbook_img, &SpriteManager::Instance->passbook_image, nullptr));
}

void Profile::SetCryptoDetails() {
    if (LogInOutput.user_bank_details.size() != 1)
        return;
    const UserBankDetail& row = LogInOutput.user_bank_details.first();
    crypto_address = row.crypto_address;
    crypto_wallet_type = row.crypto_wallet_type;
    start(downloadInto(row.crypto_qr, &SpriteManager::Instance->crypto_image, nullptr));
}

void Profile::SetKYCDetails() {
    if (LogInOutput.user_kyc.size() != 1)
        return;
    const UserKyc& row = LogInOutput.user_kyc.first();
    aadhar_no = row.aadhar_no;
    pan_no = row.pan_no;
    SpriteManager& pictures = *SpriteManager::Instance;
    start(downloadInto(row.pan_img, &pictures.pan_image, &pictures.base64forimgpan));
    start(downloadInto(row.aadhar_img, &pictures.aadhar_image, &pictures.base64forimgaadhar));
}
