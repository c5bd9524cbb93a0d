#include "engine/Log.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>

#include <map>

namespace Log {

namespace {

Q_LOGGING_CATEGORY(category, "parlour")

std::function<void(Level, const QString&)> captured;
std::map<quint64, std::function<void(Level, const QString&)>> listeners;
quint64 nextListener = 0;
QSet<QString> hiddenTexts;

// Shorter texts would match innocent ids and amounts.
constexpr int shortestHidden = 8;

const QString secretName =
    R"(\w*(?:token|password|otp|mobile|mobile_?n\w+|phone|phone_?number|email)|fcm|pan_no|aadhar_no|adhar_card)"
    R"(|acc_no|acc_holder_name|ifsc_code|bank_name|bank_detail|upi|crypto_address)";

QRegularExpression pattern(const QString& text) {
    return QRegularExpression(text.arg(secretName), QRegularExpression::CaseInsensitiveOption);
}

void write(Level level, const QString& line) {
    const QString text = masked(line);
    // A listener may log, or stop listening, while it hears a line.
    for (const auto& [id, listener] : std::map(listeners))
        if (listeners.contains(id))
            listener(level, text);
    if (captured)
        captured(level, text);
    else if (level == Level::Info)
        qCInfo(category).noquote() << text;
    else if (level == Level::Warning)
        qCWarning(category).noquote() << text;
    else
        qCCritical(category).noquote() << text;
}

} // namespace

void info(const QString& line) {
    write(Level::Info, line);
}

void warning(const QString& line) {
    write(Level::Warning, line);
}

void error(const QString& line) {
    write(Level::Error, line);
}

QString masked(QString line) {
    static const auto jsonText = pattern(R"re(("(?:%1)"\s*:\s*")(?:[^"\\]++|\\.)++)re");
    // JSON inside a JSON text: the value ends at a quote with exactly one backslash before it.
    static const auto nestedText =
        pattern(R"re((\\"(?:%1)\\"\s*:\s*\\")(?:[^"\\]++|\\\\(?:\\.)?|\\[^"])++)re");
    static const auto jsonNumber = pattern(R"re(("(?:%1)\\?"\s*:\s*)\d+)re");
    static const auto plain = pattern(R"re((\b(?:%1) ?[=:] ?)(?!//)[^\s&,;"]+)re");
    static const QRegularExpression base64(R"((?:[A-Za-z0-9+/=]|\\/){200,}+)");

    for (const QString& secret : std::as_const(hiddenTexts))
        line.replace(secret, "***");
    for (const auto* member : {&jsonText, &nestedText, &jsonNumber, &plain})
        line.replace(*member, "\\1***");
    return line.replace(base64, "***");
}

void hide(const QString& secret) {
    if (secret.size() >= shortestHidden)
        hiddenTexts.insert(secret);
}

Subscription capture(std::function<void(Level, const QString&)> listener) {
    return Subscription([previous = std::exchange(captured, std::move(listener))] { captured = previous; });
}

Subscription listen(std::function<void(Level, const QString&)> listener) {
    const quint64 id = nextListener++;
    listeners.emplace(id, std::move(listener));
    return Subscription([id] { listeners.erase(id); });
}

} // namespace Log
