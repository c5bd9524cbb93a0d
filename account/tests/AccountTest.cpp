#include "account/AccountServices.h"
#include "account/entry/AuthManager.h"
#include "account/lobby/NotificationManager.h"
#include "account/lobby/Profile.h"
#include "uikit/tests/KitFixture.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using testing::ElementsAre;

/// The kit's services and the picture cache, with the test's own player stored.
struct Account : KitFixture {
    static QByteArray png() {
        QImage picture(3, 3, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        QBuffer buffer;
        picture.save(&buffer, "png");
        return buffer.data();
    }

    static QByteArray profileReply(int code) {
        return QString(R"({"code":%1,"message":"Invalid User","user_data":[{"id":"7","token":"t"}],
                          "setting":{"share_text":"Hi"},"notification_image":"w.png"})")
            .arg(code)
            .toUtf8();
    }
};

TEST(Masks, HideMostOfTheNumberAndHalfTheName) {
    EXPECT_EQ(Profile::MaskMobile("9876543210"), "9876****10");
    for (const QString& wrong : {"", "98765432", "98765432101"})
        EXPECT_EQ(Profile::MaskMobile(wrong), "Invalid Mobile Number");
    EXPECT_EQ(Profile::MaskEmail("meera@example.com"), "me***@example.com");
    EXPECT_EQ(Profile::MaskEmail("a@b@c.in"), "*@b");
    EXPECT_EQ(Profile::MaskEmail("no-at-sign"), "");
}

TEST(Grid, HasFourColumnsUpToEightTilesAndTwoRowsBeyond) {
    const std::pair<int, int> cases[] = {{0, 4}, {8, 4}, {9, 5}, {10, 5}, {11, 6}, {13, 7}, {25, 13}};
    for (const auto& [tiles, columns] : cases)
        EXPECT_EQ(Profile::GetNumber(tiles), columns) << tiles;
}

TEST(Checks, EmailsAndInvitations) {
    EXPECT_TRUE(Profile::IsValidEmail("a.b@c.in"));
    for (const QString& wrong : {"a b@c.in", "ab@c", "@c.in", "a@@c.in"})
        EXPECT_FALSE(Profile::IsValidEmail(wrong)) << wrong.toStdString();

    // The code follows the last "777-", whatever hyphens the text holds before it.
    EXPECT_EQ(Velmith::AuthManager::referralIn("Play-now! Use Refer code: PLAY7\n x.in/i?ref=777-PLAY7"),
              "PLAY7");
    EXPECT_EQ(Velmith::AuthManager::referralIn("777-A 777-B"), "B");
    EXPECT_EQ(Velmith::AuthManager::referralIn("no invitation-here"), "");
}

TEST(Notices, AreDatedInTwelveHours) {
    EXPECT_EQ(NotificationManager::formatDate("2024-03-05 14:07:00"), "05-Mar-24\n02:07 PM");
    EXPECT_EQ(NotificationManager::formatDate("2024-12-31 00:30:00"), "31-Dec-24\n12:30 AM");
    EXPECT_EQ(NotificationManager::formatDate("2024-12-31 12:00:00"), "31-Dec-24\n12:00 PM");
    EXPECT_EQ(NotificationManager::formatDate("yesterday"), "");
}

TEST_F(Account, AStoredLoginIsRefreshedAndASecondDeviceEndsItOnce) {
    logIn();
    AccountServices account;
    ASSERT_EQ(http.sent("api/User/profile").size(), 1);
    EXPECT_EQ(http.sent("api/User/profile").first().field("id"), "7");
    http.reply("api/User/profile", profileReply(411));
    EXPECT_FALSE(preferences.has("id"));
    EXPECT_THAT(scenes.history, testing::Contains("LoginRegister.trelo"));
    EXPECT_TRUE(toasts.isEmpty());

    logIn();
    const Running again(account.pictures.UpdateData("7", "secret-token"));
    http.reply("api/User/profile", profileReply(411));
    EXPECT_TRUE(preferences.has("id"));
    EXPECT_EQ(*again.outcome, 411);
}

