/*
 * Turns one HTTP request into a JSON object or a thrown Failure, and refreshes the stored balance
 * from such replies. Both wallet calls reach exchange through Post, and store a balance only if
 * the reply's code is Success and the player who asked is still the current one.
 */
#include "core/APIManager.h"

#include "core/CommonUtil.h"
#include "engine/Log.h"

#include <cxxabi.h>

namespace {

QString nameOf(const std::type_info& type) {
    // The demangled name comes from malloc, hence free as the deleter. It is null on failure, and
    // then the raw name serves, as "6Wallet" for Wallet.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

[[noreturn]] void fail(const QString& line) {
    Log::error(line);
    throw Failure(line);
}

/// A balance that arrives after a logout belongs to nobody.
void storeFor(const QString& player, const Wallet& reply) {
    if (player == Configuration::GetId())
        Configuration::storeWallet(reply.wallet);
}

} // namespace

Task<QJsonValue> APIManager::exchange(HttpRequest request, const std::type_info& record) {
    Log::hide(Configuration::GetToken());
    CommonUtil::CheckLog("url " + request.url);
    const HttpResponse response = co_await Http::Instance->fetch(std::move(request));

    if (response.status == 0)
        fail("Request finished with error! Error: " + response.error);
    if (!response.ok()) {
        const QString status =
            QString("Server sent an error: %1-%2").arg(response.status).arg(response.statusText);
        Log::error(status);
        Log::error("Server sent an error: " + response.body);
        // The caller gets the status alone; the body goes only to the log.
        throw Failure(status);
    }

    CommonUtil::CheckLog("Res_CheckResponse: " + nameOf(record) + response.body);
    const QJsonValue reply = json::parse(response.body);
    // An array or a bare number is refused too, though it parses.
    if (!reply.isObject())
        fail("The reply is no JSON text for " + nameOf(record));
    co_return reply;
}

Task<> APIManager::GetWallet() {
    CommonUtil::CheckLog("RES_Check + API-Call + profile");
    // Read before the wait, because the login may change before the reply arrives.
    const QString player = Configuration::GetId();
    const auto reply =
        co_await Post<Wallet>(Configuration::wallet, {{"id", player}, {"token", Configuration::GetToken()}});
    if (reply.code == Success)
        storeFor(player, reply);
}

Task<> APIManager::refreshWallet() {
    const QString player = Configuration::GetId();
    const auto reply = co_await Post<Wallet>(Configuration::wallet, Configuration::player());
    if (reply.code == Success)
        storeFor(player, reply);
    else
        Log::info("Error_new:" + reply.message);
    Log::info("RES+Message" + reply.message);
    Log::info("RES+Code" + QString::number(reply.code));
}
