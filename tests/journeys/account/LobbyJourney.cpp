/*
 * Drives the lobby's account features through the running app: a test brings the player to the
 * lobby by enterLobby, launchInto or a stored login, then taps and types by object name and waits
 * for the item, toast or scene that should follow. The outcome is then read from several sides:
 * the screen, the requests that the sandbox server recorded, the stored preferences, the log, and
 * the pictures held by SpriteManager. Waits stand before checks because replies and scene changes
 * arrive later than the tap that caused them. Server state that a step depends on is set through
 * the sandbox before that step.
 */
#include "account/SpriteManager.h"
#include "engine/Toasts.h"
#include "tests/driver/Journey.h"
#include "uikit/navigation/SceneLoader.h"

#include <QFile>
#include <QImage>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Lobby = Journey;

TEST_F(Lobby, TheCategoryTabsShowTheirGamesAndATileOpensItsGame) {
    // The balance goes in as 12480.5 and must be shown with two decimals, as 12480.50.
    enterLobby(12480.5);
    waitForText("12480.50");
    waitForItem("tileSlots");
    EXPECT_EQ(textOf("playerId"), "ID :" + player.id);
    EXPECT_TRUE(shows("tilePointRummy") && shows("tileTeenPatti") && shows("tileSlots"));
    picture("lobby");

    tap("category1");
    // Wait for a tile of the new tab before checking that others are absent; straight after the
    // tap the old tab's tiles could still be up and fail the check.
    waitForItem("tilePracticeRummy");
    EXPECT_TRUE(shows("tilePoolRummy") && shows("tileDealRummy") && shows("tilePracticeRummy"));
    EXPECT_FALSE(shows("tileTeenPatti") || shows("tileSlots"));
    picture("rummy");
    tap("category2");
    waitForItem("tilePoker");
    EXPECT_FALSE(shows("tilePointRummy"));

    tap("category5");
    // The slots tile was also on the opening tab, so its presence alone doesn't prove the switch;
    // the missing tilePointRummy, which that tab did show, does.
    waitForItem("tileSlots");
    EXPECT_FALSE(shows("tilePointRummy"));
    openFromTile("tileSlots", "Slot.trelo");
    open("HomePage.trelo");
}

TEST_F(Lobby, ItsPopUpsAreMadeWhenFirstOpenedAndKeptAfter) {
    enterLobby();
    // findChild searches the object tree whether or not an item is visible, so a null result means
    // that the pop-up does not exist yet, not merely that it is hidden.
    QObject* home = find("homeScene");
    // Whatever the lobby has not shown yet, it has not built either.
    for (const char* name : {"profilePopUp", "avatarPopUp", "passwordPopUp", "kycPopUp", "bankPopUp",
                             "settingsPopUp", "notificationsPopUp", "addCashPopUp", "paymentMethods",
                             "withdrawPopUp", "historyPopUp", "statementPopUp", "referPopUp", "supportPopUp"})
        EXPECT_EQ(home->findChild<QQuickItem*>(name), nullptr) << name;
    EXPECT_EQ(window().findChild<QQuickItem*>("offline"), nullptr);

    tap("settingsButton");
    // This pointer is the identity that later lookups are compared with: closing must hide the
    // panel without destroying it, and the second opening must show the same object instead of
    // building another.
    QQuickItem* settings = waitForItem("settingsPopUpPanel");
    tap("settingsPopUpClose");
    waitUntilGone("settingsPopUpPanel");
    EXPECT_EQ(home->findChild<QQuickItem*>("settingsPopUpPanel"), settings);
    tap("settingsButton");
    EXPECT_EQ(waitForItem("settingsPopUpPanel"), settings);
    // Opening one pop-up must not build its neighbours.
    EXPECT_EQ(home->findChild<QQuickItem*>("profilePopUp"), nullptr);
}

TEST_F(Lobby, TheGameSwitchesPickTheHistoryEntries) {
    // The switch is turned off before the lobby is entered, so that the lobby meets it on its
    // first load.
    sandbox.control("switchGame", {{"name", "teen_patti"}, {"on", false}});
    enterLobby();
    QObject* lobby = find("homeScene")->property("profile").value<QObject*>();
    // The list is empty until the switches arrive, and an empty list would pass the check that
    // teen_patti is absent without proving anything.
    waitFor("the switches", [&] { return !lobby->property("activehistory").toStringList().isEmpty(); });
    const QStringList shown = lobby->property("activehistory").toStringList();
    EXPECT_FALSE(shown.contains("teen_patti"));
    EXPECT_TRUE(shown.contains("dragon_tiger") && shown.contains("andar_bahar_plus"));
}

