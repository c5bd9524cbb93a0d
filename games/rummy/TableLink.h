#pragma once

#include "core/Configuration.h"
#include "engine/Task.h"
#include "engine/net/Socket.h"

#include <QObject>

/// The one Socket.IO connection of a card table and its status pull. It knows the player's id and
/// token, every emit that a table makes and the path of its status; what the replies mean is the table's.
class TableLink : public QObject {
    Q_OBJECT

public:
    /// A rummy table stays down once its link is lost; the Teen Patti and poker tables come back by
    /// themselves, and `connected` then runs again, so the table joins again.
    enum class Reconnection { Off, On };

    TableLink(QString nameSpace, Address status, Reconnection reconnection = Reconnection::Off);
    ~TableLink() override;

    /// Connects; `on` handlers registered before stay for the link's life.
    void open();
    bool isConnected() const { return socket_ && socket_->isConnected(); }
    const QString& nameSpace() const { return nameSpace_; }

    void on(const QString& event, Socket::Handler handler);
    template <Record T>
    void on(const QString& event, std::function<void(T)> handler) {
        handlers_ += [event, handler](Socket& socket) { socket.on<T>(event, handler); };
    }

    /// Sends one record, as every emit of the tables does.
    template <class T>
    void send(const QString& event, const T& record) {
        if (socket_)
            socket_->send(event, record);
    }

    void sendJson(const QString& event, const QByteArray& record) {
        if (socket_)
            socket_->sendJson(event, record);
    }

    // The moves, each with the player's id and token.
    void getCard();
    void getDropCard();
    void dropCard(const QString& card, const QByteArray& hand);
    /// "pack-game", "declare", "wrong-delclare" or "declare-back".
    void sendHand(const QString& event, const QByteArray& hand);
    void myCard(const QString& gameId);

    /// Posts the status form and gives its body; a failure is logged and thrown.
    Task<QByteArray> status(QString tableId, QString gameId);

signals:
    void connected();
    void disconnected();

private:
    QString nameSpace_;
    Address statusPath_;
    Reconnection reconnection_;
    std::unique_ptr<Socket> socket_;
    QList<std::function<void(Socket&)>> handlers_;
};
