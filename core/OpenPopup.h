#pragma once

#include "engine/Shown.h"

#include <QQuickItem>

/// A panel that pops up a moment after `open` is set and shrinks away when it is cleared.
class OpenPopup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    EDITED(bool, open)
    /// What closing hides; the panel itself when this is not set.
    EDITED(QQuickItem*, penal)

    explicit OpenPopup(QQuickItem* parent = nullptr);

    Q_INVOKABLE static void ClosePanel(QQuickItem* panel);
    Q_INVOKABLE static void OnCloseObject(QQuickItem* object) { ClosePanel(object); }

private:
    void follow();

    QPropertyNotifier following_ = open.addNotifier([this] { follow(); });
};