TEST_F(Lobby, ALoginOnASecondDeviceEndsThisOneAtTheLobby) {
    enterLobby();
    tap("playerCard");
    waitForItem("profilePopUp");
    // The second login has to come before the lobby is loaded again, since it is that load which
    // meets the refusal.
    sandbox.logInElsewhere(player);
    tap("profilePopUpClose");
    // Back from a game, the lobby refreshes the profile.
    SceneLoader::Instance->LoadDynamicScene("HomePage.trelo");
    waitForToast("Invalid User");
    picture("logged-in-elsewhere");
    waitForScene("LoginRegister.trelo");
    // Neither key may remain, or the next start would still find part of the old login.
    EXPECT_FALSE(preferences->has("id") || preferences->has("token"));
    EXPECT_TRUE(Pictures::isEmpty(SpriteManager::Instance->profile_image));
}

TEST_F(Lobby, ALoginOnASecondDeviceEndsThisOneAtAColdStart) {
    storeLogin();
    sandbox.logInElsewhere(player);
    launch();
    waitForScene("LoginRegister.trelo");
    // The login scene is checked again two seconds later, so that a late reply or a queued scene
    // change can't carry the player away from it unnoticed.
    advance(2s);
    waitForScene("LoginRegister.trelo");
    EXPECT_FALSE(preferences->has("id"));
    EXPECT_TRUE(log.has("Already Login Somewhere Devices"));
}

