#pragma once

#include "core/PictureFile.h"
#include "core/Records.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"

#include <QImage>

/// The pictures that come from the server (the player's, the banners, the avatars, the identity papers) and
/// the gallery picks that wait, as base64 text, for a form to send them. It lives for the whole run,
/// refreshes the profile when it wakes with a stored login, and ends a login that another device has taken.
class SpriteManager : public Behaviour, public Service<SpriteManager> {
    Q_OBJECT
    SHOWN(QVariant, profile_image)
    SHOWN(QVariant, welcome_app_banner)
    // The server's pictures are `PictureFile`s, the gallery's picks QImages: see `Pictures::isEmpty`.
    /// In the order of the settings reply; a picture that failed to download is a null one.
    SHOWN(QVariantList, app_banner)
    SHOWN(QVariantList, avatar)
    SHOWN(QVariant, passbook_image)
    SHOWN(QVariant, crypto_image)
    SHOWN(QVariant, aadhar_image)
    SHOWN(QVariant, pan_image)
    SHOWN(QVariant, AgentQR_image)

    SpriteManager();

    /// What a profile refresh came to: the reply's code, or 0 when the request failed.
    Task<int> UpdateData(QString id, QString token);
    void SetProfile();
    Task<> DownloadProfileImage();
    Task<> GetBannerImage(QString name);
    /// Replaces the banners and avatars by those of the settings call. A newer call stops an older one,
    /// and each list is built aside before it is swapped in.
    void PostUserSetting(const QString& url);
    /// The settings call and the downloads of its banners and avatars, for a caller that waits.
    Task<> loadSettings(QString url);

    /// Deletes the stored login together with everything of it that this object holds.
    void forget();

    /// The last profile reply.
    newLogInOutputs LogInOutput;
    /// The single-device rule has been applied once by this object.
    bool callones = false;
    /// The lobby has looked for a bonus to collect in this run.
    bool rewardsShown = false;

    // Picks that wait for their upload: base64 of the file as it was read.
    QString base64forimgrofile, base64forimgpassbook, base64forimgcrypto, base64forimgaadhar, base64forimgpan,
        base64forimgmanualss, base64forimgeforusdt, base64forimgeforticket, base64forAgentSS;

private:
    void keepPick(const QString& target, const QImage& picture, const QString& base64);

    Routine settings_;
};

QML_SERVICE(SpriteManager, SpriteManager)
