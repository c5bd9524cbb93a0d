#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The invitation, sent through WhatsApp, Telegram or e-mail. Its link carries the referral code, which
/// the login scene picks up from the clipboard.
class ShareManager : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static QString message();

    Q_INVOKABLE static void ShareLinkViaWhatsApp();
    Q_INVOKABLE static void ShareLinkViaTelegram();
    Q_INVOKABLE static void ShareLinkViaEmail();
};
