#pragma once

#include <QDateTime>

/// A server's "yyyy-MM-dd HH:mm:ss"; invalid for any other text.
QDateTime parseServerTime(const QString& text);

/// A server time as the lists show it, in English on every device: "05-Mar-24" over "02:07 PM". A text
/// that is no such time is logged and shown as it came.
QString pageDate(const QString& serverTime);
