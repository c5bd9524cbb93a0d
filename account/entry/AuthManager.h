#pragma once

#include "account/AccountRecords.h"
#include "engine/Behaviour.h"

namespace Velmith {

/// The login scene: the login, sign-up with its OTP, guest and password-reset forms. It checks each form,
/// posts it, stores the login that the server grants and moves on to the lobby.
class AuthManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Panel { LogIn, SignUp, Otp, Forgot, ForgotOtp };
    Q_ENUM(Panel)

    SHOWN(QString, appName)
    SHOWN(Panel, panel, Panel::LogIn)
    /// A login or sign-up request is under way.
    SHOWN(bool, isprossesing)

    // The inputs, as the player typed them.
    EDITED(QString, loginMobile)
    EDITED(QString, loginPassword)
    EDITED(bool, logintoggle, true)
    EDITED(QString, signUpName)
    EDITED(QString, signUpMobile)
    EDITED(QString, signUpPassword)
    EDITED(QString, signUpReferral)
    EDITED(bool, registertoggle, true)
    EDITED(QString, otpCode)
    EDITED(QString, forgotMobile)
    EDITED(QString, otp_text)
    EDITED(QString, password_text)
    /// The mobile number that the reset's OTP went to.
    SHOWN(QString, number_otp)

    void Start() override;

    Q_INVOKABLE void show(Panel to) { panel = to; }
    Q_INVOKABLE void OnClickLogIn();
    Q_INVOKABLE void OnClickSignUp();
    Q_INVOKABLE void OnClickOtp();
    Q_INVOKABLE void OnClickGuest() { GuestLogin(); }
    Q_INVOKABLE void forgotpassword();
    Q_INVOKABLE void clickreset();
    Q_INVOKABLE void OnClickClearDatainLogin();
    Q_INVOKABLE void OnClearSignUpDetails();
    Q_INVOKABLE static void OpenTurmCondition();
    Q_INVOKABLE static void OnClickPrivacyAndPolicy();
    // Links that this edition of the app does not open.
    Q_INVOKABLE static void OnClickContactUs();
    Q_INVOKABLE static void OnClickDeleteAcc();
    Q_INVOKABLE static void CommingSoon();

    void GuestLogin();

    /// The code of an invitation text: what follows its last "777-", or "" when it has none.
    static QString referralIn(const QString& text);

    // Kept from the form when its button was tapped; the OTP step sends them.
    QString Mobile, Password, Name, Referral;
    QString Otp_id;
    int otp_id = 0;

private:
    Task<> LogInId(QString password, QString mobile);
    Task<> sendOtp();
    Task<> registerAccount(QString otp);
    Task<> guest();
    Task<> askForReset(QString mobile);
    Task<> reset();
};

} // namespace Velmith
