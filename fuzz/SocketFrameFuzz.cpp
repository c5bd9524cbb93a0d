// Feeds the Socket.IO frame reader any text; a frame that it accepts must have the shape that its kind
// promises the client.
#include "engine/net/SocketFrame.h"

#include <QJsonArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto frame = readSocketFrame(text);
    if (!frame)
        return 0;
    using Kind = SocketFrame::Kind;
    const bool sound = [&] {
        switch (frame->kind) {
        case Kind::Open: return frame->data[u"pingInterval"].toInt() > 0;
        case Kind::Event: return frame->data.isArray() && frame->data[0].isString();
        case Kind::Ack: return frame->ackId >= 0 && frame->data.isArray();
        case Kind::Connect: return frame->data.isObject();
        default: return true;
        }
    }();
    if (!sound || !frame->nsp.startsWith(u'/'))
        std::abort();
    return 0;
}
