/*
 * Lists the player's agents and sends the proof of a payment made to one of them. PaymentByAgent()
 * starts the request for the list, choose() hands a row to ShowQRForAgent, and that panel keeps
 * the agent's id for the report while it fetches the QR picture. The report takes its screenshot
 * from SpriteManager, not from the preview held here.
 */
#include "wallet/payments/ViaAgent.h"

#include "account/SpriteManager.h"
#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/ImageUtil.h"
#include "core/LoaderUtil.h"
#include "engine/Log.h"
#include "wallet/WalletAddresses.h"
#include "wallet/WalletRecords.h"

using namespace WalletReplies;

void ViaAgent::PaymentByAgent() {
    // Emptied before the request, so rows of an earlier list can't be tapped while the new one
    // loads.
    agnetlist.reset();
    shown = true;
    list_ = load();
}

Task<> ViaAgent::load() {
    const QString address = Configuration::agents;
    Log::info("RES_Check + API-Call + PaymentByAgent " + address);
    loading = true;
    const auto reply =
        co_await attempt(APIManager::Instance->Post<RootViaAgent>(address, Configuration::player()));
    loading = false;
    if (!reply)
        co_return;
    Log::info("Res_Value + PaymentByAgent: Response " + reply->message);
    NoAgentFound = reply->data.isEmpty();
    QList<AgentRow> rows;
    for (const DatumViaAgnet& agent : reply->data)
        rows += {agent.id, agent.name, agent.image};
    agnetlist.reset(rows);
}

void ViaAgent::choose(int index) {
    // The index comes from the page, and the list may have been emptied by a reload since; an
    // index without a row is ignored.
    if (agnetlist.has(index))
        showQRForAgent.ShowQRImage(agnetlist[index]);
}

void ShowQRForAgent::ShowQRImage(const AgentRow& agent) {
    Log::info("Res_check ShowQRImage" + agent.image);
    shown = true;
    AgentId = agent.id;
    agentName = agent.name;
    // The agent before may not be paid through the new agent's panel.
    QRimage = QImage();
    qrLoading = true;
    // The spinner ends whether or not the picture came; after a failure QRimage stays empty.
    picture_ = [](ShowQRForAgent* self, QString address) -> Task<> {
        const PictureFile picture = co_await ImageUtil::Instance->fetch(address);
        self->qrLoading = false;
        if (!picture.isNull())
            self->QRimage = QVariant::fromValue(picture);
    }(this, Configuration::AgentQR.file(agent.image));
}

void ShowQRForAgent::OnUpdateScreenShotButtonClick(const QString& target) {
    screenshot_ = [](ShowQRForAgent* self, QString target) -> Task<> {
        const QImage picked = co_await ImageUtil::Instance->OpenGallery(target);
        if (picked.isNull())
            co_return;
        self->UploadedImage = picked;
        self->UploadedImageLogo = false;
    }(this, target);
}

// The reference is trimmed for the check and again for sending: spaces alone are refused, and "
// 123 " goes out as "123". A tap while a report is under way is dropped without a message.
void ShowQRForAgent::OnSubmitData() {
    if (sending)
        return;
    if (UTRtMP_InputField.value().trimmed().isEmpty())
        return LoaderUtil::Instance->ShowToast("Please enter UTR Address");
    if (SpriteManager::Instance->base64forAgentSS.isEmpty())
        return LoaderUtil::Instance->ShowToast("Please upload the Screen Shot of your payment");
    start(submit(UTRtMP_InputField.value().trimmed()));
}

Task<> ShowQRForAgent::submit(QString utr) {
    const QString address = Configuration::addPaymentProof;
    Log::info("RES_Check + API- AddPaymentProof " + address);
    sending = true;
    const auto reply = co_await attempt(APIManager::Instance->Post<UPISuccessResponse>(
        address,
        Configuration::player(
            {{"txn_id", utr}, {"agent_id", AgentId}, {"image", SpriteManager::Instance->base64forAgentSS}})));
    sending = false;
    // A failed request keeps the typed reference for another try; any reply, even a refusal,
    // clears it below.
    if (!reply)
        co_return;
    LoaderUtil::Instance->ShowToast(reply->message);
    if (reply->code == Success) {
        AudioManager::Instance->PlayMultipleCoinDrop();
        // After a success the panel stays for two more seconds; after a refusal it stays open.
        after(2s, [this] { shown = false; });
    }
    UTRtMP_InputField = "";
}
