/*
 * Runs a Node.js server as a child process and lets a test steer and question it. The constructor
 * starts it, waits for its ready line, reads the settings file and opens one lasting link; from
 * then on every order goes through control(), which sends a POST and blocks until the JSON reply
 * is in. The methods that disturb traffic are thin layers over spoil(). Failures along the way
 * throw std::runtime_error, except in the destructor, which reports them as test failures.
 */
#include "tests/support/Sandbox.h"

#include "tests/support/Testing.h"

#include <QFile>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QUrl>

#include <stdexcept>

namespace {

// Limits one wait, not a whole exchange: each arrival of data starts it anew.
constexpr int patienceMs = 30'000;

void require(bool condition, const QString& problem) {
    if (!condition)
        throw std::runtime_error("Sandbox: " + problem.toStdString());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "cannot read " + path);
    return file.readAll();
}

// Texts stay as they are; other values become compact JSON by way of an array whose brackets are
// cut off, so [5] gives 5.
QString asText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    return QString::fromUtf8(
        QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1));
}

} // namespace

// The first field of that name wins. An absent field gives a null string, which isEmpty() cannot
// tell from an empty one; fieldNames() can settle it.
QString Sandbox::Call::field(const QString& name) const {
    const auto index = fieldNames().indexOf(name);
    return index < 0 ? QString() : fields[index].second;
}

QStringList Sandbox::Call::fieldNames() const {
    QStringList names;
    for (const auto& [name, value] : fields)
        names.append(name);
    return names;
}

Sandbox::Sandbox() : Sandbox(Options{}) {}

Sandbox::Sandbox(const Options& options) {
    QStringList arguments{sourceFolder() + "/sandbox/main.mjs", "--exit-with-stdin"};
    arguments << "--settings" << settingsFile();
    // Without an assets folder the server is pointed at this object's own folder.
    arguments << "--assets" << (options.assets.isEmpty() ? folder_.path() : options.assets);
    arguments << "--seed" << QString::number(options.seed);
    arguments << "--heartbeat" << QString::number(options.heartbeat.count());
    if (options.manualClock)
        arguments << "--manual-clock";
    if (options.tls) {
        // The files must exist before the process starts, as their paths are among its arguments.
        makeCertificate();
        arguments << "--cert" << folder_.filePath("cert.pem") << "--key" << folder_.filePath("key.pem");
    }

    // The server's error output goes straight to the test's own; standard output stays readable
    // here for the ready line.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("node", arguments);
    // Lines before the ready one are dropped. Buffered lines are used up before waiting, because
    // waitForReadyRead() reports just new data and could sit out its time beside a line already
    // there.
    while (!process_.readLine().startsWith("Sandbox ready"))
        require(process_.canReadLine() || process_.waitForReadyRead(patienceMs), "did not start");
    settings_ = QJsonDocument::fromJson(readFile(settingsFile())).object();
    connectControl();
}

Sandbox::~Sandbox() {
    // An exception that left a destructor would end the whole test program, so a dead link or
    // process becomes a failure of this test instead.
    try {
        for (const auto error : control("errors").toArray())
            ADD_FAILURE() << "In the sandbox: " << error.toString().toStdString();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    process_.kill();
    // Waits for the end, so that the child is gone before the members that it uses are destroyed.
    process_.waitForFinished();
}

void Sandbox::makeCertificate() {
    QProcess openssl;
    openssl.setWorkingDirectory(folder_.path());
    openssl.startCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 "
        "-subj /CN=sandbox -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem");
    require(openssl.waitForFinished() && openssl.exitCode() == 0, "openssl made no certificate");
}

QSslCertificate Sandbox::certificate() const {
    return QSslCertificate(readFile(folder_.filePath("cert.pem")));
}

