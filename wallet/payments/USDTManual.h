#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"

/// One USDT purchase of the panel's list.
struct UsdtPurchase {
    QString number, utr, price, date, state;
    RECORD(number, utr, price, date, state)
};

/// The USDT route: the operator's address and QR picture and the dollars to pay for the chosen plan; the
/// player reports the transfer with a reference and a screenshot, which the operator checks.
class USDTManual : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the add cash page")
    SHOWN(bool, shown)
    /// The chosen plan's price in rupees.
    SHOWN(int, amount)
    SHOWN(QString, AmountTxt)
    SHOWN(QVariant, qrCodeImage)
    SHOWN(bool, qrLoading)
    SHOWN(QString, UPI_ID_text)
    EDITED(QString, UTRinputfield)
    SHOWN(QVariant, SS_IMG)
    SHOWN(bool, Ss_logo, true)
    SHOWN(bool, sending)
    SHOWN(bool, historypanel)
    ROWS(UsdtPurchase, parent)

public:
    Q_INVOKABLE void open();
    Q_INVOKABLE void close() { shown = false; }
    Q_INVOKABLE void addcashbutton();
    Q_INVOKABLE void purchaehistorybutton();
    Q_INVOKABLE void closeHistory() { historypanel = false; }
    Q_INVOKABLE void UploadScreenShort();
    Q_INVOKABLE void CopyToClipboard();

    /// The state of a USDT purchase: "Pending", "Successfull", "Rejected" or "".
    static QString stateOf(const QString& status);

private:
    Task<> loadQr();
    Task<> API_AddCash();
    Task<> API_PurchaseHistory();

    Routine qr_, picture_, history_, screenshot_;
};
