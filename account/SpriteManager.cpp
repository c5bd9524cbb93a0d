#include "account/SpriteManager.h"

#include "account/Addresses.h"
#include "core/APIManager.h"
#include "core/CommonUtil.h"
#include "core/ImageUtil.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/platform/Preferences.h"
#include "uikit/navigation/SceneKeys.h"
#include "uikit/navigation/SceneLoader.h"

namespace {

/// Banners and avatars are downloaded one after the other and all kept in memory, so a reply that lists
/// thousands would download for minutes and hold gigabytes. No lobby shows more than a few screens of them.
constexpr qsizetype mostPictures = 50;

/// The first `mostPictures` of a reply's list of pictures; what lies beyond is logged and left.
QStringList firstPictures(QStringList names, const QString& kind) {
    if (names.size() > mostPictures) {
        Log::warning(QString("The settings reply lists %1 %2; the first %3 are kept.")
                         .arg(names.size())
                         .arg(kind)
                         .arg(mostPictures));
        names.resize(mostPictures);
    }
    return names;
}

Task<QVariantList> downloadAll(Address folder, QStringList names) {
    QVariantList pictures;
    for (const QString& name : names)
        pictures += QVariant::fromValue(co_await ImageUtil::Instance->fetch(folder.file(name)));
    co_return pictures;
}

} // namespace

SpriteManager::SpriteManager() : Service(this) {
    connect(ImageUtil::Instance, &ImageUtil::picked, this, &SpriteManager::keepPick);
    if (Configuration::GetId().isEmpty())
        Log::info("New User!");
    else
        SetProfile();
}

void SpriteManager::SetProfile() {
    start([](SpriteManager* self) -> Task<> {
        co_await self->UpdateData(Configuration::GetId(), Configuration::GetToken());
    }(this));
}

Task<int> SpriteManager::UpdateData(QString id, QString token) {
    const auto reply = co_await attempt(APIManager::Instance->Post<newLogInOutputs>(
        Configuration::profile,
        {{"fcm", Configuration::getFCMToken()}, {"app_version", "1"}, {"id", id}, {"token", token}}));
    if (!reply)
        co_return 0;
    LogInOutput = *reply;

    if (reply->code == 411) {
        if (std::exchange(callones, true))
            co_return reply->code;
        Log::info("Already Login Somewhere Devices");
        forget();
        if (Scenes::Instance->current() != SceneKeys::login)
            SceneLoader::Instance->LoadDynamicScene(SceneKeys::login);
        co_return reply->code;
    }
    if (reply->code != Success)
        co_return reply->code;

    co_await DownloadProfileImage();
    co_await GetBannerImage(reply->notification_image);
    PostUserSetting(Configuration::userSetting);
    co_return reply->code;
}

Task<> SpriteManager::DownloadProfileImage() {
    profile_image = QVariant::fromValue(co_await ImageUtil::Instance->fetch(
        Configuration::ProfileImage.file(Configuration::GetProfilePic())));
}

Task<> SpriteManager::GetBannerImage(QString name) {
    welcome_app_banner = QVariant::fromValue(
        co_await ImageUtil::Instance->fetch(Configuration::NotificationBannerImage.file(name)));
}

void SpriteManager::PostUserSetting(const QString& url) {
    settings_ = loadSettings(url);
}

Task<> SpriteManager::loadSettings(QString url) {
    const auto reply = co_await APIManager::Instance->Post<UserSettingOutPuts>(url, Configuration::player());
    Log::info("RES_Check + setting " + reply.message + ' ' + QString::number(reply.code));
    QStringList banners;
    for (const AppBanner& row : reply.app_banner)
        banners += row.banner;
    app_banner = co_await downloadAll(Configuration::BannerImage, firstPictures(banners, "banners"));
    avatar = co_await downloadAll(Configuration::ProfileImage, firstPictures(reply.avatar, "avatars"));
}

void SpriteManager::forget() {
    Preferences::Instance->clear();
    Preferences::Instance->flush();
    settings_.stop();
    LogInOutput = {};
    ImageUtil::Instance->isGuest = false;
    for (QProperty<QVariant>* picture : {&profile_image, &welcome_app_banner, &passbook_image, &crypto_image,
                                         &aadhar_image, &pan_image, &AgentQR_image})
        *picture = QImage();
    app_banner = QVariantList();
    avatar = QVariantList();
    for (QString* pick : {&base64forimgrofile, &base64forimgpassbook, &base64forimgcrypto,
                          &base64forimgaadhar, &base64forimgpan, &base64forimgmanualss, &base64forimgeforusdt,
                          &base64forimgeforticket, &base64forAgentSS})
        pick->clear();
}

void SpriteManager::keepPick(const QString& target, const QImage& picture, const QString& base64) {
    struct Slot {
        QString* base64;
        QProperty<QVariant>* picture;
    };
    const QHash<QString, Slot> places = {
        {"profile", {&base64forimgrofile, &profile_image}},
        {"passbook", {&base64forimgpassbook, &passbook_image}},
        {"qr", {&base64forimgcrypto, &crypto_image}},
        {"adhar", {&base64forimgaadhar, &aadhar_image}},
        {"pan", {&base64forimgpan, &pan_image}},
        {"manual_ss", {&base64forimgmanualss, nullptr}},
        {"usdt_screenshort", {&base64forimgeforusdt, nullptr}},
        {"ticket", {&base64forimgeforticket, nullptr}},
        {"Agent_ss", {&base64forAgentSS, nullptr}},
    };
    const auto found = places.find(target);
    if (found == places.end()) {
        // The picture's text stays out of the log: it may be a photo of an identity card.
        Log::error("Unknown image name: " + target);
        return;
    }
    *found->base64 = base64;
    if (found->picture)
        *found->picture = picture;
    if (target == "ticket")
        Log::info("ticketImage");
}