TEST_F(Lobby, TheProfileAndItsPapersAreSavedAndComeBackAfterARestart) {
    enterLobby();
    tap("playerCard");
    type("profileName", "Meera Kapoor");
    // An address whose domain has no dot is refused; the same address with .com added passes
    // further down.
    type("profileEmail", "meera@example");
    tap("saveProfile");
    waitForToast("Please Enter Valid Email Address");
    type("profileEmail", "meera@example.com");
    pick("pickProfilePicture", pictureFile("face.png", Qt::darkCyan));
    picture("profile");
    tap("saveProfile");
    waitForToast("Profile Updated Successfully");
    const auto profileCall = sandbox.calls("api/user/update_profile").last();
    EXPECT_EQ(profileCall.field("name"), "Meera Kapoor");
    EXPECT_FALSE(profileCall.field("profile_pic").isEmpty());
    // The avatar test expects this prefix on the picture data sent to the server; the stored
    // preference must hold something other than that data.
    EXPECT_FALSE(preferences->text("profile_pic").startsWith("iVBOR"));
    waitForText("Meera Kapoor");

    tap("playerCard");
    tap("openKyc");
    // Two fields are wrong here, an Aadhaar number of 11 digits and a PAN in lower case. The
    // Aadhaar number is reported first, and the PAN only once the former has 12 digits. The
    // pictures are picked once and must survive both refusals.
    type("aadharNumber", "12345678901");
    pick("aadharPicture", pictureFile("aadhaar.png", Qt::red));
    type("panNumber", "abcde1234f");
    pick("panPicture", pictureFile("pan.png", Qt::blue));
    tap("submitKyc");
    waitForToast("Please Enter a Valid Aadhaar Number");
    type("aadharNumber", "123456789012");
    tap("submitKyc");
    waitForToast("Please Enter a Valid PAN Number");
    // Below a pop-up that leaves room at the foot, the message keeps its place there.
    EXPECT_THAT(framesCrossed("toast"), testing::IsEmpty());
    type("panNumber", "ABCDE1234F");
    picture("kyc");
    tap("submitKyc");
    waitForToast("KYC Submitted Successfully");
    waitUntilGone("kycPopUpPanel");

    tap("playerCard");
    tap("openBank");
    type("bankName", "State Bank");
    type("accountHolder", "Meera Kapoor");
    // Eight digits are too few, but the missing passbook picture is reported first, so this number
    // is only refused after a picture has been accepted.
    type("accountNumber", "12345678");
    type("ifscCode", "SBIN0001234");
    tap("saveBank");
    waitForToast("Please upload passbook image");
    // A file that is no picture is refused.
    QFile notes(dataFolder.filePath("notes.png"));
    ASSERT_TRUE(notes.open(QFile::WriteOnly) && notes.write("not a picture") > 0);
    notes.close();
    pick("passbookPicture", notes.fileName());
    EXPECT_FALSE(log.errors.filter("Exception during image loading").isEmpty());
    // The refused file must not count as a picture, so saving asks for the passbook again.
    tap("saveBank");
    waitForToast("Please upload passbook image");
    pick("passbookPicture", pictureFile("passbook.png", Qt::green));
    tap("saveBank");
    waitForToast("Please Enter valid Account Number");
    type("accountNumber", "123456789012");
    picture("bank");
    tap("saveBank");
    waitForToast("Bank Details Updated");

    tap("playerCard");
    tap("openBank");
    tap("bankTabs1");
    type("cryptoAddress", "TQ1abcdefghijk");
    type("cryptoWalletType", "TRC20");
    tap("saveCrypto");
    waitForToast("Please upload upi image");
    pick("cryptoPicture", pictureFile("qr.png", Qt::white));
    picture("crypto");
    tap("saveCrypto");
    waitForToast("Crypto Details Updated");

    // After a restart the pages are filled from the server, and the KYC goes again without new pictures.
    launch();
    waitForScene("HomePage.trelo");
    tap("welcomePopUpClose");
    tap("dailyRewardsPopUpClose");
    waitUntilGone("dailyRewardsPopUpPanel");
    tap("playerCard");
    EXPECT_EQ(textOf("profileEmail"), "me***@example.com");
    tap("saveProfile");
    waitForToast("Profile Updated Successfully");
    EXPECT_EQ(sandbox.calls("api/user/update_profile").last().field("email"), "meera@example.com");
    EXPECT_EQ(preferences->text("email"), "meera@example.com");

    tap("playerCard");
    tap("openKyc");
    EXPECT_EQ(textOf("aadharNumber"), "123456789012");
    EXPECT_EQ(textOf("panNumber"), "ABCDE1234F");
    // The form can be sent without picking files again only once the stored pictures have been
    // loaded back, so the submit waits for the PAN picture.
    waitFor("the KYC pictures", [] { return !SpriteManager::Instance->base64forimgpan.isEmpty(); });
    picture("kyc-refilled");
    tap("submitKyc");
    waitForToast("KYC Submitted Successfully");

    tap("playerCard");
    tap("openBank");
    EXPECT_EQ(textOf("accountNumber"), "123456789012");
    tap("bankTabs1");
    EXPECT_EQ(textOf("cryptoAddress"), "TQ1abcdefghijk");
    // Unlike the KYC pictures, the crypto picture does not come back after a restart: the address
    // is refilled, yet saving asks for the image again.
    tap("saveCrypto");
    waitForToast("Please upload upi image");
}

TEST_F(Lobby, TheBonusIsCollectedOnceADayAndTheServerSaysSoAfterwards) {
    launchInto("HomePage.trelo", 100);
    sandbox.control("setBonusDays", {{"id", player.id}, {"days", 2}});
    tap("welcomePopUpClose");
    waitForItem("collectBonus");
    advance(0.6s);
    picture("bonus");
    tap("collectBonus");
    waitForToast("₹30 Bonus Collected");
    // The wallet started at 100, and the bonus of 30 makes it 130.00.
    waitForText("130.00");

    // Collected today, the panel still offers the button, and the server's refusal is what shows.
    tap("footerBonus");
    waitForItem("dailyRewardsPopUp");
    EXPECT_EQ(textOf("collectBonus"), "Collect");
    advance(0.6s);
    picture("bonus-collected");
    // Counted before the tap, so that a wallet call made afterwards shows up as growth over this
    // number.
    const qsizetype walletCalls = sandbox.calls("api/User/wallet").size();
    tap("collectBonus");
    waitForToast("Bonus Already Collected Today");
    waitUntilGone("dailyRewardsPopUpPanel");
    // The second call proves that the refusal came from the server and not from a check in the
    // app; the wallet below must still be 130.00, with no second 30 added.
    EXPECT_EQ(sandbox.calls("api/User/collect_welcome_bonus").size(), 2);
    waitFor("the wallet refresh", [&] { return sandbox.calls("api/User/wallet").size() > walletCalls; });
    EXPECT_EQ(sandbox.wallet(player), "130.00");
}

