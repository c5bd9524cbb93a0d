#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "wallet/WalletRecords.h"
#include "wallet/payments/Crypto.h"
#include "wallet/payments/USDTManual.h"
#include "wallet/payments/ViaAgent.h"

/// One plan of the add cash page.
struct ChipUI {
    QString id, coin, price, coinText, percentage;
    /// Whether the bonus badge shows.
    bool percentageobj = false;
    bool selected = false;
    /// How tall its pile of coins is drawn, 1 to 6.
    int pile = 1;
    RECORD(id, coin, price, coinText, percentage, percentageobj, selected, pile)
};

/// One purchase of the purchases tab.
struct TransactionUI {
    QString id, pricce, date, status;
    RECORD(id, pricce, date, status)
};

/// The add cash page: the plans, a custom amount, the payment routes and the purchases. It never changes
/// the wallet: the server credits a purchase, and the lobby shows the new balance at its next refresh.
class PaymentManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, shown)
    /// 0 the add-cash tab, 1 the purchases.
    SHOWN(int, tab)
    ROWS(ChipUI, buttonsobjs)
    SHOWN(bool, loadingPlans)
    EDITED(QString, custom)

    // The summary of the chosen plan.
    SHOWN(bool, finalpanel)
    SHOWN(QString, principal)
    SHOWN(QString, bonus)
    SHOWN(QString, newamount)
    SHOWN(QString, bonusPercent)

    // The payment-method dialog. The crypto routes take only a plan's amount.
    SHOWN(bool, dialogue)
    SHOWN(bool, planRoutes)
    SHOWN(int, automatic_amount)
    SHOWN(int, manual_amount)
    SHOWN(bool, ordering)

    // The manual UPI or QR panel.
    SHOWN(bool, manual_panel)
    SHOWN(bool, loadingPayee)
    SHOWN(QVariant, qr_code_image)
    SHOWN(bool, qrLoading)
    SHOWN(QString, upi_text)
    EDITED(QString, utr_inputfield)
    SHOWN(QVariant, manual_ss_img)
    SHOWN(bool, manual_ss_logo, true)
    SHOWN(bool, sending)

    // The purchases.
    ROWS(TransactionUI, instantiatedHistory)
    SHOWN(bool, loadingHistory)

    PART(USDTManual, uSDTManual)
    PART(Crypto, crypto)
    PART(ViaAgent, agent)

public:
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void ClickAddCashButton() { tab = 0; }
    Q_INVOKABLE void ClickPurchaseTransactionsButton();
    /// A plan chip's tap.
    Q_INVOKABLE void choosePlan(int index);
    void PlaceOrder(const QString& id, const QString& amount, const QString& coin);
    void changebuttonui(int index);
    /// The add button: a typed amount goes before the chosen plan.
    Q_INVOKABLE void addClicked();
    Q_INVOKABLE void CustomPayment();
    Q_INVOKABLE void OpenPopUP();
    Q_INVOKABLE void closeDialogue() { dialogue = false; }
    /// The gateway button of the dialog.
    Q_INVOKABLE void payByGateway();
    Q_INVOKABLE void OpenManual();
    Q_INVOKABLE void closeManual() { manual_panel = false; }
    Q_INVOKABLE void CopyUPI();
    Q_INVOKABLE void OnUpdateScreenShotButtonClick(const QString& target);
    Q_INVOKABLE void SubmitManualPayment();
    Q_INVOKABLE void openUsdt();
    Q_INVOKABLE void openCrypto();
    Q_INVOKABLE void openAgent();

    /// Hands a payment address to the phone's payment app; one that is no such address is refused.
    static void OpenURLInBrowser(const QString& address);
    /// The chips for the plans: ordered by `coin`, without those that are withdrawn or not numbers.
    static QList<ChipUI> ShowChips(const QList<WalletReplies::PlanDetailchip>& plans);

private:
    Task<> AvailableChips();
    void DefaultSet();
    void resetPreview();
    Task<> PlaceOrderAPI(QString plan_id, QString amount);
    Task<> loadPayee();
    Task<> submitManual(QString utr);
    Task<> loadPurchases();

    QString gatewayPlan_, gatewayAmount_;
    Routine plans_, payee_, payeePicture_, purchases_, screenshot_;
};
