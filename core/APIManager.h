#pragma once

#include "core/Configuration.h"
#include "core/Records.h"
#include "engine/Behaviour.h"
#include "engine/net/Http.h"

#include <typeinfo>

/// Posts to the servers and reads the replies into records. It retries nothing and shows nothing: a
/// refusal is a normal reply, and a failed request is logged and thrown as a `Failure`.
class APIManager : public Behaviour, public Service<APIManager> {
public:
    APIManager() : Service(this) {}

    /// Sends the fields as a multipart form.
    template <Record T>
    Task<T> Post(QString address, Fields fields) {
        return PostWithCustomToken<T>(std::move(address), std::move(fields), apiToken());
    }

    /// Sends the fields as one JSON object of texts.
    template <Record T>
    Task<T> PostRaw(QString address, Fields fields) {
        return read<T>({.kind = HttpRequest::Kind::Json,
                        .url = std::move(address),
                        .headers = {{"Token", apiToken()}},
                        .json = json::write(fields)});
    }

    template <Record T>
    Task<T> PostWithCustomToken(QString address, Fields fields, QString token) {
        return read<T>({.kind = HttpRequest::Kind::Form,
                        .url = std::move(address),
                        .headers = {{"Token", std::move(token)}},
                        .form = std::move(fields)});
    }

    /// Refreshes the stored wallet, naming the player as "id".
    Task<> GetWallet();
    /// Refreshes the stored wallet, naming the player as "user_id", as the games do.
    Task<> refreshWallet();

private:
    static QString apiToken() { return Configuration::deployment().TokenLoginHeader; }
    static Task<QJsonValue> exchange(HttpRequest request, const std::type_info& record);

    template <Record T>
    static Task<T> read(HttpRequest request) {
        T reply;
        json::assign(reply, co_await exchange(std::move(request), typeid(T)));
        co_return reply;
    }
};
