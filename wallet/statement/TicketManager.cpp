/*
 * Holds the support page's logic: it fetches the player's tickets into table rows and posts a new
 * ticket from the form. GenerateTicket checks the form and starts create, and create calls
 * loadList once a reply has come, so the table is read again from the server rather than patched.
 * The ticketlogoImage flag links the gallery pick to the form's check. The static functions turn
 * the server's codes and times into the texts shown.
 */
#include "wallet/statement/TicketManager.h"

#include "account/SpriteManager.h"
#include "core/APIManager.h"
#include "core/ImageUtil.h"
#include "core/PageDate.h"
#include "engine/Log.h"
#include "engine/Toasts.h"
#include "wallet/WalletAddresses.h"
#include "wallet/WalletRecords.h"

#include <QLocale>

using namespace WalletReplies;

namespace {

void toast(const QString& message) {
    Toasts::Instance->show(message, 3s);
}

} // namespace

void TicketManager::open() {
    shown = true;
    ResetTicketImage();
    list_ = loadList();
}

void TicketManager::ResetTicketImage() {
    // Stopped before the fields are cleared, so that a gallery pick still pending does not fill
    // the emptied form.
    screenshot_.stop();
    descriptionField = "";
    ticketImage = QImage();
    // True stands for no picture picked yet; GenerateTicket refuses the form until a pick sets it
    // to false.
    ticketlogoImage = true;
    SpriteManager::Instance->base64forimgeforticket.clear();
}

void TicketManager::OnUpdateTicketImageButtonClick() {
    // The object comes in as a parameter, not a capture: parameters are kept in the coroutine's
    // frame, while captures would die with this temporary lambda at the first suspension.
    screenshot_ = [](TicketManager* self) -> Task<> {
        const QImage picked = co_await ImageUtil::Instance->OpenGallery("ticket");
        // Only a picture that was picked passes the form's check.
        if (picked.isNull())
            co_return;
        self->ticketImage = picked;
        self->ticketlogoImage = false;
    }(this);
}

void TicketManager::GenerateTicket() {
    if (sending)
        return;
    if (descriptionField.value().trimmed().isEmpty())
        return toast("Please Enter Description and Screenshot");
    if (ticketlogoImage)
        return toast("Please upload Screenshot");
    const QString category = categoryNumber(categoryLabel);
    if (category.isEmpty())
        return toast("Invalid Category");
    start(create(descriptionField, category));
}

// Both texts are taken by value, so editing or resetting the form during the wait does not change
// what was passed.
Task<> TicketManager::create(QString description, QString category) {
    sending = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<messageprint>(
        Configuration::createTicket,
        Configuration::player({{"description", description}, {"category", category}})));
    // Cleared before the reply is examined, so a failed request leaves the button usable.
    sending = false;
    if (!reply) {
        Log::error("Failed to create ticket: " + reply.error);
        co_return;
    }
    toast(reply->message);
    list_ = loadList();
}

Task<> TicketManager::loadList() {
    // Loading also closes the form, which is how it disappears after a ticket was posted.
    generateTicketPanel = false;
    loading = true;
    const auto reply = co_await attempt(
        APIManager::Instance->Post<TicketRootObject>(Configuration::tickets, Configuration::player()));
    loading = false;
    // On failure the rows already shown stay, as the reset is not reached; a list that is present
    // but empty does clear them.
    if (!reply || !reply->tickets) {
        Log::error("Failed to fetch tickets: " +
                   (reply ? QString("the reply holds no tickets") : reply.error));
        co_return;
    }
    QList<TicketRow> rows;
    for (const Ticket& ticket : *reply->tickets)
        rows += {QString::number(rows.size() + 1), ticket.description, stateName(ticket.status),
                 categoryName(ticket.category), ticketDate(ticket.added_date)};
    content.reset(rows);
}

QString TicketManager::categoryNumber(const QString& label) {
    static const QHash<QString, QString> numbers = {{"Withdraw", "1"}, {"Deposit", "2"}, {"Others", "3"}};
    return numbers.value(label);
}

QString TicketManager::stateName(const QString& status) {
    static const QHash<QString, QString> names = {{"0", "Pending"}, {"1", "Processing"}, {"2", "Resolved"}};
    return names.value(status, "Unknown");
}

QString TicketManager::categoryName(const QString& category) {
    static const QHash<QString, QString> names = {{"1", "Withdraw"}, {"2", "Deposit"}, {"3", "Others"}};
    return names.value(category, "Unknown");
}

QString TicketManager::ticketDate(const QString& serverTime) {
    const QDateTime time = parseServerTime(serverTime);
    if (!time.isValid())
        return "Invalid Date";
    const QLocale device = QLocale::system();
    return device.toString(time, u"dd-MMM-yy") + '\n' + device.toString(time, u"hh:mm AP");
}
