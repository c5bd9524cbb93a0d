/*
 * Takes players through the login scene by taps and typing: signing up by invitation, resetting a
 * password, the account links, guest play and a login that fails halfway. Each test begins at that
 * scene with the record of toasts emptied, then compares what shows with the calls and rows that
 * the sandbox keeps. One-time codes are read back from the sandbox as well.
 */
#include "engine/Scenes.h"
#include "engine/Toasts.h"
#include "tests/driver/Journey.h"

namespace {

struct Entry : Journey {
    void openLogin() {
        launch();
        waitForScene("LoginRegister.trelo");
        // A toast left from starting up could lie over the form or satisfy a later wait for the
        // same text, so both the shown one and the record are cleared.
        Toasts::Instance->shown = false;
        toasts.clear();
    }

    // Gives the code last issued for this number, so call it only after the step that requests
    // one.
    QString otpFor(const QString& mobile) {
        return sandbox.control("lastOtp", {{"mobile", mobile}}).toString();
    }
};

TEST_F(Entry, AnInvitationOnTheClipboardSignsUpWithItsCodeAfterAWrongOtp) {
    const auto friendOf = sandbox.createPlayer(100);
    const QString code = sandbox.row(friendOf)["referral_code"].toString();
    // The clipboard is filled before the launch. The code stands in it twice, after "Refer code:"
    // and behind "777-" in the link, and the form must show the bare code.
    device.copied = "Join me-now at the tables! Use Refer code: " + code +
                    "\n Download the app from: \n https://play.test/invite?ref=777-" + code;
    openLogin();
    picture("login");

    tap("toSignUp");
    EXPECT_EQ(textOf("signUpReferral"), code);
    type("signUpName", "Asha Rao");
    // Five digits are too few for a mobile number. The form itself must turn them down, so no
    // send_otp call may reach the sandbox.
    type("signUpMobile", "98765");
    type("signUpPassword", "secret99");
    tap("getOtp");
    waitForToast("Please Enter Valid Mobile Number");
    // Above the emblem, clear of the forms that reach to the top at the right.
    EXPECT_THAT(crowded({"toast"}, {"entryPanel", "contactUs", "help", "deleteAccount"}, 0),
                testing::IsEmpty());
    EXPECT_THAT(sandbox.calls("api/User/send_otp"), testing::IsEmpty());

    type("signUpMobile", "9876543210");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    picture("sign-up");
    // Tab goes through the form, and Enter in its last field sends it.
    press(Qt::Key_Return);
    waitForItem("otpPanel");
    EXPECT_EQ(sandbox.calls("api/User/send_otp").last().field("referral_code"), code);

    const QString otp = otpFor("9876543210");
    // Always a wrong code: 1111, or 2222 when the sandbox happens to have issued 1111.
    type("otpCode", otp == "1111" ? "2222" : "1111");
    picture("otp");
    tap("verifyOtp");
    waitForToast("Invalid OTP");
    EXPECT_TRUE(shows("otpPanel"));

    // The wrong try must not use up the issued code, which is accepted here on the second attempt.
    type("otpCode", otp);
    press(Qt::Key_Return);
    waitForToast("Registered Successfully");
    waitForScene("HomePage.trelo");
    const auto registered = sandbox.calls("api/User/register").last();
    // Compared as a whole list, so a missing, extra or reordered field fails the test.
    EXPECT_EQ(registered.fieldNames(), (QStringList{"name", "mobile", "password", "type", "otp_id", "otp",
                                                    "gender", "app", "referral_code"}));
    EXPECT_EQ(registered.field("referral_code"), code);
    waitForText("Asha Rao");
    picture("lobby");
}

TEST_F(Entry, AResetPasswordLogsIn) {
    const auto player = sandbox.createPlayer(250);
    openLogin();
    tap("toForgot");
    type("forgotMobile", player.mobile);
    tap("sendResetOtp");
    waitForItem("forgotOtpPanel");
    // Three digits get the same toast as a missing code. The new password typed below stays in its
    // field, so the second try retypes only the code.
    type("resetOtp", "123");
    type("resetPassword", "fresh-one");
    tap("resetConfirm");
    waitForToast("Please Enter OTP");

    type("resetOtp", otpFor(player.mobile));
    picture("reset");
    tap("resetConfirm");
    waitForToast("Password Updated Successfully");
    waitForItem("logInPanel");

    // The password from before the reset must now be refused, which shows that the new one
    // replaced it.
    type("logInMobile", player.mobile);
    type("logInPassword", player.password);
    press(Qt::Key_Return);
    waitForToast("Invalid mobile number or password");

    type("logInPassword", "fresh-one");
    EXPECT_NE(find("logInPassword")->property("displayText").toString(), "fresh-one");
    tap("logIn");
    waitForScene("HomePage.trelo");
    EXPECT_EQ(preferences->text("id"), player.id);
    EXPECT_EQ(preferences->text("email"), sandbox.row(player)["email"].toString());
    waitForText("250.00");
}

TEST_F(Entry, TheAccountLinksSayWhatThisEditionCannotOpen) {
    openLogin();
    picture("login");
    const QList<std::pair<QString, QString>> links = {
        {"contactUs", "Cannot open this link in Demo Version"},
        {"deleteAccount", "Cannot open this link in Demo Version"},
        {"help", "Comming Soon"}};
    for (const auto& [link, toast] : links) {
        SCOPED_TRACE(link.toStdString());
        tap(link);
        // The wait matches any toast that contains the text and returns the whole of it, so the
        // comparison pins the full wording.
        EXPECT_EQ(waitForToast(toast), toast);
        toasts.clear();
    }
    EXPECT_TRUE(device.openedUrls.isEmpty());
    EXPECT_EQ(Scenes::Instance->current(), "LoginRegister.trelo");
}

TEST_F(Entry, AGuestPlaysWithPlayMoneyAndAFailedLoginShowsTheFormAgain) {
    openLogin();
    sandbox.refuse("api/user/guest_register", 403, "Guests are not welcome today");
    tap("guest");
    waitForToast("Guests are not welcome today");
    EXPECT_TRUE(preferences->text("id").isEmpty());
    EXPECT_EQ(Scenes::Instance->current(), "LoginRegister.trelo");

    const auto player = sandbox.createPlayer(10);
    // The number and password are right, but with the profile call dropped the login cannot finish
    // and must lead back to the form.
    sandbox.drop("api/User/profile");
    type("logInMobile", player.mobile);
    type("logInPassword", player.password);
    tap("logIn");
    // Lets the login get under way; without this, the wait below could be met at once by the
    // button just tapped.
    advance(1s);
    waitForItem("logIn");
    EXPECT_EQ(Scenes::Instance->current(), "LoginRegister.trelo");

    tap("guest");
    waitForScene("HomePage.trelo");
    waitForText("1000.00");
    const QString first = sandbox.calls("api/user/guest_register").last().field("unique_token");
    EXPECT_EQ(first.size(), 36);
    picture("guest");

    // Still logged in after a restart.
    launch();
    waitForScene("HomePage.trelo");
    waitForText("1000.00");
}

} // namespace