TEST_F(Account, TwoRefreshesAtOnceLeaveOneListOfBanners) {
    AccountServices account;
    const QByteArray settings =
        R"({"code":200,"app_banner":[{"banner":"a.png"},{"banner":"b.png"}],"avatar":[]})";
    const Running first(account.pictures.loadSettings("https://admin.test/api/user/setting"));
    const Running second(account.pictures.loadSettings("https://admin.test/api/user/setting"));
    http.reply("user/setting", settings);
    http.reply("user/setting", settings);
    for (int download = 0; download < 4; ++download)
        http.respond(download % 2 ? "b.png" : "a.png",
                     download == 1 ? HttpResponse{404} : HttpResponse{200, "OK", png()});
    ASSERT_TRUE(first.done() && second.done());
    const QVariantList banners = account.pictures.app_banner;
    ASSERT_EQ(banners.size(), 2);
    EXPECT_FALSE(Pictures::isEmpty(banners[0]));
    // The banner is kept as its file, to be decoded where it is drawn, not as decoded pixels.
    ASSERT_EQ(banners[0].metaType(), QMetaType::fromType<PictureFile>());
    EXPECT_EQ(banners[0].value<PictureFile>().bytes(), png());
}

TEST_F(Account, ASettingsReplyListingThousandsOfPicturesDownloadsOnlyAFewScreensWorth) {
    AccountServices account;
    QJsonArray banners;
    QJsonArray avatars;
    for (int row = 0; row < 10'000; ++row) {
        banners.append(QJsonObject{{"banner", "a.png"}});
        avatars.append("v.png");
    }
    const QJsonObject settings{{"code", 200}, {"app_banner", banners}, {"avatar", avatars}};
    const Running loading(account.pictures.loadSettings("https://admin.test/api/user/setting"));
    http.reply("user/setting", QJsonDocument(settings).toJson());
    const auto waiting = [&](const QString& name) {
        return std::ranges::any_of(http.calls,
                                   [&](const auto& call) { return call.done && call.url.endsWith(name); });
    };
    int downloads = 0;
    for (const QString name : {"a.png", "v.png"}) {
        for (; waiting(name) && downloads < 20'000; ++downloads)
            http.respond(name, HttpResponse{200, "OK", png()});
    }
    ASSERT_TRUE(loading.done());
    EXPECT_LE(downloads, 200);
    EXPECT_EQ(account.pictures.app_banner.value().size(), 50);
    EXPECT_EQ(account.pictures.avatar.value().size(), 50);
    EXPECT_TRUE(log.has("The settings reply lists 10000 banners; the first 50 are kept."));
}

TEST_F(Account, PicksWaitUnderTheirTargetAndAnUnknownOneKeepsItsPictureOutOfTheLog) {
    AccountServices account;
    emit core.images.picked("adhar", QImage(2, 2, QImage::Format_RGB32), "QUFBQQ==");
    EXPECT_EQ(account.pictures.base64forimgaadhar, "QUFBQQ==");
    EXPECT_FALSE(account.pictures.aadhar_image.value().value<QImage>().isNull());

    emit core.images.picked("selfie", QImage(2, 2, QImage::Format_RGB32), "U0VDUkVU");
    EXPECT_TRUE(log.has("Unknown image name: selfie"));
    EXPECT_FALSE(log.has("U0VDUkVU"));

    account.pictures.forget();
    EXPECT_TRUE(account.pictures.base64forimgaadhar.isEmpty());
    EXPECT_TRUE(account.pictures.aadhar_image.value().value<QImage>().isNull());
}

TEST_F(Account, ALoginTapWhileOneIsUnderWaySendsNothingAndAFailureFreesTheButton) {
    AccountServices account;
    Velmith::AuthManager auth;
    auth.loginMobile = "98765";
    auth.loginPassword = "pw";
    auth.OnClickLogIn();
    auth.OnClickLogIn();
    EXPECT_EQ(http.sent("User/login").size(), 1);
    http.drop("User/login");
    EXPECT_FALSE(auth.isprossesing);
    auth.OnClickLogIn();
    EXPECT_EQ(http.sent("User/login").size(), 2);

    // A reply without a player stores nothing.
    http.reply("User/login", R"({"code":200,"message":"Fine","user_data":[]})");
    EXPECT_FALSE(preferences.has("id"));
}

TEST_F(Account, ASendOtpRefusalOtherThan404IsQuiet) {
    AccountServices account;
    Velmith::AuthManager auth;
    auth.show(Velmith::AuthManager::Panel::SignUp);
    auth.signUpName = "Asha";
    auth.signUpMobile = "9876543210";
    auth.signUpPassword = "pw";
    auth.OnClickSignUp();
    http.reply("User/send_otp", R"({"code":500,"message":"Busy","otp_id":3})");
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_EQ(auth.panel, Velmith::AuthManager::Panel::SignUp);
    EXPECT_EQ(auth.Otp_id, "3");
}

} // namespace

