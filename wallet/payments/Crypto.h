#pragma once

#include "engine/Behaviour.h"

/// The crypto route: the server opens an order for the chosen plan and names the address to pay, the
/// exact sum of the coin, and the client draws the address as a QR code.
class Crypto : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the add cash page")
    SHOWN(bool, shown)
    SHOWN(QString, amounttext)
    SHOWN(QString, paynowtext)
    SHOWN(QVariant, qrCodeImage)
    SHOWN(bool, loading)
    SHOWN(QString, addresstext)
    /// The address and its copy button show.
    SHOWN(bool, copy)

public:
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    /// Every change of the amount shows in the pay-now line.
    Q_INVOKABLE void setAmountText(const QString& text);
    Q_INVOKABLE void copytext();

    /// The order's amount and coin: the chosen plan's price and coin.
    QString m_Amount, m_coin;

private:
    Task<> order();

    Routine order_;
};
