#pragma once

#include <QQuickItem>

/// Opens a panel with a short scale-up over the dimming overlay, an item named "Blackin", and closes it.
/// The overlay beside the panel is taken first, so that stacked pop-ups each dim what lies under them.
class PopUpUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void ButtonClick(QQuickItem* panel);
    Q_INVOKABLE static void ButtonCancel(QQuickItem* panel);
};
