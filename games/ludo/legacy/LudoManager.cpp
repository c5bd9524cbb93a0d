/*
 * Keeps one link to the old Ludo service: Play opens it and asks for a table once connected, rolls
 * travel over it, and Disconnect drops it.
 */
#include "games/ludo/legacy/LudoManager.h"

#include "core/Configuration.h"
#include "games/ludo/legacy/LegacyRecords.h"

namespace {

EmitLudoGetTableData tableRequest(const QString& boot) {
    return {Configuration::GetId(), Configuration::GetToken(), boot, "123"};
}

} // namespace

LudoManager::LudoManager() {
    instance = this;
}

LudoManager::~LudoManager() {
    // A newer manager may have taken the pointer; destroying an older one must not clear it.
    if (instance == this)
        instance = nullptr;
}

void LudoManager::Play() {
    const QString address = Configuration::deployment().optional("LudoOldSocketUrl");
    if (address.isEmpty())
        return Log::warning("The old Ludo service has no address");
    socket_ = Sockets::Instance->open(address, CustomNamespace);
    for (const char* event : {"get-table", "message", "trigger"})
        socket_->on(
            event, [event](const QString& text) { Log::info(QString("RES_Check + ") + event + " " + text); });
    // selectedBootAmount is read when the link connects, not when Play is called.
    socket_->onConnect([this] { socket_->send("get-table", tableRequest(selectedBootAmount)); });
}

void LudoManager::SendDiceRollong(int value) {
    if (!socket_)
        return;
    socket_->send("message", EmitDiceRotate{Configuration::GetId(), Configuration::GetToken(),
                                            QString::number(value), "123"});
}

void LudoManager::Disconnect() {
    // Must precede the reset, since a roll without a socket is silently dropped.
    SendDiceRollong(5);
    socket_.reset();
}
