#include "engine/net/QtHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>

#include <cstring>

namespace {

constexpr int maxRedirects = 5;
/// What Qt may hold of a reply before it is read: a bound on the memory of a download, whatever the server
/// says.
constexpr qint64 readBuffer = 256 << 10;

/// Qt hands a reply's read buffer to its network thread as a message, which counts only once the request
/// has gone there: a size set earlier is dropped, and the network thread then reads without limit.
/// A request with a body goes there from the event loop, so the size follows it from there; it arrives
/// before the network thread asks us for the body, and no reply is read before the body is sent. A GET goes
/// inside `get()`, so the size follows at once, but a network thread that runs first and meets a fast
/// server reads without limit until it arrives: Qt offers no way to send the size with the request.
void limitReadBuffer(QNetworkReply* reply) {
    reply->setReadBufferSize(readBuffer);
    QMetaObject::invokeMethod(reply, [reply] { reply->setReadBufferSize(readBuffer); }, Qt::QueuedConnection);
}

/// Qt quietly sends a request again when the link dies before the reply, which would place a bet twice.
/// It cannot do that with a body that refuses to rewind.
class OneShotBody final : public QIODevice {
public:
    OneShotBody(QByteArray bytes, QObject* parent) : QIODevice(parent), bytes_(std::move(bytes)) {
        open(ReadOnly | Unbuffered);
    }

    qint64 size() const override { return bytes_.size(); }
    bool reset() override { return pos() == 0; }

private:
    qint64 readData(char* data, qint64 room) override {
        const qint64 count = std::min(room, size() - pos());
        std::memcpy(data, bytes_.constData() + pos(), count);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray bytes_;
};

QByteArray multipart(const Fields& fields, const QByteArray& boundary) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" +
                name.toUtf8().toPercentEncoding("[]") + "\"\r\n\r\n" + value.toUtf8() + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

/// Qt tidies a path before sending it, and of two leading slashes keeps one, unless a "." segment, which it
/// removes, stands before them.
QUrl keepingSlashes(QUrl url) {
    if (const QString path = url.path(QUrl::FullyEncoded); path.startsWith("//"))
        url.setPath("/." + path, QUrl::StrictMode);
    return url;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

/// One request from its start to its response. It then deletes itself.
class Transfer final : public QObject {
public:
    Transfer(QNetworkAccessManager& network, HttpRequest request, std::function<void(HttpResponse)> done)
        : QObject(&network), network_(network), request_(std::move(request)), done_(std::move(done)) {}

    void start() {
        deadline_ =
            Clock::network().after(request_.deadline, [this] { finish({.error = "Request timed out"}); });
        open(QUrl(request_.url));
    }

private:
    void open(const QUrl& url) {
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
            return refuse("Not an http(s) address");
        // Server-supplied addresses of pictures and redirects too: plain http could be read or changed on the
        // way.
        if (!isSecureAddress(url))
            return refuse("Not an https address (http only on loopback)");
        reply_ = transmit(url);
        reply_->setParent(this);
        limitReadBuffer(reply_);
        connect(reply_, &QNetworkReply::metaDataChanged, this, &Transfer::checkLength);
        connect(reply_, &QNetworkReply::readyRead, this, &Transfer::read);
        connect(reply_, &QNetworkReply::finished, this, &Transfer::conclude);
        restartTimeout();
    }

    void refuse(const QString& reason) {
        QMetaObject::invokeMethod(this, [this, reason] { finish({.error = reason}); }, Qt::QueuedConnection);
    }

    QNetworkReply* transmit(const QUrl& url) {
        QNetworkRequest wire(keepingSlashes(url));
        wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        for (const auto& [name, value] : request_.headers)
            wire.setRawHeader(name.toUtf8(), value.toUtf8());
        if (isGet())
            return network_.get(wire);

        QByteArray body = request_.json;
        QByteArray type = "application/json";
        if (request_.kind == HttpRequest::Kind::Form) {
            const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
            body = multipart(request_.form, boundary);
            type = "multipart/form-data; boundary=" + boundary;
        }
        wire.setRawHeader("Content-Type", type);
        return network_.post(wire, new OneShotBody(body, this));
    }

    bool isGet() const { return request_.kind == HttpRequest::Kind::Get; }
    int status() const { return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    void restartTimeout() {
        timeout_ =
            Clock::network().after(QtHttp::timeout, [this] { finish({.error = "Request timed out"}); });
    }

    void tooLong() { finish({.error = QString("The reply is longer than %1 bytes").arg(request_.maxBytes)}); }

    void checkLength() {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > request_.maxBytes)
            tooLong();
    }

    void read() {
        // Only what has come: a read of the most that may come would give the body that much room, and
        // whoever keeps the body would keep the room.
        body_ += reply_->read(qMin(reply_->bytesAvailable(), request_.maxBytes + 1 - body_.size()));
        if (body_.size() > request_.maxBytes)
            return tooLong();
        if (isGet())
            restartTimeout();
        if (request_.progress && status() / 100 == 2)
            request_.progress(body_.size());
    }

    void conclude() {
        // Qt reports an error status as an error too, but for the caller that is an answer.
        if (reply_->error() != QNetworkReply::NoError && status() < 400)
            return finish({.error = reply_->errorString()});
        const QUrl target = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (isGet() && !target.isEmpty())
            return follow(reply_->url(), reply_->url().resolved(target));
        finish({.status = status(),
                .statusText = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                .body = body_});
    }

    void follow(const QUrl& from, const QUrl& to) {
        if (++redirects_ > maxRedirects)
            return finish({.error = "Too many redirects"});
        if (from.scheme() == "https" && to.scheme() != "https")
            return finish({.error = "Redirected away from https"});
        if (!sameOrigin(from, to))
            request_.headers.clear();
        body_.clear();
        hangUp();
        open(to);
    }

    void hangUp() {
        timeout_.cancel();
        if (auto* reply = std::exchange(reply_, nullptr)) {
            reply->disconnect(this);
            reply->abort();
        }
    }

    void finish(HttpResponse response) {
        deadline_.cancel();
        hangUp();
        deleteLater();
        std::exchange(done_, {})(std::move(response));
    }

    QNetworkAccessManager& network_;
    HttpRequest request_;
    std::function<void(HttpResponse)> done_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    int redirects_ = 0;
    Subscription timeout_;
    Subscription deadline_;
};

} // namespace

QtHttp::QtHttp() : network_(std::make_unique<QNetworkAccessManager>()) {}

QtHttp::~QtHttp() = default;

void QtHttp::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    (new Transfer(*network_, std::move(request), std::move(done)))->start();
}
