#include "account/lobby/NotificationManager.h"

#include "account/AccountRecords.h"
#include "account/Addresses.h"
#include "core/APIManager.h"
#include "core/ImageUtil.h"
#include "core/LoaderUtil.h"

#include <QDateTime>

void NotificationManager::open() {
    shown = true;
    viewerShown = false;
    start(load());
}

Task<> NotificationManager::load() {
    loading = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<ResponseDataNotification>(
        Configuration::notifications, Configuration::player()));
    loading = false;
    if (!reply)
        co_return;
    QVariantList made;
    if (reply->code == Success) {
        for (qsizetype row = 0; row < reply->notification.size(); ++row) {
            const Notifications& notice = reply->notification[row];
            made += QVariantMap{{"number", QString::number(row + 1)},
                                {"msg", notice.msg},
                                {"date", formatDate(notice.added_date)},
                                {"image", notice.image}};
        }
    } else {
        LoaderUtil::Instance->ShowToast(reply->message);
    }
    rows = made;
    NOdata = made.isEmpty();
}

void NotificationManager::openRow(int index) {
    const QVariantMap row = rows.value().value(index).toMap();
    if (row.isEmpty())
        return;
    viewerImage = QImage();
    viewerShown = true;
    // A notice opened next stops the download of the one before.
    viewer_ = download(row["image"].toString());
}

Task<> NotificationManager::download(QString image) {
    viewerLoading = true;
    viewerImage = QVariant::fromValue(
        co_await ImageUtil::Instance->fetch(Configuration::NotificationBannerImage.file(image)));
    viewerLoading = false;
}

QString NotificationManager::formatDate(const QString& serverTime) {
    static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDateTime time = QDateTime::fromString(serverTime, "yyyy-MM-dd HH:mm:ss");
    if (!time.isValid())
        return {};
    const QDate date = time.date();
    const int hour = time.time().hour();
    const auto two = [](int number) { return QString::number(number).rightJustified(2, '0'); };
    return two(date.day()) + '-' + months.value(date.month() - 1) + '-' + two(date.year() % 100) + '\n' +
           two(hour % 12 == 0 ? 12 : hour % 12) + ':' + two(time.time().minute()) +
           (hour >= 12 ? " PM" : " AM");
}