TEST_F(Lobby, NoticesAreListedAndOpenTheirPictures) {
    enterLobby();
    tap("notificationsButton");
    waitForItem("notification2");
    EXPECT_EQ(textOf("notification0"), "Rummy tournaments start every evening.");
    picture("notifications");
    tap("notification1");
    waitForItem("notificationPicturePanel");
    advance(0.5s);
    picture("notice-picture");
    // The picture must have been requested from the server, not just its panel opened.
    EXPECT_FALSE(sandbox.calls("uploads/images/notice-bonus.png").isEmpty());
    tap("notificationPictureClose");
    waitUntilGone("notificationPicturePanel");
    tap("notificationsPopUpClose");
    waitUntilGone("notificationsPopUpPanel");

    // The list was already loaded once, so the empty text appears only if reopening the pop-up
    // asks the server again.
    sandbox.control("clearNotifications");
    tap("notificationsButton");
    waitForText("No notifications yet");
}

TEST_F(Lobby, AnAvatarBecomesThePictureUnderTheStoredName) {
    enterLobby();
    tap("playerCard");
    // The name input goes out only with Save; an avatar is sent under the stored name.
    type("profileName", "Not Sent");
    tap("chooseAvatar");
    // Confirming with nothing selected must be refused with a toast and leave the chooser open for
    // the next tap.
    tap("confirmAvatar");
    waitForToast("Please Select Avatar");
    tap("avatar2");
    picture("avatars");
    tap("confirmAvatar");
    waitForToast("Profile Updated Successfully");
    const auto call = sandbox.calls("api/user/update_profile").last();
    EXPECT_EQ(call.field("name"), player.name);
    EXPECT_TRUE(call.field("profile_pic").startsWith("iVBOR"));
    EXPECT_EQ(preferences->text("name"), player.name);
    // The server's row is polled until it names an uploaded file.
    waitFor("the new picture",
            [&] { return sandbox.row(player)["profile_pic"].toString().startsWith("upload-"); });
}

TEST_F(Lobby, TheInvitationGoesOutThreeWays) {
    enterLobby();
    tap("settingsButton");
    tap("shareWhatsApp");
    tap("shareEmail");
    // The installed apps decide the Telegram link: with the app present the tg scheme is opened,
    // without it the web page. The two taps therefore give the third and fourth addresses.
    device.installedApps = {"org.telegram.messenger"};
    tap("shareTelegram");
    device.installedApps.clear();
    tap("shareTelegram");
    picture("settings");
    const QString code = "PLAY" + player.id;
    // An assertion that stops the test, because the indexes below would run past the end of a
    // shorter list.
    ASSERT_EQ(device.openedUrls.size(), 4);
    EXPECT_TRUE(device.openedUrls[0].startsWith("https://api.whatsapp.com/send?text="));
    EXPECT_TRUE(device.openedUrls[1].startsWith("mailto:?subject=Check%20out%20this%20app%21&body="));
    EXPECT_TRUE(device.openedUrls[2].startsWith("tg://msg?text="));
    EXPECT_TRUE(device.openedUrls[3].startsWith("https://t.me/share/url?url="));
    // The invite link closes each message in its percent-encoded form; a player with id 42 would
    // give an ending of 777-PLAY42.
    for (const QString& url : device.openedUrls)
        EXPECT_TRUE(url.endsWith("%2Finvite%3Fref%3D777-" + code)) << url.toStdString();
}

TEST_F(Lobby, LogoutForgetsThePlayerAndTheirPictures) {
    enterLobby();
    tap("settingsButton");
    tap("logout");
    waitForScene("LoginRegister.trelo");
    EXPECT_FALSE(preferences->has("id"));
    // Pictures live in the SpriteManager singleton, which outlasts the scene change, so logout has
    // to clear them itself or the next player would see them.
    EXPECT_TRUE(Pictures::isEmpty(SpriteManager::Instance->profile_image));
    EXPECT_TRUE(SpriteManager::Instance->app_banner.value().isEmpty());
}

} // namespace