void Sandbox::connectControl() {
    const QUrl base(url(""));
    const auto port = static_cast<quint16>(base.port());
    if (base.scheme() == "https") {
        auto trust = link_.sslConfiguration();
        // Replaces the list of authorities for this link, so the handshake accepts the self-signed
        // certificate and no public one.
        trust.setCaCertificates({certificate()});
        link_.setSslConfiguration(trust);
        link_.connectToHostEncrypted(base.host(), port);
        require(link_.waitForEncrypted(patienceMs), link_.errorString());
    } else {
        link_.connectToHost(base.host(), port);
        require(link_.waitForConnected(patienceMs), link_.errorString());
    }
    // Orders are small and each waits for its answer; without this the system might delay them to
    // gather more data.
    link_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

// HTTP by hand over one kept link: it blocks, so the app cannot move while a test gives orders.
QJsonValue Sandbox::control(const QString& command, const QJsonObject& args) {
    // Already UTF-8 bytes, so its size is the byte count that Content-Length needs, also for names
    // with accents.
    const auto body = QJsonDocument(args).toJson(QJsonDocument::Compact);
    const auto head =
        QString("POST /control/%1 HTTP/1.1\r\nHost: sandbox\r\nToken: %2\r\nContent-Length: %3\r\n\r\n")
            .arg(command, apiToken(), QString::number(body.size()));
    link_.write(head.toUtf8() + body);
    link_.flush();

    const auto reply = QJsonDocument::fromJson(readReply()).object();
    // The presence of "result" decides, not the HTTP status: a null result is a success, while a
    // reply that is no JSON object throws.
    require(reply.contains("result"), command + ": " + reply["error"].toString());
    return reply["result"];
}

// Reads headers up to the blank line, then exactly the announced number of bytes. Taking fewer
// would leave a remainder at the head of the next reply on this link. Without the length header,
// matched by case, the body counts as empty and control() throws.
QByteArray Sandbox::readReply() {
    const auto awaitMore = [this] { require(link_.waitForReadyRead(patienceMs), "gave no answer"); };
    const QByteArray lengthHeader = "Content-Length:";
    qint64 length = 0;
    for (QByteArray line; line != "\r\n";) {
        while (!link_.canReadLine())
            awaitMore();
        line = link_.readLine();
        if (line.startsWith(lengthHeader))
            length = line.mid(lengthHeader.size()).trimmed().toLongLong();
    }
    while (link_.bytesAvailable() < length)
        awaitMore();
    return link_.read(length);
}

void Sandbox::step(std::chrono::milliseconds duration) {
    control("step", {{"ms", qint64(duration.count())}});
}

void Sandbox::nextOutcome(const QString& game, const QJsonValue& outcome) {
    control("outcome", {{"game", game}, {"outcome", outcome}});
}

Sandbox::Player Sandbox::createPlayer(double wallet, QJsonObject columns) {
    // Overrides a "wallet" among the given columns.
    columns["wallet"] = wallet;
    const auto created = control("createPlayer", columns);
    return {created["id"].toString(), created["token"].toString(), created["name"].toString(),
            created["mobile"].toString(), created["password"].toString()};
}

QJsonObject Sandbox::row(const Player& player) {
    return control("player", {{"id", player.id}}).toObject();
}

// Gives the column's text as the server holds it; a value that is no string would read as empty.
QString Sandbox::wallet(const Player& player) {
    return row(player).value("wallet").toString();
}

QJsonArray Sandbox::statement(const Player& player) {
    return control("statement", {{"id", player.id}}).toArray();
}

void Sandbox::logInElsewhere(const Player& player) {
    control("newToken", {{"id", player.id}});
}

// The three arguments overwrite entries of the same name in `details`, so callers add just what
// their kind needs, such as a code or a duration.
void Sandbox::spoil(const QString& path, const QString& kind, int times, QJsonObject details) {
    details["path"] = path;
    details["kind"] = kind;
    details["times"] = times;
    control("spoil", details);
}

void Sandbox::refuse(const QString& path, int code, const QString& message, int times) {
    spoil(path, "refuse", times, {{"code", code}, {"message", message}});
}

void Sandbox::answer(const QString& path, int status, const QString& body, int times) {
    spoil(path, "answer", times, {{"status", status}, {"body", body}});
}

void Sandbox::drop(const QString& path, int times) {
    spoil(path, "drop", times);
}

void Sandbox::delay(const QString& path, std::chrono::milliseconds duration, int times) {
    spoil(path, "delay", times, {{"ms", qint64(duration.count())}});
}

void Sandbox::hold(const QString& path, int times) {
    spoil(path, "hold", times);
}

void Sandbox::cut(const QString& path, int times) {
    spoil(path, "cut", times);
}

void Sandbox::alter(const QString& path, int times) {
    spoil(path, "alter", times);
}

void Sandbox::release(const QString& path) {
    control("release", {{"path", path}});
}

void Sandbox::mend(const QString& path) {
    control("mend", {{"path", path}});
}

void Sandbox::setContentDown(bool down) {
    // The drop has no count that runs out, so it lasts until mend() is called with the same
    // pattern.
    if (down)
        drop("content/*", always);
    else
        mend("content/*");
}

QStringList Sandbox::waiting() {
    return control("waiting").toVariant().toStringList();
}

QList<Sandbox::Call> Sandbox::calls(const QString& path) {
    QList<Call> calls;
    for (const QJsonValue call : control("calls", {{"path", path}}).toArray()) {
        // A field arrives as a pair of name and value. A list keeps their order and duplicates,
        // which an object would lose.
        Fields fields;
        for (const QJsonValue field : call["fields"].toArray())
            fields.append({field[0].toString(), asText(field[1])});
        calls.append(
            {call["method"].toString(), call["path"].toString(), fields, call["headers"].toObject()});
    }
    return calls;
}

void Sandbox::push(const QString& nsp, const QString& event, const QJsonValue& argument) {
    QJsonArray args;
    // The event takes a list of arguments, of which this is the one entry: pushing [1,2] sends
    // [[1,2]], a single list rather than two numbers.
    args.append(argument);
    control("emit", {{"namespace", nsp}, {"event", event}, {"args", args}});
}

void Sandbox::dropSockets(const QString& nsp) {
    control("dropSockets", {{"namespace", nsp}});
}

void Sandbox::dismissSockets(const QString& nsp) {
    control("dismissSockets", {{"namespace", nsp}});
}

void Sandbox::setSocketsDown(bool down) {
    control("socketsDown", {{"down", down}});
}

int Sandbox::openSockets(const QString& nsp) {
    return static_cast<int>(control("sockets", {{"namespace", nsp}}).toArray().size());
}

QList<Sandbox::Event> Sandbox::events(const QString& nsp, const QString& name) {
    QList<Event> events;
    for (const QJsonValue event : control("events", {{"namespace", nsp}}).toArray()) {
        // The server returns all events of the namespace and the choice by name is made here; an
        // empty name keeps them all.
        if (name.isEmpty() || event["event"] == name)
            events.append({event["event"].toString(), event["args"].toArray(),
                           event["keys"].toVariant().toStringList()});
    }
    return events;
}

void Sandbox::forget() {
    control("forget");
}
