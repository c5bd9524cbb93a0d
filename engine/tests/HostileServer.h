#pragma once

#include <QTcpServer>
#include <QTcpSocket>

/// An HTTP server on loopback that answers every request with the given head and then feeds the body as told:
/// endlessly, as fast as the client takes it, or a byte at a time when the test says so.
class HostileServer {
public:
    enum class Body { Held, Endless };

    HostileServer(QByteArray head, Body body) : head_(std::move(head)), body_(body) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = server_.nextPendingConnection())
                serve(client);
        });
    }

    QString url(const QString& path = "picture.png") const {
        return QString("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(path);
    }

    /// Sends one more byte of the body to every client.
    void trickle() {
        for (QTcpSocket* client : server_.findChildren<QTcpSocket*>())
            sent_ += client->write("x");
    }

    qint64 sent() const { return sent_; }
    bool answered() const { return answered_ > 0; }

private:
    void serve(QTcpSocket* client) {
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
            client->readAll();
            if (client->property("answered").toBool())
                return;
            client->setProperty("answered", true);
            client->write(head_);
            ++answered_;
            feed(client);
        });
        QObject::connect(client, &QTcpSocket::bytesWritten, client, [this, client] { feed(client); });
    }

    void feed(QTcpSocket* client) {
        constexpr qint64 chunk = 64 << 10;
        if (body_ == Body::Endless && client->bytesToWrite() < chunk)
            sent_ += client->write(QByteArray(chunk, 'x'));
    }

    QTcpServer server_;
    QByteArray head_;
    Body body_;
    qint64 sent_ = 0;
    int answered_ = 0;
};
