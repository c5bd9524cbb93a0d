#pragma once

#include "account/AccountRecords.h"
#include "account/lobby/BannerManager.h"
#include "account/lobby/DailyRewards.h"
#include "account/lobby/NotificationManager.h"
#include "account/lobby/SettingManager.h"
#include "account/lobby/ShareManager.h"
#include "engine/Behaviour.h"
#include "uikit/navigation/LoaderScript.h"

#include <QImage>

/// The lobby: it refreshes the profile each time it opens and stores what later screens read, fills the
/// header, shows the games of the chosen category, refreshes the wallet, and logs out. The account pages
/// that hang off it (profile, password, KYC, bank and crypto) are in ProfilePages.cpp.
class Profile : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Page { None, Details, Password, Kyc, Bank, Settings };
    Q_ENUM(Page)

    // The header.
    SHOWN(QString, wallet)
    SHOWN(QString, id)
    SHOWN(QString, name)
    SHOWN(QVariant, profilepic)
    SHOWN(bool, RefreshWallet)

    // The grid: each tile a map of "index", "name" and "picture".
    SHOWN(int, category)
    SHOWN(QVariantList, games)
    SHOWN(int, columns, 4)

    /// The switched-on games, and the names of the history entries to show.
    SHOWN(QStringList, activegamenames)
    SHOWN(QStringList, activehistory)

    // The pages.
    SHOWN(Page, page, Page::None)
    EDITED(QString, entername)
    EDITED(QString, EmailAddressInputField)
    SHOWN(QString, phonenumber)
    EDITED(QString, oldpassword)
    EDITED(QString, newpassword)
    EDITED(QString, bank_name)
    EDITED(QString, account_number)
    EDITED(QString, account_holder_name)
    EDITED(QString, IFSCCode)
    EDITED(QString, crypto_address)
    EDITED(QString, crypto_wallet_type)
    EDITED(QString, aadhar_no)
    EDITED(QString, pan_no)
    /// 0 shows the bank page, 1 the crypto page.
    SHOWN(int, bankTab)
    SHOWN(bool, avatar_penal)
    SHOWN(int, selectedavatar, -1)
    SHOWN(bool, saving)

    PART(BannerManager, banner)
    PART(NotificationManager, notifications)
    PART(DailyRewards, rewards)
    PART(ShareManager, share)
    PART(SettingManager, settingsMenu)

    void Start() override;

    Task<> UpdateData(QString id, QString token);
    Q_INVOKABLE void UpdateWalletButton();
    Task<> UpdateWallet();
    Q_INVOKABLE void ShowGames(int selected);
    Q_INVOKABLE void openGame(int index, LoaderScript* tile);
    void SetUserProfileDetails();
    Q_INVOKABLE void PopUpPanelOpen(Page panel);
    Q_INVOKABLE void PopUpPanelClose() { page = Page::None; }
    Q_INVOKABLE void logout();
    Q_INVOKABLE void LogoutFromGame() { logout(); }
    void LogOutIfAlradyLoginOther();

    static QString MaskMobile(const QString& mobile);
    static QString MaskEmail(const QString& email);
    static int GetNumber(int tiles);
    /// The history entries that exist, named after the game switches.
    static const QStringList& allhistory();

    // The pages (ProfilePages.cpp).
    Q_INVOKABLE void UpdateProfileDetails();
    Q_INVOKABLE void OnUpdatePassword();
    Q_INVOKABLE void OnUpdateBankDetails();
    Q_INVOKABLE void OnUpdateCryptoDetails();
    Q_INVOKABLE void OnUpdate_kyc();
    /// Gallery picks for the targets "profile", "passbook", "qr", "adhar" and "pan".
    Q_INVOKABLE void pickPicture(const QString& target);
    Q_INVOKABLE void SwitchBankAndCrypto(int tab) { bankTab = tab == 0 ? 0 : 1; }
    Q_INVOKABLE void OnClickAvatar() { ShowAvatars(); }
    void ShowAvatars();
    Q_INVOKABLE void avataringname(int index) { selectedavatar = index; }
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void closeAvatars() { avatar_penal = false; }
    Q_INVOKABLE void ClickOnCloseProfileBtn();
    Q_INVOKABLE void ResetFieldUpdatePassword();
    void SetBankDetails();
    void SetCryptoDetails();
    void SetKYCDetails();
    static bool IsValidEmail(const QString& text);

    /// The last profile reply; the pages are filled from it.
    newLogInOutputs LogInOutput;

private:
    Task<> GetRandomNotifications();
    Task<QStringList> FetchGameSettingsAsync();
    Task<> PostUserSetting(QString url);
    Task<> SetProfileDetails(QString name, QString email);
    Task<> post(QString address, Fields fields, std::function<void()> accepted, bool toastRefusal);
    Task<> downloadInto(QString name, QProperty<QVariant>* picture, QString* base64);

    Routine refresh_, wallet_;
};
