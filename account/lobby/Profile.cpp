#include "account/lobby/Profile.h"

#include "account/Addresses.h"
#include "account/SpriteManager.h"
#include "account/lobby/GameTiles.h"
#include "core/APIManager.h"
#include "core/LoaderUtil.h"
#include "engine/Log.h"
#include "engine/platform/Preferences.h"
#include "uikit/navigation/GameSelection.h"
#include "uikit/navigation/SceneKeys.h"
#include "uikit/navigation/SceneLoader.h"

void Profile::Start() {
    profilepic = SpriteManager::Instance->profile_image.value();
    settingsMenu.wake();
    ShowGames(GameTiles::All);
    SetUserProfileDetails();
    refresh_ = UpdateData(Configuration::GetId(), Configuration::GetToken());
    rewards.wake([this] { wallet_ = UpdateWallet(); });
}

Task<> Profile::UpdateData(QString id, QString token) {
    LogInOutput = co_await APIManager::Instance->Post<newLogInOutputs>(
        Configuration::profile,
        {{"fcm", Configuration::getFCMToken()}, {"app_version", "1"}, {"id", id}, {"token", token}});
    if (LogInOutput.code == 411)
        after(1.5s, [this] { LogOutIfAlradyLoginOther(); });
    if (LogInOutput.code != Success)
        co_return LoaderUtil::Instance->ShowToast(LogInOutput.message);
    // Storing a player without an id or token would lose the login that every later request carries.
    if (LogInOutput.user_data.isEmpty() || !LogInOutput.setting ||
        LogInOutput.user_data.first().id.isEmpty() || LogInOutput.user_data.first().token.isEmpty()) {
        Log::error("The profile's reply lacks the player or the settings; nothing was stored.");
        co_return;
    }

    const UserDatum& user = LogInOutput.user_data.first();
    const settings& setting = *LogInOutput.setting;
    const std::pair<StoredText, QString> stored[] = {
        {Configuration::GetId, user.id},
        {Configuration::getmobile, user.mobile},
        {Configuration::GetToken, user.token},
        {Configuration::GetProfilePic, user.profile_pic},
        {Configuration::GetName, user.name},
        {Configuration::getemail, user.email},
        {Configuration::GetBonus, user.bonus_wallet},
        {Configuration::GetWinning, user.winning_wallet},
        {Configuration::GetUnutilized, user.unutilized_wallet},
        {Configuration::shareText, setting.share_text},
        {Configuration::referralCode, user.referral_code},
        {Configuration::referralLink, setting.referral_link},
        {Configuration::dollarRate, setting.dollar},
    };
    for (const auto& [key, value] : stored)
        key.set(value);
    Configuration::storeWallet(user.wallet);
    if (!LogInOutput.user_bank_details.isEmpty())
        Configuration::passbookPic.set(LogInOutput.user_bank_details.first().passbook_img);
    if (!LogInOutput.user_kyc.isEmpty()) {
        Configuration::aadharPic.set(LogInOutput.user_kyc.first().aadhar_img);
        Configuration::panPic.set(LogInOutput.user_kyc.first().pan_img);
    }
    Preferences::Instance->flush();

    start(GetRandomNotifications());
    SetUserProfileDetails();
    start(PostUserSetting(Configuration::userSetting));
}

Task<> Profile::GetRandomNotifications() {
    const auto bots = co_await APIManager::Instance->Post<notificationUserList>(
        Configuration::randomBotUsers, {{"user_id", ""}, {"token", ""}});
    activegamenames = co_await FetchGameSettingsAsync();
    QStringList shown;
    for (const QString& entry : allhistory()) {
        // Andar Bahar Plus has no switch of its own, so its entry always shows.
        if (entry == "andar_bahar_plus" || activegamenames.value().contains(entry))
            shown += entry;
    }
    activehistory = shown;
    Log::info("RES_Check + bots " + bots.message + ' ' + QString::number(bots.code));
}

Task<QStringList> Profile::FetchGameSettingsAsync() {
    const auto reply = co_await APIManager::Instance->Post<GameRootObject>(
        Configuration::gameOnOff, {{"id", Configuration::GetId()}, {"token", Configuration::GetToken()}});
    if (reply.code != Success)
        co_return {};
    if (!reply.game_setting) {
        Log::info("GameSetting is null.");
        co_return {};
    }
    QStringList on;
    forEachMember(*reply.game_setting, [&](const QString& name, const QString& value) {
        if (value == "1")
            on += name;
    });
    co_return on;
}

