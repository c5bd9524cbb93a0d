#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <thread>

/// An HTTP server on loopback that answers every request with the given head and then sends the body a byte
/// at a time when the test says so.
class HostileServer {
public:
    explicit HostileServer(QByteArray head) : head_(std::move(head)) {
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
        });
    }

    QTcpServer server_;
    QByteArray head_;
    qint64 sent_ = 0;
    int answered_ = 0;
};

/// Sends an endless body from a thread of its own, as fast as the link takes it, so that it keeps on while
/// the main thread is busy.
class FloodingServer {
public:
    FloodingServer() : thread_([this] { run(); }) {
        while (port_ == 0)
            std::this_thread::yield();
    }
    ~FloodingServer() {
        stop_ = true;
        thread_.join();
    }

    QString url() const { return QString("http://127.0.0.1:%1/picture.png").arg(port_.load()); }
    bool answered() const { return sent_ > 0; }
    qint64 sent() const { return sent_; }

private:
    void run() {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port_ = server.serverPort();
        std::unique_ptr<QTcpSocket> client;
        const QByteArray chunk(64 << 10, 'x');
        while (!stop_) {
            if (!client) {
                if (server.waitForNewConnection(10)) {
                    client.reset(server.nextPendingConnection());
                    client->waitForReadyRead(1000);
                    client->readAll();
                    client->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
                }
                continue;
            }
            if (client->state() != QAbstractSocket::ConnectedState)
                break;
            if (client->bytesToWrite() < chunk.size())
                sent_ += client->write(chunk);
            client->waitForBytesWritten(10);
        }
    }

    std::atomic<quint16> port_ = 0;
    std::atomic<qint64> sent_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};
