#pragma once

#include "core/Configuration.h"
#include "engine/Log.h"
#include "engine/net/Http.h"

// The USDT and crypto panels post with the bare web request rather than the shared client: their replies
// are read whatever the HTTP status, since a refusal may come with an error status and still carry the
// server's word. Only a failed transport, or a body that is no JSON object, ends the request.
namespace CryptoRequest {

/// The body of a multipart form post with the API token; a failed transport is logged and thrown.
inline Task<QByteArray> post(QString address, Fields fields) {
    Log::hide(Configuration::GetToken());
    HttpRequest request{.kind = HttpRequest::Kind::Form,
                        .url = std::move(address),
                        .headers = {{"Token", Configuration::deployment().TokenLoginHeader}},
                        .form = std::move(fields)};
    const HttpResponse response = co_await Http::Instance->fetch(std::move(request));
    if (response.status == 0) {
        Log::error("Error: " + response.error);
        throw Failure(response.error);
    }
    co_return response.body;
}

/// The body read into its record; one that is no JSON object is logged and thrown.
template <Record T>
T read(const QByteArray& body) {
    auto reply = json::read<T>(body);
    if (!reply) {
        Log::error("Error: the reply is no JSON object");
        throw Failure("malformed reply");
    }
    return std::move(*reply);
}

} // namespace CryptoRequest
