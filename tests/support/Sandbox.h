#pragma once

#include "engine/Record.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSslSocket>
#include <QTemporaryDir>

#include <chrono>
#include <utility>

/// A sandbox process of the test's own, and its control path. Every call returns once the sandbox has
/// carried it out, without running the event loop; a command that fails throws. A mistake in the sandbox's
/// own code fails the test.
///
/// Paths match whatever their slashes and letter case, and may end in "*".
class Sandbox {
public:
    struct Options {
        QString assets; ///< The art build's output; none is served when empty.
        bool manualClock = true;
        int seed = 1;
        std::chrono::milliseconds heartbeat = std::chrono::minutes(10);
        bool tls = false; ///< https and wss, with a fresh self-signed certificate().
    };

    struct Player {
        QString id, token, name, mobile, password;
    };

    struct Call {
        QString method;
        QString path;        ///< Exactly as sent.
        Fields fields;       ///< In the order sent; JSON members that are not text appear as their JSON.
        QJsonObject headers; ///< Under lower-case names.

        QString field(const QString& name) const;
        QStringList fieldNames() const;
    };

    struct Event {
        QString name;
        QJsonArray args;
        QStringList keys; ///< The first argument's member names, in the order sent.
    };

    static constexpr int always = -1; ///< As `times`: until mend().

    Sandbox();
    explicit Sandbox(const Options& options);
    ~Sandbox();

    QString settingsFile() const { return folder_.filePath("settings.json"); }
    QString setting(const QString& name) const { return settings_[name].toString(); }
    QString url(const QString& path) const { return setting("BaseUrl") + path; }
    QString apiToken() const { return setting("TokenLoginHeader"); }
    QSslCertificate certificate() const;

    /// Any command, such as those that route and game files add.
    QJsonValue control(const QString& command, const QJsonObject& args = {});

    void step(std::chrono::milliseconds duration);
    void nextOutcome(const QString& game, const QJsonValue& outcome);

    /// `columns` override the player's row; "winning" and "bonus" fill those pockets on top of `wallet`.
    Player createPlayer(double wallet = 1000, QJsonObject columns = {});
    QJsonObject row(const Player& player);
    QString wallet(const Player& player);
    QJsonArray statement(const Player& player);
    void logInElsewhere(const Player& player);

    // These three keep the call from its handler.
    void refuse(const QString& path, int code, const QString& message, int times = 1);
    void answer(const QString& path, int status, const QString& body, int times = 1);
    void drop(const QString& path, int times = 1);
    // These four let the handler run at once and spoil only its reply.
    void delay(const QString& path, std::chrono::milliseconds duration, int times = 1);
    void hold(const QString& path, int times = 1);
    void cut(const QString& path, int times = 1);
    void alter(const QString& path, int times = 1);

    void release(const QString& path = "*");
    void mend(const QString& path = "*");
    void setContentDown(bool down);
    /// The paths of the calls whose replies wait for a step or a release.
    QStringList waiting();
    QList<Call> calls(const QString& path = "*");

    void push(const QString& nsp, const QString& event, const QJsonValue& argument);
    /// Cuts the links without a word, as a lost network does; "*" cuts those of every namespace.
    void dropSockets(const QString& nsp);
    /// Disconnects the clients in good order, after which they do not come back; "*" those of every
    /// namespace.
    void dismissSockets(const QString& nsp);
    /// Cuts every link and refuses new ones until it is called with false, as a server that has gone does.
    void setSocketsDown(bool down);
    int openSockets(const QString& nsp);
    /// What clients sent: every event, or those of one name.
    QList<Event> events(const QString& nsp, const QString& name = {});

    /// Forgets the calls and events received so far.
    void forget();

private:
    void makeCertificate();
    void connectControl();
    void spoil(const QString& path, const QString& kind, int times, QJsonObject details = {});
    QByteArray readReply();

    QTemporaryDir folder_;
    QProcess process_;
    QSslSocket link_;
    QJsonObject settings_;
};
