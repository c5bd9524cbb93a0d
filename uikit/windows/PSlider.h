#pragma once

#include <QQuickItem>

/// A share from 0 to 1 that C++ sets; `SimpleSlider` and `ProgressSlider` draw it.
class PSlider : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)

public:
    double FillAmount() const { return fillAmount; }

    virtual void SetFillAmount(double value) {
        SetValueWithoutNotify(value);
        emit OnValueChanged(fillAmount);
    }
    void AddAmount(double delta) { SetFillAmount(fillAmount + delta); }
    /// Redraws, but does not raise `OnValueChanged`.
    void SetValueWithoutNotify(double value) {
        fillAmount = std::clamp(value, 0.0, 1.0);
        emit fillAmountChanged();
    }

signals:
    void OnValueChanged(double value);
    void fillAmountChanged();

private:
    double fillAmount = 0;
};
