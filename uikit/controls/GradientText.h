#pragma once

#include "uikit/controls/CrispItem.h"

#include <QColor>
#include <QFont>

/// One line of text filled from top to bottom with `colors`. A line that is too wide is drawn smaller.
class GradientText : public CrispItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
    Q_PROPERTY(QFont font MEMBER font_ NOTIFY lookChanged)
    Q_PROPERTY(QList<QColor> colors MEMBER colors_ NOTIFY lookChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment_ NOTIFY lookChanged)

public:
    explicit GradientText(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void lookChanged();

private:
    void measure();

    QString text_;
    QFont font_;
    QList<QColor> colors_;
    int horizontalAlignment_ = Qt::AlignLeft;
};
