#include "core/PageDate.h"

#include "engine/Log.h"

#include <QLocale>

QDateTime parseServerTime(const QString& text) {
    if (text.size() != 19 || text[10] != ' ')
        return {};
    // The text names no zone. UTC has every hour, where a local zone may skip one.
    const QTime time = QTime::fromString(text.last(8), Qt::ISODate);
    return time.isValid() ? QDateTime(QDate::fromString(text.first(10), Qt::ISODate), time, Qt::UTC)
                          : QDateTime();
}

QString pageDate(const QString& serverTime) {
    const QDateTime time = parseServerTime(serverTime);
    if (!time.isValid()) {
        Log::warning("Not a server time: " + serverTime);
        return serverTime;
    }
    return QLocale::c().toString(time, u"dd-MMM-yy\nhh:mm AP");
}
