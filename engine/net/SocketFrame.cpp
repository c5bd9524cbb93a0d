/*
 * Turns one text frame into a SocketFrame, or into nothing when it is malformed. The first
 * character is the Engine.IO type; a message, type 4, goes on to readPacket, which strips type,
 * namespace and ack id from the left and parses what remains as JSON.
 */
#include "engine/net/SocketFrame.h"

#include "engine/Record.h"

#include <algorithm>

namespace {

using Kind = SocketFrame::Kind;

/// A packet is <type>[<namespace>,][<ack id>][<JSON>].
std::optional<SocketFrame> readPacket(QStringView text) {
    if (text.isEmpty())
        return std::nullopt;
    const char16_t type = text.front().unicode();
    text = text.mid(1);

    SocketFrame frame;
    if (text.startsWith(u'/')) {
        const auto comma = text.indexOf(u',');
        frame.nsp = (comma < 0 ? text : text.left(comma)).toString();
        text = comma < 0 ? QStringView() : text.mid(comma + 1);
    }
    // After the leading 4 is gone, 2/rummy,7["deal"] gives type 2, nsp "/rummy", these digits as
    // ack id 7, and the array as data.
    const auto digits =
        std::ranges::find_if(text, [](QChar c) { return c < u'0' || c > u'9'; }) - text.begin();
    if (digits > 0) {
        bool fits = false;
        frame.ackId = text.left(digits).toInt(&fits);
        // An id above 2147483647 does not fit an int and drops the whole packet.
        if (!fits)
            return std::nullopt;
        text = text.mid(digits);
    }
    frame.data = json::parse(text.toUtf8());

    const auto as = [&](Kind kind, bool wellFormed) {
        frame.kind = kind;
        return wellFormed ? std::optional(frame) : std::nullopt;
    };
    switch (type) {
    case u'0': return as(Kind::Connect, !frame.data[u"sid"].toString().isEmpty());
    case u'1': return as(Kind::Disconnect, text.isEmpty());
    case u'2': return as(Kind::Event, frame.data[0].isString());
    case u'3': return as(Kind::Ack, frame.ackId && frame.data.isArray());
    case u'4': return as(Kind::ConnectError, true);
    default: return std::nullopt;
    }
}

} // namespace

std::optional<SocketFrame> readSocketFrame(QStringView text) {
    if (text.isEmpty())
        return std::nullopt;

    SocketFrame frame;
    switch (text.front().unicode()) {
    case u'0':
        frame.kind = Kind::Open;
        frame.data = json::parse(text.mid(1).toUtf8());
        // Their sum becomes the longest silence allowed, so a missing or zero value must not get
        // through.
        if (frame.data[u"pingInterval"].toInt() <= 0 || frame.data[u"pingTimeout"].toInt() <= 0)
            return std::nullopt;
        return frame;
    case u'1': frame.kind = Kind::Close; return frame;
    case u'2': frame.kind = Kind::Ping; return frame;
    case u'4': return readPacket(text.mid(1));
    case u'6': return frame;
    default: return std::nullopt;
    }
}
