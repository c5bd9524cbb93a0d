// The way in: log in, sign up with an OTP, play as a guest or reset the password.
import QtQuick
import Parlour.Account
import Parlour.Kit

Scene {
    id: scene

    objectName: "loginScene"
    backdrop: "Login-Home/login-backdrop"
    // The forms fill the right of the screen to its top: the toast shows above the emblem, left of them.
    toastCentre: brand.x + brand.width / 2
    toastWidth: 2 * Math.min(toastCentre - Theme.edgeGap, panel.x - Theme.gap - toastCentre)

    AuthManager {
        id: auth
    }

    // The emblem and the name, left of the forms.
    Item {
        id: brand

        x: scene.safe.x
        y: scene.safe.y
        width: 560
        height: scene.safe.height

        Picture {
            anchors.centerIn: emblem
            width: 640
            height: width
            name: "kit/rays"
            opacity: 0.35
        }

        Picture {
            id: emblem

            anchors.horizontalCenter: parent.horizontalCenter
            y: 136
            width: 300
            height: 240
            name: "kit/emblem"
        }

        Title {
            id: appName

            anchors.top: emblem.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: auth.appName
            size: Theme.bannerSize
        }

        Caption {
            id: motto

            anchors.top: appName.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Play for fun. Know your limit."
        }

        // Help with the account, whichever form is open.
        Row {
            anchors.top: motto.bottom
            anchors.topMargin: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            height: Theme.target
            spacing: Theme.tightGap

            LinkButton {
                objectName: "contactUs"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.captionSize
                text: "Contact Us"
                onClicked: auth.OnClickContactUs()
            }
            LinkButton {
                objectName: "help"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.captionSize
                text: "Help"
                onClicked: auth.CommingSoon()
            }
            LinkButton {
                objectName: "deleteAccount"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.captionSize
                text: "Delete Account"
                onClicked: auth.OnClickDeleteAcc()
            }
        }
    }

    Panel {
        id: panel

        objectName: "entryPanel"
        trimmed: true
        x: scene.safe.x + scene.safe.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 600
        height: Math.min(scene.safe.height - 2 * Theme.gap, forms.height + 2 * Theme.popUpPadding)

        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.popUpPadding
            contentHeight: forms.height
            clip: contentHeight > height
            interactive: clip
            boundsBehavior: Flickable.StopAtBounds

            Item {
                id: forms

                width: parent.width
                height: logIn.visible ? logIn.height : signUp.visible ? signUp.height : otp.visible ? otp.height : forgot.visible ? forgot.height : forgotOtp.height

                EntryForm {
                    id: logIn

                    objectName: "logInPanel"
                    visible: auth.panel === AuthManager.LogIn
                    title: "Log In"

                    TextField {
                        id: logInMobile

                        objectName: "logInMobile"
                        width: parent.width
                        glyph: "phone"
                        placeholderText: "Mobile number"
                        numeric: true
                        maximumLength: 10
                        text: auth.loginMobile
                        next: logInPassword
                        onTextEdited: auth.loginMobile = text
                    }
                    TextField {
                        id: logInPassword

                        objectName: "logInPassword"
                        width: parent.width
                        glyph: "lock"
                        placeholderText: "Password"
                        password: true
                        text: auth.loginPassword
                        onTextEdited: auth.loginPassword = text
                        onAccepted: auth.OnClickLogIn()
                    }
                    Consent {
                        objectName: "logInConsent"
                        checked: auth.logintoggle
                        onToggled: on => auth.logintoggle = on
                        onTermsClicked: auth.OpenTurmCondition()
                        onPrivacyClicked: auth.OnClickPrivacyAndPolicy()
                    }
                    Button {
                        objectName: "logIn"
                        width: parent.width
                        text: "Log In"
                        busy: auth.isprossesing
                        onClicked: auth.OnClickLogIn()
                    }
                    Item {
                        width: parent.width
                        height: Theme.target

                        LinkButton {
                            objectName: "toForgot"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Forgot password?"
                            onClicked: auth.show(AuthManager.Forgot)
                        }
                        LinkButton {
                            objectName: "toSignUp"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: "New here? Sign up"
                            onClicked: {
                                auth.OnClickClearDatainLogin();
                                auth.show(AuthManager.SignUp);
                            }
                        }
                    }
                    Button {
                        objectName: "guest"
                        width: parent.width
                        height: Theme.target
                        kind: "indigo"
                        glyph: "play"
                        text: "Play as Guest"
                        enabled: !auth.isprossesing
                        onClicked: auth.OnClickGuest()
                    }
                }

                EntryForm {
                    id: signUp

                    objectName: "signUpPanel"
                    visible: auth.panel === AuthManager.SignUp
                    title: "Sign Up"
                    spacing: Theme.panelPadding

                    TextField {
                        id: signUpName

                        objectName: "signUpName"
                        width: parent.width
                        glyph: "user"
                        placeholderText: "Name"
                        maximumLength: 40
                        text: auth.signUpName
                        next: signUpMobile
                        onTextEdited: auth.signUpName = text
                    }
                    TextField {
                        id: signUpMobile

                        objectName: "signUpMobile"
                        width: parent.width
                        glyph: "phone"
                        placeholderText: "Mobile number"
                        numeric: true
                        maximumLength: 10
                        text: auth.signUpMobile
                        next: signUpPassword
                        onTextEdited: auth.signUpMobile = text
                    }
                    TextField {
                        id: signUpPassword

                        objectName: "signUpPassword"
                        width: parent.width
                        glyph: "lock"
                        placeholderText: "Password"
                        password: true
                        text: auth.signUpPassword
                        next: signUpReferral
                        onTextEdited: auth.signUpPassword = text
                    }
                    TextField {
                        id: signUpReferral

                        objectName: "signUpReferral"
                        width: parent.width
                        glyph: "refer"
                        placeholderText: "Referral code (optional)"
                        text: auth.signUpReferral
                        onTextEdited: auth.signUpReferral = text
                        onAccepted: auth.OnClickSignUp()
                    }
                    Consent {
                        objectName: "signUpConsent"
                        checked: auth.registertoggle
                        onToggled: on => auth.registertoggle = on
                        onTermsClicked: auth.OpenTurmCondition()
                        onPrivacyClicked: auth.OnClickPrivacyAndPolicy()
                    }
                    Button {
                        objectName: "getOtp"
                        width: parent.width
                        text: "Get OTP"
                        busy: auth.isprossesing
                        onClicked: auth.OnClickSignUp()
                    }
                    LinkButton {
                        objectName: "signUpBack"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "I have an account: Log in"
                        onClicked: {
                            auth.OnClearSignUpDetails();
                            auth.show(AuthManager.LogIn);
                        }
                    }
                }

                EntryForm {
                    id: otp

                    objectName: "otpPanel"
                    visible: auth.panel === AuthManager.Otp
                    title: "Verify Your Number"
                    subtitle: "Enter the OTP that was sent to " + auth.signUpMobile

                    TextField {
                        objectName: "otpCode"
                        width: parent.width
                        glyph: "key"
                        placeholderText: "OTP"
                        numeric: true
                        maximumLength: 8
                        text: auth.otpCode
                        onTextEdited: auth.otpCode = text
                        onAccepted: auth.OnClickOtp()
                    }
                    Button {
                        objectName: "verifyOtp"
                        width: parent.width
                        text: "Create Account"
                        busy: auth.isprossesing
                        onClicked: auth.OnClickOtp()
                    }
                    LinkButton {
                        objectName: "otpBack"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Change the details"
                        onClicked: auth.show(AuthManager.SignUp)
                    }
                }

                EntryForm {
                    id: forgot

                    objectName: "forgotPanel"
                    visible: auth.panel === AuthManager.Forgot
                    title: "Reset Password"
                    subtitle: "We will send an OTP to your mobile number."

                    TextField {
                        objectName: "forgotMobile"
                        width: parent.width
                        glyph: "phone"
                        placeholderText: "Mobile number"
                        numeric: true
                        maximumLength: 10
                        text: auth.forgotMobile
                        onTextEdited: auth.forgotMobile = text
                        onAccepted: auth.forgotpassword()
                    }
                    Button {
                        objectName: "sendResetOtp"
                        width: parent.width
                        text: "Send OTP"
                        onClicked: auth.forgotpassword()
                    }
                    LinkButton {
                        objectName: "forgotBack"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Back to log in"
                        onClicked: auth.show(AuthManager.LogIn)
                    }
                }

                EntryForm {
                    id: forgotOtp

                    objectName: "forgotOtpPanel"
                    visible: auth.panel === AuthManager.ForgotOtp
                    title: "New Password"
                    subtitle: "Enter the OTP that was sent to " + auth.number_otp

                    TextField {
                        id: resetOtp

                        objectName: "resetOtp"
                        width: parent.width
                        glyph: "key"
                        placeholderText: "OTP"
                        numeric: true
                        maximumLength: 8
                        text: auth.otp_text
                        next: resetPassword
                        onTextEdited: auth.otp_text = text
                    }
                    TextField {
                        id: resetPassword

                        objectName: "resetPassword"
                        width: parent.width
                        glyph: "lock"
                        placeholderText: "New password"
                        password: true
                        text: auth.password_text
                        onTextEdited: auth.password_text = text
                        onAccepted: auth.clickreset()
                    }
                    Button {
                        objectName: "resetConfirm"
                        width: parent.width
                        text: "Reset Password"
                        onClicked: auth.clickreset()
                    }
                    LinkButton {
                        objectName: "forgotOtpBack"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Back to log in"
                        onClicked: auth.show(AuthManager.LogIn)
                    }
                }
            }
        }
    }
}
