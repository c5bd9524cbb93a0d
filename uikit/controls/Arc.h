#pragma once

#include "uikit/controls/CrispItem.h"

#include <QColor>

/// The part `value` (0 to 1) of a ring that fills the item, clockwise from the top.
class Arc : public CrispItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value MEMBER value_ NOTIFY changed)
    Q_PROPERTY(qreal thickness MEMBER thickness_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)

public:
    explicit Arc(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    qreal value_ = 1;
    qreal thickness_ = 8;
    QColor color_ = Qt::white;
};
