#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

/// Whether the pictures under `target` that were loading when it was given have all come: `ready` turns
/// true once none is still loading, failed ones included. Pictures decoding on the reader's thread arrive
/// a few frames later; a part that waits on this is shown whole rather than blank.
class PicturesReady : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    using QObject::QObject;

    QQuickItem* target() const { return target_; }
    void setTarget(QQuickItem* target);
    bool ready() const { return ready_; }

    /// The pictures under `item` that are loading now.
    static QList<QQuickItem*> loadingBelow(QQuickItem* item);

signals:
    void targetChanged();
    void readyChanged();

private slots:
    void recount();

private:
    QPointer<QQuickItem> target_;
    QList<QPointer<QQuickItem>> watched_;
    bool ready_ = false;
};