namespace {

/// The lobby of player 7, who was stored before the run began.
struct Lobby : Account {

    static QByteArray bonusReply(int collected, const char* today) {
        QJsonArray days;
        for (int day = 1; day <= 7; ++day)
            days += QJsonObject{{"id", QString::number(day)}, {"coin", QString::number(day * 10)}};
        return json::write(QJsonObject{{"code", 200},
                                       {"message", "Fine"},
                                       {"today_collected", today},
                                       {"collected_days", collected},
                                       {"welcome_bonus", days}});
    }

    bool stored = (logIn(), true);
    AccountServices account;
    Profile lobby;
};

TEST_F(Lobby, AProfileWithoutItsSettingsStoresNothing) {
    lobby.Start();
    // The picture cache asked first, when it woke.
    http.reply("api/User/profile", profileReply(200));
    http.reply("api/User/profile",
               R"({"code":200,"message":"Fine","user_data":[{"id":"7","name":"Changed"}]})");
    EXPECT_EQ(preferences.text("name"), "Asha");
    EXPECT_TRUE(log.has("nothing was stored"));
    EXPECT_TRUE(http.sent("api/user/game_on_off").isEmpty());
}

TEST_F(Lobby, AProfileWithoutThePlayersIdKeepsTheStoredLogin) {
    lobby.Start();
    http.reply("api/User/profile", profileReply(200));
    http.reply("api/User/profile",
               R"({"code":200,"message":"Fine","user_data":[{"id":"","token":"t","name":"Changed"}],
                                      "setting":{"share_text":"Hi"}})");
    EXPECT_EQ(preferences.text("id"), "7");
    EXPECT_EQ(preferences.text("token"), "secret-token");
    EXPECT_EQ(preferences.text("name"), "Asha");
    EXPECT_TRUE(log.has("nothing was stored"));
}

TEST_F(Lobby, ASecondDeviceShowsTheMessageAndWipesTheLoginLater) {
    lobby.Start();
    http.reply("api/User/profile", profileReply(200));
    http.reply("api/User/profile", profileReply(411));
    EXPECT_THAT(toasts, ElementsAre("Invalid User"));
    clock.advance(1.4s);
    EXPECT_TRUE(preferences.has("id"));
    clock.advance(0.2s);
    EXPECT_FALSE(preferences.has("id"));
    // The start-up scene opens behind the loading pop-up, and goes on to the login.
    clock.advance(5s);
    EXPECT_THAT(scenes.history, testing::Contains("Loading"));
}

TEST_F(Lobby, TheBonusOpensByItselfOnlyWithSomethingToCollect) {
    const auto check = [&](bool fromButton, int collected, const char* today) {
        lobby.rewards.dailyrewardpanel = false;
        lobby.rewards.ShowRewards(fromButton);
        http.reply("User/welcome_bonus", bonusReply(collected, today));
        return lobby.rewards.dailyrewardpanel.value();
    };
    EXPECT_TRUE(check(false, 3, "0"));
    const QVariantList rows = lobby.rewards.dailyrewardlist;
    ASSERT_EQ(rows.size(), 7);
    EXPECT_TRUE(rows[2].toMap()["collected"].toBool());
    EXPECT_FALSE(rows[3].toMap()["collected"].toBool());
    EXPECT_EQ(lobby.rewards.nextDay, 3);

    EXPECT_FALSE(check(false, 3, "1"));
    EXPECT_TRUE(check(true, 3, "1"));
    EXPECT_EQ(lobby.rewards.nextDay, -1);
    EXPECT_TRUE(check(false, 8, "1"));
}

TEST_F(Lobby, TheWalletRefreshLeavesTheUnusedPocketAndKeepsANonNumber) {
    preferences.set("unutilized", "5.00");
    lobby.UpdateWalletButton();
    lobby.UpdateWalletButton();
    http.reply("api/User/wallet", R"({"code":200,"wallet":"80.50","winning_wallet":"30","bonus_wallet":"1",
                                      "unutilized_wallet":"49.50"})");
    EXPECT_EQ(http.sent("api/User/wallet").size(), 1);
    EXPECT_EQ(lobby.wallet.value(), "80.50");
    EXPECT_EQ(preferences.text("unutilized"), "5.00");

    lobby.UpdateWalletButton();
    http.reply("api/User/wallet", R"({"code":200,"wallet":"lots"})");
    EXPECT_EQ(preferences.text("wallet"), "80.50");
}

} // namespace