Task<> Profile::PostUserSetting(QString url) {
    SpriteManager& pictures = *SpriteManager::Instance;
    co_await pictures.loadSettings(url);
    co_await pictures.GetBannerImage(LogInOutput.notification_image);
    // An empty welcome would greet nobody; a later refresh may bring the picture.
    if (!Pictures::isEmpty(pictures.welcome_app_banner))
        banner.enable();
    co_await pictures.DownloadProfileImage();
    SetUserProfileDetails();
    SetBankDetails();
    SetCryptoDetails();
    SetKYCDetails();
}

void Profile::SetUserProfileDetails() {
    wallet = Configuration::GetWallet();
    id = "ID :" + Configuration::GetId();
    name = Configuration::GetName();
    entername = name.value();
    profilepic = SpriteManager::Instance->profile_image.value();
    EmailAddressInputField = MaskEmail(Configuration::getemail());
    phonenumber = MaskMobile(Configuration::getmobile());
}

void Profile::UpdateWalletButton() {
    if (!RefreshWallet)
        wallet_ = UpdateWallet();
}

Task<> Profile::UpdateWallet() {
    RefreshWallet = true;
    const auto reply =
        co_await attempt(APIManager::Instance->Post<Wallet>(Configuration::wallet, Configuration::player()));
    RefreshWallet = false;
    if (!reply)
        co_return;
    if (reply->code != Success) {
        Log::info("RES_Check + wallet " + reply->message + ' ' + QString::number(reply->code));
        co_return;
    }
    Configuration::GetWinning.set(reply->winning_wallet);
    Configuration::GetBonus.set(reply->bonus_wallet);
    Configuration::storeWallet(reply->wallet);
    SetUserProfileDetails();
}

void Profile::ShowGames(int selected) {
    if (selected < 0 || selected >= GameTiles::Categories) {
        Log::error("Invalid selection.");
        return;
    }
    QVariantList shown;
    const QList<GameTiles::Tile>& tiles = GameTiles::all();
    for (qsizetype index = 0; index < tiles.size(); ++index) {
        if (tiles[index].in(selected))
            shown +=
                QVariantMap{{"index", index}, {"name", tiles[index].name}, {"picture", tiles[index].picture}};
    }
    Log::info(QString("CHECK LIST COUNT %1").arg(shown.size()));
    category = selected;
    games = shown;
    columns = GetNumber(int(shown.size()));
}

void Profile::openGame(int index, LoaderScript* tile) {
    if (index >= 0 && index < GameTiles::all().size())
        GameTiles::open(GameTiles::all()[index], tile);
}

int Profile::GetNumber(int tiles) {
    return tiles <= 8 ? 4 : (tiles + 1) / 2;
}

void Profile::PopUpPanelOpen(Page panel) {
    if (panel == Page::Details)
        SetUserProfileDetails();
    page = panel;
}

void Profile::logout() {
    SpriteManager::Instance->forget();
    GameSelection::loaddynamicscenebyname(SceneKeys::login);
}

void Profile::LogOutIfAlradyLoginOther() {
    SpriteManager::Instance->forget();
    SceneLoader::Instance->LoadScene(SceneKeys::startUp);
}

QString Profile::MaskMobile(const QString& mobile) {
    if (mobile.size() != 10)
        return "Invalid Mobile Number";
    return mobile.left(4) + "****" + mobile.right(2);
}

QString Profile::MaskEmail(const QString& email) {
    const qsizetype at = email.indexOf('@');
    if (at < 0)
        return {};
    const QString local = email.left(at);
    const qsizetype kept = local.size() / 2;
    return local.left(kept) + QString(local.size() - kept, '*') + '@' + email.mid(at + 1).section('@', 0, 0);
}

const QStringList& Profile::allhistory() {
    static const QStringList entries = {
        "Aviator",    "teen_patti",    "dragon_tiger",       "andar_bahar",      "andar_bahar_plus",
        "bacarate",   "seven_up_down", "jackpot_teen_patti", "animal_roulette",  "car_roulette",
        "head_tails", "jhandi_munda",  "red_vs_black",       "color_prediction", "color_prediction_vertical",
        "roulette",   "point_rummy",   "pool_rummy",         "deal_rummy",       "poker"};
    return entries;
}
