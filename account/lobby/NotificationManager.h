#pragma once

#include "engine/Behaviour.h"

#include <QImage>

/// The list of the operator's notifications, and the picture of the one that the player opens.
class NotificationManager : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    SHOWN(bool, shown)
    /// Each row: "number", "msg", "date" and "image".
    SHOWN(QVariantList, rows)
    SHOWN(bool, loading)
    SHOWN(bool, NOdata)
    SHOWN(bool, viewerShown)
    SHOWN(QVariant, viewerImage)
    SHOWN(bool, viewerLoading)

    Q_INVOKABLE void open();
    Q_INVOKABLE void close() { shown = false; }
    Q_INVOKABLE void openRow(int index);
    Q_INVOKABLE void closeViewer() {
        viewer_.stop();
        viewerLoading = false;
        viewerShown = false;
    }

    /// "yyyy-MM-dd HH:mm:ss" as "05-Mar-24", a line break and "02:07 PM".
    static QString formatDate(const QString& serverTime);

private:
    Task<> load();
    Task<> download(QString image);

    Routine viewer_;
};
