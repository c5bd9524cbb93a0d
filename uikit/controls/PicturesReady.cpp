/*
 * Watches a fixed set of pictures and reports when none of them is loading. Setting a target
 * collects the pictures loading below it at that moment and subscribes to their status; later
 * signals lead back to `recount`, which alone changes `ready_`. A picture that starts loading
 * afterwards is not watched until another target is set.
 */
#include "uikit/controls/PicturesReady.h"

#include <QMetaMethod>

namespace {

// QQuickImageBase::Loading
constexpr int loading = 2;

bool isLoading(const QQuickItem* item) {
    return item && item->inherits("QQuickImageBase") && item->property("status").toInt() == loading;
}

} // namespace

QList<QQuickItem*> PicturesReady::loadingBelow(QQuickItem* item) {
    QList<QQuickItem*> found;
    if (isLoading(item))
        found += item;
    for (QQuickItem* child : item->childItems())
        found += loadingBelow(child);
    return found;
}

void PicturesReady::setTarget(QQuickItem* target) {
    if (target == target_)
        return;
    for (const QPointer<QQuickItem>& picture : std::as_const(watched_)) {
        if (picture)
            disconnect(picture, nullptr, this, nullptr);
    }
    watched_.clear();
    target_ = target;
    emit targetChanged();
    if (target) {
        const QMetaMethod recounting = metaObject()->method(metaObject()->indexOfSlot("recount()"));
        for (QQuickItem* picture : loadingBelow(target)) {
            const QMetaObject* type = picture->metaObject();
            // The signal is found by name at run time, since the static type here is only
            // QQuickItem.
            for (int index = 0; index < type->methodCount(); ++index) {
                if (const QMetaMethod signal = type->method(index);
                    signal.methodType() == QMetaMethod::Signal && signal.name() == "statusChanged")
                    connect(picture, signal, this, recounting);
            }
            // A destroyed picture leaves a null pointer, which `isLoading` takes as not loading,
            // so it stops holding `ready_` back.
            connect(picture, &QObject::destroyed, this, &PicturesReady::recount, Qt::QueuedConnection);
            watched_ += picture;
        }
    }
    recount();
}

void PicturesReady::recount() {
    // With a target but nothing watched, `none_of` is true and the target is ready at once;
    // without a target it is never ready.
    const bool now = target_ && std::ranges::none_of(watched_, [](const QPointer<QQuickItem>& picture) {
                         return isLoading(picture);
                     });
    if (now != ready_) {
        ready_ = now;
        emit readyChanged();
    }
}
